/*
 * Collects the descriptions of all problem groups into one list and finds an entry by its code.
 * The lookup walks that same list, so a problem added to it can be found without further changes.
 */
#include "app/problems.hpp"

#include "amortization/plan_problem.hpp"
#include "annuities/annuity_problems.hpp"
#include "compound/compound_problems.hpp"

namespace quorva::app {

const std::vector<const shell::Problem*>& AllProblems() {
  // Filled by the lambda at the first call only; later calls return the same vector.
  static const std::vector<const shell::Problem*> problems = [] {
    std::vector<const shell::Problem*> all{
        &compound::ProblemSM(),  &compound::ProblemSN(),  &compound::ProblemSC(),
        &compound::ProblemSI(),  &compound::ProblemSA(),  &compound::ProblemSP(),
        &compound::ProblemSE(),  &annuities::ProblemRS(), &annuities::ProblemRN(),
        &annuities::ProblemRA(), &annuities::ProblemRR(), &annuities::ProblemRI(),
    };
    for (const amortization::PlanProblem* plan : amortization::AllPlans())
      all.push_back(plan->problem);
    return all;
  }();
  return problems;
}

const shell::Problem* FindProblem(std::string_view code) {
  for (const shell::Problem* problem : AllProblems()) {
    // The match is exact, so "sm" does not find "SM".
    if (problem->code == code) return problem;
  }
  return nullptr;
}

}  // namespace quorva::app
