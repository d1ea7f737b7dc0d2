#include "help/help.hpp"

#include <algorithm>
#include <utility>

namespace quorva::help {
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

// A sign of a formula standing as a word of its own: the line does not break beside it.
bool IsSign(const std::u32string& word) {
  static const std::u32string kSigns[] = {U"+", U"−", U"-", U"·", U"*",  U"/", U"=",
                                          U"≤", U"≥", U"<", U">", U"<=", U">="};
  for (const auto& sign : kSigns) {
    if (word == sign) return true;
  }
  return false;
}

// A word of the text rather than of a formula: four letters or more and nothing else.
bool TextWord(const std::u32string& word) {
  std::size_t letters = 0;
  for (const char32_t ch : word) {
    const bool letter = (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') || ch >= 0xC0;
    if (letter) {
      ++letters;
    } else if (ch != U'(' && ch != U')' && ch != U',' && ch != U'.' && ch != U'\'' && ch != U';' &&
               ch != U':') {
      return false;
    }
  }
  return letters >= 4;
}

}  // namespace

std::vector<std::string> WrapParagraph(std::string_view utf8, int width) {
  const std::u32string text = console::DecodeUtf8(utf8);
  const auto limit = static_cast<std::size_t>(std::max(width, 1));
  if (text.find_first_not_of(U' ') == std::u32string::npos) return {""};
  std::size_t indent = HangingIndent(text);
  // An indent that leaves no room for words is not kept on the following lines.
  if (indent >= limit / 2) indent = 0;

  struct Word {
    std::u32string blanks;  // before it
    std::u32string text;
    int depth = 0;  // parentheses open before it
    bool sign = false;
  };
  std::vector<Word> words;
  int depth = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t word_start = text.find_first_not_of(U' ', pos);
    if (word_start == std::u32string::npos) break;
    const std::size_t word_end = std::min(text.find(U' ', word_start), text.size());
    Word word{text.substr(pos, word_start - pos), text.substr(word_start, word_end - word_start),
              depth, IsSign(text.substr(word_start, word_end - word_start))};
    pos = word_end;
    for (const char32_t ch : word.text) {
      if (ch == U'(') ++depth;
      if (ch == U')') depth = std::max(0, depth - 1);
    }
    words.push_back(std::move(word));
  }

  // How reluctantly a line breaks before each word: 0 between words of the text (also after
  // the comma between two equations), 1 beside "=", 2 beside another sign of a formula
  // ("I = (1 + j/m)^m − 1" stays whole where it fits), 3 inside the parentheses of a formula.
  // Words in parentheses without a sign are text ("(il limite stesso è ammesso)"), but after a
  // formula ("(1 + i)^n (reale di 6 byte) = ...") they break only like an "=".
  constexpr int kText = 0;
  constexpr int kEquals = 1;
  constexpr int kSign = 2;
  constexpr int kInside = 3;
  auto formula_word = [](const std::u32string& word) {
    return word.find_first_of(U"^()") != std::u32string::npos;
  };
  std::vector<int> reluctance(words.size(), kText);
  for (std::size_t k = 1; k < words.size(); ++k) {
    const bool equals = words[k].text == U"=" || words[k - 1].text == U"=";
    if (equals) {
      reluctance[k] = kEquals;
    } else if (words[k].sign || words[k - 1].sign) {
      reluctance[k] = kSign;
    }
  }
  for (std::size_t open = 0; open < words.size();) {
    if (words[open].depth != 0 || open + 1 >= words.size() || words[open + 1].depth == 0) {
      ++open;
      continue;
    }
    // A formula in parentheses has signs and no words of text ("tasso", "reale").
    std::size_t close = open + 1;
    bool signs = words[open].sign;
    bool text_words = TextWord(words[open].text);
    while (close < words.size() && words[close].depth > 0) {
      signs = signs || words[close].sign;
      text_words = text_words || TextWord(words[close].text);
      ++close;
    }
    const bool formula = signs && !text_words;
    const bool after_formula = open > 0 && formula_word(words[open - 1].text);
    for (std::size_t k = open + 1; k < close; ++k) {
      if (formula) {
        reluctance[k] = kInside;
      } else if (after_formula) {
        reluctance[k] = std::max(reluctance[k], kEquals);
      }
    }
    if (!formula && after_formula) reluctance[open] = std::max(reluctance[open], kEquals);
    open = close;
  }

  // The blanks between words stay as written (aligned columns); a line breaks at a run of
  // blanks, which is then dropped.
  std::vector<std::string> lines;
  std::u32string line;
  bool line_has_word = false;
  auto new_line = [&] {
    lines.push_back(console::EncodeUtf8(line));
    line = Blanks(indent);
    line_has_word = false;
  };
  auto add_word = [&](const Word& w) {
    std::u32string word = w.text;
    if (line_has_word && line.size() + w.blanks.size() + word.size() > limit) {
      new_line();
    } else if (line_has_word || lines.empty()) {
      line += w.blanks;
    }
    // A word longer than a whole line is cut where the line ends.
    while (line.size() + word.size() > limit) {
      const std::size_t room = limit > line.size() ? limit - line.size() : 0;
      line += word.substr(0, room);
      word.erase(0, room);
      new_line();
    }
    line += word;
    line_has_word = true;
  };
  // Words from `first` to `last` (excluded), kept together where they fit a line, else broken
  // where breaking is least reluctant.
  auto place = [&](auto& self, std::size_t first, std::size_t last, int level) -> void {
    std::size_t from = first;
    while (from < last) {
      std::size_t to = from + 1;
      while (to < last && reluctance[to] > level)
        ++to;
      std::size_t size = 0;
      for (std::size_t k = from; k < to; ++k)
        size += (k == from ? 0 : words[k].blanks.size()) + words[k].text.size();
      const std::size_t blanks = line_has_word || lines.empty() ? words[from].blanks.size() : 0;
      if (line.size() + blanks + size <= limit || !line_has_word) {
        if (line.size() + blanks + size > limit && level < kInside && to - from > 1) {
          self(self, from, to, level + 1);
        } else {
          for (std::size_t k = from; k < to; ++k)
            add_word(words[k]);
        }
      } else if (indent + size <= limit) {
        new_line();
        for (std::size_t k = from; k < to; ++k)
          add_word(words[k]);
      } else if (level < kInside && to - from > 1) {
        self(self, from, to, level + 1);
      } else {
        for (std::size_t k = from; k < to; ++k)
          add_word(words[k]);
      }
      from = to;
    }
  };
  place(place, 0, words.size(), 0);
  lines.push_back(console::EncodeUtf8(line));
  return lines;
}

std::vector<std::vector<std::string>> HelpPages(const HelpText& text) {
  constexpr auto kRows = static_cast<std::size_t>(kHelpRowsPerPage);
  constexpr std::size_t kFewestOnAPage = 3;
  // A page holds whole paragraphs (a paragraph longer than a page goes on over the next), and
  // none begins with an empty line.
  using Block = std::vector<std::string>;
  std::vector<std::vector<Block>> pages(1);
  auto rows_of = [](const std::vector<Block>& page) {
    std::size_t rows = 0;
    for (const Block& block : page)
      rows += block.size();
    return rows;
  };
  for (const auto& paragraph : text.paragraphs) {
    Block block = WrapParagraph(paragraph, kHelpWidth);
    const bool empty = block.size() == 1 && block.front().empty();
    std::size_t used = rows_of(pages.back());
    if (empty && used == 0 && pages.size() > 1) continue;
    if (used + block.size() > kRows && used > 0 && block.size() <= kRows) {
      if (empty) continue;
      pages.emplace_back();
      used = 0;
    }
    while (block.size() > kRows - used) {
      pages.back().push_back(Block(block.begin(), block.begin() + static_cast<long>(kRows - used)));
      block.erase(block.begin(), block.begin() + static_cast<long>(kRows - used));
      pages.emplace_back();
      used = 0;
    }
    pages.back().push_back(std::move(block));
  }
  // The lines of text of a page, without its empty lines.
  auto text_rows = [](const std::vector<Block>& page) {
    std::size_t rows = 0;
    for (const Block& block : page) {
      for (const auto& line : block)
        if (!line.empty()) ++rows;
    }
    return rows;
  };
  // A last page of a line or two takes paragraphs from the end of the page before it.
  while (pages.size() > 1 && text_rows(pages.back()) < kFewestOnAPage) {
    auto& before = pages[pages.size() - 2];
    if (before.size() < 2) break;
    Block moved = before.back();
    if (rows_of(pages.back()) + moved.size() > kRows) break;
    before.pop_back();
    while (!before.empty() && before.back().size() == 1 && before.back().front().empty())
      before.pop_back();
    const bool empty = moved.size() == 1 && moved.front().empty();
    if (!empty) pages.back().insert(pages.back().begin(), std::move(moved));
    if (text_rows(before) < kFewestOnAPage) break;
  }
  std::vector<std::vector<std::string>> out;
  for (const auto& page : pages) {
    std::vector<std::string> lines;
    for (const Block& block : page)
      lines.insert(lines.end(), block.begin(), block.end());
    // No page ends with an empty line either.
    while (!lines.empty() && lines.back().empty() && page.size() > 1)
      lines.pop_back();
    out.push_back(std::move(lines));
  }
  return out;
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

}  // namespace quorva::help
