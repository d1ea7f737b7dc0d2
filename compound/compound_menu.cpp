#include "compound/compound_menu.hpp"

#include "compound/annual_rates.hpp"
#include "compound/effective_rate.hpp"
#include "compound/future_value.hpp"
#include "compound/interest_rate.hpp"
#include "compound/period_count.hpp"
#include "compound/periodic_rate.hpp"
#include "compound/principal.hpp"
#include "shell/problem_screen.hpp"

namespace quorva::compound {
std::vector<shell::MenuEntry> CompoundMenuEntries(CompoundWorkingValues& values) {
  return {
      shell::ProblemEntry('M', ProblemSM(), values.future_value),
      shell::ProblemEntry('N', ProblemSN(), values.period_count),
      shell::ProblemEntry('C', ProblemSC(), values.principal),
      shell::ProblemEntry('I', ProblemSI(), values.interest_rate),
      shell::ProblemEntry('A', ProblemSA(), values.annual_rates),
      shell::ProblemEntry('P', ProblemSP(), values.periodic_rate),
      shell::ProblemEntry('E', ProblemSE(), values.effective_rate),
  };
}

}  // namespace quorva::compound
