#include "compound/annual_rates.hpp"

#include <string>
#include <vector>

#include "compound/effective_rate_power.hpp"
#include "numeric/number_format.hpp"
#include "shell/entry.hpp"
#include "shell/result_actions.hpp"
#include "shell/screen_text.hpp"

namespace quorva::compound {
namespace {

using numeric::FormatInt;
using numeric::FormatReal;

constexpr std::int16_t kMaxPeriodsPerYear = 120;
constexpr Extended kMaxRatePercent = 100.0L;

// Asks m and i%; false when the screen must start again.
bool AskValues(console::Console& console, AnnualRatesCase& values) {
  console.ClrScr();
  console.TextColor(14);
  console.ShowCursor();
  console.WriteLn("                      RICERCA DEL TASSO ANNUO EQUIVALENTE");
  console.TextColor(2);
  console.WriteLn();
  console.WriteLn();

  console.Write("  Numero di periodi in un anno (intero, max. 120):  ");
  const auto periods = shell::AskCount(console, kMaxPeriodsPerYear);
  if (!periods) return false;

  shell::WriteStressed(console, "  Tasso ", "periodico ", "in percentuale (max. 100)      :  ");
  const auto rate = shell::AskReal(console, kMaxRatePercent);
  if (!rate) return false;

  values.periods_per_year = *periods;
  values.periodic_rate_percent = *rate;
  return true;
}

}  // namespace

AnnualRates ComputeAnnualRates(std::int16_t periods_per_year, Extended periodic_rate_percent) {
  const Extended i = periodic_rate_percent / 100.0L;
  const Extended m = static_cast<Extended>(periods_per_year);
  // The nominal rate comes from the typed percentage, not through i.
  return {EffectiveRatePercent(i, periods_per_year), m * periodic_rate_percent};
}

void FindAnnualRates(shell::Session& session, AnnualRatesCase& values) {
  console::Console& console = session.console;
  while (!AskValues(console, values)) {
  }
  console.HideCursor();
  const AnnualRates rates =
      ComputeAnnualRates(values.periods_per_year, values.periodic_rate_percent);
  values.effective_rate_percent = rates.effective_rate_percent;
  values.nominal_rate_percent = rates.nominal_rate_percent;

  const std::string m = FormatInt(values.periods_per_year, 0);
  shell::EmptyLines(console, 3);
  console.WriteLn("    Tasso del periodo considerato     = " +
                  FormatReal(values.periodic_rate_percent, 6, 2) + " %");
  console.WriteLn("    Durata del periodo                = " + ("  1/" + m) + " di anno");
  console.WriteLn();
  console.TextColor(14);
  console.WriteLn("    Tasso effettivo annuo equivalente = " +
                  FormatReal(values.effective_rate_percent, 12, 8) + " %");
  console.TextColor(2);
  console.WriteLn(
      "    Tasso nominale annuo equivalente  = " + FormatReal(values.nominal_rate_percent, 12, 8) +
      " % risc. " + m + " volte l'anno");
  console.WriteLn();
}

shell::Report WriteReportSA(const AnnualRatesCase& values) {
  const std::string m = FormatInt(values.periods_per_year, 0);
  return shell::Report{
      "SA",
      {
          "",
          "       Tasso del periodo considerato    = " +
              FormatReal(values.periodic_rate_percent, 6, 2) + " %",
          "       Durata del periodo               = " + ("  1/" + m) + " di anno",
          "",
          "       Tasso eff. annuo equiv. = " + FormatReal(values.effective_rate_percent, 12, 8) +
              " %",
          "",
          "       Tasso nom. annuo equiv. = " + FormatReal(values.nominal_rate_percent, 12, 8) +
              " % riscuotibile " + m + " volte l'anno",
          "",
      }};
}

void AnnualRatesProblem(shell::Session& session, AnnualRatesCase& values) {
  do {
    FindAnnualRates(session, values);
  } while (shell::ResultActions(session, shell::ActionLines{5}, [&values] {
             return WriteReportSA(values);
           }) == shell::ActionChoice::Repeat);
}

namespace {

shell::Outcome SolveAnnualRates(const std::vector<Extended>& values) {
  const auto periods = static_cast<std::int16_t>(values[0]);
  const Extended i = values[1] / 100.0L;
  const Extended m = values[0];
  // The nominal rate comes from the typed percentage, not through i.
  return shell::Solution{{EffectiveRatePercent(i, periods), m * values[1]}, {{"i = i% / 100", i}}};
}

}  // namespace

const shell::Problem& ProblemSA() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  static const shell::Problem problem{
      .code = "SA",
      .title = {.text = "                      RICERCA DEL TASSO ANNUO EQUIVALENTE",
                .empty_after = 2},
      .values =
          {
              {.symbol = "m",
               .prompt = "  Numero di periodi in un anno (intero, max. 120):  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPeriodsPerYear,
               .meaning = "quanti periodi ci sono in un anno"},
              {.symbol = "i%",
               .prompt = "  Tasso ",
               .stressed = "periodico ",
               .prompt_end = "in percentuale (max. 100)      :  ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso di interesse di un periodo, in percentuale"},
          },
      .results =
          {
              {"I%", "il tasso effettivo annuo equivalente", "I = ((1 + i)^m - 1) * 100"},
              {"j%", "il tasso nominale annuo equivalente, riscuotibile m volte", "j = m * i%"},
          },
      .compute = &SolveAnnualRates,
      .rows =
          {
              {},
              {},
              {},
              {{"    Tasso del periodo considerato     = ", RealValue(1, 6, 2), " %"}},
              {{"    Durata del periodo                = ", "  1/", IntValue(0, 0), " di anno"}},
              {},
              {{"    Tasso effettivo annuo equivalente = ", RealResult(0, 12, 8), " %"}, 14},
              {{"    Tasso nominale annuo equivalente  = ", RealResult(1, 12, 8), " % risc. ",
                IntValue(0, 0), " volte l'anno"}},
              {},
          },
      .report =
          {
              {},
              {{"       Tasso del periodo considerato    = ", RealValue(1, 6, 2), " %"}},
              {{"       Durata del periodo               = ", "  1/", IntValue(0, 0), " di anno"}},
              {},
              {{"       Tasso eff. annuo equiv. = ", RealResult(0, 12, 8), " %"}},
              {},
              {{"       Tasso nom. annuo equiv. = ", RealResult(1, 12, 8), " % riscuotibile ",
                IntValue(0, 0), " volte l'anno"}},
              {},
          },
      .actions = shell::ActionLines{5},
  };
  return problem;
}

}  // namespace quorva::compound
