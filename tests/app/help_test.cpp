// The help keys at every wait of the program: the help appears, the way back gives the very
// screen that was there, the key that closes it is never taken as a choice, nothing reaches a
// binder or the printer; and the working at a result ends with the result printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "amortization/amortization_menu.hpp"
#include "annuities/annuity_menu.hpp"
#include "app/problems.hpp"
#include "compound/compound_menu.hpp"
#include "help/help.hpp"
#include "help/help_actions.hpp"
#include "numeric/number_format.hpp"
#include "shell/menus.hpp"
#include "shell/problem_help.hpp"
#include "shell/problem_screen.hpp"
#include "tests/support/problem_results.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva {
namespace {

using testing::ScriptedRun;

// Every screen the program showed at its waits, in order.
struct Walk {
  std::vector<console::Screen> screens;
  int bells = 0;
  bool ended = false;
  bool binder_written = false;
  std::size_t printed = 0;
};

// The keys as text, "\r" for Enter, then the extra keys pressed one by one.
Walk Play(const std::string& keys, const std::vector<console::Key>& extra = {}) {
  ScriptedRun run;
  Walk walk;
  run.keys().WatchWaits([&walk](const console::Screen& s) { walk.screens.push_back(s); });
  run.keys().Type(keys);
  for (const console::Key key : extra)
    run.keys().Press(key);
  walk.ended = run.RunProgram();
  walk.bells = run.keys().bells();
  walk.binder_written = run.dir().Exists("uscita.txt") || run.dir().Exists("listato.txt");
  walk.printed = run.printer().printed.size();
  return walk;
}

std::string ScreenText(const console::Screen& screen) {
  return screen.Text();
}

// Runs of blanks as one: the working repeats the result rows without their columns.
std::string Collapsed(std::string text) {
  for (auto at = text.find("  "); at != std::string::npos; at = text.find("  "))
    text.erase(at, 1);
  return text;
}

std::string AllLines(const help::HelpText& text) {
  std::string all;
  for (const auto& page : help::HelpPages(text)) {
    for (const auto& line : page)
      all += line + "\n";
  }
  return all;
}

struct WaitCase {
  const char* where;
  const char* keys;   // from the start of the program to the wait
  const char* title;  // a part of the help's title (row 1)
};

// Every kind of wait of every screen: the opening and closing screens, the four menus, a
// prompt of each screen (the first, and later ones where they differ in kind), the message
// boxes, the result actions, the rate kind question, the schedule pages and the plan actions.
const WaitCase kWaits[] = {
    {"opening screen", "", "come si usa"},
    {"main menu", " ", "MENU PRINCIPALE"},
    {"compound menu", " s", "OPERAZIONI FINANZIARIE SEMPLICI"},
    {"annuity menu", " r", "RENDITE COSTANTI"},
    {"amortization menu", " a", "PIANI DI AMMORTAMENTO"},
    {"farewell", " x", "fine del programma"},
    {"SM first prompt", " sm", "inserimento"},
    {"SM count prompt", " sm1000\r5\r", "inserimento"},
    {"SM prompt half typed", " sm1000\r5\r1", "inserimento"},
    {"SM format error", " sm1,5\r", "non accettato"},
    {"SM above limit", " sm1000\r41\r", "non accettato"},
    {"SM not positive", " sm0\r", "non accettato"},
    {"SM result", " sm1000\r5\r10\r", "calcolo svolto"},
    {"SM result after a save", " sm1000\r5\r10\rf", "calcolo svolto"},
    {"SN prompt", " sn1000\r", "inserimento"},
    {"SN rate too small", " sn1000\r1e-19\r2000\r", "non accettato"},
    {"SN result", " sn1000\r5\r2000\r", "calcolo svolto"},
    {"SC result", " sc2000\r5\r10\r", "calcolo svolto"},
    {"SI prompt", " si1000\r2000\r", "inserimento"},
    {"SI result", " si1000\r2000\r10\r", "calcolo svolto"},
    {"SA result", " sa12\r1\r", "calcolo svolto"},
    {"SP result", " sp12\r10\r", "calcolo svolto"},
    {"SE result", " se10\r12\r", "calcolo svolto"},
    {"RS prompt", " rs100\r5\r", "inserimento"},
    {"RS result", " rs100\r5\r10\r", "calcolo svolto"},
    {"RN prompt", " rn1000\r10\r", "inserimento"},
    {"RN refusal", " rn1000\r10\r100\r", "non accettato"},
    {"RN result", " rn1000\r10\r200\r", "calcolo svolto"},
    {"RA result", " ra100\r5\r10\r", "calcolo svolto"},
    {"RR rate too small", " rr1000\r1e-30\r10\r", "non accettato"},
    {"RR result", " rr1000\r5\r10\r", "calcolo svolto"},
    {"RI payment prompt", " ri1000\r", "inserimento"},
    {"RI refusal", " ri10\r1\r10\r1\r", "non accettato"},
    {"RI result", " ri1000\r100\r12\r12\r", "calcolo svolto"},
    {"AF capital prompt", " af", "inserimento"},
    {"AF rate kind", " af1000\r", "nominale o effettivo"},
    {"AF nominal m prompt", " af1000\rn", "inserimento"},
    {"AF rate too small", " af1000\rx10\r1e-30\r", "non accettato"},
    {"AF only page", " af1000\rx10\r5\r", "piano francese"},
    {"AF first page", " af1000\rx40\r5\r", "piano francese"},
    {"AF middle page", " af1000\rx40\r5\r+", "piano francese"},
    {"AF last page", " af1000\rx40\r5\r++", "piano francese"},
    {"AF actions", " af1000\rx10\r5\r\r", "azioni sul piano"},
    {"AI first page", " ai1000\rn12\r40\r6\r", "piano italiano"},
    {"AI last page after going back", " ai1000\rx40\r5\r++-+", "piano italiano"},
    {"AI actions", " ai1000\rx10\r5\r\r", "azioni sul piano"},
};

TEST(Help, AtEveryWaitBothKeysShowItAndGiveBackTheScreenExactly) {
  for (const WaitCase& c : kWaits) {
    const Walk before = Play(c.keys);
    ASSERT_FALSE(before.ended) << c.where;
    const std::size_t wait = before.screens.size() - 1;
    for (const console::Key help_key : {console::kF1, console::kF3}) {
      SCOPED_TRACE(std::string(c.where) + (help_key == console::kF1 ? " F1" : " F3"));
      // "z" closes the help; were it taken at the wait it would ring, echo, repeat or leave.
      const Walk with = Play(c.keys, {help_key, 'z'});
      ASSERT_EQ(with.screens.size(), before.screens.size() + 2);
      const console::Screen& help = with.screens[wait + 1];
      EXPECT_NE(help.RowText(1).find(c.title), std::string::npos) << ScreenText(help);
      EXPECT_EQ(help.RowText(1).rfind(" Aiuto", 0), 0u) << help.RowText(1);
      EXPECT_FALSE(help.CursorVisible());
      EXPECT_TRUE(with.screens[wait + 2] == before.screens[wait])
          << "before:\n"
          << ScreenText(before.screens[wait]) << "\nafter:\n"
          << ScreenText(with.screens[wait + 2]);
      EXPECT_FALSE(with.ended);
      EXPECT_EQ(with.bells, before.bells);
      EXPECT_EQ(with.binder_written, before.binder_written);
      EXPECT_EQ(with.printed, before.printed);
    }
  }
}

TEST(Help, EveryChoiceOfAMenuHasItsSentenceAndItsProblemAndNothingElseIsAChoice) {
  shell::ProblemCases cases;
  amortization::PlanWorkingValues plans;
  struct Case {
    shell::Menu frame;
    std::vector<shell::MenuEntry> entries;
  };
  const Case menus[] = {
      {shell::CompoundMenuFrame(), compound::CompoundMenuEntries(cases)},
      {shell::AnnuityMenuFrame(), annuities::AnnuityMenuEntries(cases)},
      {shell::AmortizationMenuFrame(), amortization::AmortizationMenuEntries(plans)},
  };
  for (const Case& c : menus) {
    SCOPED_TRACE(std::string(c.frame.name));
    // The frame's only choice is the way back; every other one is an area's, with a problem.
    for (const shell::MenuLine& line : c.frame.lines) {
      if (line.key == 0) continue;
      EXPECT_EQ(line.key, c.frame.exit_key);
    }
    for (const shell::MenuEntry& entry : c.entries) {
      EXPECT_TRUE(entry.run) << console::EncodeUtf8(entry.line.key);
      EXPECT_NE(entry.line.key, c.frame.exit_key);
    }
    const shell::Menu menu = shell::WithChoices(c.frame, c.entries);
    const std::string help = AllLines(shell::MenuHelp(menu));
    for (const shell::MenuLine& line : menu.lines) {
      if (line.key == 0) continue;
      EXPECT_FALSE(line.help.empty()) << console::EncodeUtf8(line.key);
      EXPECT_NE(help.find("  " + console::EncodeUtf8(line.key) + "  "), std::string::npos);
    }
  }
}

TEST(Help, KeysThatRunOutInsideTheHelpLeaveItsPageOnTheScreen) {
  // What a replay prints: the screen the program was waiting on.
  ScriptedRun run;
  run.keys().Type(" ");
  run.keys().Press(console::kF1);
  EXPECT_FALSE(run.RunProgram());
  EXPECT_EQ(run.Row(1), " Aiuto: MENU PRINCIPALE");
}

TEST(Help, TheOpeningScreenSaysOnItsFreeRowThatF1GivesHelp) {
  const Walk walk = Play("");
  EXPECT_NE(walk.screens.back().RowText(20).find("F1 per l'aiuto"), std::string::npos);
  for (int row : {19, 21}) {
    EXPECT_EQ(walk.screens.back().RowText(row), "") << row;
  }
}

TEST(Help, AMessageSaysWhyTheValueWasRefusedAndWhatIsAccepted) {
  struct Case {
    const char* keys;  // up to the message box
    const char* says;
  };
  const Case cases[] = {
      {" sm1000\r41\r", "al massimo 40 (il limite stesso è ammesso)"},
      {" sm0\r", "maggiore di 0 e al massimo 100'000'000"},
      {" sm1,5\r", "virgola al posto"},
      {" sn1000\r1e-19\r2000\r", "ln(1 + i) risulta 0"},
      {" rn1000\r10\r50\r", "non supera l'interesse di un periodo"},
      {" rn1000\r10\r100\r", "rendita perpetua"},
      {" rn0\r", "non pone limiti superiori"},
      {" rr1000\r1e-30\r10\r", "valgono esattamente 1"},
      {" ri10\r1\r10\r1\r", "nessun tasso positivo"},
      {" af1000\rx10\r1e-30\r", "la rata non ha valore"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const Walk walk = Play(c.keys, {console::kF1});
    const std::string help = walk.screens.back().Text();
    std::string flowing = help;
    for (char& ch : flowing) {
      if (ch == '\n') ch = ' ';
    }
    EXPECT_NE(Collapsed(flowing).find(c.says), std::string::npos) << help;
  }
}

TEST(Help, AtAPromptTheTypedTextStaysAndTheEntryGoesOn) {
  // Esc closes the help and does not clear the line.
  const Walk walk = Play(" sm100", {console::kF1, console::kEscape});
  const console::Screen& back = walk.screens.back();
  EXPECT_EQ(back.RowText(3), "  Inserire il principale (max 100'000'000)           :  100");
  EXPECT_TRUE(back.CursorVisible());
  EXPECT_EQ(back.CursorColumn(), 60);
  EXPECT_EQ(back.CursorRow(), 3);

  // "100", the help, then "0": the principal is 1000.
  ScriptedRun run;
  run.keys().Type(" sm100");
  run.keys().Press(console::kF3);
  run.keys().Press(console::kEnter);  // closes the help, not the line
  run.keys().Type("0\r5\r10\r");
  EXPECT_FALSE(run.RunProgram());
  EXPECT_EQ(run.Row(9), "                C =       1000");
  EXPECT_EQ(run.Row(13), "                M =       1628.89462677");
}

TEST(Help, ThePlansPagesAndActionsNameF2ForTheChartBesideTheirKeys) {
  for (const char* keys : {" af1000\rx40\r5\r", " af1000\rx40\r5\r++", " af1000\rx10\r5\r\r",
                           " ai1000\rn12\r40\r6\r", " ai1000\rx10\r5\r\r"}) {
    SCOPED_TRACE(keys);
    const std::string help = Play(keys, {console::kF1}).screens.back().Text();
    // On the first page, where the other keys are.
    EXPECT_NE(help.find("F2 mostra il grafico del piano"), std::string::npos) << help;
    EXPECT_NE(help.find("Tasti:"), std::string::npos) << help;
  }
}

TEST(Help, OnTheChartItTellsHowToReadItAndGivesBackTheChart) {
  const char* const plan = " af100000\rx240\r0.5\r";
  const Walk chart = Play(plan, {console::kF2});
  const Walk help = Play(plan, {console::kF2, console::kF1, 'z'});
  ASSERT_EQ(help.screens.size(), chart.screens.size() + 2);
  const std::string text = help.screens[help.screens.size() - 2].Text();
  EXPECT_NE(text.find("Aiuto: il grafico del piano"), std::string::npos) << text;
  // Bars, colours, the debt's line and its scale, the grouping of this plan.
  for (const char* says :
       {"quota capitale QK (in verde", "quota interessi QI (in magenta",
        "La linea bianca è il debito residuo", "A (il capitale) in cima", "raggruppa 4 periodi"}) {
    EXPECT_NE(Collapsed(text).find(says), std::string::npos) << says;
  }
  EXPECT_TRUE(help.screens.back() == chart.screens.back());
  EXPECT_EQ(help.bells, chart.bells);
}

TEST(Help, APlanOfOnePageOffersNoPreviousPage) {
  const std::string only = Play(" af1000\rx10\r5\r", {console::kF1}).screens.back().Text();
  EXPECT_EQ(only.find("\"-\""), std::string::npos) << only;
  EXPECT_NE(only.find("il piano sta tutto in questa pagina"), std::string::npos) << only;
  const std::string last = Play(" af1000\rx40\r5\r++", {console::kF1}).screens.back().Text();
  EXPECT_NE(last.find("\"-\" torna indietro di una pagina"), std::string::npos) << last;
}

TEST(Help, ALongTextIsPagedWithTheKeysOfTheSchedulePages) {
  const auto pages = help::HelpPages(help::HelpText{
      "lunga",
      std::vector<std::string>(static_cast<std::size_t>(help::kHelpRowsPerPage) * 2 + 3, "riga")});
  ASSERT_EQ(pages.size(), 3u);

  struct Case {
    std::vector<console::Key> keys;  // after F1 at a result whose working takes two pages
    int page;                        // the page shown at the last wait, 0 when the help is closed
    int bells;
  };
  const Case cases[] = {
      {{}, 1, 0},    {{'+'}, 2, 0},      {{console::kEnter}, 2, 0},      {{'+', '-'}, 1, 0},
      {{'-'}, 1, 1}, {{'+', '+'}, 0, 0}, {{'+', console::kEnter}, 0, 0}, {{'x'}, 0, 0},
  };
  const char* const result = " sa12\r1\r";
  const Walk plain = Play(result);
  for (const Case& c : cases) {
    std::vector<console::Key> keys{console::kF1};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    const Walk walk = Play(result, keys);
    const console::Screen& last = walk.screens.back();
    SCOPED_TRACE(last.Text());
    EXPECT_EQ(walk.bells, c.bells);
    if (c.page == 0) {
      EXPECT_TRUE(last == plain.screens.back());
    } else {
      EXPECT_EQ(last.RowText(24).rfind("  Pag. " + std::to_string(c.page) + "/2", 0), 0u);
    }
  }
}

TEST(Help, ParagraphsWrapWithinThePageAndKeepTheirIndent) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 10, {""}},
      {"uno due tre quattro", 9, {"uno due", "tre", "quattro"}},
      {"  S  montante del capitale", 16, {"  S  montante", "     del", "     capitale"}},
      {"  i   = 0.05   e basta", 40, {"  i   = 0.05   e basta"}},
      {"  QK = RP · vⁿ⁻ᵏ⁺¹ = 12", 12, {"  QK = RP ·", "    vⁿ⁻ᵏ⁺¹ =", "    12"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      // A formula stays whole where it fits a line, and never breaks inside its parentheses.
      {"il tasso I = (1 + j/m)^m − 1.", 20, {"il tasso", "I = (1 + j/m)^m − 1."}},
      {"RA = RP / (1 + i) e poi", 14, {"RA =", "RP / (1 + i) e", "poi"}},
      // Parentheses of text break like the text.
      {"uno (due tre quattro)", 12, {"uno (due tre", "quattro)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(help::WrapParagraph(c.text, c.width), c.lines);
  }
}

// Valid values for every described problem but the plans.
struct ProblemCase {
  const char* code;
  std::vector<const char*> lines;
};

const ProblemCase kProblems[] = {
    {"SM", {"1000", "5", "10"}},   {"SN", {"1000", "5", "2000"}},
    {"SC", {"2000", "5", "10"}},   {"SI", {"1000", "2000", "10"}},
    {"SA", {"12", "1"}},           {"SP", {"12", "10"}},
    {"SE", {"10", "12"}},          {"RS", {"100", "5", "10"}},
    {"RN", {"1000", "10", "200"}}, {"RA", {"100", "5", "10"}},
    {"RR", {"1000", "5", "10"}},   {"RI", {"1000", "100", "12", "12"}},
};

TEST(Help, TheWorkingAtAResultEndsWithTheResultAsPrinted) {
  for (const ProblemCase& c : kProblems) {
    SCOPED_TRACE(c.code);
    const shell::Problem& problem = *app::FindProblem(c.code);
    ScriptedRun run;
    shell::Case worked;
    for (const char* line : c.lines)
      run.keys().TypeLine(line);
    std::vector<console::Screen> screens;
    run.keys().WatchWaits([&screens](const console::Screen& s) { screens.push_back(s); });
    run.keys().Press(console::kF1);
    EXPECT_FALSE(run.Run([&](shell::Session& s) { shell::RunProblem(s, problem, worked); }));
    ASSERT_GE(screens.size(), 2u);
    const console::Screen& result = screens[screens.size() - 2];
    const console::Screen& help = screens.back();
    EXPECT_NE(help.RowText(1).find("calcolo svolto"), std::string::npos);

    const help::Working working = shell::ProblemWorking(problem, worked);
    ASSERT_FALSE(working.steps.empty());
    // The last intermediate value is the last result, printed in full.
    EXPECT_EQ(working.steps.back().value, worked.solution.results.back());
    const std::string all = AllLines(help::ResultActionsHelp(working));
    // A step too long for its line goes on under it: read the lines as one text.
    std::string flowing = all;
    std::replace(flowing.begin(), flowing.end(), '\n', ' ');
    const std::string last_value = "= " + help::FullValue(worked.solution.results.back()) + " ";
    EXPECT_NE(Collapsed(flowing).find(last_value), std::string::npos) << all;
    // "Sullo schermo" repeats the result rows as the screen shows them.
    ASSERT_FALSE(working.printed.empty());
    const auto first_result = working.printed.substr(0, working.printed.find(";  "));
    EXPECT_NE(Collapsed(result.Text()).find(first_result), std::string::npos)
        << first_result << "\n"
        << result.Text();
    EXPECT_NE(all.find("Sullo schermo: " + working.printed.substr(0, 40)), std::string::npos);
    // The first page on the screen is the first page of the text.
    const auto pages = help::HelpPages(help::ResultActionsHelp(working));
    EXPECT_EQ(help.RowText(3), " " + pages[0][0]);
  }
}

TEST(Help, ThePowerWithoutItsRoundingStartsFromTheSameNumbersAsTheRoundedOne) {
  // A power taken again without the 6-byte rounding is only there for comparison: it shows the
  // numbers of the rounded one, and none of its words is mistaken for a symbol (RI knows an "a").
  constexpr std::string_view kRounded = " (reale di 6 byte)";
  constexpr std::string_view kUnrounded = "(senza arrotondamento)";
  int compared = 0;
  for (const ProblemCase& c : kProblems) {
    SCOPED_TRACE(c.code);
    const shell::Problem& problem = *app::FindProblem(c.code);
    const shell::Case worked =
        testing::CaseOf(problem, std::vector<std::string>(c.lines.begin(), c.lines.end()));
    const help::Working working = shell::ProblemWorking(problem, worked);
    for (const help::WorkingStep& step : working.steps) {
      const auto at = step.name.find(kUnrounded);
      if (at == std::string::npos) continue;
      // The expression first, then the words: "(1 + i)^n (senza arrotondamento)".
      ASSERT_GT(at, 1u) << step.name;
      EXPECT_EQ(at + kUnrounded.size(), step.name.size()) << step.name;
      const std::string expression = step.name.substr(0, at - 1);
      const auto rounded = std::find_if(
          working.steps.begin(), working.steps.end(),
          [&](const help::WorkingStep& s) { return s.name == expression + std::string(kRounded); });
      ASSERT_NE(rounded, working.steps.end()) << step.name;
      EXPECT_EQ(step.how, rounded->how) << step.name;
      ++compared;
    }
  }
  EXPECT_GT(compared, 0);
}

TEST(Help, TheSchedulePageTellsHowItsFirstRowIsFormedFromTheStateShown) {
  // Rows 1-15, then rows 16-30: the help of the second page starts from the debt that row 15
  // left, as it shows it.
  const Walk walk = Play(" af1000\rx40\r5\r+", {console::kF1});
  const console::Screen& first_page = walk.screens[walk.screens.size() - 3];
  const console::Screen& help = walk.screens.back();
  const std::string text = help.Text();
  EXPECT_NE(text.find("k = 16"), std::string::npos) << text;
  const std::string debt_label = "DR(k−1) = ";
  const auto at = text.find(debt_label);
  ASSERT_NE(at, std::string::npos) << text;
  const auto value_text = text.substr(at + debt_label.size(), text.find('\n', at) - at);
  const auto debt = static_cast<numeric::Extended>(std::stold(value_text));
  const std::string row15 = first_page.RowText(22);
  EXPECT_NE(row15.find(numeric::FormatReal(debt, 11, 4)), std::string::npos) << row15;
}

}  // namespace
}  // namespace quorva
