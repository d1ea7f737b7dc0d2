/*
 * Checks how typed keys become numbers or warnings, by queueing keys in a ScriptedRun and reading
 * back the screen they leave. The keys go in before the run starts, because the prompt consumes
 * them while it executes. Tests of real numbers share AskAtRow3 for a fixed prompt, while the
 * count and line length tests call their console routines directly. The last test plays scripts
 * through the whole program twice and compares the final screens. Cases in a loop each build their
 * own ScriptedRun, so no leftover key or text reaches the next case.
 */
#include "shell/entry.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include "tests/support/scripted_run.hpp"

namespace quorva::shell {
namespace {

using testing::ScriptedRun;

// One prompt on row 3, as the problem screens write theirs.
struct PromptResult {
  // Empty when the entry was refused.
  std::optional<numeric::Extended> value;
  bool returned = false;
};

// The lambda fills value through a reference while Run executes, so it is set before the result is
// returned. The prompt takes 11 columns, which puts the first typed character in column 12 of row
// 3.
PromptResult AskAtRow3(ScriptedRun& run, numeric::Extended limit) {
  PromptResult result;
  result.returned = run.Run([&](Session& session) {
    session.console.ClrScr();
    session.console.TextColor(2);
    session.console.GotoXY(1, 3);
    session.console.Write("  Valore:  ");
    result.value = AskReal(session.console, limit);
  });
  return result;
}

// The second word is echoed but does not affect the value, and Enter leaves the cursor at the
// start of the next row.
TEST(NumericEntry, TakesTheFirstWordAndDiscardsTheRest) {
  ScriptedRun run;
  run.keys().TypeLine("1000 2000");
  const auto result = AskAtRow3(run, 5000.0L);
  ASSERT_TRUE(result.returned);
  EXPECT_EQ(result.value, 1000.0L);
  EXPECT_EQ(run.Row(3), "  Valore:  1000 2000");
  EXPECT_EQ(run.screen().CursorRow(), 4);
  EXPECT_EQ(run.screen().CursorColumn(), 1);
}

// The empty line uses up row 3 and the blanks row 4, so the 7 is echoed at the left edge of row 5.
// The expected texts have no trailing blanks, since Row gives none.
TEST(NumericEntry, EmptyLinesWaitOnTheNextRowWithoutAPrompt) {
  ScriptedRun run;
  run.keys().TypeLine("");
  run.keys().TypeLine("   ");
  run.keys().TypeLine("7");
  const auto result = AskAtRow3(run, 10.0L);
  EXPECT_EQ(result.value, 7.0L);
  EXPECT_EQ(run.Row(3), "  Valore:");
  EXPECT_EQ(run.Row(4), "");
  EXPECT_EQ(run.Row(5), "7");
}

// Traced: 12x loses its x, 3 makes 123, Escape drops the whole line, 45 starts afresh, the next
// two keys change nothing, and 6 completes 456.
TEST(NumericEntry, LineEditingBackspaceEscapeAndLengthLimit) {
  ScriptedRun run;
  run.keys().Type("12x");
  run.keys().Press(console::kBackspace);
  run.keys().Type("3");
  run.keys().Press(console::kEscape);
  run.keys().Type("45");
  run.keys().Press(console::kTab);  // other control keys are ignored
  run.keys().Press(console::kNoCharacter);
  run.keys().TypeLine("6");
  const auto result = AskAtRow3(run, 1000.0L);
  EXPECT_EQ(result.value, 456.0L);
  EXPECT_EQ(run.Row(3), "  Valore:  456");
}

// Of 130 typed digits the last 4 are dropped. The echo runs on into row 2, so both rows are joined
// before comparing.
TEST(NumericEntry, ALineHoldsAtMost126Characters) {
  ScriptedRun run;
  run.keys().TypeLine(std::string(130, '1'));
  run.Run([](Session& session) { session.console.ReadLine(); });
  std::string echoed = run.Row(1) + run.Row(2);
  EXPECT_EQ(echoed, std::string(126, '1'));
}

struct MessageCase {
  const char* typed;
  const char* message;  // on row 6, after the 8 blanks of the box
};

TEST(NumericEntry, RefusedValuesShowOneBlinkingMessageAndWaitForAKey) {
  // The limit is 40 for all of them. A comma is no decimal sign, a valid second word does not
  // rescue a bad first one, and 40.0000001 shows that the limit has no tolerance.
  const MessageCase cases[] = {
      {"abc 5", "          Hai inserito caratteri non ammessi"},
      {"1,5", "          Hai inserito caratteri non ammessi"},
      {"0", " Inserire un numero > 0 "},
      {"-3", " Inserire un numero > 0 "},
      {"40.0000001", " Inserire un numero entro il limite ammesso "},
      {"1e40", " Inserire un numero entro il limite ammesso "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedRun run;
    run.keys().TypeLine(c.typed);
    run.keys().Press('M');  // the dismissing key has no other effect
    const auto result = AskAtRow3(run, 40.0L);
    ASSERT_TRUE(result.returned);
    EXPECT_FALSE(result.value.has_value());
    EXPECT_EQ(run.Row(4), "");
    std::string expected = "        " + std::string(c.message);
    // Drops trailing blanks to match Row; two of the messages end in one.
    expected.erase(expected.find_last_not_of(' ') + 1);
    EXPECT_EQ(run.Row(5), expected);
    // Column 9 is the first cell after the 8 blanks. The message has a colour of its own, while
    // the instruction two rows down is back in the prompt's colour 2.
    EXPECT_EQ(run.ColourAt(9, 5), 139);
    EXPECT_EQ(run.Row(6), "");
    EXPECT_EQ(run.Row(7), "        Premere <Invio> e reinserire i dati");
    EXPECT_EQ(run.ColourAt(9, 7), 2);
    EXPECT_EQ(run.screen().CursorColumn(), 80);
    EXPECT_EQ(run.screen().CursorRow(), 25);
    // Nothing pending proves that the dismissing key was consumed by the message and not left for
    // the next prompt.
    EXPECT_EQ(run.keys().pending(), 0u);
  }
}

// The upper bound is inclusive and the lower one is strictly zero, with no smallest accepted size.
// No dismissing key is queued, as an accepted value shows no message.
TEST(NumericEntry, TheBoundIsAcceptedAndAVeryThinPositiveValueToo) {
  for (const char* typed : {"40", "1e-45"}) {
    SCOPED_TRACE(typed);
    ScriptedRun run;
    run.keys().TypeLine(typed);
    EXPECT_TRUE(AskAtRow3(run, 40.0L).value.has_value());
    EXPECT_EQ(run.Row(5), "");
  }
}

TEST(NumericEntry, CountsOutsideTheSixteenBitRangeGetTheRangeWarning) {
  struct Case {
    const char* typed;
    std::optional<std::string_view> message;
  };
  // Both large values would wrap to exactly 250, the limit, in 16 bits: -65286 + 65536 is 250 as
  // well. $FA is 250 in hexadecimal and is accepted, while 1e2 is refused for its form although
  // 100 would fit.
  const Case cases[] = {
      {"65786", kAboveLimitMessage},  // 65786 - 65536 would be 250
      {"-65286", kNotPositiveMessage}, {"$FA", std::nullopt},
      {"10.5", kFormatErrorMessage},   {"1e2", kFormatErrorMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedRun run;
    run.keys().TypeLine(c.typed);
    run.keys().Press(console::kEnter);
    std::optional<std::int16_t> count;
    run.Run([&](Session& session) { count = AskCount(session.console, 250); });
    if (!c.message) {
      EXPECT_EQ(count, 250);
    } else {
      EXPECT_FALSE(count.has_value());
      std::string expected = "        " + std::string(*c.message);
      expected.erase(expected.find_last_not_of(' ') + 1);
      // There is no prompt here, so the entry is on row 1 and the warning two rows below it, the
      // same distance as from row 3 to row 5 above.
      EXPECT_EQ(run.Row(3), expected);
    }
  }
}

// Every problem screen, repeated with each value brought back by Up (↑ below, \r is Enter):
// the same result again.
TEST(NumericEntry, UpBringsBackEveryValueWhenAProblemIsRepeated) {
  struct Case {
    std::u32string_view first;  // from the opening screen to the result
    std::u32string_view again;  // then the repeat, with the values recalled
  };
  // In the first case the letters lead to the screen and three values follow, each ended by Enter;
  // the repeat starts with a blank and needs one Up and Enter per value. A new case needs as many
  // Ups as it has values.
  const Case cases[] = {
      {U"xsm1000\r5\r10\r", U" ↑\r↑\r↑\r"},
      {U"xsn1000\r5\r2000\r", U" ↑\r↑\r↑\r"},
      {U"xsc2000\r5\r10\r", U" ↑\r↑\r↑\r"},
      {U"xsi1000\r2000\r10\r", U" ↑\r↑\r↑\r"},
      {U"xsa12\r1\r", U" ↑\r↑\r"},
      {U"xse12\r12\r", U" ↑\r↑\r"},
      {U"xsp12\r12\r", U" ↑\r↑\r"},
      {U"xrs100\r5\r10\r", U" ↑\r↑\r↑\r"},
      {U"xrn1000\r5\r100\r", U" ↑\r↑\r↑\r"},
      {U"xra100\r5\r10\r", U" ↑\r↑\r↑\r"},
      {U"xrr1000\r5\r10\r", U" ↑\r↑\r↑\r"},
      {U"xri1000\r150\r10\r1\r", U" ↑\r↑\r↑\r↑\r"},
      // The plans: the last page ended with Enter, then the repeat; the rate kind is a key.
      {U"xaf1000\re10\r5\r", U"\r ↑\re↑\r↑\r"},
      {U"xai1000\rn12\r10\r5\r", U"\r ↑\rn↑\r↑\r↑\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(console::EncodeUtf8(c.first));
    ScriptedRun typed;
    ScriptedRun recalled;
    typed.keys().Type(c.first);
    recalled.keys().Type(c.first);
    // The arrow only stands for the key in the script, so it is translated to kUp; other
    // characters are pressed as they are.
    for (const char32_t key : c.again)
      recalled.keys().Press(key == U'↑' ? console::kUp : key);
    EXPECT_FALSE(typed.RunProgram());
    EXPECT_FALSE(recalled.RunProgram());
    // The full screen text is compared, so the recalled values must be echoed just as they were
    // typed, besides giving the same result.
    EXPECT_EQ(recalled.screen().Text(), typed.screen().Text());
  }
}

}  // namespace
}  // namespace quorva::shell
