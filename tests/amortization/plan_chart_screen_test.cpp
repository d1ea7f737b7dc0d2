#include "amortization/plan_chart_screen.hpp"

#include <gtest/gtest.h>

#include <string>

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

// A = 1000, n = 10, i = 1%: QK = 100 in every row, QI from 10 down to 1, on a scale up to 120;
// seven cells a column, six of them the bar.
TEST(PlanChartScreen, AnItalianPlanOfTenRowsCellByCell) {
  const ChartScreenRows rows = DrawPlanChart(BuildItalianChart(ComputeItalianPlan(1000, 10, 1)));
  EXPECT_EQ(RowText(rows, 1), "                AMMORTAMENTO ITALIANO A QUOTA CAPITALE COSTANTE");
  EXPECT_EQ(CellAt(rows, 18, 1).foreground, 12);
  EXPECT_EQ(RowText(rows, 2),
            "           A = 1000.00   n = 10   i = 1.0000000 % effettivo periodico");
  EXPECT_EQ(RowText(rows, 3), "     rata  una colonna per ogni periodo");
  EXPECT_EQ(RowText(rows, 4), "      120┤");
  EXPECT_TRUE(RowText(rows, 18).starts_with("       20┤█")) << RowText(rows, 18);

  // Period 1: QK up to 113 eighths of 136 (row 6 holds its last eighth, QI behind it), QI to
  // 125, the debt of 900 at 122 eighths: in the gap, as the bar ends inside that cell.
  for (int row = 7; row <= 20; ++row)
    ExpectCell(rows, 11, row, U'█', kPrincipalColour, 0);
  ExpectCell(rows, 11, 6, U'▁', kPrincipalColour, kInterestColour);
  ExpectCell(rows, 16, 5, U'▅', kInterestColour, 0);
  ExpectCell(rows, 17, 5, U'▁', kDebtColour, 0);
  ExpectCell(rows, 17, 6, U' ', 2, 0);
  ExpectCell(rows, 11, 4, U' ', 2, 0);
  // Period 2: QI to 124 eighths, the debt of 800 lower down.
  ExpectCell(rows, 18, 5, U'▄', kInterestColour, 0);
  // Period 10: the bar ends one eighth above QK, too little to colour the rest of the cell;
  // the debt is paid off, on the axis over QK.
  ExpectCell(rows, 74, 6, U'▁', kPrincipalColour, 0);
  ExpectCell(rows, 79, 20, U'▁', kDebtColour, kPrincipalColour);
  ExpectCell(rows, 80, 20, U'▁', kDebtColour, 0);

  // Every period numbered below the middle of its bar.
  std::string periods = "  periodo" + std::string(71, ' ');
  for (int c = 0; c < 10; ++c)
    periods.replace(static_cast<std::size_t>(12 + 7 * c), c == 9 ? 2 : 1, std::to_string(c + 1));
  periods.erase(periods.find_last_not_of(' ') + 1);
  EXPECT_EQ(RowText(rows, 21), "        0└" + Repeat("──┬────", 10));
  EXPECT_EQ(RowText(rows, 22), periods);
  EXPECT_EQ(RowText(rows, 23),
            " ██ quota capitale (QK)   ██ quota interessi (QI)   ━━ debito residuo (DR)");
  EXPECT_EQ(CellAt(rows, 2, 23).foreground, kPrincipalColour);
  EXPECT_EQ(CellAt(rows, 28, 23).foreground, kInterestColour);
  EXPECT_EQ(CellAt(rows, 53, 23).foreground, kDebtColour);
  EXPECT_EQ(RowText(rows, 24),
            " La barra è la rata (QK + QI); il DR va da 0 alla base ad A in cima.");
  EXPECT_EQ(RowText(rows, 25), " Premere un tasto qualsiasi per tornare al piano");

  // Outside a UTF-8 locale: the bars in '#', their tops in '_' and '=', the debt in '-' and '_'
  // (after 4 periods, 600 at 82 eighths: on row 10), the axes in box drawing's stand-ins.
  EXPECT_EQ(RowText(rows, 10, true),
            "         |" + Repeat("###### ", 3) + "_______" + Repeat("###### ", 5) + "######");
  EXPECT_EQ(RowText(rows, 5, true).substr(0, 26), "         |======_====== __");
  EXPECT_EQ(RowText(rows, 21, true), "        0+" + Repeat("--+----", 10));
  EXPECT_EQ(RowText(rows, 23, true),
            " ## quota capitale (QK)   ## quota interessi (QI)   -- debito residuo (DR)");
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
