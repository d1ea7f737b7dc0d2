#include "shell/help_actions.hpp"

namespace quorva::shell {

HelpText ResultActionsHelp(const std::optional<Working>& working) {
  HelpText help{"Aiuto: il calcolo svolto e le azioni sul risultato", {}};
  auto& p = help.paragraphs;
  if (working) {
    p = WorkingParagraphs(*working);
    p.emplace_back();
    p.push_back(
        "Le potenze sono calcolate in un formato reale di 6 byte, con 40 bit significativi "
        "(circa 12 cifre decimali): argomento e risultato vengono arrotondati a quel formato. "
        "Il resto del calcolo porta 18 cifre. Per questo le ultime cifre stampate possono "
        "differire da quelle di un foglio di calcolo.");
    p.emplace_back();
  }
  p.push_back("Tasti:");
  p.push_back(
      "  F  aggiunge il rapporto di questo risultato al file uscita.txt (il Faldone) "
      "nella cartella corrente; premuto due volte, lo aggiunge due volte.");
  p.push_back("  S  stampa lo stesso rapporto.");
  p.push_back("  M  torna al menu.");
  p.push_back("  qualsiasi altro tasto  ripete il problema con nuovi dati.");
  return help;
}

}  // namespace quorva::shell
