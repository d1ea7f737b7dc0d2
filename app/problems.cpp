#include "app/problems.hpp"

#include "amortization/french_plan.hpp"
#include "amortization/italian_plan.hpp"
#include "annuities/accumulated_value.hpp"
#include "annuities/annuity_rate.hpp"
#include "annuities/payment.hpp"
#include "annuities/payment_count.hpp"
#include "annuities/present_value.hpp"
#include "compound/annual_rates.hpp"
#include "compound/effective_rate.hpp"
#include "compound/future_value.hpp"
#include "compound/interest_rate.hpp"
#include "compound/period_count.hpp"
#include "compound/periodic_rate.hpp"
#include "compound/principal.hpp"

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
