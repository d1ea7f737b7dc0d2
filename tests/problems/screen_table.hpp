#pragma once

// The problem screens as one table: for each problem the values typed, what the screen and its
// report must show, more values with their result rows, and the refusals. The tests in
// screen_table_test.cpp walk it; a screen's own behaviour keeps its test beside its
// computation tests (tests/compound/, tests/annuities/).

#include <string>
#include <string_view>
#include <vector>

#include "shell/problem.hpp"
#include "tests/support/screen_checks.hpp"

namespace quorva::testing {

struct RowText {
  int row = {};
  std::string text = {};
};

struct CellColour {
  int column = {};
  int row = {};
  int colour = {};  // with 128 for blinking
};

// More values and the rows they give.
struct Solved {
  TypedLines typed = {};
  std::vector<RowText> rows = {};
};

// Values typed up to the refused one (or all of them), the message and its row.
struct Refused {
  TypedLines typed = {};
  std::string_view message;
  int row = {};
};

struct ScreenCase {
  const shell::Problem& (*problem)();
  // The first run: the values, whole rows (title, prompts with what was typed, results), cell
  // colours, the rows that stay empty, and the row of the first action line.
  TypedLines typed = {};
  std::vector<RowText> rows = {};
  std::vector<CellColour> colours = {};
  std::vector<int> empty_rows = {};
  int actions_row = 0;
  // The report after F on `report_typed` (`typed` when empty): every line of the file, frame
  // included, in UTF-8.
  TypedLines report_typed = {};
  std::vector<std::string> report = {};
  // Where a refusal brings the screen back.
  int first_prompt_row = 0;
  std::string first_prompt = {};
  std::vector<Solved> solved = {};
  std::vector<Refused> refusals = {};
};

const std::vector<ScreenCase>& ScreenTable();

}  // namespace quorva::testing
