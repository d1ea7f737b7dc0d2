#include "amortization/plan_help.hpp"

#include <string>
#include <string_view>

namespace quorva::amortization {
namespace {

// One line, so that the help of a page keeps to one page where it did.
constexpr std::string_view kChartKeyHelp =
    "F2 mostra il grafico del piano: rate divise in QK e QI, con il debito residuo.";

}  // namespace

shell::HelpText ScheduleHelp(Plan plan, const std::vector<std::string>& first_row, bool last_page) {
  const bool french = plan == Plan::French;
  shell::HelpText help{french ? "Aiuto: il piano francese (a rata costante)"
                              : "Aiuto: il piano italiano (a quota capitale costante)",
                       {}};
  auto& p = help.paragraphs;
  p.push_back(
      "La riga k riporta la rata RP, la quota capitale QK, la quota interessi QI e il debito "
      "residuo DRₖ dopo la rata k; i è il tasso periodico, n il numero delle rate, DR₀ = A.");
  if (french) {
    p.push_back("Come si forma la riga k (v = 1/(1 + i), le potenze nel reale di 6 byte):");
    p.push_back("  QK = RP · vⁿ⁻ᵏ⁺¹,   QI = RP − QK,   DRₖ = DRₖ₋₁ − QK");
    p.push_back(
        "È la regola QI = DRₖ₋₁ · i, QK = RP − QI in forma chiusa: le due danno la stessa riga "
        "salvo le ultime cifre decimali.");
  } else {
    p.push_back("Come si forma la riga k:");
    p.push_back("  QK = A / n (la stessa in ogni riga),   QI = DRₖ₋₁ · i,   RP = QK + QI,");
    p.push_back("  DRₖ = DRₖ₋₁ − QK");
  }
  if (!first_row.empty()) {
    p.emplace_back();
    p.insert(p.end(), first_row.begin(), first_row.end());
  }
  p.emplace_back();
  p.push_back(std::string(kChartKeyHelp));
  p.push_back(last_page ? "Tasti: \"-\" torna indietro di una pagina, <Invio> passa alle azioni "
                          "sul piano (stampa, salvataggio, ripetizione)."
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
  p.push_back(std::string(kChartKeyHelp));
  p.push_back(
      "Tasti:  S stampa il piano intero, tutte le righe,  F lo aggiunge a listato.txt,  M torna "
      "al menù dei piani di ammortamento,  un altro tasto ripete il piano con nuovi dati.");
  return help;
}

shell::ValueMeaning CapitalMeaning() {
  return {
      "A: il capitale da ammortizzare, il debito all'inizio del piano. È un importo, in una "
      "valuta qualsiasi; si scrive senza separatori delle migliaia (100000, non 100'000).",
      "25000"};
}

shell::ValueMeaning PeriodsPerYearMeaning() {
  return {
      "m: quante volte in un anno si riscuote l'interesse, cioè quante rate si pagano in un "
      "anno (12 per rate mensili, 4 trimestrali, 2 semestrali). È un numero intero.",
      "12"};
}

shell::ValueMeaning PaymentsMeaning() {
  return {"n: il numero delle rate, cioè dei periodi del piano. È un numero intero.", "120"};
}

shell::ValueMeaning NominalRateMeaning() {
  return {
      "j%: il tasso annuo nominale convertibile m volte l'anno, in percentuale, senza il "
      "segno %: 6 vuol dire 6 %. Il tasso periodico del piano è i% = j% / m.",
      "6"};
}

shell::ValueMeaning PeriodicRateMeaning() {
  return {
      "i%: il tasso effettivo di un periodo, quello di una rata, in percentuale, senza il "
      "segno %: 0.5 vuol dire 0.5 % al periodo.",
      "0.5"};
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
