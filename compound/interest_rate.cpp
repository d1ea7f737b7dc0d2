#include "compound/interest_rate.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "numeric/number_format.hpp"
#include "shell/entry.hpp"
#include "shell/result_actions.hpp"

namespace quorva::compound {
namespace {

using numeric::FormatReal;

constexpr Extended kMaxAmount = 1000000000.0L;
constexpr Extended kMaxPeriods = 5000.0L;

constexpr std::string_view kRatioOutOfRangeMessage =
    " Rapporto M / C fuori dai limiti di calcolo: tasso non calcolabile ";
constexpr std::string_view kRateOutOfRangeMessage =
    " Tasso troppo grande: fuori dai limiti di calcolo ";

std::string_view FaultMessage(InterestRateFault fault) {
  return fault == InterestRateFault::kRatioOutOfRange ? kRatioOutOfRangeMessage
                                                      : kRateOutOfRangeMessage;
}

// Asks C, M and n and computes the rate; false when the screen must start again.
bool AskValues(console::Console& console, InterestRateCase& values) {
  console.ClrScr();
  console.TextColor(14);
  console.ShowCursor();
  console.WriteLn("                         RICERCA DEL TASSO DI INTERESSE");
  console.TextColor(2);
  console.WriteLn();

  console.Write("  Inserire il Principale (max. 1'000'000'000):  ");
  const auto principal = shell::AskReal(console, kMaxAmount);
  if (!principal) return false;

  console.Write("  Inserire il Montante (max 1'000'000'000)   :  ");
  const auto montante = shell::AskReal(console, kMaxAmount);
  if (!montante) return false;

  console.Write("  Inserire il numero di pagamenti (max. 5000):  ");
  const auto periods = shell::AskReal(console, kMaxPeriods);
  if (!periods) return false;

  const InterestRateResult result = ComputeInterestRate(*principal, *montante, *periods);
  if (result.fault != InterestRateFault::kNone) {
    shell::InputError(console, FaultMessage(result.fault));
    return false;
  }
  values.principal = *principal;
  values.montante = *montante;
  values.periods = *periods;
  values.rate_percent = result.rate_percent;
  return true;
}

}  // namespace

InterestRateResult ComputeInterestRate(Extended principal, Extended montante, Extended periods) {
  const Extended ratio = montante / principal;
  // An overflowing ratio has no logarithm and a vanished one would give exactly -100 %:
  // neither leads to the rate. A subnormal one is still a value and is taken as it is.
  if (ratio == 0.0L || !std::isfinite(ratio)) {
    return {0.0L, InterestRateFault::kRatioOutOfRange};
  }
  const Extended g = std::log(ratio) / periods;
  const Extended i = std::exp(g) - 1.0L;
  const Extended rate_percent = i * 100.0L;
  if (!std::isfinite(rate_percent)) return {0.0L, InterestRateFault::kRateOutOfRange};
  return {rate_percent, InterestRateFault::kNone};
}

void FindInterestRate(shell::Session& session, InterestRateCase& values) {
  console::Console& console = session.console;
  while (!AskValues(console, values)) {
  }
  console.WriteLn();
}

void ShowInterestRate(console::Console& console, const InterestRateCase& values) {
  console.HideCursor();
  console.WriteLn();
  console.WriteLn("                C = " + FormatReal(values.principal, 10, 0));
  console.WriteLn("                M = " + FormatReal(values.montante, 10, 0));
  // A fractional n shows rounded; the rate was computed from the typed value.
  console.WriteLn("                n = " + FormatReal(values.periods, 10, 0));
  console.WriteLn();
  console.TextColor(14);
  console.WriteLn("                i = " + FormatReal(values.rate_percent, 19, 8) + " %");
  console.TextColor(2);
}

shell::Report WriteReportSI(const InterestRateCase& values) {
  return shell::Report{"SI",
                       {
                           "",
                           "       C = " + FormatReal(values.principal, 10, 0),
                           "       M = " + FormatReal(values.montante, 10, 0),
                           "       n = " + FormatReal(values.periods, 10, 0),
                           "",
                           "       i = " + FormatReal(values.rate_percent, 19, 8) + " %",
                           "",
                       }};
}

void InterestRateProblem(shell::Session& session, InterestRateCase& values) {
  do {
    FindInterestRate(session, values);
    ShowInterestRate(session.console, values);
  } while (shell::ResultActions(session, shell::ActionLines{6}, [&values] {
             return WriteReportSI(values);
           }) == shell::ActionChoice::Repeat);
}

namespace {

shell::Outcome SolveInterestRate(const std::vector<Extended>& values) {
  const Extended ratio = values[1] / values[0];
  // An overflowing ratio has no logarithm and a vanished one would give exactly -100 %:
  // neither leads to the rate. A subnormal one is still a value and is taken as it is.
  if (ratio == 0.0L || !std::isfinite(ratio)) return shell::Refusal{kRatioOutOfRangeMessage};
  const Extended g = std::log(ratio) / values[2];
  const Extended i = std::exp(g) - 1.0L;
  const Extended rate_percent = i * 100.0L;
  if (!std::isfinite(rate_percent)) return shell::Refusal{kRateOutOfRangeMessage};
  return shell::Solution{{rate_percent}, {{"M / C", ratio}, {"g = Ln(M / C) / n", g}, {"i", i}}};
}

// The rows follow one empty line written while the cursor still shows.
void EmptyLineBeforeRows(console::Console& console) {
  console.WriteLn();
}

}  // namespace

const shell::Problem& ProblemSI() {
  using shell::RealResult;
  using shell::RealValue;
  static const shell::Problem problem{
      .code = "SI",
      .title = {.text = "                         RICERCA DEL TASSO DI INTERESSE"},
      .values =
          {
              {.symbol = "C",
               .prompt = "  Inserire il Principale (max. 1'000'000'000):  ",
               .limit = kMaxAmount,
               .meaning = "il principale, il capitale investito all'inizio"},
              {.symbol = "M",
               .prompt = "  Inserire il Montante (max 1'000'000'000)   :  ",
               .limit = kMaxAmount,
               .meaning = "il montante, il valore alla fine degli n periodi"},
              {.symbol = "n",
               .prompt = "  Inserire il numero di pagamenti (max. 5000):  ",
               .limit = kMaxPeriods,
               .meaning = "il numero dei periodi, anche con una frazione"},
          },
      .results = {{"i%", "il tasso di interesse periodico, in percentuale",
                   "i = (Exp(Ln(M / C) / n) - 1) * 100"}},
      .compute = &SolveInterestRate,
      .rows =
          {
              {},
              {{"                C = ", RealValue(0, 10, 0)}},
              {{"                M = ", RealValue(1, 10, 0)}},
              // A fractional n shows rounded; the rate was computed from the typed value.
              {{"                n = ", RealValue(2, 10, 0)}},
              {},
              {{"                i = ", RealResult(0, 19, 8), " %"}, 14},
          },
      .report =
          {
              {},
              {{"       C = ", RealValue(0, 10, 0)}},
              {{"       M = ", RealValue(1, 10, 0)}},
              {{"       n = ", RealValue(2, 10, 0)}},
              {},
              {{"       i = ", RealResult(0, 19, 8), " %"}},
              {},
          },
      .actions = shell::ActionLines{6},
      .hooks = {.before_rows = &EmptyLineBeforeRows},
  };
  return problem;
}

}  // namespace quorva::compound
