#include "annuities/annuity_menu.hpp"

#include "annuities/accumulated_value.hpp"
#include "annuities/annuity_rate.hpp"
#include "annuities/payment.hpp"
#include "annuities/payment_count.hpp"
#include "annuities/present_value.hpp"
#include "shell/problem_screen.hpp"

namespace quorva::annuities {

std::vector<shell::MenuEntry> AnnuityMenuEntries(AnnuityWorkingValues& values) {
  return {
      shell::ProblemEntry('S', ProblemRS(), values.accumulated_value),
      shell::ProblemEntry('N', ProblemRN(), values.payment_count),
      shell::ProblemEntry('A', ProblemRA(), values.present_value),
      shell::ProblemEntry('R', ProblemRR(), values.payment),
      shell::ProblemEntry('I', ProblemRI(), values.annuity_rate),
  };
}

}  // namespace quorva::annuities
