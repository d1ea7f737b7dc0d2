#pragma once

#include <vector>

#include "compound/annual_rates.hpp"
#include "compound/effective_rate.hpp"
#include "compound/future_value.hpp"
#include "compound/interest_rate.hpp"
#include "compound/period_count.hpp"
#include "compound/periodic_rate.hpp"
#include "compound/principal.hpp"
#include "shell/menu_loops.hpp"

namespace quorva::compound {

// The working values of the compound-interest screens, one case per screen.
struct CompoundWorkingValues {
  FutureValueCase future_value;
  PeriodCountCase period_count;
  PrincipalCase principal;
  InterestRateCase interest_rate;
  AnnualRatesCase annual_rates;
  PeriodicRateCase periodic_rate;
  EffectiveRateCase effective_rate;
};

// The choices of "OPERAZIONI FINANZIARIE SEMPLICI" ("S" goes back and is not listed).
std::vector<shell::MenuEntry> CompoundMenuEntries(CompoundWorkingValues& values);

}  // namespace quorva::compound
