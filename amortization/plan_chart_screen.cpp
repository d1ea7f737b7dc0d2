#include "amortization/plan_chart_screen.hpp"

#include <algorithm>
#include <string_view>

#include "amortization/plan_chart_text.hpp"
#include "amortization/plan_help.hpp"

namespace quorva::amortization {
namespace {

constexpr int kTextColour = 2;
constexpr int kTitleColour = 12;
constexpr int kAxisColumn = kChartFirstColumn - 1;
constexpr int kTitleRow = 1;
constexpr int kParametersRow = 2;
constexpr int kCaptionRow = 3;
constexpr int kPeriodRow = kChartAxisRow + 1;
constexpr int kLegendRow = 23;
constexpr int kReadingRow = 24;
constexpr int kLeaveRow = 25;

// The lower n eighths of a cell, n = 1 to 7.
char32_t LowerEighths(int n) {
  return static_cast<char32_t>(0x2580 + n);
}

// A horizontal line low, in the middle or high in a cell, by the eighth it stands for: the
// one-eighth blocks and the heavy box drawing line, which the usual terminal fonts all have.
constexpr std::array<char32_t, 8> kLineAtEighth = {U'▁', U'▁', U'▁', U'━', U'━', U'━', U'▔', U'▔'};
constexpr char32_t kLowLine = U'▁';
constexpr char32_t kHighLine = U'▔';
// The scale's axis on the left edge of its column, its marks and the base line on the top edge
// of theirs: both meet the bars' foot, which is the edge of a row.
constexpr std::string_view kAxis = "▏";
constexpr std::string_view kEdgeLine = "▔";

class ChartCanvas {
 public:
  ChartCanvas() {
    for (auto& row : rows_)
      row.fill(console::Cell{U' ', kTextColour, false, 0});
  }

  console::Cell& At(int column, int row) {
    return rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
  }

  // Writes text from a column on, in one colour, cut at the right edge.
  void Text(int column, int row, std::string_view utf8, int colour) {
    for (const char32_t ch : console::DecodeUtf8(utf8)) {
      if (column > console::kColumns) return;
      At(column++, row) = console::Cell{ch, static_cast<std::uint8_t>(colour), false, 0};
    }
  }

  void Centred(int row, std::string_view utf8, int colour) {
    const int length = static_cast<int>(console::DecodeUtf8(utf8).size());
    Text(std::max(1, (console::kColumns - length) / 2 + 1), row, utf8, colour);
  }

  void RightAligned(int last_column, int row, std::string_view utf8, int colour) {
    const int length = static_cast<int>(console::DecodeUtf8(utf8).size());
    Text(std::max(1, last_column - length + 1), row, utf8, colour);
  }

  ChartScreenRows& rows() { return rows_; }

 private:
  ChartScreenRows rows_{};
};

std::uint8_t Colour(int colour) {
  return static_cast<std::uint8_t>(colour);
}

// The screen row holding eighth `eighth` (0 at the axis) of the plot.
int RowOfEighth(int eighth) {
  return kChartBottomRow - std::clamp(eighth, 0, kChartEighths - 1) / 8;
}

console::Cell Filled(int colour) {
  return console::Cell{U' ', Colour(kTextColour), false, Colour(colour)};
}

// One cell of a bar: the part of QK and QI that lies within the cell's eight eighths. A cell of
// one colour is a blank on that background (a full block leaves a dark seam between rows in
// some fonts); where two parts meet, the lower is an eighth block over the upper's background.
// A cell cannot show three colours: where QK ends and the bar ends in the same cell, QI is
// drawn from the cell's foot, so that the bar's top stays exact and QI stays visible.
console::Cell BarCell(const ChartColumn& column, int bottom) {
  const int principal = std::clamp(column.principal_eighths - bottom, 0, 8);
  const int payment = std::clamp(column.payment_eighths - bottom, 0, 8);
  if (payment == 0) return Filled(0);
  if (principal == 8) return Filled(kPrincipalColour);
  if (principal == 0) {
    if (payment == 8) return Filled(kInterestColour);
    return console::Cell{LowerEighths(payment), Colour(kInterestColour), false, 0};
  }
  if (payment == 8) {
    return console::Cell{LowerEighths(principal), Colour(kPrincipalColour), false,
                         Colour(kInterestColour)};
  }
  if (principal == payment) {
    return console::Cell{LowerEighths(principal), Colour(kPrincipalColour), false, 0};
  }
  return console::Cell{LowerEighths(payment), Colour(kInterestColour), false, 0};
}

// The colour that fills most of a drawn bar cell (the lower part when they are even).
int MainColour(const console::Cell& cell) {
  if (cell.ch == U' ') return cell.background;
  return static_cast<int>(cell.ch) - 0x2580 >= 4 ? cell.foreground : cell.background;
}

console::Cell DebtCell(char32_t line, int background) {
  return console::Cell{line, Colour(kDebtColour), false, Colour(background)};
}

// The debt's mark of one column: over every cell of the slot that holds one colour (the gap
// between bars always does). Where every cell of the slot at its height holds two parts of the
// bar, a bar of two cells or more lets its last cell carry the mark on the colour that filled
// most of it (the others keep the bar's detail), and a bar of one cell keeps its detail and the
// mark goes to the nearest edge of a cell of one colour above or below.
void DrawDebt(ChartCanvas& canvas, const PlanChart& chart, const ChartColumn& column, int left) {
  const int eighth = std::min(column.debt_eighths, kChartEighths - 1);
  const int row = RowOfEighth(eighth);
  const int within = eighth % 8;
  const char32_t line = kLineAtEighth[static_cast<std::size_t>(within)];
  bool drawn = false;
  for (int x = left; x < left + chart.cells_per_column; ++x) {
    const console::Cell behind = canvas.At(x, row);
    if (behind.ch != U' ') continue;
    canvas.At(x, row) = DebtCell(line, behind.background);
    drawn = true;
  }
  if (drawn) return;
  if (chart.bar_cells >= 2) {
    const int x = left + chart.bar_cells - 1;
    canvas.At(x, row) = DebtCell(line, MainColour(canvas.At(x, row)));
    return;
  }
  int best_row = 0;
  int best_distance = kChartEighths;
  for (int r = kChartTopRow; r <= kChartBottomRow; ++r) {
    if (r == row || canvas.At(left, r).ch != U' ') continue;
    const int foot = (kChartBottomRow - r) * 8;
    const int distance = r < row ? foot - eighth : eighth - (foot + 7);
    if (distance < best_distance) {
      best_distance = distance;
      best_row = r;
    }
  }
  if (best_row == 0) return;
  const console::Cell behind = canvas.At(left, best_row);
  canvas.At(left, best_row) = DebtCell(best_row < row ? kLowLine : kHighLine, behind.background);
}

void DrawBars(ChartCanvas& canvas, const PlanChart& chart) {
  for (std::size_t c = 0; c < chart.columns.size(); ++c) {
    const ChartColumn& column = chart.columns[c];
    const int left = kChartFirstColumn + static_cast<int>(c) * chart.cells_per_column;
    for (int row = kChartTopRow; row <= kChartBottomRow; ++row) {
      const console::Cell cell = BarCell(column, (kChartBottomRow - row) * 8);
      for (int x = left; x < left + chart.bar_cells; ++x)
        canvas.At(x, row) = cell;
    }
    DrawDebt(canvas, chart, column, left);
  }
}

void DrawScale(ChartCanvas& canvas, const PlanChart& chart) {
  canvas.RightAligned(kAxisColumn - 1, kCaptionRow, kChartPaymentCaption, kTextColour);
  for (int row = kChartTopRow; row <= kChartBottomRow; ++row)
    canvas.Text(kAxisColumn, row, kAxis, kTextColour);
  // The base line under the bars, from the axis on.
  const int used = static_cast<int>(chart.columns.size()) * chart.cells_per_column;
  for (int x = kAxisColumn; x < kChartFirstColumn + used; ++x)
    canvas.Text(x, kChartAxisRow, kEdgeLine, kTextColour);
  for (const ScaleMark& mark : chart.scale) {
    // A mark stands on the top edge of the row under its height, its label on that row.
    const int row = kChartAxisRow - mark.eighths / 8;
    canvas.RightAligned(kAxisColumn - 2, row, mark.label, kTextColour);
    canvas.Text(kAxisColumn - 1, row, kEdgeLine, kTextColour);
  }
  canvas.RightAligned(kAxisColumn - 1, kPeriodRow, kChartPeriodCaption, kTextColour);
  for (const PeriodMark& mark : chart.period_marks) {
    const std::string number = std::to_string(mark.period);
    canvas.Text(kChartFirstColumn + mark.offset, kPeriodRow, number, kTextColour);
  }
}

void DrawLegend(ChartCanvas& canvas) {
  int x = 2;
  // A swatch of two cells in the colour, as the bars show it, then the words.
  auto entry = [&canvas, &x](int colour, std::string_view words) {
    canvas.At(x++, kLegendRow) = Filled(colour);
    canvas.At(x++, kLegendRow) = Filled(colour);
    canvas.Text(x + 1, kLegendRow, words, kTextColour);
    x += 1 + static_cast<int>(console::DecodeUtf8(words).size()) + 3;
  };
  entry(kPrincipalColour, kChartPrincipalLegend);
  entry(kInterestColour, kChartInterestLegend);
  // The debt's line, then its words.
  canvas.At(x, kLegendRow) = DebtCell(U'━', 0);
  canvas.At(x + 1, kLegendRow) = DebtCell(U'━', 0);
  canvas.Text(x + 3, kLegendRow, kChartDebtLegend, kTextColour);
}

}  // namespace

ChartScreenRows DrawPlanChart(const PlanChart& chart) {
  ChartCanvas canvas;
  canvas.Centred(kTitleRow, ChartTitle(chart), kTitleColour);
  canvas.Centred(kParametersRow, ChartParameters(chart), kTextColour);
  canvas.Text(kChartFirstColumn + 1, kCaptionRow, ChartGrouping(chart), kTextColour);
  DrawScale(canvas, chart);
  DrawBars(canvas, chart);
  DrawLegend(canvas);
  canvas.Text(2, kReadingRow, ChartReading(chart), kTextColour);
  canvas.Text(2, kLeaveRow, "Premere un tasto qualsiasi per tornare al piano", kTextColour);
  return canvas.rows();
}

void ShowPlanChart(console::Console& console, const PlanChart& chart) {
  console::Screen& screen = console.screen();
  const console::Screen before = screen;
  const ChartScreenRows rows = DrawPlanChart(chart);
  for (int row = 1; row <= console::kRows; ++row)
    screen.RestoreRow(row, rows[static_cast<std::size_t>(row - 1)]);
  screen.HideCursor();
  {
    const help::HelpScope help(console, [&chart] { return ChartHelp(chart); });
    console.ReadKey();
  }
  screen = before;
}

}  // namespace quorva::amortization
