#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "shell/problem.hpp"

namespace quorva::testing {

// Result k of a problem's compute on `values` (in prompt order, a count as its whole value),
// without the checks of the screen; a refusal fails the test and gives 0.
inline numeric::Extended ResultOf(const shell::Problem& problem,
                                  const std::vector<numeric::Extended>& values, std::size_t k = 0) {
  const shell::Outcome outcome = problem.compute(values);
  const auto* solved = std::get_if<shell::Solution>(&outcome);
  EXPECT_NE(solved, nullptr) << problem.code << " refused the values";
  return solved != nullptr ? solved->results.at(k) : 0.0L;
}

// Whether the compute refuses `values`.
inline bool ComputeRefuses(const shell::Problem& problem,
                           const std::vector<numeric::Extended>& values) {
  return std::holds_alternative<shell::Refusal>(problem.compute(values));
}

// The problem on typed words, one a value in prompt order, through the value loop of the screen
// and the command line: every check, then the compute. The words may run out before the values.
inline shell::Dialogue SolveTyped(const shell::Problem& problem,
                                  const std::vector<std::string>& words) {
  return shell::AcceptValues(
      problem, [&words](std::size_t k, const std::string&) -> std::optional<std::string> {
        if (k >= words.size()) return std::nullopt;
        return words[k];
      });
}

// The case the words solve; a refusal fails the test and gives an empty case.
inline shell::Case CaseOf(const shell::Problem& problem, const std::vector<std::string>& words) {
  shell::Dialogue dialogue = SolveTyped(problem, words);
  auto* worked = std::get_if<shell::Case>(&dialogue);
  EXPECT_NE(worked, nullptr) << problem.code << " did not solve the words";
  return worked != nullptr ? std::move(*worked) : shell::Case{};
}

}  // namespace quorva::testing
