#include "compound/period_count.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "numeric/number_format.hpp"
#include "shell/entry.hpp"
#include "shell/result_actions.hpp"
#include "shell/screen_text.hpp"

namespace quorva::compound {
namespace {

using numeric::FormatReal;

constexpr Extended kMaxPrincipal = 100000000.0L;
constexpr Extended kMaxRatePercent = 100.0L;
constexpr Extended kMaxMontante = 100000000000.0L;

// A positive rate below about 5.4e-18 % vanishes beside 1: no number of periods follows.
constexpr std::string_view kRateTooSmallMessage =
    " Tasso troppo piccolo: il numero dei periodi non è calcolabile ";

// Asks C, i% and M and computes n; false when the screen must start again.
bool AskValues(console::Console& console, PeriodCountCase& values) {
  console.ClrScr();
  console.TextColor(14);
  console.ShowCursor();
  console.WriteLn("                         RICERCA DEL NUMERO DEI PERIODI");
  console.TextColor(2);
  console.WriteLn();

  console.Write("  Inserire il principale (max. 100'000'000):  ");
  const auto principal = shell::AskReal(console, kMaxPrincipal);
  if (!principal) return false;

  shell::WriteStressed(console, "  Inserire il tasso di interesse ", "periodico ",
                       "in percentuale (max. 100):  ");
  const auto rate = shell::AskReal(console, kMaxRatePercent);
  if (!rate) return false;

  console.Write("  Inserire il montante (max. 100'000'000'000):  ");
  const auto montante = shell::AskReal(console, kMaxMontante);
  if (!montante) return false;

  const auto periods = ComputePeriodCount(*principal, *rate, *montante);
  if (!periods) {
    shell::InputError(console, kRateTooSmallMessage);
    return false;
  }
  values.principal = *principal;
  values.rate_percent = *rate;
  values.montante = *montante;
  values.periods = *periods;
  return true;
}

}  // namespace

std::optional<Extended> ComputePeriodCount(Extended principal, Extended rate_percent,
                                           Extended montante) {
  const Extended i = rate_percent / 100.0L;
  const Extended difference = std::log(montante) - std::log(principal);
  const Extended divisor = std::log(i + 1.0L);
  if (divisor == 0.0L) return std::nullopt;
  return difference / divisor;
}

void FindPeriodCount(shell::Session& session, PeriodCountCase& values) {
  console::Console& console = session.console;
  while (!AskValues(console, values)) {
  }
  console.HideCursor();

  shell::EmptyLines(console, 3);
  console.WriteLn("                C = " + FormatReal(values.principal, 10, 0));
  console.WriteLn("                i = " + FormatReal(values.rate_percent, 13, 2) + " %");
  console.WriteLn("                M = " + FormatReal(values.montante, 10, 0));
  console.WriteLn();
  console.TextColor(14);
  console.WriteLn("                n = " + FormatReal(values.periods, 19, 8));
  console.TextColor(2);
  console.WriteLn();
  console.WriteLn();
}

shell::Report WriteReportSN(const PeriodCountCase& values) {
  return shell::Report{"SN",
                       {
                           "",
                           "       C = " + FormatReal(values.principal, 10, 0),
                           "       i = " + FormatReal(values.rate_percent, 13, 2) + " %",
                           "       M = " + FormatReal(values.montante, 10, 0),
                           "",
                           "       n = " + FormatReal(values.periods, 19, 8),
                           "",
                       }};
}

void PeriodCountProblem(shell::Session& session, PeriodCountCase& values) {
  do {
    FindPeriodCount(session, values);
  } while (shell::ResultActions(session, shell::ActionLines{3, false}, [&values] {
             return WriteReportSN(values);
           }) == shell::ActionChoice::Repeat);
}

namespace {

shell::Outcome SolvePeriodCount(const std::vector<Extended>& values) {
  const Extended i = values[1] / 100.0L;
  const Extended difference = std::log(values[2]) - std::log(values[0]);
  const Extended divisor = std::log(i + 1.0L);
  if (divisor == 0.0L) return shell::Refusal{kRateTooSmallMessage};
  return shell::Solution{
      {difference / divisor},
      {{"i = i% / 100", i}, {"Ln M - Ln C", difference}, {"Ln(1 + i)", divisor}}};
}

}  // namespace

const shell::Problem& ProblemSN() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  static const shell::Problem problem{
      .code = "SN",
      .title = {.text = "                         RICERCA DEL NUMERO DEI PERIODI"},
      .values =
          {
              {.symbol = "C",
               .prompt = "  Inserire il principale (max. 100'000'000):  ",
               .limit = kMaxPrincipal,
               .meaning = "il principale, il capitale investito all'inizio"},
              {.symbol = "i%",
               .prompt = "  Inserire il tasso di interesse ",
               .stressed = "periodico ",
               .prompt_end = "in percentuale (max. 100):  ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso di interesse di un periodo, in percentuale"},
              {.symbol = "M",
               .prompt = "  Inserire il montante (max. 100'000'000'000):  ",
               .limit = kMaxMontante,
               .meaning = "il montante da raggiungere"},
          },
      .results = {{"n", "il numero dei periodi, con la sua frazione",
                   "n = (Ln M - Ln C) / Ln(1 + i)"}},
      .compute = &SolvePeriodCount,
      .rows =
          {
              {},
              {},
              {},
              {{"                C = ", RealValue(0, 10, 0)}},
              {{"                i = ", RealValue(1, 13, 2), " %"}},
              {{"                M = ", RealValue(2, 10, 0)}},
              {},
              {{"                n = ", RealResult(0, 19, 8)}, 14},
              {},
              {},
          },
      .report =
          {
              {},
              {{"       C = ", RealValue(0, 10, 0)}},
              {{"       i = ", RealValue(1, 13, 2), " %"}},
              {{"       M = ", RealValue(2, 10, 0)}},
              {},
              {{"       n = ", RealResult(0, 19, 8)}},
              {},
          },
      .actions = shell::ActionLines{3, false},
  };
  return problem;
}

}  // namespace quorva::compound
