/*
 * Turns the text of a key file into the sequence of keys to replay. ParseKeyFile decodes the whole
 * text, then walks it once, dropping line ends and comments and looking up names in angle brackets
 * through NamedKey. The first error ends the walk, with its line number in the message; the keys
 * read before it stay in the result, so the caller must check `error` first.
 */
#include "app/key_file.hpp"

#include <array>
#include <cctype>
#include <utility>

#include "console/key.hpp"
#include "console/screen.hpp"

namespace quorva::app {
namespace {

// Names are in lower case because NamedKey lowers its input before comparing; an entry with a
// capital would never match.
constexpr std::array<std::pair<std::string_view, console::Key>, 11> kNamedKeys = {{
    {"enter", console::kEnter},
    {"esc", console::kEscape},
    {"bs", console::kBackspace},
    {"tab", console::kTab},
    {"key", console::kNoCharacter},
    {"lt", U'<'},
    {"f1", console::kF1},
    {"f2", console::kF2},
    {"f3", console::kF3},
    {"up", console::kUp},
    {"down", console::kDown},
}};

std::optional<console::Key> NamedKey(std::u32string_view name) {
  std::string lower;
  for (const char32_t ch : name) {
    // Checked before the narrowing to char, which could otherwise turn a character outside ASCII
    // into a matching letter.
    if (ch > 0x7F) return std::nullopt;
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  for (const auto& [key_name, key] : kNamedKeys) {
    if (lower == key_name) return key;
  }
  return std::nullopt;
}

}  // namespace

const std::string_view kKeyFileHelp =
    "File dei tasti (testo UTF-8): ogni carattere è un tasto, nell'ordine; gli a capo\n"
    "non contano e una riga che comincia con '#' è un commento. Tasti con un nome:\n"
    "  <Enter> Invio   <Esc> Esc   <BS> Backspace   <Tab> Tab\n"
    "  <Key> un tasto senza carattere (frecce, tasti funzione)   <Lt> il carattere '<'\n"
    "  <F1> <F2> <F3> i tasti funzione   <Up> <Down> le frecce su e giù\n"
    "I nomi valgono in maiuscolo o minuscolo. Esempio (montante, salvataggio, uscita):\n"
    "  # montante di 1000 al 5% per 10 periodi\n"
    "  xsm1000<Enter>5<Enter>10<Enter>\n"
    "  fmsxq\n"
    "Anche lo spazio è un tasto: non va usato per separare.\n";

KeyFile ParseKeyFile(std::string_view text) {
  KeyFile result;
  const std::u32string chars = console::DecodeUtf8(text);
  int line = 1;
  bool line_start = true;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t ch = chars[i];
    if (ch == U'\n') {
      ++line;
      line_start = true;
      continue;
    }
    // Skipped without touching line_start, so CR LF files count lines as LF files do.
    if (ch == U'\r') continue;
    if (line_start && ch == U'#') {
      // Stops just before the line end, so the main loop still sees it, counts the line and sets
      // line_start again.
      while (i + 1 < chars.size() && chars[i + 1] != U'\n')
        ++i;
      continue;
    }
    line_start = false;
    // U+FFFD is the standard replacement for malformed UTF-8, so one written in the file itself is
    // refused too.
    if (ch == 0xFFFD) {
      result.error = "riga " + std::to_string(line) + ": il file non è testo UTF-8";
      return result;
    }
    if (ch != U'<') {
      result.keys += ch;
      continue;
    }
    // The search may run past the line end, but a name holding a line end matches no entry and is
    // reported on the line of its '<'.
    const std::size_t end = chars.find(U'>', i + 1);
    const std::optional<console::Key> key =
        end == std::u32string::npos
            ? std::nullopt
            : NamedKey(std::u32string_view(chars).substr(i + 1, end - i - 1));
    if (!key) {
      result.error = "riga " + std::to_string(line) +
                     ": '<' apre un nome di tasto sconosciuto (per il carattere '<' scrivere <Lt>)";
      return result;
    }
    result.keys += *key;
    // Moves to the '>', which the loop's increment then skips: for "<Enter>" at 0, end is 6 and
    // reading resumes at 7.
    i = end;
  }
  return result;
}

}  // namespace quorva::app
