#pragma once

#include <string>
#include <string_view>

namespace quorva::output {

// The binder files are code page 437 text, as they always were.
// UTF-8 text to code page 437 bytes; a character the code page lacks becomes '?'.
std::string EncodeCp437(std::string_view utf8);
// Code page 437 bytes to UTF-8 (for the print spooler, which expects UTF-8).
std::string DecodeCp437(std::string_view bytes);

}  // namespace quorva::output
