#pragma once

#include <string>
#include <string_view>

namespace quorva::app {

// A word from the command line or the input as a message quotes it: at most kExcerptLength
// characters (then "…"), control characters and bytes that are no UTF-8 written as \xNN, so
// that a huge or hostile value neither floods the message nor reaches the terminal raw.
inline constexpr std::size_t kExcerptLength = 40;
std::string Excerpt(std::string_view word);

}  // namespace quorva::app
