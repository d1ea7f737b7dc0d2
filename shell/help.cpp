#include "shell/help.hpp"

#include <algorithm>
#include <utility>

namespace quorva::shell {
namespace {

constexpr int kTitleColour = 15;
constexpr int kTextColour = 2;
constexpr int kFooterColour = 5;
constexpr int kFirstTextRow = 3;
constexpr int kFooterRow = 24;

std::u32string Blanks(std::size_t count) {
  return std::u32string(count, U' ');
}

std::string Footer(std::size_t page, std::size_t pages) {
  if (pages == 1) return "  Un tasto qualsiasi per tornare";
  const std::string where =
      "  Pag. " + std::to_string(page + 1) + "/" + std::to_string(pages) + "   ";
  if (page == 0) return where + "\"+\" o <Invio> pagina successiva; altro tasto: ritorno";
  if (page + 1 == pages) return where + "\"-\" pagina precedente; altro tasto: ritorno";
  return where + "\"+\" o <Invio> pagina succ., \"-\" pagina prec.; altro tasto: ritorno";
}

void DrawPage(console::Console& console, const HelpText& text,
              const std::vector<std::string>& lines, std::size_t page, std::size_t pages) {
  console::Screen& screen = console.screen();
  screen.Window(1, 1, console::kColumns, console::kRows);
  screen.TextBackground(0);
  console.HideCursor();
  console.ClrScr();
  console.GotoXY(2, 1);
  console.TextColor(kTitleColour);
  console.Write(text.title);
  int row = kFirstTextRow;
  console.TextColor(kTextColour);
  for (const auto& line : lines) {
    console.GotoXY(2, row++);
    console.Write(line);
  }
  console.GotoXY(1, kFooterRow);
  console.TextColor(kFooterColour);
  console.Write(Footer(page, pages));
  console.GotoXY(console::kColumns, console::kRows);
}

// Where the lines after the first begin: under the text that follows a short label and two
// blanks ("  S  montante ..."); two columns in from an indented first line; at the margin.
std::size_t HangingIndent(const std::u32string& text) {
  const std::size_t first = text.find_first_not_of(U' ');
  constexpr std::size_t kLabelEnd = 16;
  const std::size_t gap = text.find(U"  ", first);
  if (gap != std::u32string::npos && gap < kLabelEnd) {
    const std::size_t after = text.find_first_not_of(U' ', gap);
    if (after != std::u32string::npos && after <= kLabelEnd) return after;
  }
  // An indented paragraph (a formula, a step) goes on two columns further in.
  return first == 0 ? 0 : first + 2;
}

}  // namespace

std::vector<std::string> WrapParagraph(std::string_view utf8, int width) {
  const std::u32string text = console::DecodeUtf8(utf8);
  const auto limit = static_cast<std::size_t>(std::max(width, 1));
  if (text.find_first_not_of(U' ') == std::u32string::npos) return {""};
  std::size_t indent = HangingIndent(text);
  // An indent that leaves no room for words is not kept on the following lines.
  if (indent >= limit / 2) indent = 0;

  // The blanks between words stay as written (aligned columns); a line breaks at a run of
  // blanks, which is then dropped.
  std::vector<std::string> lines;
  std::u32string line;
  bool line_has_word = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t word_start = text.find_first_not_of(U' ', pos);
    if (word_start == std::u32string::npos) break;
    const std::size_t word_end = std::min(text.find(U' ', word_start), text.size());
    const std::u32string blanks = text.substr(pos, word_start - pos);
    std::u32string word = text.substr(word_start, word_end - word_start);
    pos = word_end;
    if (line_has_word && line.size() + blanks.size() + word.size() > limit) {
      lines.push_back(console::EncodeUtf8(line));
      line = Blanks(indent);
    } else {
      line += blanks;
    }
    // A word longer than a whole line is cut where the line ends.
    while (line.size() + word.size() > limit) {
      const std::size_t room = limit > line.size() ? limit - line.size() : 0;
      line += word.substr(0, room);
      word.erase(0, room);
      lines.push_back(console::EncodeUtf8(line));
      line = Blanks(indent);
    }
    line += word;
    line_has_word = true;
  }
  lines.push_back(console::EncodeUtf8(line));
  return lines;
}

std::vector<std::vector<std::string>> HelpPages(const HelpText& text) {
  std::vector<std::vector<std::string>> pages(1);
  for (const auto& paragraph : text.paragraphs) {
    for (auto& line : WrapParagraph(paragraph, kHelpWidth)) {
      if (pages.back().size() == static_cast<std::size_t>(kHelpRowsPerPage)) {
        pages.emplace_back();
      }
      // No page begins with an empty line.
      if (pages.back().empty() && line.empty() && pages.size() > 1) continue;
      pages.back().push_back(std::move(line));
    }
  }
  return pages;
}

void ShowHelp(console::Console& console, const HelpText& text) {
  const auto pages = HelpPages(text);
  std::size_t page = 0;
  DrawPage(console, text, pages[page], page, pages.size());
  for (;;) {
    const console::Key key = console.ReadKey();
    const bool last = page + 1 == pages.size();
    if ((key == '+' || key == console::kEnter) && !last) {
      ++page;
    } else if (key == '-' && page > 0) {
      --page;
    } else if (key == '-' && pages.size() > 1) {
      console.Bell();
      continue;
    } else {
      return;
    }
    DrawPage(console, text, pages[page], page, pages.size());
  }
}

HelpScope::HelpScope(console::Console& console, std::function<HelpText()> source)
    : console_(console) {
  if (!source) {
    // No text of its own: the help of the enclosing context stays.
    previous_ = console.SetHelpHandler(nullptr);
    console.SetHelpHandler(previous_);
    return;
  }
  previous_ = console.SetHelpHandler(
      [source = std::move(source)](console::Console& c) { ShowHelp(c, source()); });
}

HelpScope::~HelpScope() {
  console_.SetHelpHandler(std::move(previous_));
}

}  // namespace quorva::shell
