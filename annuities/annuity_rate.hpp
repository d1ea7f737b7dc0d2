#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "numeric/real6.hpp"
#include "shell/problem.hpp"

namespace quorva::annuities {

using numeric::Extended;

inline constexpr std::string_view kPaymentsTooSmallMessage =
    "Deve essere A < (n * R), es. se A = 10 e R = 1 allora n > 10 ";
inline constexpr std::string_view kPaymentTooLargeMessage =
    "Tasso troppo elevato: deve essere R <= 1000 * A";
inline constexpr std::string_view kAnnualRateTooLargeMessage =
    "Tasso annuo effettivo troppo alto: non rappresentabile";

// I% = ((1 + i)^k - 1) * 100, the power through Real6. Empty when the power leaves the Real6
// range.
std::optional<Extended> EffectiveAnnualRatePercent(Extended periodic_rate,
                                                   std::int16_t payments_per_year);
// The same with the power on the way, for the working shown by the help.
struct AnnualRateSteps {
  Extended growth = 0.0L;   // (1 + i)^k through Real6
  Extended percent = 0.0L;  // ((1 + i)^k - 1) * 100
};
std::optional<AnnualRateSteps> EffectiveAnnualRateWorking(Extended periodic_rate,
                                                          std::int16_t payments_per_year);

// "RICERCA DEL TASSO ANNUO EFFETTIVO DELLA RENDITA" (RI): A, RP (unchecked), n and k; I%. Its
// hook: the checks before the search, then "STO PENSANDO" blinking during it.
const shell::Problem& ProblemRI();

}  // namespace quorva::annuities
