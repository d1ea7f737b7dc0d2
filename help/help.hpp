#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"

namespace quorva::help {

// A help text: a title and paragraphs. A paragraph is wrapped to the width of the page; its
// following lines begin under the text after a short label and two blanks ("  S  montante
// ..."), or two columns in from an indented first line, so formulas and lists stay apart from
// the text. An empty paragraph is an empty line.
struct HelpText {
  std::string title;
  std::vector<std::string> paragraphs;
};

inline constexpr int kHelpWidth = 78;
inline constexpr int kHelpRowsPerPage = 20;

// The lines of one paragraph, at most `width` characters each, broken between words.
std::vector<std::string> WrapParagraph(std::string_view utf8, int width);
// The pages of a text: wrapped lines, kHelpRowsPerPage a page.
std::vector<std::vector<std::string>> HelpPages(const HelpText& text);

// Shows the text over the whole screen and waits: "+" or Enter turns to the next page, "-" to
// the previous one, and any other key (Enter and "+" on the last page) ends the help. The
// caller gets the screen back as it was from the console.
void ShowHelp(console::Console& console, const HelpText& text);

// While it lives, the help keys show the text its source makes at the moment they are
// pressed (an empty source keeps the enclosing help); the help of the enclosing context comes
// back when it ends.
class HelpScope {
 public:
  HelpScope(console::Console& console, std::function<HelpText()> source);
  ~HelpScope();
  HelpScope(const HelpScope&) = delete;
  HelpScope& operator=(const HelpScope&) = delete;

 private:
  console::Console& console_;
  console::Console::HelpHandler previous_;
};

}  // namespace quorva::help
