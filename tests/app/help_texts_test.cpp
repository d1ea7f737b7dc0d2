// The help texts as a student reads them, page by page on the screen: every formula that
// multiplies by 100 names a percentage, no line ends inside the parentheses of a formula, no
// page holds a line or two of text after others, and the working uses no symbol before it
// has been defined (as far as the words of a formula line tell).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "console/screen.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva {
namespace {

using testing::ScriptedRun;

struct HelpCase {
  const char* where;
  const char* keys;                       // from the start of the program to the wait
  std::vector<console::Key> before = {};  // keys without a character, pressed after them
  std::vector<const char*> known = {};    // the symbols of the values typed (and i from i%)
};

// Every kind of help: menus, prompts, refusals, the working of each problem (the cases the
// issue names among them), the schedule pages, the plan actions and the chart.
const HelpCase kCases[] = {
    {"main menu", " "},
    {"compound menu", " s"},
    {"annuity menu", " r"},
    {"amortization menu", " a"},
    {"count prompt", " sm1000\r5\r"},
    {"RN payment prompt", " rn10000\r1\r"},
    {"RI refusal", " ri10\r1\r10\r1\r"},
    {"RI payment too large", " ri1\r2000\r1\r1\r"},
    {"RN rate too small", " rn10000\r0.0000001\r50\r"},
    {"RR rate too small", " rr1000\r1e-30\r10\r"},
    {"SM", " sm1000\r5\r10\r", {}, {"C", "i%", "i", "n"}},
    {"SN", " sn1000\r5\r2000\r", {}, {"C", "i%", "i", "M"}},
    {"SN M < C", " sn1000\r10\r500\r", {}, {"C", "i%", "i", "M"}},
    {"SC", " sc1628.89\r5\r10\r", {}, {"M", "i%", "i", "n"}},
    {"SI", " si1000\r1628.89\r10\r", {}, {"C", "M", "n"}},
    {"SA", " sa12\r1\r", {}, {"m", "i%", "i"}},
    {"SP", " sp12\r12.6825\r", {}, {"m", "I%", "I"}},
    {"SE", " se10\r12\r", {}, {"j%", "j", "m"}},
    {"RS", " rs100\r5\r10\r", {}, {"RP", "i%", "i", "n"}},
    {"RN", " rn10000\r1\r500\r", {}, {"A", "i%", "i", "RP"}},
    {"RN N = 0", " rn1000\r10\r2000\r", {}, {"A", "i%", "i", "RP"}},
    {"RA", " ra100\r5\r10\r", {}, {"RP", "i%", "i", "n"}},
    {"RR", " rr10000\r1\r24\r", {}, {"A", "i%", "i", "n"}},
    {"RI", " ri10000\r470.73\r24\r12\r", {}, {"A", "RP", "n", "k"}},
    {"RI large rate", " ri1\r1000\r1\r1\r", {}, {"A", "RP", "n", "k"}},
    {"AF only page", " af1000\rx10\r5\r"},
    {"AF middle page", " af1000\rx40\r5\r+"},
    {"AF last page", " af1000\rx40\r5\r++"},
    {"AI first page", " ai1000\rn12\r40\r6\r"},
    // A plan's values, and k, the number of the row that the pages show.
    {"AF actions", " af1000\rn12\r10\r6\r\r", {}, {"A", "i%", "i", "n", "j%", "m", "k"}},
    {"AI actions", " ai1000\rx10\r5\r\r", {}, {"A", "i%", "i", "n", "k"}},
    {"AF chart", " af1000\rx40\r5\r", {console::kF2}},
    {"AI chart, grouped", " ai100000\rx240\r0.5\r", {console::kF2}},
};

using Page = std::vector<std::string>;

// The text rows of the help page on the screen (rows 3 to 22), without the margin column.
Page PageOf(const console::Screen& screen) {
  Page page;
  for (int row = 3; row <= 22; ++row) {
    std::string text = screen.RowText(row);
    page.push_back(text.empty() ? text : text.substr(1));
  }
  while (!page.empty() && page.back().empty())
    page.pop_back();
  return page;
}

std::vector<Page> HelpPagesAt(const HelpCase& c) {
  auto last_screen = [&c](int pluses) {
    ScriptedRun run;
    run.keys().Type(c.keys);
    for (const console::Key key : c.before)
      run.keys().Press(key);
    run.keys().Press(console::kF1);
    for (int k = 0; k < pluses; ++k)
      run.keys().Press('+');
    run.RunProgram();
    return run.screen();
  };
  const console::Screen first = last_screen(0);
  EXPECT_EQ(first.RowText(1).rfind(" Aiuto", 0), 0u) << first.Text();
  std::size_t pages = 1;
  const std::string footer = first.RowText(24);
  const auto slash = footer.find('/');
  if (footer.rfind("  Pag. ", 0) == 0 && slash != std::string::npos)
    pages = std::stoul(footer.substr(slash + 1));
  std::vector<Page> out{PageOf(first)};
  for (std::size_t p = 1; p < pages; ++p)
    out.push_back(PageOf(last_screen(static_cast<int>(p))));
  return out;
}

std::size_t TextLines(const Page& page) {
  std::size_t lines = 0;
  for (const auto& line : page)
    if (!line.empty()) ++lines;
  return lines;
}

bool IsSymbolByte(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '%';
}

// The words of a line made of letters and %: "(1 + i)^k" gives "i", "k".
std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::string token;
  for (std::size_t at = 0; at <= line.size(); ++at) {
    if (at < line.size() && IsSymbolByte(line[at])) {
      token += line[at];
      continue;
    }
    // A letter with an accent or a Greek one belongs to a word of the text or is Σ.
    if (at < line.size() && (static_cast<unsigned char>(line[at]) & 0x80) != 0 && !token.empty()) {
      token += line[at];
      continue;
    }
    if (!token.empty()) tokens.push_back(token);
    token.clear();
  }
  return tokens;
}

// The symbols of the quantities; the other words are the text's.
const std::set<std::string> kSymbols = {"i", "i%", "I", "I%", "j",  "j%", "m",  "n", "N",
                                        "k", "v",  "a", "s",  "d",  "g",  "P",  "Y", "Z",
                                        "C", "M",  "A", "RP", "RA", "QK", "QI", "DR"};

// The symbols a line defines: "X = ..." at its start or after ", " or "; ", and "con X".
void Define(const std::string& line, std::set<std::string>& defined) {
  const std::vector<std::string> tokens = Tokens(line);
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (tokens[k] == "con" || tokens[k] == "dove") defined.insert(tokens[k + 1]);
  }
  for (std::size_t at = line.find(" = "); at != std::string::npos; at = line.find(" = ", at + 1)) {
    std::size_t start = at;
    while (start > 0 && line[start - 1] != ' ' && line[start - 1] != ',')
      --start;
    const std::string before = line.substr(start, at - start);
    const auto symbol_end = before.find('(');
    defined.insert(before.substr(0, symbol_end));
    // "DR(k−1) =" also names the row k.
    if (symbol_end != std::string::npos) defined.insert("k");
  }
}

TEST(HelpTexts, FormulasPercentagesParenthesesPagesAndSymbols) {
  for (const HelpCase& c : kCases) {
    SCOPED_TRACE(c.where);
    const std::vector<Page> pages = HelpPagesAt(c);
    std::string all;
    for (const Page& page : pages) {
      for (const auto& line : page)
        all += line + "\n";
      all += "----\n";
    }
    SCOPED_TRACE(all);

    // No page holds fewer than three lines of text, unless it is the only one.
    if (pages.size() > 1) {
      for (const Page& page : pages)
        EXPECT_GE(TextLines(page), 3u);
    }

    for (const Page& page : pages) {
      int depth = 0;
      std::string open_text;  // since the outermost parenthesis still open
      for (const auto& line : page) {
        if (line.empty()) depth = 0;
        for (const char ch : line) {
          if (depth > 0) open_text += ch;
          if (ch == '(' && depth++ == 0) open_text = "(";
          if (ch == ')' && depth > 0) --depth;
        }
        // A line may end inside parentheses of text, never inside those of a formula: they
        // hold a sign and no word of four letters.
        if (depth > 0) {
          bool text_word = false;
          for (const auto& token : Tokens(open_text))
            text_word = text_word || token.size() >= 4;
          const bool sign = open_text.find(" + ") != std::string::npos ||
                            open_text.find(" − ") != std::string::npos ||
                            open_text.find(" · ") != std::string::npos ||
                            open_text.find(" / ") != std::string::npos;
          EXPECT_FALSE(sign && !text_word) << "ends inside a formula: " << line;
        }

        // Multiplying by 100 gives a percentage, and the formula says so: "· 100" at the end
        // of a product, or "100 · i". The numbers put in are not formulas ("RP = 100 · s").
        if (line.rfind("Con i numeri:", 0) == 0) continue;
        for (const std::string_view hundred : {"· 100", "100 · "}) {
          const auto at = line.find(hundred);
          if (at == std::string::npos) continue;
          const auto after = at + hundred.size();
          const bool digit_after = after < line.size() && line[after] >= '0' && line[after] <= '9';
          if (hundred == "· 100" ? digit_after
                                 : !(after < line.size() && IsSymbolByte(line[after])))
            continue;
          // The equation's left side: the last word before its first " = ".
          const auto equals = line.find(" = ");
          if (equals == std::string::npos || equals > at) continue;
          std::string left = line.substr(0, equals);
          const auto blank = left.find_last_of(' ');
          if (blank != std::string::npos) left = left.substr(blank + 1);
          EXPECT_EQ(left.back(), '%') << line;
        }
      }
    }

    // The working: each symbol of a formula line or a step is a value typed, a result, or
    // defined on that line or above.
    if (c.known.empty()) continue;
    std::set<std::string> defined(c.known.begin(), c.known.end());
    defined.insert("e");  // e^x
    // The lines of each paragraph as one: a formula, a step, the keys.
    std::vector<std::string> paragraphs;
    std::size_t indent = 0;
    for (const Page& page : pages) {
      for (const auto& line : page) {
        const std::size_t blanks = std::min(line.find_first_not_of(' '), line.size());
        if (!line.empty() && !paragraphs.empty() && blanks > indent) {
          paragraphs.back() += " " + line.substr(blanks);
          continue;
        }
        paragraphs.push_back(line);
        indent = blanks;
      }
    }
    for (const auto& paragraph : paragraphs) {
      // The numbers put in say nothing new.
      if (paragraph.rfind("Con i numeri:", 0) == 0) continue;
      const bool formula = paragraph.rfind("Formula:", 0) == 0;
      const bool step = paragraph.rfind("  ", 0) == 0;
      if (!formula && !step) continue;
      Define(paragraph, defined);
      // A step names what it computes before its first " = "; the rest is numbers.
      const std::string named = step ? paragraph.substr(0, paragraph.find(" = ")) : paragraph;
      for (const auto& token : Tokens(named)) {
        if (kSymbols.contains(token)) {
          EXPECT_TRUE(defined.contains(token)) << token << ": " << paragraph;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quorva
