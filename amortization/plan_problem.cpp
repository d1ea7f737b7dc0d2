/*
 * Lists the plans, finds one by its code, and wraps the dialogue's inputs as a problem whose
 * compute yields A, n and i%.
 */
#include "amortization/plan_problem.hpp"

#include "amortization/plan_parameters.hpp"

namespace quorva::amortization {
namespace {

// A, m, n, j% to A, n, i%.
shell::Outcome FromNominalRate(const std::vector<Extended>& values) {
  // Positions follow DialogueValues(true): A, m, n, j%. With m = 4 and j% = 8 the third result is
  // 2.
  const Extended rate = PeriodicRateFromNominal(values[3], static_cast<std::int16_t>(values[1]));
  return shell::Solution{{values[0], values[2], rate}, {{"i% = j% / m", rate}}};
}

// A, n, i% as they are.
shell::Outcome FromEffectiveRate(const std::vector<Extended>& values) {
  return shell::Solution{values, {}};
}

}  // namespace

const std::vector<const PlanProblem*>& AllPlans() {
  static const std::vector<const PlanProblem*> plans{&PlanAI(), &PlanAF()};
  return plans;
}

const PlanProblem* FindPlan(std::string_view code) {
  for (const PlanProblem* plan : AllPlans()) {
    // An exact comparison, so a lower-case code finds nothing.
    if (plan->problem->code == code) return plan;
  }
  return nullptr;
}

const shell::Problem& DialogueProblem(bool nominal_rate) {
  // Both problems are built on the first call, whichever is asked for, and the returned reference
  // stays valid afterwards.
  static const shell::Problem nominal{.values = DialogueValues(true), .compute = &FromNominalRate};
  static const shell::Problem effective{.values = DialogueValues(false),
                                        .compute = &FromEffectiveRate};
  return nominal_rate ? nominal : effective;
}

}  // namespace quorva::amortization
