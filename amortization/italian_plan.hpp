#pragma once

#include <cstdint>
#include <string>

#include "amortization/plan_parameters.hpp"
#include "amortization/plan_row.hpp"
#include "output/output_files.hpp"
#include "shell/session.hpp"

namespace quorva::amortization {

// The values of an Italian plan: no power, no Real6.
struct ItalianPlan {
  Extended capital = 0.0L;          // A
  std::int16_t payments = 0;        // n
  Extended rate_percent = 0.0L;     // i%
  Extended rate = 0.0L;             // i
  Extended principal_share = 0.0L;  // QK = A / n, the same in every row
};

ItalianPlan ComputeItalianPlan(Extended capital, std::int16_t payments, Extended rate_percent);

// The schedule state before the next row: the remaining debt D.
struct ItalianState {
  Extended debt = 0.0L;
};

ItalianState ScheduleStart(const ItalianPlan& plan);
// Back 30 rows: the 30 principal shares added back to the debt.
ItalianState ScheduleRewind(const ItalianPlan& plan, const ItalianState& state);
// The next row: constant principal share, interest on the debt before the row.
PlanRow ScheduleRow(const ItalianPlan& plan, ItalianState& state);
// Two blanks, k, QK, QI, RP, DR, k as on the screen (69 characters while k < 1000).
std::string FormatItalianRow(std::int16_t k, const PlanRow& row);

// Rewrites the listing file with the AI listing: summary, headings and every row.
void WriteListingAI(output::OutputFiles& files, const ItalianPlan& plan);

// "PIANI DI AMMORTAMENTO "ITALIANI"": dialogue, header, schedule and end actions, again and
// again until the user goes back to the sub-menu.
void ItalianPlanScreen(shell::Session& session, PlanParameters& parameters, ItalianPlan& plan);

// The lines of the AI listing (summary, headings, every row), without its frame.
void ListingLinesAI(const ItalianPlan& plan, output::LineSink& out);

// The Italian plan as a description (AI): A, n and i%; QK and the first payment; its listing.
// The screen keeps its own dialogue (ItalianPlanScreen), so the description has no rows,
// report or actions.
const shell::Problem& ProblemAI();

}  // namespace quorva::amortization
