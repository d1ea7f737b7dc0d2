#include "amortization/amortization_menu.hpp"

namespace quorva::amortization {

std::vector<shell::MenuEntry> AmortizationMenuEntries(PlanWorkingValues&) {
  return {
      {'I', nullptr},  // Italian plans
      {'F', nullptr},  // French plans
  };
}

}  // namespace quorva::amortization
