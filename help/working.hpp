#pragma once

#include <string>
#include <vector>

#include "help/help.hpp"
#include "numeric/real6.hpp"

namespace quorva::help {

// One intermediate value of a computation: its name, how it was obtained with the numbers put
// in, and the value the program computed, printed in full.
struct WorkingStep {
  std::string name;
  std::string how;
  numeric::Extended value = 0.0L;
  bool shows_value = true;  // false: the name says it all
};

// The working behind a result: the formula the screen solved, the same with the numbers put
// in, every intermediate value in the order it was computed, and the result as the screen
// prints it (the last step holds its value in full).
struct Working {
  std::string formula;
  std::string with_numbers;
  std::vector<WorkingStep> steps;
  std::vector<std::string> notes;
  std::string printed;
  // The typed values that the screen shows rounded, and what the working used instead.
  std::vector<std::string> rounded;
};

// A value with the 18 significant digits the program carries (no cut to a width).
std::string FullValue(numeric::Extended value);

// The working as help paragraphs: the formulas and the same with numbers, one a line; one line
// per step; notes; the result as printed and the values the screen shows rounded.
std::vector<std::string> WorkingParagraphs(const Working& working);

}  // namespace quorva::help
