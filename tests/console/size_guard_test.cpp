/*
 * Checks the minimum terminal size of 80 by 25 and the Italian message that asks for a larger
 * window. FitsScreen is tried on both sides of each limit; SizeMessage is checked for wording,
 * wrapping and centring, then swept over small sizes to see that its lines stay inside the
 * terminal.
 */
#include "console/size_guard.hpp"

#include <gtest/gtest.h>

namespace quorva::console {

// GoogleTest finds this by argument-dependent lookup, so it stands outside the unnamed namespace.
// A failure then gives a line's position and length, not its text.
void PrintTo(const MessageLine& line, std::ostream* out) {
  *out << "{row " << line.row << ", column " << line.column << ", " << line.text.size()
       << " characters}";
}

namespace {

TEST(SizeGuard, EightyByTwentyFiveIsTheMinimum) {
  EXPECT_TRUE(FitsScreen(80, 25));
  EXPECT_TRUE(FitsScreen(200, 60));
  EXPECT_FALSE(FitsScreen(79, 25));
  EXPECT_FALSE(FitsScreen(80, 24));
  EXPECT_FALSE(FitsScreen(0, 0));
}

TEST(SizeGuard, MessageIsCentredOnTheTerminal) {
  // The texts have 68, 42 and 38 characters, so on 70 columns they start at (70 - 68) / 2 = 1, 14
  // and 16; three lines on 20 rows start at row 17 / 2 = 8.
  const auto message = SizeMessage(70, 20);
  const std::vector<MessageLine> expected = {
      {8, 1, U"Il terminale è troppo piccolo: servono almeno 80 colonne e 25 righe."},
      {9, 14, U"Dimensioni attuali: 70 colonne e 20 righe."},
      {10, 16, U"Ingrandire la finestra per continuare."},
  };
  EXPECT_EQ(message, expected);
}

TEST(SizeGuard, NarrowTerminalsGetTheMessageWrappedAtBlanks) {
  const auto message = SizeMessage(30, 12);
  std::vector<std::u32string> texts;
  for (const auto& line : message)
    texts.push_back(line.text);
  const std::vector<std::u32string> expected = {
      U"Il terminale è troppo piccolo:",
      U"servono almeno 80 colonne e 25",
      U"righe.",
      U"Dimensioni attuali: 30 colonne",
      U"e 12 righe.",
      U"Ingrandire la finestra per",
      U"continuare.",
  };
  EXPECT_EQ(texts, expected);
  // Seven lines on 12 rows leave 5 free, 2 of them above; the 6 characters of the third line start
  // at (30 - 6) / 2 = 12.
  EXPECT_EQ(message.front().row, 2);
  EXPECT_EQ(message[2].column, 12);
}

TEST(SizeGuard, SingularForOneColumnOrRow) {
  const auto message = SizeMessage(79, 1);
  ASSERT_EQ(message.size(), 1u);  // only the first line fits
  EXPECT_EQ(message[0].row, 0);
  std::u32string all;
  for (const auto& line : SizeMessage(79, 24))
    all += line.text + U"\n";
  EXPECT_NE(all.find(U"79 colonne e 24 righe."), std::u32string::npos);
  all.clear();
  for (const auto& line : SizeMessage(50, 1))
    all += line.text;
  for (const auto& line : SizeMessage(1, 3))
    all += line.text;
  for (const auto& line : SizeMessage(60, 20))
    all += line.text;
  EXPECT_EQ(all.find(U"1 colonne"), std::u32string::npos);
}

// With no rows or no columns any line would fail these checks, so the message must be empty there.
TEST(SizeGuard, NoPartOfTheMessageLiesOutsideTheTerminal) {
  for (int columns = 0; columns <= 90; ++columns) {
    for (int rows = 0; rows <= 30; ++rows) {
      for (const MessageLine& line : SizeMessage(columns, rows)) {
        SCOPED_TRACE(testing::Message() << columns << "x" << rows);
        ASSERT_GE(line.row, 0);
        ASSERT_LT(line.row, rows);
        ASSERT_GE(line.column, 0);
        ASSERT_FALSE(line.text.empty());
        ASSERT_LE(line.column + static_cast<int>(line.text.size()), columns);
      }
    }
  }
}

}  // namespace
}  // namespace quorva::console
