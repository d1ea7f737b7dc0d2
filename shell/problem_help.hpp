#pragma once

#include "help/help_entry.hpp"
#include "help/working.hpp"
#include "shell/problem.hpp"

namespace quorva::shell {

// What the help says at the prompt of a described value: its meaning, unit, limit, example.
help::PromptInfo PromptInfoOf(const Value& value);

// The working of a solved case: each result's formula, the same with the numbers of the case
// put in, the intermediate values in the order the compute found them, then the results, the
// last as the screen prints it.
help::Working ProblemWorking(const Problem& problem, const Case& worked);

}  // namespace quorva::shell
