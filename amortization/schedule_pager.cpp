/*
 * Shows a schedule page by page and then runs the action line below it. SchedulePager draws the
 * rows from a ScheduleRows, which moves on by one row per call, so rows are requested strictly in
 * order and going back means repositioning it with Start or Rewind. PlanEndActions is meant to
 * follow: it widens the window the pager leaves set and writes over the footer's row. Both open
 * the plan's chart on F2.
 */
#include "amortization/schedule_pager.hpp"

#include <string_view>
#include <utility>

#include "amortization/plan_chart_screen.hpp"
#include "amortization/plan_help.hpp"
#include "help/help.hpp"

namespace quorva::amortization {
namespace {

constexpr int kWindowTop = 8;
constexpr int kRowsPerPage = 15;
constexpr int kFooterRow = 17;  // of the window: screen row 24
// Counted from the next row, not from the top of the page: after rows 16 to 30 k is 31, and 31 −
// 30 = 1 is the page before. After a short last page the pages shift: with n = 40, k = 41 goes
// back to 11 and shows rows 11 to 25.
constexpr std::int16_t kRowsBack = 30;
constexpr int kRowColour = 12;
constexpr int kActionKeyColour = 5;

// The texts in which the two plans' pagers and action lines differ.
struct PagerTexts {
  std::string_view first_page;
  std::string_view middle_page;
  std::string_view only_page;
  std::string_view last_page;
  // The words after "S", "M", "F" and "qualsiasi" on the action line.
  std::string_view after_print;
  std::string_view after_menu;
  std::string_view after_save;
};

constexpr PagerTexts kFrenchTexts{
    "                \"+\" o <Invio> per schermata successiva",
    "     \"+\" o <Invio> per schermata succ., \"-\" per schermata prec.",
    "                           <Invio> per il menù ",
    "               \"-\" per schermata precedente,  <Invio> per il menù",
    "  stampa,  ",
    "  menù precedente, ",
    " scrive su Faldone, ",
};

constexpr PagerTexts kItalianTexts{
    "                   \"+\" o <Invio> per schermata successiva",
    "        \"+\" o <Invio> per schermata succ., \"-\" per schermata prec.",
    "                              <Invio> per il menù ",
    "            \"-\" per schermata precedente, <Invio> per il menù",
    "  stampa, ",
    "  menù precedente, ",
    " salva su faldone, ",
};

const PagerTexts& TextsOf(Plan plan) {
  return plan == Plan::French ? kFrenchTexts : kItalianTexts;
}

// The footer for the next row k: first, middle, only or last page.
std::string_view Footer(const PagerTexts& texts, int k, int payments) {
  // k is already the row after the page, so a full first page ends with k = 16. With n = 20 the
  // footers are first (k = 16) and last (k = 21); with n = 10 the single stop at k = 11 gives the
  // only-page text.
  const bool first = k <= kRowsPerPage + 1;
  if (k <= payments) return first ? texts.first_page : texts.middle_page;
  return first ? texts.only_page : texts.last_page;
}

void ShowFooter(console::Console& console, std::string_view footer) {
  console.GotoXY(1, kFooterRow);
  // Footers differ in length, so the rest of the old one must be cleared before the new one is
  // written.
  console.screen().ClrEol();
  console.TextColor(2);
  console.Write(footer);
  console.GotoXY(console::kColumns, kFooterRow);
}

void KeyPiece(console::Console& console, std::string_view key, std::string_view words) {
  console.TextColor(kActionKeyColour);
  console.Write(key);
  console.TextColor(2);
  console.Write(words);
}

}  // namespace

void SchedulePager(console::Console& console, Plan plan, std::int16_t payments,
                   ScheduleRows& rows) {
  const PagerTexts& texts = TextsOf(plan);
  console::Screen& screen = console.screen();
  // From here coordinates and clearing refer to this window, which keeps the plan's header above
  // it intact.
  screen.Window(1, kWindowTop, console::kColumns, console::kRows);
  // k runs from 1 to n + 1 and may drop to -13 while going back: int holds it all.
  int k = 1;
  rows.Start();
  int shown = 0;
  for (;;) {
    // Stops after a full page or past the last row. When n is a multiple of 15 both hold at once,
    // so n = 30 stops twice, at k = 16 and k = 31, with no empty page at the end.
    if (shown == kRowsPerPage || k == payments + 1) {
      shown = 0;
      ShowFooter(console, Footer(texts, k, payments));
      // The two flags are the tests Footer makes, so the help describes the keys valid on this
      // page.
      const help::HelpScope help(console, [plan, &rows, &k, payments] {
        return ScheduleHelp(plan, rows.FirstRowWorking(), k <= kRowsPerPage + 1, k > payments);
      });
      for (;;) {
        const console::Key key = console.ReadKey();
        // After the chart the same page waits for another key. Without a chart, F2 falls through
        // to the beep at the end of the loop.
        if (key == console::kF2) {
          if (const auto chart = rows.Chart()) {
            ShowPlanChart(console, *chart);
            continue;
          }
        }
        if (key == '-') {
          if (k <= kRowsPerPage + 1) {
            console.Bell();
            continue;
          }
          k -= kRowsBack;
          // Going back from near the start lands before row 1, for example 17 − 30 = −13; the
          // schedule then restarts from row 1.
          if (k < 1) {
            k = 1;
            rows.Start();
          } else {
            rows.Rewind(static_cast<std::int16_t>(k));
          }
          break;
        }
        // Only Enter may leave the last page, so a repeated "+" cannot end the schedule by
        // accident.
        if (key == '+' && k == payments + 1) {
          console.Bell();
          continue;
        }
        if (key == '+' || key == console::kEnter) break;
        console.Bell();
      }
      // Skipped after the last page, which has to stay visible above the action line.
      if (k <= payments) console.ClrScr();
    }
    if (k <= payments) {
      // Must come before Row, which moves the state on to k + 1; afterwards the values that form
      // row k would be gone.
      if (shown == 0) rows.PageStarts(static_cast<std::int16_t>(k));
      console.TextColor(kRowColour);
      console.WriteLn(rows.Row(static_cast<std::int16_t>(k)));
      ++shown;
    }
    // Reached with k = n + 1 only after Enter on the last page; "-" has lowered k by then and the
    // loop goes on.
    if (k == payments + 1) return;
    ++k;
  }
}

shell::ActionChoice PlanEndActions(shell::Session& session, Plan plan,
                                   std::function<void()> write_listing,
                                   const std::function<PlanChart()>& chart,
                                   help::WorkingSource working) {
  const PagerTexts& texts = TextsOf(plan);
  console::Console& console = session.console;
  // Undoes the pager's window first, as the row numbers below are those of the whole screen.
  console.screen().Window(1, 1, console::kColumns, console::kRows);
  console.GotoXY(1, console::kRows - 1);
  console.TextColor(2);
  console.Write(" ");
  KeyPiece(console, "S", texts.after_print);
  KeyPiece(console, "M", texts.after_menu);
  KeyPiece(console, "F", texts.after_save);
  KeyPiece(console, "qualsiasi", " per ripetere");
  console.GotoXY(1, console::kRows);

  output::OutputFiles& files = session.files;
  const shell::OutputTarget target{std::move(write_listing),
                                   [&files] { return files.PrintListing(); },
                                   [&files] { return files.SaveListing(); }};
  // The working is built each time the help runs, not in advance; an empty source gives a help
  // without it.
  auto help = [plan, working = std::move(working)] {
    return PlanEndHelp(plan, working ? std::optional<help::Working>(working()) : std::nullopt);
  };
  return shell::ActionKeyLoop(session, target, std::move(help),
                              [&console, &chart](console::Key key) {
                                // False hands the key back to the loop's own handling. `chart` is
                                // captured by reference, so it is to be used only while this call
                                // is running.
                                if (key != console::kF2) return false;
                                ShowPlanChart(console, chart());
                                return true;
                              });
}

}  // namespace quorva::amortization
