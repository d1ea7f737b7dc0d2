#include "amortization/amortization_menu.hpp"

namespace quorva::amortization {

std::vector<shell::MenuEntry> AmortizationMenuEntries(PlanWorkingValues& values) {
  return {
      {'I',
       [&values](shell::Session& session) {
         ItalianPlanScreen(session, values.parameters, values.italian);
       }},
      {'F',
       [&values](shell::Session& session) {
         FrenchPlanScreen(session, values.parameters, values.french);
       }},
  };
}

}  // namespace quorva::amortization
