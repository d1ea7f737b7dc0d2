/*
 * Builds the two sub-menu entries, each joining a key, a help text and an action that runs one
 * plan's screen. The actions hand both screens the same parameters, while the computed French and
 * Italian plans stay in separate objects.
 */
#include "amortization/amortization_menu.hpp"

namespace quorva::amortization {
namespace {

constexpr int kText = 2;
constexpr int kKey = 12;
constexpr int kIndent = 21;

}  // namespace

// The actions hold a reference to `values`, so that object must outlive the returned entries.
std::vector<shell::MenuEntry> AmortizationMenuEntries(PlanWorkingValues& values) {
  return {
      {{9,
        kIndent,
        'I',
        kKey,
        {{"  per i piani di ammortamento \"Italiani\"", kText}},
        "Piano italiano a quota capitale costante QK = A/n: la quota interessi si calcola "
        "sul debito residuo, quindi la rata decresce."},
       [&values](shell::Session& session) {
         ItalianPlanScreen(session, values.parameters, values.italian);
       }},
      {{11,
        kIndent,
        'F',
        kKey,
        {{"  per i piani di ammortamento \"Francesi\"", kText}},
        "Piano francese a rata costante RP = A/a (rendita posticipata, e la rata "
        "anticipata RA): la quota capitale cresce, la quota interessi diminuisce."},
       [&values](shell::Session& session) {
         FrenchPlanScreen(session, values.parameters, values.french);
       }},
  };
}

}  // namespace quorva::amortization
