#include "compound/periodic_rate.hpp"

#include <string>
#include <vector>

#include "numeric/number_format.hpp"
#include "numeric/power.hpp"
#include "shell/entry.hpp"
#include "shell/result_actions.hpp"

namespace quorva::compound {
namespace {

using numeric::FormatInt;
using numeric::FormatReal;

constexpr std::int16_t kMaxPeriodsPerYear = 365;
constexpr Extended kMaxRatePercent = 1000.0L;

// Asks m and I%; false when the screen must start again.
bool AskValues(console::Console& console, PeriodicRateCase& values) {
  console.ClrScr();
  console.WriteLn();
  console.TextColor(14);
  console.ShowCursor();
  console.Write("      RICERCA DEL TASSO ");
  console.TextColor(15);
  console.Write("PERIODICO ");
  console.TextColor(14);
  console.Write("EQUIVALENTE A UN TASSO EFFETTIVO ANNUO");
  console.WriteLn();
  console.TextColor(2);
  console.WriteLn();

  console.Write(" Numero di periodi in un anno (intero, max. 365) :  ");
  const auto periods = shell::AskCount(console, kMaxPeriodsPerYear);
  if (!periods) return false;

  console.Write(" Tasso annuo effettivo in percentuale (max. 1000):  ");
  const auto rate = shell::AskReal(console, kMaxRatePercent);
  if (!rate) return false;

  values.periods_per_year = *periods;
  values.effective_rate_percent = *rate;
  return true;
}

}  // namespace

PeriodicRates ComputePeriodicRate(std::int16_t periods_per_year, Extended effective_rate_percent) {
  const Extended effective = effective_rate_percent / 100.0L;
  const Extended m = static_cast<Extended>(periods_per_year);
  // 1 + I lies within (1, 11]: its m-th root always fits Real6.
  const Extended root = numeric::PowerFracExtended(1.0L + effective, 1.0L, m).value();
  const Extended i = root - 1.0L;
  const Extended periodic_rate_percent = i * 100.0L;
  return {periodic_rate_percent, m * periodic_rate_percent};
}

void FindPeriodicRate(shell::Session& session, PeriodicRateCase& values) {
  console::Console& console = session.console;
  while (!AskValues(console, values)) {
  }
  console.HideCursor();
  console.WriteLn();
  console.WriteLn();
  const PeriodicRates rates =
      ComputePeriodicRate(values.periods_per_year, values.effective_rate_percent);
  values.periodic_rate_percent = rates.periodic_rate_percent;
  values.nominal_rate_percent = rates.nominal_rate_percent;

  console.WriteLn();
  console.WriteLn();
  console.WriteLn("      Tasso effettivo annuo           :  " +
                  FormatReal(values.effective_rate_percent, 6, 2) + "    %");
  console.WriteLn("      Durata del periodo              :  " +
                  ("  1/" + FormatInt(values.periods_per_year, 0)) + " di anno");
  console.WriteLn();
  console.TextColor(14);
  console.WriteLn("      Tasso periodico equivalente     :  " +
                  FormatReal(values.periodic_rate_percent, 12, 8) + " %");
  console.TextColor(2);
  console.WriteLn(
      "      Tasso nominale annuo equivalente:  " + FormatReal(values.nominal_rate_percent, 12, 8) +
      " %" + " risc. " + FormatInt(values.periods_per_year, 2) + " volte l'anno");
  console.WriteLn();
  console.WriteLn();
}

shell::Report WriteReportSP(const PeriodicRateCase& values) {
  const std::string m = FormatInt(values.periods_per_year, 0);
  return shell::Report{
      "SP",
      {
          "",
          "       Tasso effettivo annuo:             " +
              FormatReal(values.effective_rate_percent, 6, 2) + "    %",
          "       Durata del periodo   :             " + ("   1/" + m) + " di anno",
          "",
          "       Tasso periodico equivalente:       " +
              FormatReal(values.periodic_rate_percent, 12, 8) + " %",
          "",
          "       Tasso nominale annuo equivalente:  " +
              FormatReal(values.nominal_rate_percent, 12, 8) + " % " + "risc. " + m +
              " volte l'anno",
          "",
      }};
}

void PeriodicRateProblem(shell::Session& session, PeriodicRateCase& values) {
  // The last action line stands on row 25: ending it would scroll the screen.
  do {
    FindPeriodicRate(session, values);
  } while (shell::ResultActions(session, shell::ActionLines{4, true, false}, [&values] {
             return WriteReportSP(values);
           }) == shell::ActionChoice::Repeat);
}

namespace {

shell::Outcome SolvePeriodicRate(const std::vector<Extended>& values) {
  const Extended effective = values[1] / 100.0L;
  const Extended m = values[0];
  // 1 + I lies within (1, 11]: its m-th root always fits Real6.
  const Extended root = numeric::PowerFracExtended(1.0L + effective, 1.0L, m).value();
  const Extended i = root - 1.0L;
  const Extended periodic_rate_percent = i * 100.0L;
  return shell::Solution{{periodic_rate_percent, m * periodic_rate_percent},
                         {{"I = I% / 100", effective}, {"(1 + I)^(1/m), Real6", root}}};
}

}  // namespace

const shell::Problem& ProblemSP() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  static const shell::Problem problem{
      .code = "SP",
      .title = {.text = "      RICERCA DEL TASSO ",
                .stressed = "PERIODICO ",
                .text_end = "EQUIVALENTE A UN TASSO EFFETTIVO ANNUO",
                .empty_before = 1},
      .values =
          {
              {.symbol = "m",
               .prompt = " Numero di periodi in un anno (intero, max. 365) :  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPeriodsPerYear,
               .meaning = "quanti periodi ci sono in un anno"},
              {.symbol = "I%",
               .prompt = " Tasso annuo effettivo in percentuale (max. 1000):  ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso effettivo annuo, in percentuale"},
          },
      .results =
          {
              {"i%", "il tasso periodico equivalente", "i = ((1 + I)^(1/m) - 1) * 100"},
              {"j%", "il tasso nominale annuo equivalente, riscuotibile m volte", "j = m * i%"},
          },
      .compute = &SolvePeriodicRate,
      .rows =
          {
              {},
              {},
              {},
              {},
              {{"      Tasso effettivo annuo           :  ", RealValue(1, 6, 2), "    %"}},
              {{"      Durata del periodo              :  ", "  1/", IntValue(0, 0), " di anno"}},
              {},
              {{"      Tasso periodico equivalente     :  ", RealResult(0, 12, 8), " %"}, 14},
              {{"      Tasso nominale annuo equivalente:  ", RealResult(1, 12, 8), " %", " risc. ",
                IntValue(0, 2), " volte l'anno"}},
              {},
              {},
          },
      .report =
          {
              {},
              {{"       Tasso effettivo annuo:             ", RealValue(1, 6, 2), "    %"}},
              {{"       Durata del periodo   :             ", "   1/", IntValue(0, 0), " di anno"}},
              {},
              {{"       Tasso periodico equivalente:       ", RealResult(0, 12, 8), " %"}},
              {},
              {{"       Tasso nominale annuo equivalente:  ", RealResult(1, 12, 8), " % ", "risc. ",
                IntValue(0, 0), " volte l'anno"}},
              {},
          },
      // The last action line stands on row 25: ending it would scroll the screen.
      .actions = shell::ActionLines{4, true, false},
  };
  return problem;
}

}  // namespace quorva::compound
