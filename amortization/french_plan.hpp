#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "amortization/plan_parameters.hpp"
#include "amortization/plan_row.hpp"
#include "output/output_files.hpp"
#include "shell/session.hpp"

namespace quorva::amortization {

// The values of a French plan, computed once after the dialogue.
struct FrenchPlan {
  Extended capital = 0.0L;          // A
  std::int16_t payments = 0;        // n
  Extended rate_percent = 0.0L;     // i%
  Extended rate = 0.0L;             // i
  Extended discount = 0.0L;         // v
  Extended discount_n = 0.0L;       // v^n, through Real6
  Extended annuity = 0.0L;          // a, payments in arrears
  Extended annuity_due = 0.0L;      // ä, payments in advance
  Extended advance_payment = 0.0L;  // RA
  Extended payment = 0.0L;          // RP
};

// False when v rounds to 1 in Real6: then v^n = 1, a = 0 and the payments have no value.
bool FrenchPaymentsHaveValue(Extended rate_percent);
// Empty exactly when FrenchPaymentsHaveValue is false.
std::optional<FrenchPlan> ComputeFrenchPlan(Extended capital, std::int16_t payments,
                                            Extended rate_percent);

// The schedule state before the next row.
struct FrenchState {
  std::int16_t exponent = 0;  // of the next row's discount power
  Extended debt = 0.0L;       // D, after the rows before
};

FrenchState ScheduleStart(const FrenchPlan& plan);
// The state before row k (k >= 1) from the closed formula of the remaining debt, so the rows
// after it can differ in the last decimal from those first shown.
FrenchState ScheduleRewind(const FrenchPlan& plan, std::int16_t k);
// The next row, by successive subtraction of the principal share; advances the state.
PlanRow ScheduleRow(const FrenchPlan& plan, FrenchState& state);
// k, RP, QK, QI, DR, k as on the screen (67 characters while k < 1000).
std::string FormatFrenchRow(std::int16_t k, const PlanRow& row);

// Rewrites the listing file with the AF listing: summary, headings and every row.
void WriteListingAF(output::OutputFiles& files, const FrenchPlan& plan);

// "PIANI DI AMMORTAMENTO "FRANCESI"": dialogue, header, schedule and end actions, again and
// again until the user goes back to the sub-menu.
void FrenchPlanScreen(shell::Session& session, PlanParameters& parameters, FrenchPlan& plan);

// The lines of the AF listing (summary, headings, every row), without its frame.
void ListingLinesAF(const FrenchPlan& plan, output::LineSink& out);

// The French plan as a description (AF): A, n and i%; RA and RP; its listing. The screen keeps
// its own dialogue (FrenchPlanScreen), so the description has no rows, report or actions.
const shell::Problem& ProblemAF();

}  // namespace quorva::amortization
