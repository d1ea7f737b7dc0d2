/*
 * Builds the help page for a result: the paragraphs of the working first, when there is one, then
 * a fixed paragraph on the keys.
 */
#include "help/help_actions.hpp"

namespace quorva::help {

HelpText ResultActionsHelp(const std::optional<Working>& working) {
  HelpText help{"Aiuto: il calcolo svolto e le azioni sul risultato", {}};
  auto& p = help.paragraphs;
  if (working) {
    p = WorkingParagraphs(*working);
    p.emplace_back();
    // The note on precision hangs on a step's name containing "6 byte": renaming such a step drops
    // the note.
    bool powers = false;
    for (const auto& step : working->steps)
      powers = powers || step.name.find("6 byte") != std::string::npos;
    if (powers) {
      p.push_back(
          "Le potenze passano per un reale di 6 byte (40 bit, circa 12 cifre significative): "
          "per questo le ultime cifre possono differire da quelle di un foglio di calcolo.");
    }
  }
  p.push_back(
      "Tasti:  F aggiunge il rapporto a uscita.txt (il Faldone),  S lo stampa,  M torna al "
      "menù,  un altro tasto ripete il problema con nuovi dati.");
  return help;
}

}  // namespace quorva::help
