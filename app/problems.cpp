#include "app/problems.hpp"

#include "amortization/french_plan.hpp"
#include "amortization/italian_plan.hpp"
#include "annuities/annuity_problems.hpp"
#include "compound/compound_problems.hpp"

namespace quorva::app {

const std::vector<const shell::Problem*>& AllProblems() {
  static const std::vector<const shell::Problem*> problems{
      &compound::ProblemSM(),     &compound::ProblemSN(),     &compound::ProblemSC(),
      &compound::ProblemSI(),     &compound::ProblemSA(),     &compound::ProblemSP(),
      &compound::ProblemSE(),     &annuities::ProblemRS(),    &annuities::ProblemRN(),
      &annuities::ProblemRA(),    &annuities::ProblemRR(),    &annuities::ProblemRI(),
      &amortization::ProblemAI(), &amortization::ProblemAF(),
  };
  return problems;
}

const shell::Problem* FindProblem(std::string_view code) {
  for (const shell::Problem* problem : AllProblems()) {
    if (problem->code == code) return problem;
  }
  return nullptr;
}

}  // namespace quorva::app
