#include "compound/effective_rate.hpp"

#include <string>
#include <vector>

#include "compound/effective_rate_power.hpp"
#include "numeric/number_format.hpp"
#include "shell/entry.hpp"
#include "shell/result_actions.hpp"

namespace quorva::compound {
namespace {

using numeric::FormatInt;
using numeric::FormatReal;

constexpr Extended kMaxRatePercent = 1000.0L;
constexpr std::int16_t kMaxPeriodsPerYear = 365;

// Asks j% and m; false when the screen must start again.
bool AskValues(console::Console& console, EffectiveRateCase& values) {
  console.ClrScr();
  console.WriteLn();
  console.TextColor(14);
  console.ShowCursor();
  console.Write("      RICERCA DEL TASSO ");
  console.Write("EFFETTIVO ANNUO EQUIVALENTE");
  console.WriteLn();
  console.TextColor(2);
  console.WriteLn();

  console.Write(" Tasso NOMINALE annuo in percentuale (max. 1000)        :  ");
  const auto rate = shell::AskReal(console, kMaxRatePercent);
  if (!rate) return false;

  console.Write(" Riscuotibile quante volte nell'anno? (intero, max. 365):  ");
  const auto periods = shell::AskCount(console, kMaxPeriodsPerYear);
  if (!periods) return false;

  values.nominal_rate_percent = *rate;
  values.periods_per_year = *periods;
  return true;
}

}  // namespace

Extended ComputeEffectiveRate(Extended nominal_rate_percent, std::int16_t periods_per_year) {
  const Extended j = nominal_rate_percent / 100.0L;
  const Extended i = j / static_cast<Extended>(periods_per_year);
  return EffectiveRatePercent(i, periods_per_year);
}

void FindEffectiveRate(shell::Session& session, EffectiveRateCase& values) {
  console::Console& console = session.console;
  while (!AskValues(console, values)) {
  }
  console.HideCursor();
  console.WriteLn();
  console.WriteLn();
  values.effective_rate_percent =
      ComputeEffectiveRate(values.nominal_rate_percent, values.periods_per_year);

  console.WriteLn();
  console.WriteLn();
  console.WriteLn("      Tasso nominale annuo              :             " +
                  FormatReal(values.nominal_rate_percent, 6, 2) + "       %");
  console.WriteLn("      Riscuotibile                      :              " +
                  FormatInt(values.periods_per_year, 0) + " volte l'anno");
  console.WriteLn();
  console.TextColor(14);
  console.WriteLn("      Tasso effettivo annuo equivalente :             " +
                  FormatReal(values.effective_rate_percent, 12, 8) + " %");
  console.TextColor(2);
  console.WriteLn();
  console.WriteLn();
}

shell::Report WriteReportSE(const EffectiveRateCase& values) {
  return shell::Report{"SE",
                       {
                           "",
                           "       Tasso nominale annuo    :             " +
                               FormatReal(values.nominal_rate_percent, 6, 2) + "    %",
                           "       Riscuotibile            :             " +
                               FormatInt(values.periods_per_year, 0) + " volte nell' anno",
                           "",
                           "       Tasso annuo equivalente :             " +
                               FormatReal(values.effective_rate_percent, 12, 8) + " %",
                           "",
                       }};
}

void EffectiveRateProblem(shell::Session& session, EffectiveRateCase& values) {
  do {
    FindEffectiveRate(session, values);
  } while (shell::ResultActions(session, shell::ActionLines{4}, [&values] {
             return WriteReportSE(values);
           }) == shell::ActionChoice::Repeat);
}

namespace {

shell::Outcome SolveEffectiveRate(const std::vector<Extended>& values) {
  const auto periods = static_cast<std::int16_t>(values[1]);
  const Extended j = values[0] / 100.0L;
  const Extended i = j / values[1];
  return shell::Solution{{EffectiveRatePercent(i, periods)},
                         {{"j = j% / 100", j}, {"i = j / m", i}}};
}

}  // namespace

const shell::Problem& ProblemSE() {
  using shell::IntValue;
  using shell::RealResult;
  using shell::RealValue;
  static const shell::Problem problem{
      .code = "SE",
      .title = {.text = "      RICERCA DEL TASSO EFFETTIVO ANNUO EQUIVALENTE", .empty_before = 1},
      .values =
          {
              {.symbol = "j%",
               .prompt = " Tasso NOMINALE annuo in percentuale (max. 1000)        :  ",
               .limit = kMaxRatePercent,
               .meaning = "il tasso nominale annuo, in percentuale"},
              {.symbol = "m",
               .prompt = " Riscuotibile quante volte nell'anno? (intero, max. 365):  ",
               .reader = shell::Reader::kCount,
               .limit = kMaxPeriodsPerYear,
               .meaning = "quante volte in un anno si riscuote l'interesse"},
          },
      .results = {{"I%", "il tasso effettivo annuo equivalente", "I = ((1 + j / m)^m - 1) * 100"}},
      .compute = &SolveEffectiveRate,
      .rows =
          {
              {},
              {},
              {},
              {},
              {{"      Tasso nominale annuo              :             ", RealValue(0, 6, 2),
                "       %"}},
              {{"      Riscuotibile                      :              ", IntValue(1, 0),
                " volte l'anno"}},
              {},
              {{"      Tasso effettivo annuo equivalente :             ", RealResult(0, 12, 8),
                " %"},
               14},
              {},
              {},
          },
      .report =
          {
              {},
              {{"       Tasso nominale annuo    :             ", RealValue(0, 6, 2), "    %"}},
              {{"       Riscuotibile            :             ", IntValue(1, 0),
                " volte nell' anno"}},
              {},
              {{"       Tasso annuo equivalente :             ", RealResult(0, 12, 8), " %"}},
              {},
          },
      .actions = shell::ActionLines{4},
  };
  return problem;
}

}  // namespace quorva::compound
