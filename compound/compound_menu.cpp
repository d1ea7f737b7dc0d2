#include "compound/compound_menu.hpp"

namespace quorva::compound {

std::vector<shell::MenuEntry> CompoundMenuEntries(CompoundWorkingValues& values) {
  return {
      {'M', [&values](shell::Session& s) { FutureValueProblem(s, values.future_value); }},
      {'N', nullptr},  // number of periods
      {'C', nullptr},  // principal
      {'I', nullptr},  // interest rate
      {'A', nullptr},  // periodic rate -> effective and nominal annual rates
      {'P', nullptr},  // effective annual rate -> periodic rate
      {'E', nullptr},  // nominal rate -> effective annual rate
  };
}

}  // namespace quorva::compound
