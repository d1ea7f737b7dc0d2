#include "annuities/annuity_menu.hpp"

#include "annuities/annuity_problems.hpp"

namespace quorva::annuities {

std::vector<shell::MenuEntry> AnnuityMenuEntries(shell::ProblemCases& cases) {
  return {
      shell::ProblemEntry('S', ProblemRS(), cases), shell::ProblemEntry('N', ProblemRN(), cases),
      shell::ProblemEntry('A', ProblemRA(), cases), shell::ProblemEntry('R', ProblemRR(), cases),
      shell::ProblemEntry('I', ProblemRI(), cases),
  };
}

}  // namespace quorva::annuities
