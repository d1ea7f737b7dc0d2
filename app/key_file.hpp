#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorva::app {

// The keys of a replayed session, read from a key file: UTF-8 text, one key per character;
// line ends are ignored, a line beginning with '#' is a comment, and <Enter>, <Esc>, <BS>,
// <Tab>, <Key> (a key without a character) and <Lt> (the character '<') name keys that cannot
// be typed into the file. Names are accepted in any case.
struct KeyFile {
  std::u32string keys;
  std::optional<std::string> error;  // "riga N: ..." when the file cannot be read as keys
};

KeyFile ParseKeyFile(std::string_view text);

// The help of the key file format, as quorva-replay --help shows it.
extern const std::string_view kKeyFileHelp;

}  // namespace quorva::app
