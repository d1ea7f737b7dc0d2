/*
 * Builds the help page for a result: the working and a note on precision come first when a working
 * is given, and the list of keys closes the page.
 */
#include "shell/help_actions.hpp"

namespace quorva::shell {

HelpText ResultActionsHelp(const std::optional<Working>& working) {
  HelpText help{"Aiuto: il calcolo svolto e le azioni sul risultato", {}};
  auto& p = help.paragraphs;
  if (working) {
    // This assignment replaces the whole list, so it has to come before anything is appended.
    p = WorkingParagraphs(*working);
    p.emplace_back();
    p.push_back(
        "Le potenze (^) si calcolano in un reale di 6 byte: 40 bit significativi, circa 12 "
        "cifre, ai quali si arrotondano la base e il risultato; il resto del calcolo porta 18 "
        "cifre. Per questo le ultime cifre possono differire da quelle di un foglio di "
        "calcolo.");
    p.emplace_back();
  }
  p.push_back(
      "Tasti:  F aggiunge il rapporto al file uscita.txt (il Faldone),  S lo stampa,  M torna "
      "al menu,  un altro tasto ripete il problema con nuovi dati.");
  return help;
}

}  // namespace quorva::shell
