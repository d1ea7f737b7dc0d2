/*
 * Drives Console::ReadLine with scripted keys to check how earlier lines are recalled with Up and
 * Down. Each test queues all its keys first, then writes prompts and reads lines, so the order of
 * the queue must match the order of the questions. The lines are kept per prompt, and the prompt
 * is recognised from the text on the screen, which is why the tests write it before each read. The
 * last tests look at the screen itself, where a replaced line must leave no trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/line_history.hpp"
#include "console/scripted_backend.hpp"

namespace quorva::console {
namespace {

// Keys written as text: ↑ Up, ↓ Down, ⌫ Backspace, ⎋ Esc; every other character is typed.
void Press(ScriptedBackend& keys, std::u32string_view script) {
  for (const char32_t ch : script) {
    switch (ch) {
      case U'↑':
        keys.Press(kUp);
        break;
      case U'↓':
        keys.Press(kDown);
        break;
      case U'⌫':
        keys.Press(kBackspace);
        break;
      case U'⎋':
        keys.Press(kEscape);
        break;
      default:
        keys.Press(ch);
    }
  }
  // Each script ends with Enter, so it answers exactly one ReadLine; a test that must stop in the
  // middle of a line presses its keys directly.
  keys.Press(kEnter);
}

// One prompt written on the next row, then the line read there.
std::string Ask(Console& console, std::string_view prompt) {
  console.Write(prompt);
  return console.ReadLine();
}

constexpr std::string_view kPrincipal = "  Inserire il principale (max 100'000'000)  :  ";
constexpr std::string_view kRate = "  Inserire il tasso (max. 40) :  ";

// One row of the table: the lines already given, the keys pressed next, and the line expected from
// them.
struct RecallCase {
  const char* name;
  std::vector<std::string> earlier;  // lines typed before at the principal prompt, in order
  std::u32string keys;               // then at the principal prompt again
  std::string line;                  // what ReadLine gives back
};

class Recall : public ::testing::TestWithParam<RecallCase> {};

TEST_P(Recall, GivesTheLineTheKeysDescribe) {
  const RecallCase& c = GetParam();
  ScriptedBackend keys;
  Console console(keys);
  // The rate prompt in between has lines of its own, which the principal never gets.
  for (const std::string& line : c.earlier) {
    keys.TypeLine(line);
    keys.TypeLine("7");
  }
  // Queued after all the earlier answers, because the loop below uses those up first, two for each
  // earlier line.
  Press(keys, c.keys);
  for (std::size_t i = 0; i < c.earlier.size(); ++i) {
    ASSERT_EQ(Ask(console, kPrincipal), c.earlier[i]);
    ASSERT_EQ(Ask(console, kRate), "7");
  }
  EXPECT_EQ(Ask(console, kPrincipal), c.line);
  // A key left over would mean that the line ended before the script did.
  EXPECT_EQ(keys.pending(), 0u);
}

// With 1000, 2000 and 3000 given, three Ups reach 1000 and one Down returns to 2000. In the
// repeated case two Ups reach 1000 only because the second 2000 was not stored again.
INSTANTIATE_TEST_SUITE_P(
    Keys, Recall,
    ::testing::Values(
        RecallCase{"UpGivesTheNewest", {"1000", "2000"}, U"↑", "2000"},
        RecallCase{"UpAgainGoesFurtherBack", {"1000", "2000", "3000"}, U"↑↑", "2000"},
        RecallCase{"UpStopsAtTheOldest", {"1000", "2000"}, U"↑↑↑↑", "1000"},
        RecallCase{"DownGoesForward", {"1000", "2000", "3000"}, U"↑↑↑↓", "2000"},
        RecallCase{"DownPastTheNewestGivesAnEmptyLine", {"1000", "2000"}, U"↑↑↓↓", ""},
        RecallCase{"DownOnTheNewLineKeepsWhatIsTyped", {"1000"}, U"12↓", "12"},
        RecallCase{"UpReplacesWhatIsTyped", {"1000"}, U"999999↑", "1000"},
        RecallCase{"BackspaceEditsTheRecalledLine", {"1000"}, U"↑⌫⌫50", "1050"},
        RecallCase{"EscClearsTheRecalledLine", {"1000"}, U"↑⎋25", "25"},
        RecallCase{"TypingGoesOnAfterTheRecalledLine", {"1000"}, U"↑.5", "1000.5"},
        RecallCase{"TheWholeLineComesBackAsTyped", {"1000 2000"}, U"↑", "1000 2000"},
        RecallCase{"ARepeatedLineIsKeptOnce", {"1000", "2000", "2000"}, U"↑↑", "1000"},
        RecallCase{"BlankLinesAreNotKept", {"1000", "   "}, U"↑", "1000"},
        RecallCase{"NothingTypedBeforeNothingRecalled", {}, U"↑↓↑5", "5"}),
    [](const ::testing::TestParamInfo<RecallCase>& param) {
      // GoogleTest accepts only letters, digits and underscores here, and the names must differ
      // from each other.
      return std::string(param.param.name);
    });

TEST(Recall, EachPromptHasItsOwnLines) {
  ScriptedBackend keys;
  Console console(keys);
  keys.TypeLine("1000");
  keys.TypeLine("5");
  // The first Up answers the rate and the second the principal, whose 1000 must come back although
  // the rate was asked more recently.
  Press(keys, U"↑");
  Press(keys, U"↑");
  Press(keys, U"↑");  // a prompt never seen
  EXPECT_EQ(Ask(console, kPrincipal), "1000");
  EXPECT_EQ(Ask(console, kRate), "5");
  EXPECT_EQ(Ask(console, kRate), "5");
  EXPECT_EQ(Ask(console, kPrincipal), "1000");
  EXPECT_EQ(Ask(console, "  Inserire il numero di periodi (Intero, max 250)    :  "), "");
}

// The two prompts differ only in their figures, 50.0000 and 125.2500, so 60 must be found under
// both.
TEST(Recall, NumbersShownInAPromptDoNotMakeItAnother) {
  // The minimum payment shown in the prompt changes with the earlier answers.
  ScriptedBackend keys;
  Console console(keys);
  keys.TypeLine("60");
  Press(keys, U"↑");
  EXPECT_EQ(Ask(console, "   Inserire la rata periodica posticipata ( > 50.0000):  "), "60");
  EXPECT_EQ(Ask(console, "   Inserire la rata periodica posticipata ( > 125.2500):  "), "60");
}

TEST(Recall, ALineGoingOnOnAnEmptyRowBelongsToThePromptAbove) {
  // After an empty line the number reader waits at the start of the next row.
  ScriptedBackend keys;
  Console console(keys);
  keys.TypeLine("1000");
  keys.TypeLine("");
  Press(keys, U"↑");
  EXPECT_EQ(Ask(console, kPrincipal), "1000");
  EXPECT_EQ(Ask(console, kPrincipal), "");
  // No prompt is written here: the empty answer has left the cursor at the start of a blank row,
  // and Up must still find the principal's lines.
  EXPECT_EQ(console.ReadLine(), "1000");
}

TEST(Recall, TheRecalledLineIsEchoedInPlaceOfTheTypedOne) {
  ScriptedBackend keys;
  Console console(keys);
  keys.TypeLine("12345678");
  keys.TypeLine("9");
  // From the empty new line the keys show 9, then 12345678, then 9 again. There is no Enter, so
  // the read runs out of keys and the screen keeps the unfinished line.
  keys.Press(kUp);
  keys.Press(kUp);
  keys.Press(kDown);  // a long line then a short one in its place
  Ask(console, kRate);
  Ask(console, kRate);
  console.GotoXY(1, 5);
  try {
    // ScriptExhausted is the expected way out of this read, not a failure.
    Ask(console, kRate);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(console.screen().RowText(5), std::string(kRate) + "9");
  // Columns count from 1 and one digit follows the prompt, so the cursor stands at the prompt's
  // length plus 2.
  EXPECT_EQ(console.screen().CursorColumn(), static_cast<int>(kRate.size()) + 2);
  EXPECT_EQ(console.screen().CursorRow(), 5);
}

TEST(Recall, ALongRecalledLineWrapsAndIsErasedLikeATypedOne) {
  ScriptedBackend keys;
  Console console(keys);
  const std::string long_line(Console::kMaxLineLength, '7');
  keys.TypeLine(long_line);
  keys.TypeLine("1");
  keys.Press(kUp);
  keys.Press(kUp);
  // The long line is already the oldest, so this third Up stays on it and a single Down is enough
  // to return to 1.
  keys.Press(kUp);
  keys.Press(kDown);
  keys.Press(kEnter);
  console.GotoXY(1, 10);
  EXPECT_EQ(Ask(console, kRate), long_line);
  // Going back to row 10 lets each read write over the one before. The long line's first echo lies
  // on the same cells as its recall, so erasing the recalled line must clear the old digits too.
  console.GotoXY(1, 10);
  EXPECT_EQ(Ask(console, kRate), "1");
  console.GotoXY(1, 10);
  EXPECT_EQ(Ask(console, kRate), "1");
  EXPECT_EQ(console.screen().RowText(10), std::string(kRate) + "1");
  // A line that wrapped must also be erased on the rows below the prompt.
  EXPECT_EQ(console.screen().RowText(11), "");
  EXPECT_EQ(console.screen().RowText(12), "");
}

}  // namespace
}  // namespace quorva::console
