/*
 * Checks the screen model as text is written to it: wrapping, scrolling, the window, colours and
 * erasing. The tests move the cursor, write, then read back rows, cells and the cursor. RowText,
 * At and CursorRow use positions on the whole screen, while GotoXY and WhereY count from the
 * window's corner, so the two differ once a window is set.
 */
#include "console/screen.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quorva::console {
namespace {

TEST(Screen, WritingWrapsAtTheRightEdgeAndScrollsPastTheLastRow) {
  Screen screen;
  screen.GotoXY(75, 1);
  // Columns 75 to 80 take the six letters a to f, and g and h go on to row 2.
  screen.Write("abcdefgh");
  EXPECT_EQ(screen.RowText(1), std::string(74, ' ') + "abcdef");
  EXPECT_EQ(screen.RowText(2), "gh");

  screen.GotoXY(1, 25);
  screen.Write("last");
  EXPECT_EQ(screen.CursorRow(), 25);
  screen.WriteLn();  // a line end on the last row scrolls everything up one row
  EXPECT_EQ(screen.RowText(24), "last");
  EXPECT_EQ(screen.RowText(1), "gh");
  EXPECT_EQ(screen.RowText(25), "");
}

TEST(Screen, AFullLastRowScrollsButAShorterOneDoesNot) {
  Screen screen;
  screen.GotoXY(1, 1);
  screen.Write("top");
  screen.GotoXY(1, 25);
  screen.Write(std::string(79, 'x'));
  EXPECT_EQ(screen.RowText(1), "top");
  // Filling the last cell scrolls at once, without waiting for another character.
  screen.Write("y");  // the 80th column of row 25
  EXPECT_EQ(screen.RowText(24), std::string(79, 'x') + "y");
  EXPECT_EQ(screen.RowText(1), "");
}

TEST(Screen, TheWindowBoundsClearingScrollingAndPositions) {
  Screen screen;
  screen.Write("header");
  screen.Window(1, 8, 80, 25);
  screen.GotoXY(1, 1);
  EXPECT_EQ(screen.CursorRow(), 8);
  // The window has 18 rows. After the 20th line end the cursor is on its empty last row, so 17
  // lines remain visible, row 3 to row 19.
  for (int i = 0; i < 20; ++i)
    screen.WriteLn("row " + std::to_string(i));
  EXPECT_EQ(screen.RowText(1), "header");
  EXPECT_EQ(screen.RowText(8), "row 3");
  EXPECT_EQ(screen.RowText(24), "row 19");
  EXPECT_EQ(screen.WhereY(), 18);
  screen.GotoXY(1, 19);  // outside the window: ignored
  EXPECT_EQ(screen.WhereY(), 18);
  screen.ClrScr();
  EXPECT_EQ(screen.RowText(1), "header");
  EXPECT_EQ(screen.RowText(8), "");
  EXPECT_EQ(screen.CursorRow(), 8);
}

TEST(Screen, DelLineMovesTheRowsBelowUpAndKeepsTheCursor) {
  Screen screen;
  for (int row = 1; row <= 25; ++row) {
    screen.GotoXY(1, row);
    screen.Write(std::to_string(row));
  }
  screen.GotoXY(5, 9);
  screen.DelLine();
  EXPECT_EQ(screen.RowText(8), "8");
  EXPECT_EQ(screen.RowText(9), "10");
  EXPECT_EQ(screen.RowText(24), "25");
  EXPECT_EQ(screen.RowText(25), "");
  EXPECT_EQ(screen.CursorColumn(), 5);
  EXPECT_EQ(screen.CursorRow(), 9);
}

TEST(Screen, ColoursBlinkAndTheEightBackgrounds) {
  Screen screen;
  // 139 is 128 + 11: the 128 sets the blink and the rest is the colour.
  screen.TextColor(139);
  // Of 10 (binary 1010) the lowest three bits remain, which is 2.
  screen.TextBackground(10);
  screen.Write("E");
  const Cell& cell = screen.At(1, 1);
  EXPECT_EQ(cell.foreground, 11);
  EXPECT_TRUE(cell.blink);
  EXPECT_EQ(cell.background, 2);  // the classic console keeps three background bits
  EXPECT_EQ(screen.TextAttrColour(), 139);
}

TEST(Screen, EraseBackCrossesAWrappedRow) {
  Screen screen;
  screen.GotoXY(79, 3);
  // Here a and b fill columns 79 and 80 and c starts row 4, so the two erasures remove c, then b
  // across the row end.
  screen.Write("abc");
  screen.EraseBack();
  screen.EraseBack();
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.CursorColumn(), 80);
  EXPECT_EQ(screen.RowText(3), std::string(78, ' ') + "a");
  EXPECT_EQ(screen.RowText(4), "");
}

TEST(Screen, Utf8TextBecomesOneCellPerCharacter) {
  Screen screen;
  screen.Write("è Σ ─");
  EXPECT_EQ(screen.At(1, 1).ch, U'è');
  EXPECT_EQ(screen.At(3, 1).ch, U'Σ');
  EXPECT_EQ(screen.At(5, 1).ch, U'─');
  EXPECT_EQ(screen.RowText(1), "è Σ ─");
  // A lead byte without its continuation becomes the replacement character.
  EXPECT_EQ(DecodeUtf8("\xC3"), U"\uFFFD");
}

}  // namespace
}  // namespace quorva::console
