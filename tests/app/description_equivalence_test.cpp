// Temporary: the descriptions run by the driver give the very screens, files and prints of the
// screens written one by one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "annuities/annuity_menu.hpp"
#include "app/problems.hpp"
#include "shell/problem_screen.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva {
namespace {

using testing::ScriptedRun;

// One scripted session: each entry of lines is typed with TypeLine, then the characters of keys
// are pressed one at a time.
struct Script {
  std::vector<const char*> lines;
  std::string keys;  // after the lines
};

// Queues the whole script before the screen runs, so both runs compared later read identical
// input. In keys a '\n' stands for Enter; any other character is cast to a key as it is.
void Feed(ScriptedRun& run, const Script& s) {
  for (const char* l : s.lines)
    run.keys().TypeLine(l);
  for (char c : s.keys) {
    if (c == '\n')
      run.keys().Press(console::kEnter);
    else
      run.keys().Press(static_cast<console::Key>(c));
  }
}

// Plays every script through old_screen and through RunProblem, each on its own ScriptedRun, so
// that screens, files, prints and bells are gathered apart and can be compared at the end.
void Compare(const char* code, std::function<void(shell::Session&)> old_screen,
             const std::vector<Script>& scripts) {
  // The pointer is dereferenced at once, so code must be one that FindProblem knows.
  const shell::Problem& problem = *app::FindProblem(code);
  for (const Script& s : scripts) {
    SCOPED_TRACE(std::string(code) + " " + (s.lines.empty() ? "" : s.lines.back()) + " " + s.keys);
    ScriptedRun a;
    ScriptedRun b;
    Feed(a, s);
    Feed(b, s);
    const bool ra = a.Run(old_screen);
    // Built anew for each script, so the described problem never starts from the values of the
    // script before.
    shell::Case worked;
    const bool rb = b.Run([&](shell::Session& ss) { shell::RunProblem(ss, problem, worked); });
    EXPECT_EQ(ra, rb);
    // Rows and columns count from 1. The ASSERT leaves Compare at the first differing cell, which
    // avoids a failure for each cell but also skips the remaining scripts.
    for (int row = 1; row <= console::kRows; ++row)
      for (int col = 1; col <= console::kColumns; ++col)
        ASSERT_EQ(a.screen().At(col, row), b.screen().At(col, row)) << col << "," << row << "\n"
                                                                    << a.Row(row) << "\n"
                                                                    << b.Row(row);
    EXPECT_EQ(a.screen().CursorVisible(), b.screen().CursorVisible());
    EXPECT_EQ(a.screen().CursorColumn(), b.screen().CursorColumn());
    EXPECT_EQ(a.screen().CursorRow(), b.screen().CursorRow());
    EXPECT_EQ(a.screen().TextAttrColour(), b.screen().TextAttrColour());
    for (const char* f : {"stampa.tmp", "uscita.txt"}) {
      EXPECT_EQ(a.dir().Exists(f), b.dir().Exists(f)) << f;
      if (a.dir().Exists(f)) {
        EXPECT_EQ(a.dir().Read(f), b.dir().Read(f)) << f;
      }
    }
    EXPECT_EQ(a.printer().printed, b.printer().printed);
    EXPECT_EQ(a.keys().bells(), b.keys().bells());
  }
}

// Expands value lists into scripts: five for each good list and four for each bad one, so one good
// and three bad lists give 17. With any bad list, good must not be empty, because good[0] supplies
// the recovery values.
std::vector<Script> Common(std::vector<std::vector<const char*>> good,
                           std::vector<std::vector<const char*>> bad) {
  std::vector<Script> out;
  for (auto& g : good) {
    out.push_back({g, ""});
    out.push_back({g, "fsF"});
    out.push_back({g, "fm"});
    auto twice = g;
    twice.insert(twice.end(), g.begin(), g.end());
    out.push_back({twice, "\n"});
    out.push_back({g, "x"});
  }
  for (auto& b : bad) {
    out.push_back({b, ""});
    out.push_back({b, "\n"});
    out.push_back({b, "m"});
    auto after = b;
    after.insert(after.end(), good[0].begin(), good[0].end());
    // Refused values, Enter, then good[0] typed again as single keys and "f". With bad {"0"} and
    // good {"100", "5", "10"}, keys becomes "\n100\n5\n10\nf".
    Script s{b, ""};
    s.keys = "\n";
    for (auto* l : good[0]) {
      s.keys += l;
      s.keys += "\n";
    }
    s.keys += "f";
    out.push_back(s);
  }
  return out;
}

TEST(Equivalence, Annuities) {
  // Captured by reference, so the values outlive each script; each Compare below uses a different
  // member.
  annuities::AnnuityWorkingValues v;
  Compare(
      "RS", [&](shell::Session& s) { annuities::AccumulatedValueProblem(s, v.accumulated_value); },
      Common({{"100", "5", "10"}}, {{"100", "1e-30", "10"}, {"0"}, {"100", "41"}}));
  Compare(
      "RA", [&](shell::Session& s) { annuities::PresentValueProblem(s, v.present_value); },
      Common({{"100", "5", "10"}}, {{"100", "1e-30", "10"}, {"0"}, {"100", "5", "601"}}));
  Compare(
      "RR", [&](shell::Session& s) { annuities::PaymentProblem(s, v.payment); },
      Common({{"1000", "5", "10"}}, {{"1000", "1e-30", "10"}, {"0"}}));
  // At 10 percent, 1000 bears 100 of interest a period: a payment of 200 repays it, while 100 only
  // covers the interest and 50 falls short.
  Compare(
      "RN", [&](shell::Session& s) { annuities::PaymentCountProblem(s, v.payment_count); },
      Common({{"1000", "10", "200"}, {"1000", "10", "2000"}}, {{"abc 5"},
                                                               {"0"},
                                                               {"1000", "0"},
                                                               {"1000", "10", "100"},
                                                               {"1000", "10", "50"},
                                                               {"1000", "1e-18", "1"},
                                                               {"1", "1e41", "2e39"},
                                                               {"1e4000", "1e4000"}}));
  // Ten payments of 1 return exactly the 10 lent, which leaves no positive rate to find. The pair
  // 1000 and 1000.0001 tries both sides of a boundary.
  Compare(
      "RI", [&](shell::Session& s) { annuities::AnnuityRateProblem(s, v.annuity_rate); },
      Common({{"1000", "100", "12", "12"}, {"1", "1000", "1", "1"}},
             {{"0"},
              {"1000", "1,5"},
              {"10", "1", "10", "1"},
              {"1", "1000.0001", "1", "1"},
              {"1", "1", "1200", "365"},
              {"1000", "100", "12", "366"}}));
}

}  // namespace
}  // namespace quorva
