#pragma once

#include <string_view>

namespace quorva::shell {

// The common refusals of a typed value, as given to the message box (InputError).
inline constexpr std::string_view kFormatErrorMessage =
    "          Hai inserito caratteri non ammessi";
inline constexpr std::string_view kNotPositiveMessage = " Inserire un numero > 0 ";
inline constexpr std::string_view kAboveLimitMessage =
    " Inserire un numero entro il limite ammesso ";

}  // namespace quorva::shell
