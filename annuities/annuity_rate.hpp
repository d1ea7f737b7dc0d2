#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"
#include "shell/report.hpp"
#include "shell/session.hpp"

namespace quorva::annuities {

using numeric::Extended;

inline constexpr std::string_view kPaymentsTooSmallMessage =
    "Deve essere A < (n * R), es. se A = 10 e R = 1 allora n > 10 ";
inline constexpr std::string_view kPaymentTooLargeMessage =
    "Tasso troppo elevato: deve essere R <= 1000 * A";
inline constexpr std::string_view kAnnualRateTooLargeMessage =
    "Tasso annuo effettivo troppo alto: non rappresentabile";

// The working values of the annuity-rate screen, kept for its report.
struct AnnuityRateCase {
  Extended present_value = 0.0L;        // A
  Extended payment = 0.0L;              // RP
  std::int16_t payments = 0;            // n
  std::int16_t payments_per_year = 0;   // k
  Extended annual_rate_percent = 0.0L;  // I%
};

// I% = ((1 + i)^k - 1) * 100, the power through Real6. Empty when the power leaves the Real6
// range.
std::optional<Extended> EffectiveAnnualRatePercent(Extended periodic_rate,
                                                   std::int16_t payments_per_year);

// "RICERCA DEL TASSO ANNUO EFFETTIVO DELLA RENDITA": the dialogue, the search and the result.
void FindAnnuityRate(shell::Session& session, AnnuityRateCase& values);
shell::Report WriteReportRI(const AnnuityRateCase& values);
// The screen and its result actions, until the user goes back to the sub-menu.
void AnnuityRateProblem(shell::Session& session, AnnuityRateCase& values);

// "RICERCA DEL TASSO ANNUO EFFETTIVO DELLA RENDITA" (RI): A, RP (unchecked), n and k; I%. Its
// hook: the checks before the search, then "STO PENSANDO" blinking during it.
const shell::Problem& ProblemRI();

}  // namespace quorva::annuities
