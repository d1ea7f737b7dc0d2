#include "compound/principal.hpp"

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

constexpr Extended kMaxMontante = 1000000000.0L;
constexpr Extended kMaxRatePercent = 50.0L;
constexpr std::int16_t kMaxPeriods = 200;

// Asks M, i% and n; false when the screen must start again.
bool AskValues(console::Console& console, PrincipalCase& values) {
  console.ClrScr();
  console.ShowCursor();
  console.TextColor(14);
  console.WriteLn("                            RICERCA DEL PRINCIPALE");
  console.TextColor(2);
  console.WriteLn();

  console.Write("  Inserire il montante (max. 1'000'000'000):  ");
  const auto montante = shell::AskReal(console, kMaxMontante);
  if (!montante) return false;

  shell::WriteStressed(console, "  Inserire il tasso di interesse ", "periodico ",
                       "in percentuale (max. 50):  ");
  const auto rate = shell::AskReal(console, kMaxRatePercent);
  if (!rate) return false;

  console.Write("  Inserire il numero di pagamenti (intero, max. 200):  ");
  const auto periods = shell::AskCount(console, kMaxPeriods);
  if (!periods) return false;

  values.montante = *montante;
  values.rate_percent = *rate;
  values.periods = *periods;
  return true;
}

}  // namespace

Extended ComputePrincipal(Extended montante, Extended rate_percent, std::int16_t periods) {
  const Extended i = rate_percent / 100.0L;
  const Extended growth = 1.0L + i;
  // Within the screen's limits the power stays below 1.5^200, inside the Real6 range.
  const Extended factor = numeric::PowerIntExtended(growth, periods).value();
  return montante / factor;
}

void FindPrincipal(shell::Session& session, PrincipalCase& values) {
  console::Console& console = session.console;
  while (!AskValues(console, values)) {
  }
  console.HideCursor();
  values.principal = ComputePrincipal(values.montante, values.rate_percent, values.periods);

  console.WriteLn();
  console.WriteLn();
  console.WriteLn("                M = " + FormatReal(values.montante, 10, 0));
  console.WriteLn("                n = " + FormatInt(values.periods, 10));
  console.WriteLn("                i = " + FormatReal(values.rate_percent, 13, 2) + " %");
  console.WriteLn();
  console.TextColor(14);
  console.WriteLn("                C = " + FormatReal(values.principal, 19, 8));
  console.TextColor(2);
  console.WriteLn();
}

shell::Report WriteReportSC(const PrincipalCase& values) {
  return shell::Report{"SC",
                       {
                           "",
                           "       M = " + FormatReal(values.montante, 10, 0),
                           "       n = " + FormatInt(values.periods, 10),
                           "       i = " + FormatReal(values.rate_percent, 13, 2) + " %",
                           "",
                           "       C = " + FormatReal(values.principal, 19, 8),
                           "",
                       }};
}

void PrincipalProblem(shell::Session& session, PrincipalCase& values) {
  do {
    FindPrincipal(session, values);
  } while (shell::ResultActions(session, shell::ActionLines{6}, [&values] {
             return WriteReportSC(values);
           }) == shell::ActionChoice::Repeat);
}

namespace {

shell::Outcome SolvePrincipal(const std::vector<Extended>& values) {
  const auto periods = static_cast<std::int16_t>(values[2]);
  const Extended i = values[1] / 100.0L;
  const Extended growth = 1.0L + i;
  // Within the screen's limits the power stays below 1.5^200, inside the Real6 range.
  const Extended factor = numeric::PowerIntExtended(growth, periods).value();
  return shell::Solution{{values[0] / factor},
                         {{"i = i% / 100", i}, {"1 + i", growth}, {"(1 + i)^n, Real6", factor}}};
}

}  // namespace

const shell::Problem& ProblemSC() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  static const shell::Problem problem{
      .code = "SC",
      .title = {.text = "                            RICERCA DEL PRINCIPALE"},
      .values =
          {
              {.symbol = "M",
               .prompt = "  Inserire il montante (max. 1'000'000'000):  ",
               .limit = kMaxMontante,
               .meaning = "il montante, il valore alla fine degli n periodi"},
              {.symbol = "i%",
               .prompt = "  Inserire il tasso di interesse ",
               .stressed = "periodico ",
               .prompt_end = "in percentuale (max. 50):  ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso di interesse di un periodo, in percentuale"},
              {.symbol = "n",
               .prompt = "  Inserire il numero di pagamenti (intero, max. 200):  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPeriods,
               .meaning = "il numero dei periodi di capitalizzazione"},
          },
      .results = {{"C", "il principale che dopo n periodi diventa M", "C = M / (1 + i)^n"}},
      .compute = &SolvePrincipal,
      .rows =
          {
              {},
              {},
              {{"                M = ", RealValue(0, 10, 0)}},
              {{"                n = ", IntValue(2, 10)}},
              {{"                i = ", RealValue(1, 13, 2), " %"}},
              {},
              {{"                C = ", RealResult(0, 19, 8)}, 14},
              {},
          },
      .report =
          {
              {},
              {{"       M = ", RealValue(0, 10, 0)}},
              {{"       n = ", IntValue(2, 10)}},
              {{"       i = ", RealValue(1, 13, 2), " %"}},
              {},
              {{"       C = ", RealResult(0, 19, 8)}},
              {},
          },
      .actions = shell::ActionLines{6},
  };
  return problem;
}

}  // namespace quorva::compound
