#include "compound/compound_menu.hpp"

#include "compound/compound_problems.hpp"

namespace quorva::compound {

std::vector<shell::MenuEntry> CompoundMenuEntries(shell::ProblemCases& cases) {
  return {
      shell::ProblemEntry('M', ProblemSM(), cases), shell::ProblemEntry('N', ProblemSN(), cases),
      shell::ProblemEntry('C', ProblemSC(), cases), shell::ProblemEntry('I', ProblemSI(), cases),
      shell::ProblemEntry('A', ProblemSA(), cases), shell::ProblemEntry('P', ProblemSP(), cases),
      shell::ProblemEntry('E', ProblemSE(), cases),
  };
}

}  // namespace quorva::compound
