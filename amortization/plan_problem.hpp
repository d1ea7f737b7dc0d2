#pragma once

// A plan as whatever runs it without its screen sees it (the command line and its help): the
// description, its rows and its chart, found by code as the other problems are. A further plan
// is one more PlanProblem here and one more entry in AllPlans; nothing outside amortization/
// names a plan.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "amortization/plan_chart.hpp"
#include "amortization/plan_row.hpp"
#include "shell/problem.hpp"

namespace quorva::amortization {

// One row of a solved plan, with its period k.
using RowSink = std::function<void(std::int16_t k, const PlanRow& row)>;

struct PlanProblem {
  // The description (French: ProblemAF): A, n and the periodic effective i%, the results, the
  // compute with the plan's own refusals, and the listing.
  const shell::Problem* problem = nullptr;
  // Every row of a solved case in order, as listed.
  void (*rows)(const shell::Case& worked, const RowSink& each) = nullptr;
  // The chart of F2 for a solved case.
  PlanChart (*chart)(const shell::Case& worked) = nullptr;
  // A result as the plan shows it (the French payments as in its header, the Italian ones as in
  // its first row).
  std::string (*result_shown)(Extended result) = nullptr;
};

const PlanProblem& PlanAF();
const PlanProblem& PlanAI();
// The plans in the order of their menu: AI, AF.
const std::vector<const PlanProblem*>& AllPlans();
// The plan of a code ("AF", upper case), or null.
const PlanProblem* FindPlan(std::string_view code);

// The values the dialogue of either plan asks, the rate kind aside, as a problem of their own:
// on the nominal path A, m, n and j%, on the effective path A, n and i%. Its compute never
// refuses: its results are the plan's values A, n and i% (i% = j% / m on the nominal path), for
// the plan's own compute.
const shell::Problem& DialogueProblem(bool nominal_rate);

}  // namespace quorva::amortization
