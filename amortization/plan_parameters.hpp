#pragma once

#include <cstdint>
#include <vector>

#include "console/console.hpp"
#include "numeric/real6.hpp"
#include "shell/problem.hpp"

namespace quorva::amortization {

using numeric::Extended;

// The two kinds of plan: they share the dialogue, the pager and the end actions, which differ
// only in some texts.
enum class Plan { French, Italian };

// The values the parameter dialogue sets, shared by both plans.
struct PlanParameters {
  Extended capital = 0.0L;               // A
  std::int16_t payments = 0;             // n
  std::int16_t periods_per_year = 0;     // m (nominal path only)
  Extended nominal_rate_percent = 0.0L;  // j% (nominal path only)
  Extended rate_percent = 0.0L;          // i%, periodic effective
  bool nominal_rate = false;             // i% came from j% / m
};

// The message shown when the French plan's payments would have no value (the discount factor
// rounds to 1 in Real6).
inline constexpr std::string_view kRateTooSmallMessage =
    " Tasso troppo piccolo: la rata non è calcolabile ";

// The dialogue of A, the rate kind, m and j% or i%, and n. Starts over by itself on every
// refused value, so it returns only with valid values; the cursor is then hidden and the
// dialogue is still on the screen.
void EnterPlanParameters(console::Console& console, Plan plan, PlanParameters& values);

// The plans' values as a description needs them (shell/problem.hpp): A, n and the periodic
// effective i%, with the dialogue's limits. The dialogue asks them its own way (the rate kind,
// and on the nominal path m and j%, i% = j% / m).
std::vector<shell::Value> PlanValues();
// The two values the nominal path asks besides A and n: m, then j%, with the dialogue's limits.
std::vector<shell::Value> NominalRateValues();
// The values the dialogue asks in its order, the rate kind aside: A, then m, n and j% on the
// nominal path, n and i% on the effective one.
std::vector<shell::Value> DialogueValues(bool nominal_rate);
// The periodic effective rate of the nominal path: i% = j% / m.
Extended PeriodicRateFromNominal(Extended nominal_rate_percent, std::int16_t periods_per_year);

}  // namespace quorva::amortization
