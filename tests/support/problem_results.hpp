#pragma once

#include <gtest/gtest.h>

#include <cstddef>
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

}  // namespace quorva::testing
