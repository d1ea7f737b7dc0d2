#include "compound/future_value.hpp"

#include <string>
#include <vector>

#include "numeric/number_format.hpp"
#include "numeric/power.hpp"
#include "shell/entry.hpp"
#include "shell/result_actions.hpp"
#include "shell/screen_text.hpp"

namespace quorva::compound {
namespace {

using numeric::FormatInt;
using numeric::FormatReal;

constexpr Extended kMaxPrincipal = 100000000.0L;
constexpr Extended kMaxRatePercent = 40.0L;
constexpr std::int16_t kMaxPeriods = 250;

// Asks C, i% and n; false when the screen must start again.
bool AskValues(console::Console& console, FutureValueCase& values) {
  console.ClrScr();
  console.ShowCursor();
  console.TextColor(14);
  console.WriteLn("                             RICERCA DEL MONTANTE");
  console.TextColor(2);
  console.WriteLn();

  console.Write("  Inserire il principale (max 100'000'000)           :  ");
  const auto principal = shell::AskReal(console, kMaxPrincipal);
  if (!principal) return false;

  shell::WriteStressed(console, "  Inserire il tasso di interesse ", "periodico ", "(max. 40) :  ");
  const auto rate = shell::AskReal(console, kMaxRatePercent);
  if (!rate) return false;

  console.Write("  Inserire il numero di periodi (Intero, max 250)    :  ");
  const auto periods = shell::AskCount(console, kMaxPeriods);
  if (!periods) return false;

  values.principal = *principal;
  values.rate_percent = *rate;
  values.periods = *periods;
  return true;
}

}  // namespace

Extended ComputeFutureValue(Extended principal, Extended rate_percent, std::int16_t periods) {
  const Extended i = rate_percent / 100.0L;
  const Extended growth = i + 1.0L;
  // Within the screen's limits the power stays below 1.4^250, well inside the Real6 range.
  const Extended factor = numeric::PowerIntExtended(growth, periods).value();
  return factor * principal;
}

void FindFutureValue(shell::Session& session, FutureValueCase& values) {
  console::Console& console = session.console;
  while (!AskValues(console, values)) {
  }
  console.HideCursor();
  values.montante = ComputeFutureValue(values.principal, values.rate_percent, values.periods);

  shell::EmptyLines(console, 3);
  console.WriteLn("                C = " + FormatReal(values.principal, 10, 0));
  console.WriteLn("                n = " + FormatInt(values.periods, 10));
  console.WriteLn("                i = " + FormatReal(values.rate_percent, 13, 2) + " %");
  console.WriteLn();
  console.TextColor(14);
  console.WriteLn("                M = " + FormatReal(values.montante, 19, 8));
  console.TextColor(2);
  console.WriteLn();
  console.WriteLn();
}

shell::Report WriteReportSM(const FutureValueCase& values) {
  return shell::Report{"SM",
                       {
                           "",
                           "       C = " + FormatReal(values.principal, 10, 0),
                           "       n = " + FormatInt(values.periods, 10),
                           "       i = " + FormatReal(values.rate_percent, 13, 2) + " %",
                           "",
                           "       M = " + FormatReal(values.montante, 19, 8),
                           "",
                       }};
}

void FutureValueProblem(shell::Session& session, FutureValueCase& values) {
  do {
    FindFutureValue(session, values);
  } while (shell::ResultActions(session, shell::ActionLines{4}, [&values] {
             return WriteReportSM(values);
           }) == shell::ActionChoice::Repeat);
}

namespace {

shell::Outcome SolveFutureValue(const std::vector<Extended>& values) {
  const Extended principal = values[0];
  const auto periods = static_cast<std::int16_t>(values[2]);
  const Extended i = values[1] / 100.0L;
  const Extended growth = i + 1.0L;
  // Within the screen's limits the power stays below 1.4^250, well inside the Real6 range.
  const Extended factor = numeric::PowerIntExtended(growth, periods).value();
  const Extended montante = factor * principal;
  return shell::Solution{{montante},
                         {{"i = i% / 100", i}, {"1 + i", growth}, {"(1 + i)^n, Real6", factor}}};
}

}  // namespace

const shell::Problem& ProblemSM() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  static const shell::Problem problem{
      .code = "SM",
      .title = {.text = "                             RICERCA DEL MONTANTE"},
      .values =
          {
              {.symbol = "C",
               .prompt = "  Inserire il principale (max 100'000'000)           :  ",
               .limit = kMaxPrincipal,
               .meaning = "il principale, il capitale investito all'inizio"},
              {.symbol = "i%",
               .prompt = "  Inserire il tasso di interesse ",
               .stressed = "periodico ",
               .prompt_end = "(max. 40) :  ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso di interesse di un periodo, in percentuale"},
              {.symbol = "n",
               .prompt = "  Inserire il numero di periodi (Intero, max 250)    :  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPeriods,
               .meaning = "il numero dei periodi di capitalizzazione"},
          },
      .results = {{"M", "il montante dopo n periodi", "M = C * (1 + i)^n"}},
      .compute = &SolveFutureValue,
      .rows =
          {
              {},
              {},
              {},
              {{"                C = ", RealValue(0, 10, 0)}},
              {{"                n = ", IntValue(2, 10)}},
              {{"                i = ", RealValue(1, 13, 2), " %"}},
              {},
              {{"                M = ", RealResult(0, 19, 8)}, 14},
              {},
              {},
          },
      .report =
          {
              {},
              {{"       C = ", RealValue(0, 10, 0)}},
              {{"       n = ", IntValue(2, 10)}},
              {{"       i = ", RealValue(1, 13, 2), " %"}},
              {},
              {{"       M = ", RealResult(0, 19, 8)}},
              {},
          },
      .actions = shell::ActionLines{4},
  };
  return problem;
}

}  // namespace quorva::compound
