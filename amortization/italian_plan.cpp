/*
 * Works out a loan repaid with the same principal share in each period, so that interest and
 * payment shrink with the debt. ComputeItalianPlan gives the rate and the share, ScheduleStart
 * sets the debt to the capital, and ScheduleRow produces a row and lowers the debt for the next
 * one. That debt is the whole running state, so rows have to be taken in order. The screen loops
 * over dialogue, pager and end actions, while the listing, chart and case functions start again
 * from row 1 with a debt of their own.
 */
#include "amortization/italian_plan.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "amortization/plan_chart.hpp"
#include "amortization/plan_formats.hpp"
#include "amortization/plan_problem.hpp"
#include "amortization/plan_working.hpp"
#include "amortization/schedule_pager.hpp"
#include "numeric/number_format.hpp"

namespace quorva::amortization {
namespace {

using numeric::FormatInt;

constexpr int kHeadingColour = 0;
constexpr int kHeadingBackground = 10;
// Must equal the number of rows the pager steps back, because ScheduleRewind is not given a row
// number.
constexpr Extended kRowsBack = 30.0L;

// The same headings on the screen and in the listing.
constexpr std::string_view kHeadings =
    "    #  "
    "     QK    "
    "        QI    "
    "         RP    "
    "         DR     "
    "     # ";

void DrawHeader(console::Console& console, const ItalianPlan& plan) {
  console.ClrScr();
  console.TextColor(2);
  console.Write(" A = " + FormatPlanCapital(plan.capital) +
                "   n = " + FormatInt(plan.payments, 3) +
                "   i =  " + FormatPlanRate(plan.rate_percent) + " % effettivo");
  console.TextColor(15);
  console.WriteLn(" periodico");
  console.TextColor(2);
  // Leaves rows 2 to 4 blank, which puts the headings on the fifth row.
  for (int row = 2; row <= 4; ++row)
    console.WriteLn();
  console.TextColor(kHeadingColour);
  console.screen().TextBackground(kHeadingBackground);
  console.WriteLn(kHeadings);
  console.TextColor(2);
  console.screen().TextBackground(0);
}

// The pager's view of the plan: the state lives here and nowhere else.
class ItalianRows : public ScheduleRows {
 public:
  // Keeps a reference, so the plan must outlive this object.
  explicit ItalianRows(const ItalianPlan& plan) : plan_(plan) {}
  void Start() override { state_ = ScheduleStart(plan_); }
  // The row number is ignored: the new state is reckoned from the current debt, so it is right
  // only when the state stands exactly 30 rows past the wanted one.
  void Rewind(std::int16_t) override { state_ = ScheduleRewind(plan_, state_); }
  std::string Row(std::int16_t k) override {
    return FormatItalianRow(k, ScheduleRow(plan_, state_));
  }
  std::optional<PlanChart> Chart() const override { return BuildItalianChart(plan_); }
  // To be called before the page's first Row, which already lowers the debt.
  void PageStarts(std::int16_t k) override {
    page_start_ = k;
    page_state_ = state_;
  }
  std::vector<std::string> FirstRowWorking() const override {
    // The row is computed on a copy, so page_state_ still shows the debt before it.
    ItalianState state = page_state_;
    return ItalianRowWorking(plan_, page_start_, page_state_, ScheduleRow(plan_, state));
  }

 private:
  const ItalianPlan& plan_;
  ItalianState state_;
  std::int16_t page_start_ = 1;
  ItalianState page_state_;
};

}  // namespace

ItalianPlan ComputeItalianPlan(Extended capital, std::int16_t payments, Extended rate_percent) {
  // A / n needs n above 0. A rate of 0 is no special case here, as nothing is divided by it: the
  // interest is 0 and the payment equals the share.
  return ItalianPlan{capital, payments, rate_percent, rate_percent / 100.0L,
                     capital / static_cast<Extended>(payments)};
}

ItalianState ScheduleStart(const ItalianPlan& plan) {
  return ItalianState{plan.capital};
}

ItalianState ScheduleRewind(const ItalianPlan& plan, const ItalianState& state) {
  // With A = 6000 and n = 60 the share is 100; after row 60 the debt is 0, and going back gives 0
  // + 30 * 100 = 3000, the debt before row 31.
  return ItalianState{state.debt + kRowsBack * plan.principal_share};
}

// For 1000 over 4 periods at 10 %: row 1 has QK 250, QI 100, RP 350 and debt 750; row 2 has QI 75,
// RP 325 and debt 500.
PlanRow ScheduleRow(const ItalianPlan& plan, ItalianState& state) {
  PlanRow row;
  row.principal = plan.principal_share;
  // Has to be read before the debt is lowered below, or each row would bear the interest of the
  // next.
  row.interest = plan.rate * state.debt;
  row.payment = row.principal + row.interest;
  state.debt = state.debt - row.principal;
  // A / n may not be exact, so the final debt can end just below zero; Abs hides the sign in the
  // row alone.
  row.debt = numeric::Abs(state.debt);
  return row;
}

std::string FormatItalianRow(std::int16_t k, const PlanRow& row) {
  // The leading blanks belong to the row itself, so screen and listing can share one set of
  // headings.
  return "  " + FormatInt(k, 3) + "   " + FormatScheduleAmount(row.principal) + "   " +
         FormatScheduleAmount(row.interest) + "    " + FormatScheduleAmount(row.payment) + "    " +
         FormatScheduleAmount(row.debt) + "   " + FormatInt(k, 3);
}

void ListingLinesAI(const ItalianPlan& plan, output::LineSink& out) {
  out.Line("    Principale = " + FormatPlanCapital(plan.capital));
  out.Line("    Durata     =        " + FormatInt(plan.payments, 2) + "    periodi");
  out.Line("    Interesse  =        " + FormatPlanRate(plan.rate_percent) +
           " % effettivo periodico");
  out.Line("");
  out.Line(kHeadings);
  out.Line("");
  ItalianState state = ScheduleStart(plan);
  for (std::int16_t k = 1; k <= plan.payments; ++k) {
    out.Line(FormatItalianRow(k, ScheduleRow(plan, state)));
  }
}

void WriteListingAI(output::OutputFiles& files, const ItalianPlan& plan) {
  files.WriteListing("AI", [&plan](output::LineSink& out) { ListingLinesAI(plan, out); });
}

void ItalianPlanScreen(shell::Session& session, PlanParameters& parameters, ItalianPlan& plan) {
  console::Console& console = session.console;
  do {
    EnterPlanParameters(console, Plan::Italian, parameters);
    plan = ComputeItalianPlan(parameters.capital, parameters.payments, parameters.rate_percent);
    DrawHeader(console, plan);
    // Created after the plan is recomputed, so paging starts without the debt of the previous
    // round.
    ItalianRows rows(plan);
    SchedulePager(console, Plan::Italian, plan.payments, rows);
  } while (PlanEndActions(
               session, Plan::Italian, [&session, &plan] { WriteListingAI(session.files, plan); },
               [&plan] { return BuildItalianChart(plan); },
               [&parameters, &plan] { return ItalianPlanWorking(parameters, plan); }) ==
           shell::ActionChoice::Repeat);
}

namespace {

ItalianPlan PlanOf(const std::vector<Extended>& values) {
  // Expects A, n and i% in this order and cuts n to a whole number.
  return ComputeItalianPlan(values[0], static_cast<std::int16_t>(values[1]), values[2]);
}

shell::Outcome SolveItalianPlan(const std::vector<Extended>& values) {
  const ItalianPlan plan = PlanOf(values);
  ItalianState state = ScheduleStart(plan);
  // The payment changes from row to row, so the result reported is that of row 1, taken from the
  // same function as the schedule.
  const PlanRow first = ScheduleRow(plan, state);
  return shell::Solution{{first.principal, first.payment}, {{"i = i% / 100", plan.rate}}};
}

void ListingOfCase(const shell::Case& worked, output::LineSink& out) {
  ListingLinesAI(PlanOf(worked.values), out);
}

void RowsOfCase(const shell::Case& worked, const RowSink& each) {
  const ItalianPlan plan = PlanOf(worked.values);
  // Own state, starting at the full capital, so the sink receives rows 1 to n whatever was shown
  // before.
  ItalianState state = ScheduleStart(plan);
  for (std::int16_t k = 1; k <= plan.payments; ++k)
    each(k, ScheduleRow(plan, state));
}

PlanChart ChartOfCase(const shell::Case& worked) {
  return BuildItalianChart(PlanOf(worked.values));
}

}  // namespace

const shell::Problem& ProblemAI() {
  // Lives until the program ends, as PlanAI keeps a pointer to it.
  static const shell::Problem problem{
      .code = "AI",
      .title = {.text = "                       PIANI DI AMMORTAMENTO \"ITALIANI\"",
                .colour = 12,
                .empty_before = 1},
      .values = PlanValues(),
      .results =
          {
              {"QK", "la quota capitale costante", "QK = A / n"},
              {"RP", "la prima rata: quota capitale più interessi sul debito iniziale A",
               "RP = A / n + i * A"},
          },
      .compute = &SolveItalianPlan,
      .listing = &ListingOfCase,
  };
  return problem;
}

const PlanProblem& PlanAI() {
  static const PlanProblem plan{&ProblemAI(), &RowsOfCase, &ChartOfCase, &FormatScheduleAmount};
  return plan;
}

}  // namespace quorva::amortization
