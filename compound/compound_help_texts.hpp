#pragma once

#include <string_view>

namespace quorva::compound {

// Why the compound-interest screens refuse their own values, for the help of the message.
inline constexpr std::string_view kRateTooSmallForPeriodsReason =
    "Con un tasso così piccolo ln(1 + i) risulta 0 nei calcoli: il capitale non cresce e "
    "nessun numero di periodi lo porta da C a M. Serve un tasso più grande, per esempio "
    "0.0001.";
inline constexpr std::string_view kRatioOutOfRangeReason =
    "Il rapporto M / C è troppo grande o troppo piccolo per il calcolo del suo logaritmo. Si "
    "scelgano C e M meno distanti fra loro.";
inline constexpr std::string_view kRateOutOfRangeReason =
    "Il tasso che porterebbe C a M in n periodi è troppo grande per essere rappresentato. Si "
    "aumenti n o si avvicini M a C.";

}  // namespace quorva::compound
