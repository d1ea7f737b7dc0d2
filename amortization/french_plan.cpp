/*
 * Works out a loan repaid in equal instalments and shows it as a paged schedule, a listing, a
 * chart and a described problem. ComputeFrenchPlan derives the fixed values once; ScheduleStart or
 * ScheduleRewind then gives a small state, and ScheduleRow turns plan and state into a row and
 * moves the state on. Rows therefore have to be taken in order, from a state set beforehand. The
 * pager, listing, chart and case functions walk the schedule with separate states, so one walk
 * does not disturb another.
 */
#include "amortization/french_plan.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "amortization/plan_chart.hpp"
#include "amortization/plan_formats.hpp"
#include "amortization/plan_problem.hpp"
#include "amortization/plan_working.hpp"
#include "amortization/schedule_pager.hpp"
#include "numeric/number_format.hpp"
#include "numeric/power.hpp"

namespace quorva::amortization {
namespace {

using numeric::FormatInt;

constexpr int kHeadingColour = 0;
constexpr int kHeadingBackground = 10;

constexpr std::string_view kScreenHeadings =
    "  #  "
    "     RP    "
    "        QK    "
    "         QI    "
    "         DR       "
    "   # ";
constexpr std::string_view kListingHeadings =
    "    #  "
    "     RP    "
    "        QK    "
    "         QI    "
    "         DR       "
    "   # ";

// v^e through Real6. With 0 < v < 1 and e >= 0 the power lies in [0, 1], inside the Real6
// range (it becomes 0 below 2^-128), so it always has a value.
Extended DiscountPower(const FrenchPlan& plan, std::int16_t e) {
  return numeric::PowerIntExtended(plan.discount, e).value();
}

std::string AdvancePaymentLine(std::string_view lead, const FrenchPlan& plan) {
  return std::string(lead) +
         "Rata periodica anticipata:     " + FormatPlanPayment(plan.advance_payment);
}

std::string PaymentLine(std::string_view lead, const FrenchPlan& plan) {
  return std::string(lead) + "Rata periodica posticipata:    " + FormatPlanPayment(plan.payment);
}

void DrawHeader(console::Console& console, const FrenchPlan& plan) {
  console.ClrScr();
  console.TextColor(2);
  console.Write(" A = " + FormatPlanCapital(plan.capital) + "; n = " + FormatInt(plan.payments, 2) +
                "; i = " + FormatPlanRate(plan.rate_percent) + " % effettivo");
  console.TextColor(15);
  console.WriteLn(" periodico");
  console.TextColor(2);
  console.WriteLn();
  console.WriteLn(AdvancePaymentLine("   ", plan));
  console.WriteLn(PaymentLine("   ", plan));
  console.WriteLn();
  console.TextColor(kHeadingColour);
  console.screen().TextBackground(kHeadingBackground);
  console.WriteLn(kScreenHeadings);
  console.TextColor(2);
  // Background 0 again, or the schedule rows written next would keep the heading's background.
  console.screen().TextBackground(0);
}

// The pager's view of the plan: the state lives here and nowhere else.
class FrenchRows : public ScheduleRows {
 public:
  // Holds a reference, so the plan must outlive this object. Start or Rewind has to run before the
  // first Row.
  explicit FrenchRows(const FrenchPlan& plan) : plan_(plan) {}
  void Start() override { state_ = ScheduleStart(plan_); }
  void Rewind(std::int16_t k) override { state_ = ScheduleRewind(plan_, k); }
  // `k` is just printed: the figures come from the state, which moves on by one row per call.
  // Asking twice for the same k would give two different rows.
  std::string Row(std::int16_t k) override {
    return FormatFrenchRow(k, ScheduleRow(plan_, state_));
  }
  std::optional<PlanChart> Chart() const override { return BuildFrenchChart(plan_); }
  // Has to come before Row(k) for the page's first row, since Row changes the debt and exponent
  // that this copy must still hold.
  void PageStarts(std::int16_t k) override {
    page_start_ = k;
    page_state_ = state_;
  }
  std::vector<std::string> FirstRowWorking() const override {
    // ScheduleRow advances this copy, while page_state_ keeps the values before the row, so the
    // working can be asked for repeatedly with the same result.
    FrenchState state = page_state_;
    return FrenchRowWorking(plan_, page_start_, page_state_, ScheduleRow(plan_, state));
  }

 private:
  const FrenchPlan& plan_;
  FrenchState state_;
  std::int16_t page_start_ = 1;
  FrenchState page_state_;
};

}  // namespace

// At 0 % v is exactly 1 and the answer is false; at 10 % v is about 0.909 and the answer is true.
// A v that Real6 cannot hold also gives false.
bool FrenchPaymentsHaveValue(Extended rate_percent) {
  const Extended i = rate_percent / 100.0L;
  const Extended v = 1.0L / (1.0L + i);
  const auto rounded = numeric::Real6::FromExtended(v);
  return rounded && rounded->ToExtended() < 1.0L;
}

std::optional<FrenchPlan> ComputeFrenchPlan(Extended capital, std::int16_t payments,
                                            Extended rate_percent) {
  // Must come before the divisions below: at 0 % both the rate and 1 - v^n would be 0.
  if (!FrenchPaymentsHaveValue(rate_percent)) return std::nullopt;
  FrenchPlan plan;
  plan.capital = capital;
  plan.payments = payments;
  plan.rate_percent = rate_percent;
  plan.rate = rate_percent / 100.0L;
  plan.discount = 1.0L / (1.0L + plan.rate);
  // With A = 1000, n = 2 and i% = 10: v^2 = 0.826446, a = 0.173554 / 0.1 = 1.73554 and ä =
  // 1.90909, so RA = 523.81 and RP = 576.19.
  plan.discount_n = DiscountPower(plan, payments);
  plan.annuity = (1.0L - plan.discount_n) / plan.rate;
  plan.annuity_due = plan.annuity * (1.0L + plan.rate);
  plan.advance_payment = capital / plan.annuity_due;
  plan.payment = capital / plan.annuity;
  return plan;
}

FrenchState ScheduleStart(const FrenchPlan& plan) {
  return FrenchState{plan.payments, plan.capital};
}

FrenchState ScheduleRewind(const FrenchPlan& plan, std::int16_t k) {
  // For 1000 over 2 periods at 10 %, k = 2 gives exponent 1 and debt 576.19 * (1 - 0.909091) / 0.1
  // = 523.81, the debt row 1 leaves. k = 1 gives exponent n and the whole capital again.
  const auto exponent = static_cast<std::int16_t>(plan.payments - k + 1);
  return FrenchState{exponent, plan.payment * (1.0L - DiscountPower(plan, exponent)) / plan.rate};
}

// The principal share of row k is RP * v^(n-k+1), so it grows as the exponent falls. For 1000 over
// 2 periods at 10 %: row 1 has exponent 2, QK 476.19, QI 100 and debt 523.81; row 2 has exponent
// 1, QK 523.81, QI 52.38 and debt 0.
PlanRow ScheduleRow(const FrenchPlan& plan, FrenchState& state) {
  PlanRow row;
  row.payment = plan.payment;
  row.discount_power = DiscountPower(plan, state.exponent);
  row.principal = plan.payment * row.discount_power;
  // Taken as the remainder, so that the two shares add up to the constant payment.
  row.interest = plan.payment - row.principal;
  state.debt = state.debt - row.principal;
  // Rounding can leave the last debt slightly below zero; Abs keeps a minus sign out of the row,
  // while the state keeps the signed value.
  row.debt = numeric::Abs(state.debt);
  state.exponent = static_cast<std::int16_t>(state.exponent - 1);
  return row;
}

std::string FormatFrenchRow(std::int16_t k, const PlanRow& row) {
  return FormatInt(k, 3) + "   " + FormatScheduleAmount(row.payment) + "   " +
         FormatScheduleAmount(row.principal) + "    " + FormatScheduleAmount(row.interest) +
         "    " + FormatScheduleAmount(row.debt) + "   " + FormatInt(k, 3);
}

void ListingLinesAF(const FrenchPlan& plan, output::LineSink& out) {
  out.Line(AdvancePaymentLine("    ", plan));
  out.Line(PaymentLine("    ", plan));
  out.Line("");
  out.Line("    Principale = " + FormatPlanCapital(plan.capital));
  out.Line("    Durata     =        " + FormatInt(plan.payments, 2) + "    periodi");
  out.Line("    Interesse  =        " + FormatPlanRate(plan.rate_percent) +
           " % effettivo periodico");
  out.Line("");
  out.Line(kListingHeadings);
  out.Line("");
  // A fresh state from row 1, so the listing does not depend on how far the user has paged.
  FrenchState state = ScheduleStart(plan);
  for (std::int16_t k = 1; k <= plan.payments; ++k) {
    // The two blanks bring the row under the listing headings, which begin two characters further
    // right than the screen's.
    out.Line("  " + FormatFrenchRow(k, ScheduleRow(plan, state)));
  }
}

void WriteListingAF(output::OutputFiles& files, const FrenchPlan& plan) {
  files.WriteListing("AF", [&plan](output::LineSink& out) { ListingLinesAF(plan, out); });
}

void FrenchPlanScreen(shell::Session& session, PlanParameters& parameters, FrenchPlan& plan) {
  console::Console& console = session.console;
  do {
    EnterPlanParameters(console, Plan::French, parameters);
    // The dialogue refuses every rate for which the payments have no value.
    plan =
        ComputeFrenchPlan(parameters.capital, parameters.payments, parameters.rate_percent).value();
    DrawHeader(console, plan);
    // Made anew in each round, after the plan is recomputed, so no state of the previous plan is
    // carried over.
    FrenchRows rows(plan);
    SchedulePager(console, Plan::French, plan.payments, rows);
  } while (PlanEndActions(
               session, Plan::French, [&session, &plan] { WriteListingAF(session.files, plan); },
               [&plan] { return BuildFrenchChart(plan); },
               [&parameters, &plan] { return FrenchPlanWorking(parameters, plan); }) ==
           shell::ActionChoice::Repeat);
}

namespace {

// `values` holds A, n and i% in that order; the cast drops any fraction of n.
shell::Outcome SolveFrenchPlan(const std::vector<Extended>& values) {
  const auto plan = ComputeFrenchPlan(values[0], static_cast<std::int16_t>(values[1]), values[2]);
  if (!plan) return shell::Refusal{kRateTooSmallMessage};
  // RA before RP, the order in which ProblemAF describes its results.
  return shell::Solution{{plan->advance_payment, plan->payment},
                         {{"i = i% / 100", plan->rate},
                          {"v = 1 / (1 + i)", plan->discount},
                          {"v^n, Real6", plan->discount_n},
                          {"a = (1 - v^n) / i", plan->annuity},
                          {"ä = a * (1 + i)", plan->annuity_due}}};
}

// Solved already: the payments have a value.
FrenchPlan PlanOfCase(const shell::Case& worked) {
  const auto& v = worked.values;
  return ComputeFrenchPlan(v[0], static_cast<std::int16_t>(v[1]), v[2]).value();
}

void ListingOfCase(const shell::Case& worked, output::LineSink& out) {
  ListingLinesAF(PlanOfCase(worked), out);
}

void RowsOfCase(const shell::Case& worked, const RowSink& each) {
  const FrenchPlan plan = PlanOfCase(worked);
  FrenchState state = ScheduleStart(plan);
  for (std::int16_t k = 1; k <= plan.payments; ++k)
    each(k, ScheduleRow(plan, state));
}

PlanChart ChartOfCase(const shell::Case& worked) {
  return BuildFrenchChart(PlanOfCase(worked));
}

}  // namespace

const shell::Problem& ProblemAF() {
  // Built on the first call and kept, so the pointer PlanAF stores stays valid.
  static const shell::Problem problem{
      .code = "AF",
      .title = {.text = "                       PIANI DI AMMORTAMENTO \"FRANCESI\"",
                .colour = 12,
                .empty_before = 1},
      .values = PlanValues(),
      .results =
          {
              {"RA", "la rata anticipata costante", "RA = A / ä, ä = a * (1 + i)"},
              {"RP", "la rata posticipata costante", "RP = A / a, a = (1 - v^n) / i"},
          },
      .compute = &SolveFrenchPlan,
      .listing = &ListingOfCase,
  };
  return problem;
}

const PlanProblem& PlanAF() {
  static const PlanProblem plan{&ProblemAF(), &RowsOfCase, &ChartOfCase, &FormatPlanPayment};
  return plan;
}

}  // namespace quorva::amortization
