#include "compound/compound_menu.hpp"

namespace quorva::compound {

std::vector<shell::MenuEntry> CompoundMenuEntries(CompoundWorkingValues& values) {
  return {
      {'M', [&values](shell::Session& s) { FutureValueProblem(s, values.future_value); }},
      {'N', [&values](shell::Session& s) { PeriodCountProblem(s, values.period_count); }},
      {'C', [&values](shell::Session& s) { PrincipalProblem(s, values.principal); }},
      {'I', [&values](shell::Session& s) { InterestRateProblem(s, values.interest_rate); }},
      {'A', [&values](shell::Session& s) { AnnualRatesProblem(s, values.annual_rates); }},
      {'P', [&values](shell::Session& s) { PeriodicRateProblem(s, values.periodic_rate); }},
      {'E', [&values](shell::Session& s) { EffectiveRateProblem(s, values.effective_rate); }},
  };
}

}  // namespace quorva::compound
