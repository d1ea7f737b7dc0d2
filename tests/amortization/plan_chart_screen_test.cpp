#include "amortization/plan_chart_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "amortization/french_plan.hpp"
#include "amortization/italian_plan.hpp"
#include "console/glyph_fallback.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::amortization {
namespace {

using testing::ScriptedRun;

const console::Cell& CellAt(const ChartScreenRows& rows, int column, int row) {
  return rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

std::string RowText(const ChartScreenRows& rows, int row, bool ascii = false) {
  std::u32string text;
  for (const console::Cell& cell : rows[static_cast<std::size_t>(row - 1)])
    text.push_back(ascii ? static_cast<char32_t>(console::AsciiFallback(cell.ch)) : cell.ch);
  text.erase(text.find_last_not_of(U' ') + 1);
  return console::EncodeUtf8(text);
}

std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += piece;
  return out;
}

void ExpectCell(const ChartScreenRows& rows, int column, int row, char32_t ch, int foreground,
                int background) {
  SCOPED_TRACE("column " + std::to_string(column) + ", row " + std::to_string(row));
  const console::Cell& cell = CellAt(rows, column, row);
  EXPECT_EQ(console::EncodeUtf8(cell.ch), console::EncodeUtf8(ch));
  EXPECT_EQ(cell.foreground, foreground);
  EXPECT_EQ(cell.background, background);
}

bool IsDebtMark(const console::Cell& cell) {
  return cell.foreground == kDebtColour && (cell.ch == U'▁' || cell.ch == U'━' || cell.ch == U'▔');
}

// The colour of each eighth of the plot, from the axis up, as the first cell of a column's
// bar shows it: a blank (or the debt's line over a blank) is its background over the whole
// cell, an eighth block its colour below and the background above.
std::vector<int> DrawnEighths(const ChartScreenRows& rows, int column) {
  std::vector<int> colours;
  for (int row = kChartBottomRow; row >= kChartTopRow; --row) {
    const console::Cell& cell = CellAt(rows, column, row);
    const bool blank = cell.ch == U' ' || IsDebtMark(cell);
    const int low = blank ? 0 : static_cast<int>(cell.ch) - 0x2580;
    EXPECT_TRUE(blank || (low >= 1 && low <= 7)) << "row " << row;
    for (int e = 0; e < 8; ++e)
      colours.push_back(e < low ? cell.foreground : cell.background);
  }
  return colours;
}

struct DrawnBar {
  int height = 0;     // eighths of any colour from the axis up
  int principal = 0;  // of them in the colour of QK
  int interest = 0;   // and of QI
};

DrawnBar ReadBar(const ChartScreenRows& rows, int column) {
  DrawnBar bar;
  const std::vector<int> colours = DrawnEighths(rows, column);
  for (const int colour : colours) {
    if (colour == 0) break;
    ++bar.height;
    if (colour == kPrincipalColour) ++bar.principal;
    if (colour == kInterestColour) ++bar.interest;
  }
  // Nothing of the bar above its top.
  for (std::size_t e = static_cast<std::size_t>(bar.height); e < colours.size(); ++e)
    EXPECT_EQ(colours[e], 0) << "eighth " << e;
  return bar;
}

// A = 10000, n = 10, i = 2%: QK = 1000 in every row, RP from 1200 down to 1020, on a scale of
// 250 every three rows (an eighth is 10.4167); seven cells a column, six of them the bar.
TEST(PlanChartScreen, TheItalianExampleCellByCell) {
  const PlanChart chart = BuildItalianChart(ComputeItalianPlan(10000, 10, 2));
  const ChartScreenRows rows = DrawPlanChart(chart);
  EXPECT_EQ(RowText(rows, 1), "                AMMORTAMENTO ITALIANO A QUOTA CAPITALE COSTANTE");
  EXPECT_EQ(CellAt(rows, 18, 1).foreground, 12);
  EXPECT_EQ(RowText(rows, 2),
            "          A = 10000.00   n = 10   i = 2.0000000 % effettivo periodico");
  EXPECT_EQ(RowText(rows, 3), "     rata  una colonna per ogni periodo");

  // Each bar as tall as its payment to the eighth, QK up to the mark of 1000, QI above it.
  const int payment[] = {115, 113, 111, 109, 108, 106, 104, 102, 100, 98};
  for (int c = 0; c < 10; ++c) {
    SCOPED_TRACE("period " + std::to_string(c + 1));
    const DrawnBar bar = ReadBar(rows, 11 + 7 * c);
    EXPECT_EQ(bar.height, payment[c]);
    EXPECT_EQ(bar.principal, 96);
    EXPECT_EQ(bar.interest, payment[c] - 96);
    // The gap after the bar holds nothing but the debt's line.
    for (int row = kChartTopRow; row <= kChartBottomRow; ++row) {
      const console::Cell& gap = CellAt(rows, 17 + 7 * c, row);
      EXPECT_TRUE(gap.ch == U' ' || IsDebtMark(gap)) << row;
      EXPECT_EQ(gap.background, 0) << row;
    }
  }
  // Cell by cell where the bars end: QK fills rows 9 to 20 with its colour as background; bar
  // 1 ends three eighths into row 6, bar 9 half way into row 8, bar 10 two eighths into it.
  ExpectCell(rows, 11, 20, U' ', 2, kPrincipalColour);
  ExpectCell(rows, 11, 9, U' ', 2, kPrincipalColour);
  ExpectCell(rows, 11, 8, U' ', 2, kInterestColour);
  ExpectCell(rows, 11, 6, U'▃', kInterestColour, 0);
  ExpectCell(rows, 67, 8, U'▄', kInterestColour, 0);
  ExpectCell(rows, 74, 8, U'▂', kInterestColour, 0);
  ExpectCell(rows, 74, 7, U' ', 2, 0);

  // The debt after each period (9000, 8000, ... 0 of 10000 up to 136 eighths) across the
  // whole slot, on the bar's colour where it crosses the bar: low, middle or high in its row.
  struct Debt {
    int row;
    char32_t line;
    int background;  // behind the bar's cells
  };
  const Debt debts[] = {
      {5, U'▁', 0},
      {7, U'━', kInterestColour},
      {9, U'▔', kPrincipalColour},
      {10, U'▁', 2},
      {12, U'━', 2},
      {14, U'▔', 2},
      {15, U'▁', 2},
      {17, U'━', 2},
      {19, U'▔', 2},
      {20, U'▁', 2},
  };
  for (int c = 0; c < 10; ++c) {
    SCOPED_TRACE("debt after period " + std::to_string(c + 1));
    for (int x = 11 + 7 * c; x < 18 + 7 * c; ++x)
      ExpectCell(rows, x, debts[c].row, debts[c].line, kDebtColour,
                 x == 17 + 7 * c ? 0 : debts[c].background);
  }

  // The marks on the edges between rows, where the bars' eighths are counted: 1000 on the top
  // edge of row 9, which is where QK ends; the base line on the top edge of row 21.
  EXPECT_TRUE(RowText(rows, 6).starts_with("    1250▔▏▃▃")) << RowText(rows, 6);
  EXPECT_TRUE(RowText(rows, 9).starts_with("    1000▔▏ ")) << RowText(rows, 9);
  EXPECT_TRUE(RowText(rows, 12).starts_with("     750▔▏ ")) << RowText(rows, 12);
  EXPECT_EQ(RowText(rows, 18), "     250▔▏");
  EXPECT_EQ(RowText(rows, 21), "       0" + Repeat("▔", 72));
  EXPECT_TRUE(RowText(rows, 7).starts_with("         ▏ ")) << RowText(rows, 7);

  // Every period numbered below the middle of its bar.
  std::string periods = "  periodo" + std::string(71, ' ');
  for (int c = 0; c < 10; ++c)
    periods.replace(static_cast<std::size_t>(12 + 7 * c), c == 9 ? 2 : 1, std::to_string(c + 1));
  periods.erase(periods.find_last_not_of(' ') + 1);
  EXPECT_EQ(RowText(rows, 22), periods);
  EXPECT_EQ(RowText(rows, 23),
            "    quota capitale (QK)      quota interessi (QI)   ━━ debito residuo (DR)");
  ExpectCell(rows, 2, 23, U' ', 2, kPrincipalColour);
  ExpectCell(rows, 28, 23, U' ', 2, kInterestColour);
  ExpectCell(rows, 53, 23, U'━', kDebtColour, 0);
  EXPECT_EQ(RowText(rows, 24),
            " La barra è la rata (QK + QI); il DR va da 0 alla base ad A in cima.");
  EXPECT_EQ(RowText(rows, 25), " Premere un tasto qualsiasi per tornare al piano");

  // Outside a UTF-8 locale: the tops of the bars in '_' and '=', the debt in '-' and '_', the
  // axis and the marks in '|' and '-'; the filled cells keep their colours.
  EXPECT_EQ(RowText(rows, 9, true), "    1000-|" + std::string(14, ' ') + Repeat("-", 7));
  EXPECT_TRUE(RowText(rows, 8, true).ends_with("###### ====== ______")) << RowText(rows, 8, true);
  EXPECT_EQ(RowText(rows, 21, true), "       0" + Repeat("-", 72));
}

// Plans of every width of column, both kinds: each column shows its debt, as a line in its own
// slot, at its height (a column of one cell: within two rows, where the bar's cell there holds
// two colours); each bar is as tall as its payment to the eighth and shows QI wherever QI is
// an eighth or more; QK is drawn to its eighth or lower by less than a cell, where QK and the
// bar end in the same cell.
TEST(PlanChartScreen, EveryColumnShowsItsDebtAndItsShares) {
  struct Case {
    Plan plan;
    Extended capital;
    std::int16_t payments;
    Extended rate_percent;
  };
  const Case cases[] = {
      {Plan::French, 10000, 24, 0.5L},      {Plan::French, 100000, 240, 0.5L},
      {Plan::French, 10000, 1, 5.0L},       {Plan::French, 10000, 10, 2.0L},
      {Plan::French, 10000, 35, 3.0L},      {Plan::French, 10000, 36, 3.0L},
      {Plan::French, 10000, 50, 2.0L},      {Plan::French, 10000, 70, 0.5L},
      {Plan::French, 50000, 1200, 0.75L},   {Plan::French, 1000, 12, 60.0L},
      {Plan::Italian, 10000, 10, 2.0L},     {Plan::Italian, 10000, 24, 0.5L},
      {Plan::Italian, 10000, 50, 2.0L},     {Plan::Italian, 71000, 71, 2.0L},
      {Plan::Italian, 1000000, 1200, 0.4L}, {Plan::Italian, 1000, 3, 60.0L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plan == Plan::French ? "French" : "Italian") +
                 ", n = " + std::to_string(c.payments));
    const PlanChart chart =
        c.plan == Plan::French
            ? BuildFrenchChart(ComputeFrenchPlan(c.capital, c.payments, c.rate_percent).value())
            : BuildItalianChart(ComputeItalianPlan(c.capital, c.payments, c.rate_percent));
    const ChartScreenRows rows = DrawPlanChart(chart);
    for (std::size_t k = 0; k < chart.columns.size(); ++k) {
      SCOPED_TRACE("column " + std::to_string(k + 1));
      const ChartColumn& column = chart.columns[k];
      const int left = kChartFirstColumn + static_cast<int>(k) * chart.cells_per_column;
      const DrawnBar bar = ReadBar(rows, left);
      EXPECT_EQ(bar.height, column.payment_eighths);
      EXPECT_EQ(bar.principal + bar.interest, bar.height);
      EXPECT_LE(bar.principal, column.principal_eighths);
      EXPECT_GT(bar.principal, column.principal_eighths - 8);
      EXPECT_EQ(bar.interest > 0, column.payment_eighths > column.principal_eighths);

      const int debt_row = kChartBottomRow - std::min(column.debt_eighths, kChartEighths - 1) / 8;
      int nearest = kChartRows;
      for (int x = left; x < left + chart.cells_per_column; ++x) {
        for (int row = kChartTopRow; row <= kChartBottomRow; ++row) {
          if (IsDebtMark(CellAt(rows, x, row)))
            nearest = std::min(nearest, std::abs(row - debt_row));
        }
      }
      EXPECT_LE(nearest, chart.cells_per_column == 1 ? 2 : 0);
    }
  }
}

TEST(PlanChartScreen, EveryCellHasAReadableAsciiStandIn) {
  for (const std::int16_t n : std::initializer_list<std::int16_t>{1, 2, 12, 70, 71, 1200}) {
    for (const Plan plan : {Plan::French, Plan::Italian}) {
      SCOPED_TRACE("n = " + std::to_string(n));
      const PlanChart chart = plan == Plan::French
                                  ? BuildFrenchChart(ComputeFrenchPlan(50000, n, 0.75L).value())
                                  : BuildItalianChart(ComputeItalianPlan(50000, n, 0.75L));
      const ChartScreenRows rows = DrawPlanChart(chart);
      for (int row = 1; row <= console::kRows; ++row) {
        // "è" has its own stand-in; nothing becomes the '?' of an unknown character.
        EXPECT_EQ(RowText(rows, row, true).find('?'), std::string::npos) << row;
        EXPECT_LE(CellAt(rows, 80, row).foreground, 15);
      }
      EXPECT_EQ(RowText(rows, 3).find(std::to_string(chart.periods_per_column) + " periodi") !=
                    std::string::npos,
                chart.periods_per_column > 1);
      // The texts end within their rows.
      EXPECT_TRUE(RowText(rows, 3).ends_with(chart.periods_per_column > 1 ? ")" : "periodo"));
      EXPECT_TRUE(RowText(rows, 24).ends_with("in cima."));
    }
  }
}

// The screen and everything about its cursor and colours, as the next screen would find them.
void ExpectSameScreen(const console::Screen& expected, const console::Screen& actual) {
  for (int row = 1; row <= console::kRows; ++row) {
    for (int column = 1; column <= console::kColumns; ++column) {
      ASSERT_EQ(actual.At(column, row), expected.At(column, row))
          << "column " << column << ", row " << row;
    }
  }
  EXPECT_EQ(actual.CursorColumn(), expected.CursorColumn());
  EXPECT_EQ(actual.CursorRow(), expected.CursorRow());
  EXPECT_EQ(actual.WhereX(), expected.WhereX());  // the same window
  EXPECT_EQ(actual.WhereY(), expected.WhereY());
  EXPECT_EQ(actual.CursorVisible(), expected.CursorVisible());
  EXPECT_EQ(actual.TextAttrColour(), expected.TextAttrColour());
}

TEST(PlanChartScreen, AnyKeyBringsBackExactlyTheScreenAndIsNotTakenAsAChoice) {
  struct Case {
    Plan plan;
    const char* payments;
    std::u32string before;  // after the dialogue, up to where F2 is pressed
    char32_t leaving_key;   // would page, go back or repeat the plan if it were taken
  };
  const Case cases[] = {
      {Plan::French, "40", U"", U'+'},
      {Plan::French, "40", U"\r", U'-'},
      {Plan::French, "40", U"\r\r\r", U'm'},                    // the action line
      {Plan::Italian, "40", U"\r\r", U'\r'},                    // the last page
      {Plan::Italian, "10", U"\r", U'x'},                       // the action line
      {Plan::Italian, "10", U"\r", console::kF2},               // the chart again is not shown
      {Plan::French, "10", U"\r\x110002\r", console::kEscape},  // a second time there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plan == Plan::French ? "French" : "Italian") +
                 ", n = " + c.payments + ", keys " + std::to_string(c.before.size()));
    auto run_plan = [&c](ScriptedRun& run) {
      PlanParameters parameters;
      FrenchPlan french;
      ItalianPlan italian;
      return run.Run([&](shell::Session& s) {
        if (c.plan == Plan::French) {
          FrenchPlanScreen(s, parameters, french);
        } else {
          ItalianPlanScreen(s, parameters, italian);
        }
      });
    };
    auto type_plan = [&c](ScriptedRun& run) {
      run.keys().TypeLine("1000");
      run.keys().Press(console::kEnter);
      run.keys().TypeLine(c.payments);
      run.keys().TypeLine("1");
      run.keys().Type(c.before);
    };
    ScriptedRun without_chart;
    type_plan(without_chart);
    EXPECT_FALSE(run_plan(without_chart));

    ScriptedRun on_chart;
    type_plan(on_chart);
    on_chart.keys().Press(console::kF2);
    EXPECT_FALSE(run_plan(on_chart));
    EXPECT_EQ(on_chart.Row(1).find("AMMORTAMENTO "), c.plan == Plan::French ? 21u : 16u);
    EXPECT_FALSE(on_chart.screen().CursorVisible());

    ScriptedRun back;
    type_plan(back);
    back.keys().Press(console::kF2);
    back.keys().Press(c.leaving_key);
    EXPECT_FALSE(run_plan(back));
    ExpectSameScreen(without_chart.screen(), back.screen());
    EXPECT_EQ(back.keys().bells(), without_chart.keys().bells());
    EXPECT_EQ(back.keys().waits(), without_chart.keys().waits() + 2);
  }
}

}  // namespace
}  // namespace quorva::amortization
