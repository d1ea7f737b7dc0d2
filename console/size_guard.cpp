/*
 * Builds the text that replaces the picture while the terminal is too small. The paragraphs are
 * wrapped one after another into a shared list of lines, which is then cut to the height and given
 * positions.
 */
#include "console/size_guard.hpp"

#include <algorithm>
#include <string>

namespace quorva::console {

namespace {

std::u32string Ascii(const std::string& text) {
  // Widens byte by byte, which is right for ASCII only: a UTF-8 sequence would become several
  // wrong characters.
  return {text.begin(), text.end()};
}

std::u32string Count(int n, const char* one, const char* many) {
  return Ascii(std::to_string(n) + " " + (n == 1 ? one : many));
}

// Greedy wrapping at blanks; a word longer than the width is cut.
void Wrap(const std::u32string& paragraph, std::size_t width, std::vector<std::u32string>& lines) {
  std::u32string line;
  std::size_t start = 0;
  while (start < paragraph.size()) {
    std::size_t end = paragraph.find(U' ', start);
    if (end == std::u32string::npos) end = paragraph.size();
    std::u32string word = paragraph.substr(start, end - start);
    start = end + 1;
    // Needs a width of at least 1, or the word would never shrink. At width 4, "finestra" gives
    // the line "fine", and "stra" goes on as an ordinary word.
    while (word.size() > width) {
      if (!line.empty()) lines.push_back(std::move(line));
      line.clear();
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    // Consecutive blanks yield empty words, which add nothing.
    if (word.empty()) continue;
    if (line.empty()) {
      line = std::move(word);
    } else if (line.size() + 1 + word.size() <= width) {
      line += U' ';
      line += word;
    } else {
      lines.push_back(std::move(line));
      line = std::move(word);
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
}

}  // namespace

std::vector<MessageLine> SizeMessage(int terminal_columns, int terminal_rows) {
  std::vector<MessageLine> message;
  // Also keeps a zero width from Wrap, which would not end.
  if (terminal_columns <= 0 || terminal_rows <= 0) return message;
  const std::u32string paragraphs[] = {
      U"Il terminale è troppo piccolo: servono almeno 80 colonne e 25 righe.",
      U"Dimensioni attuali: " + Count(terminal_columns, "colonna", "colonne") + U" e " +
          Count(terminal_rows, "riga", "righe") + U".",
      U"Ingrandire la finestra per continuare.",
  };
  std::vector<std::u32string> lines;
  for (const auto& paragraph : paragraphs) {
    Wrap(paragraph, static_cast<std::size_t>(terminal_columns), lines);
  }
  const int shown = std::min(static_cast<int>(lines.size()), terminal_rows);
  const int top = (terminal_rows - shown) / 2;
  for (int i = 0; i < shown; ++i) {
    auto& text = lines[static_cast<std::size_t>(i)];
    // Not negative, since Wrap makes no line wider than the terminal: 38 characters in 79 columns
    // start at 20.
    const int left = (terminal_columns - static_cast<int>(text.size())) / 2;
    message.push_back({top + i, left, std::move(text)});
  }
  return message;
}

}  // namespace quorva::console
