#include "amortization/plan_help.hpp"

namespace quorva::amortization {

shell::HelpText ScheduleHelp(Plan plan, const std::vector<std::string>& first_row, bool last_page) {
  const bool french = plan == Plan::French;
  shell::HelpText help{french ? "Aiuto: il piano francese (a rata costante)"
                              : "Aiuto: il piano italiano (a quota capitale costante)",
                       {}};
  auto& p = help.paragraphs;
  p.push_back(
      "Ogni riga k riporta la rata RP, la quota capitale QK, la quota interessi QI e il "
      "debito residuo DR dopo il pagamento della rata k. Qui i è il tasso periodico, n il "
      "numero delle rate, A il capitale, DRₖ₋₁ il debito prima della rata (DR₀ = A).");
  p.emplace_back();
  if (french) {
    p.push_back("Come si forma la riga k (v = 1/(1 + i), vᵉ nel formato reale di 6 byte):");
    p.push_back("  QK  = RP · vⁿ⁻ᵏ⁺¹");
    p.push_back("  QI  = RP − QK");
    p.push_back("  DRₖ = DRₖ₋₁ − QK");
    p.push_back(
        "È la regola QI = DRₖ₋₁ · i, QK = RP − QI scritta in forma chiusa: le due danno la "
        "stessa riga salvo le ultime cifre decimali.");
  } else {
    p.push_back("Come si forma la riga k:");
    p.push_back("  QK  = A / n          (uguale in ogni riga)");
    p.push_back("  QI  = DRₖ₋₁ · i");
    p.push_back("  RP  = QK + QI");
    p.push_back("  DRₖ = DRₖ₋₁ − QK");
  }
  if (!first_row.empty()) {
    p.emplace_back();
    p.insert(p.end(), first_row.begin(), first_row.end());
  }
  p.emplace_back();
  p.push_back(last_page ? "Tasti: \"-\" torna indietro di una pagina, <Invio> passa al menu del "
                          "piano (stampa, salvataggio, ripetizione)."
                        : "Tasti: \"+\" o <Invio> mostra la pagina successiva, \"-\" quella "
                          "precedente.");
  return help;
}

shell::HelpText PlanEndHelp(Plan plan, const std::optional<shell::Working>& working) {
  shell::HelpText help{plan == Plan::French ? "Aiuto: il calcolo della rata e le azioni sul piano"
                                            : "Aiuto: il calcolo del piano e le azioni sul piano",
                       {}};
  auto& p = help.paragraphs;
  if (working) {
    p = shell::WorkingParagraphs(*working);
    p.emplace_back();
  }
  p.push_back("Tasti:");
  p.push_back("  S  stampa il piano intero, tutte le righe, qualunque pagina sia sullo schermo.");
  p.push_back("  F  aggiunge il piano intero al file listato.txt nella cartella corrente.");
  p.push_back("  M  torna al menu dei piani di ammortamento.");
  p.push_back("  qualsiasi altro tasto  ripete il piano con nuovi dati.");
  return help;
}

shell::HelpText RateKindHelp() {
  return shell::HelpText{
      "Aiuto: tasso nominale o effettivo",
      {
          "N  il tasso che si scriverà è un tasso annuo nominale j convertibile m volte "
          "l'anno: il programma chiede m, il numero delle rate e j, e usa il tasso periodico "
          "i = j/m.",
          "",
          "Un altro tasto: il tasso che si scriverà è già il tasso effettivo del periodo di "
          "una rata (tasso periodico i).",
      }};
}

}  // namespace quorva::amortization
