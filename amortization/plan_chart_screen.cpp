#include "amortization/plan_chart_screen.hpp"

#include <algorithm>
#include <string_view>

#include "amortization/plan_chart_text.hpp"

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

constexpr char32_t kFullBlock = U'█';
// The lower n eighths of a cell, n = 1 to 8.
char32_t LowerEighths(int n) {
  return static_cast<char32_t>(0x2580 + n);
}

// A horizontal line low, in the middle or high in a cell, by the eighth it stands for: the
// one-eighth blocks and the heavy box drawing line, which the usual terminal fonts all have.
constexpr std::array<char32_t, 8> kLineAtEighth = {U'▁', U'▁', U'▁', U'━', U'━', U'━', U'▔', U'▔'};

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

// One cell of a bar: the part of QK and QI that lies within the cell's eight eighths. Where the
// two meet inside a cell, QK is the lower block in its colour and QI the background above it.
console::Cell BarCell(const ChartColumn& column, int bottom) {
  const int principal = std::clamp(column.principal_eighths - bottom, 0, 8);
  const int payment = std::clamp(column.payment_eighths - bottom, 0, 8);
  if (payment == 0) return console::Cell{U' ', Colour(kTextColour), false, 0};
  if (principal == 8) return console::Cell{kFullBlock, Colour(kPrincipalColour), false, 0};
  if (principal > 0) {
    // The rest of the cell takes the colour of the larger part above QK: QI or nothing.
    const int interest = payment - principal;
    const int background = interest >= 8 - payment ? kInterestColour : 0;
    return console::Cell{LowerEighths(principal), Colour(kPrincipalColour), false,
                         Colour(background)};
  }
  return console::Cell{LowerEighths(payment), Colour(kInterestColour), false, 0};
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
    // The debt over the whole slot, on the colour of the bar behind it. A cell where the bar
    // ends or changes colour keeps its two parts: the line would hide one of them.
    const int eighth = std::min(column.debt_eighths, kChartEighths - 1);
    const int row = RowOfEighth(eighth);
    for (int x = left; x < left + chart.cells_per_column; ++x) {
      const console::Cell behind = canvas.At(x, row);
      if (behind.ch != U' ' && behind.ch != kFullBlock) continue;
      canvas.At(x, row) =
          console::Cell{kLineAtEighth[static_cast<std::size_t>(eighth % 8)], Colour(kDebtColour),
                        false, behind.ch == kFullBlock ? behind.foreground : Colour(0)};
    }
  }
}

void DrawScale(ChartCanvas& canvas, const PlanChart& chart) {
  canvas.RightAligned(kAxisColumn - 1, kCaptionRow, kChartPaymentCaption, kTextColour);
  for (int row = kChartTopRow; row <= kChartBottomRow; ++row)
    canvas.Text(kAxisColumn, row, "│", kTextColour);
  const int used = static_cast<int>(chart.columns.size()) * chart.cells_per_column;
  canvas.Text(kAxisColumn, kChartAxisRow, "└", kTextColour);
  for (int x = kChartFirstColumn; x < kChartFirstColumn + used; ++x)
    canvas.Text(x, kChartAxisRow, "─", kTextColour);
  for (const ScaleMark& mark : chart.scale) {
    // Each value on the row whose middle is nearest to it; 0 on the axis.
    const int row = mark.eighths == 0 ? kChartAxisRow : RowOfEighth(mark.eighths);
    canvas.RightAligned(kAxisColumn - 1, row, mark.label, kTextColour);
    if (mark.eighths != 0) canvas.Text(kAxisColumn, row, "┤", kTextColour);
  }
  canvas.RightAligned(kAxisColumn - 1, kPeriodRow, kChartPeriodCaption, kTextColour);
  for (const PeriodMark& mark : chart.period_marks) {
    const std::string number = std::to_string(mark.period);
    canvas.Text(kChartFirstColumn + mark.offset, kPeriodRow, number, kTextColour);
    const int left = kChartFirstColumn + mark.column * chart.cells_per_column;
    canvas.Text(left + (chart.bar_cells - 1) / 2, kChartAxisRow, "┬", kTextColour);
  }
}

void DrawLegend(ChartCanvas& canvas) {
  int x = 2;
  auto entry = [&canvas, &x](std::u32string_view swatch, int colour, std::string_view words) {
    for (const char32_t ch : swatch)
      canvas.At(x++, kLegendRow) = console::Cell{ch, Colour(colour), false, 0};
    canvas.Text(x + 1, kLegendRow, words, kTextColour);
    x += 1 + static_cast<int>(console::DecodeUtf8(words).size()) + 3;
  };
  entry(U"██", kPrincipalColour, kChartPrincipalLegend);
  entry(U"██", kInterestColour, kChartInterestLegend);
  entry(U"━━", kDebtColour, kChartDebtLegend);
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
  console.ReadKey();
  screen = before;
}

}  // namespace quorva::amortization
