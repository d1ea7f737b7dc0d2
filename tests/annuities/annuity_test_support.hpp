#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scripted_run.hpp"

namespace quorva::annuities::testing {

// Types each line and Enter.
inline void TypeLines(quorva::testing::ScriptedRun& run, const std::vector<const char*>& lines) {
  for (const char* line : lines)
    run.keys().TypeLine(line);
}

// The row showing an input-error message (8 blanks before it), or 0.
inline int MessageRow(const quorva::testing::ScriptedRun& run, std::string_view message) {
  const std::string text = "        " + std::string(message);
  for (int row = 1; row <= console::kRows; ++row) {
    if (run.Row(row) == text) return row;
  }
  return 0;
}

}  // namespace quorva::annuities::testing
