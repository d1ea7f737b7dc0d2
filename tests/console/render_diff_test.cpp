/*
 * Checks which parts of a frame must be redrawn. ChangedSpans compares two frames and returns runs
 * of changed cells, AllSpans covers everything without comparing, and both stay inside the extent
 * that Visible works out from the terminal's size.
 */
#include "console/render_diff.hpp"

#include <gtest/gtest.h>

namespace quorva::console {
namespace {

// Rows and columns count from 0 here, so the last cell is (24, 79).
Cell& At(Frame& frame, int row, int column) {
  return frame[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

TEST(RenderDiff, UnchangedFrameDrawsNothing) {
  const Frame frame{};
  EXPECT_TRUE(ChangedSpans(frame, frame, Extent{}).empty());
}

TEST(RenderDiff, ChangedCellsAreGroupedIntoRunsPerRow) {
  const Frame before{};
  Frame now{};
  At(now, 0, 0).ch = U'A';
  At(now, 0, 1).ch = U'B';         // joins the run of column 0
  At(now, 0, 5).ch = U'C';         // a second run
  At(now, 3, 79).foreground = 14;  // colour alone counts
  At(now, 4, 10).blink = true;
  At(now, 24, 0).background = 1;
  At(now, 24, 79).ch = U'#';  // last cell of the screen
  // Each span is row, column and length. Columns 0 and 1 of row 0 merge into a length of 2, while
  // the unchanged columns 2 to 4 keep column 5 apart.
  const std::vector<Span> expected = {{0, 0, 2},  {0, 5, 1},  {3, 79, 1},
                                      {4, 10, 1}, {24, 0, 1}, {24, 79, 1}};
  EXPECT_EQ(ChangedSpans(before, now, Extent{}), expected);
}

TEST(RenderDiff, AFullRowChangeIsOneRun) {
  const Frame before{};
  Frame now{};
  for (int column = 0; column < kColumns; ++column)
    At(now, 7, column).ch = U'─';
  EXPECT_EQ(ChangedSpans(before, now, Extent{}), (std::vector<Span>{{7, 0, kColumns}}));
}

TEST(RenderDiff, NothingIsDrawnOutsideTheVisiblePart) {
  const Frame before{};
  Frame now{};
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column)
      At(now, row, column).ch = U'x';
  }
  const Extent visible = Visible(70, 20);
  EXPECT_EQ(visible.columns, 70);
  EXPECT_EQ(visible.rows, 20);
  // Every cell differs, so both lists must hold one span for each of the 20 visible rows, cut at
  // column 70.
  for (const auto& spans : {ChangedSpans(before, now, visible), AllSpans(visible)}) {
    ASSERT_EQ(spans.size(), 20u);
    for (const Span& span : spans) {
      EXPECT_LT(span.row, 20);
      EXPECT_LE(span.column + span.length, 70);
    }
  }
  // With no width or no height the list is empty, rather than made of spans of length 0.
  EXPECT_TRUE(AllSpans(Visible(0, 25)).empty());
  EXPECT_TRUE(AllSpans(Visible(80, 0)).empty());
}

TEST(RenderDiff, ALargerTerminalStillShowsOnly80x25) {
  const Extent visible = Visible(200, 60);
  EXPECT_EQ(visible.columns, kColumns);
  EXPECT_EQ(visible.rows, kRows);
  const auto spans = AllSpans(visible);
  ASSERT_EQ(spans.size(), static_cast<std::size_t>(kRows));
  // Ends at row 24 with the full 80 columns, although the terminal has 60 rows and 200 columns.
  EXPECT_EQ(spans.back(), (Span{kRows - 1, 0, kColumns}));
}

}  // namespace
}  // namespace quorva::console
