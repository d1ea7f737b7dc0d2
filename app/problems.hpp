#pragma once

#include <string_view>
#include <vector>

#include "shell/problem.hpp"

namespace quorva::app {

// Every problem description of the program (shell/problem.hpp), in the order of the menus:
// SM SN SC SI SA SP SE, RS RN RA RR RI, AI AF.
const std::vector<const shell::Problem*>& AllProblems();
// The description of a code ("SM", upper case as in the reports), or null.
const shell::Problem* FindProblem(std::string_view code);

}  // namespace quorva::app
