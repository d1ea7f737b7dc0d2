/*
 * Composes the Italian help shown at the schedule pages, the chart, the plan's action line and the
 * prompts for the plan's parameters. The longer texts are built paragraph by paragraph, in reading
 * order, with pieces chosen by plan, page position or grouping; the prompts get fixed texts.
 * Nothing is calculated here: worked numbers arrive ready from the caller. Formulas, keys and
 * colours are spelled out in the words, so they must be kept in step with the code they describe.
 */
#include "amortization/plan_help.hpp"

#include <string>
#include <string_view>

namespace quorva::amortization {
namespace {

// One line, so that the help of a page keeps to one page where it did.
constexpr std::string_view kChartKeyHelp =
    "F2 mostra il grafico del piano: rate divise in QK e QI, con il debito residuo.";

}  // namespace

help::HelpText ScheduleHelp(Plan plan, const std::vector<std::string>& first_row, bool first_page,
                            bool last_page) {
  const bool french = plan == Plan::French;
  help::HelpText help{french ? "Aiuto: il piano francese (a rata costante)"
                             : "Aiuto: il piano italiano (a quota capitale costante)",
                      {}};
  auto& p = help.paragraphs;
  // The std::string around the first literal is needed: without it, + would be applied to two
  // character pointers.
  p.push_back(
      std::string("In testa: A il capitale, n il numero delle rate, i il tasso effettivo del "
                  "periodo (da un tasso nominale j convertibile m volte l'anno, i = j/m)") +
      (french ? "; la rata periodica anticipata RA si paga all'inizio di ogni periodo, la "
                "posticipata RP alla fine: è la rata delle righe."
              : "."));
  p.push_back(
      "La riga k riporta la rata RP, la quota capitale QK, la quota interessi QI e il debito "
      "residuo DR(k) dopo la rata k; DR(0) = A.");
  // The closed form and the rule agree. For A = 1000, n = 2 and i = 10 %, RP is 576.19; row 1 has
  // QK = 576.19 / 1.1² = 476.19 and QI = 100, which is also 1000 · 0.1, and leaves DR = 523.81,
  // exactly the QK of row 2.
  if (french) {
    p.push_back("Come si forma la riga k (v = 1/(1 + i), le potenze nel reale di 6 byte):");
    p.push_back("  QK = RP · v^(n−k+1),   QI = RP − QK,   DR(k) = DR(k−1) − QK");
    p.push_back("È in forma chiusa la regola QI = DR(k−1) · i, QK = RP − QI.");
  } else {
    // For A = 1200, n = 12 and i = 1 %, row 1 has QK = 100, QI = 12, RP = 112 and DR = 1100.
    p.push_back("Come si forma la riga k:");
    p.push_back("  QK = A / n (la stessa in ogni riga),   QI = DR(k−1) · i,   RP = QK + QI,");
    p.push_back("  DR(k) = DR(k−1) − QK");
  }
  // The blank separator goes in only together with the numbers, so an empty first_row leaves no
  // gap.
  if (!first_row.empty()) {
    p.emplace_back();
    p.insert(p.end(), first_row.begin(), first_row.end());
  }
  p.push_back(std::string(kChartKeyHelp));
  // The single page has to be tested first: it is also a last page, and the next branch would
  // offer it "-" with no page to go back to.
  if (first_page && last_page) {
    p.push_back(
        "Tasti: <Invio> passa alle azioni sul piano (stampa, salvataggio, ripetizione); il "
        "piano sta tutto in questa pagina.");
  } else if (last_page) {
    p.push_back(
        "Tasti: \"-\" torna indietro di una pagina, <Invio> passa alle azioni sul piano "
        "(stampa, salvataggio, ripetizione).");
  } else if (first_page) {
    p.push_back("Tasti: \"+\" o <Invio> mostra la pagina successiva.");
  } else {
    p.push_back("Tasti: \"+\" o <Invio> mostra la pagina successiva, \"-\" quella precedente.");
  }
  return help;
}

help::HelpText ChartHelp(const PlanChart& chart) {
  help::HelpText help{"Aiuto: il grafico del piano", {}};
  auto& p = help.paragraphs;
  // The colours named in these paragraphs are those of the screen, set by kPrincipalColour,
  // kInterestColour and kDebtColour; the SVG picture draws the debt dark instead of white. A
  // change to those constants calls for new words here.
  p.push_back(
      "Ogni barra è una rata RP, divisa in quota capitale QK (in verde, in basso) e quota "
      "interessi QI (in magenta, sopra). La scala a sinistra dà gli importi della rata: ogni "
      "tacca sta sul bordo fra due righe, da dove le barre si contano; le altezze sono arrotondate "
      "all'ottavo di riga.");
  p.push_back(chart.plan == Plan::French
                  ? "Nel piano francese la rata è costante: QK cresce e QI diminuisce, perché "
                    "gli interessi si pagano su un debito sempre minore."
                  : "Nel piano italiano QK è costante: QI, calcolato sul debito residuo, "
                    "diminuisce e con esso la rata.");
  p.push_back(
      "La linea bianca è il debito residuo DR dopo il periodo della colonna, su una scala sua: "
      "0 alla base del grafico, A (il capitale) in cima. Dove una cella della barra ha già due "
      "colori, il segno del DR sta nella cella accanto della stessa colonna o, con barre "
      "larghe una cella, sul bordo della cella più vicina di un solo colore.");
  // The third row mentioned here is kCaptionRow of the screen, where DrawPlanChart writes
  // ChartGrouping.
  if (chart.periods_per_column > 1) {
    p.push_back("Il piano ha più periodi che colonne: ogni colonna raggruppa " +
                std::to_string(chart.periods_per_column) +
                " periodi consecutivi (la terza riga lo dice) e la sua barra è la rata media del "
                "gruppo, con le quote medie; il DR è quello alla fine del gruppo.");
  } else {
    // The 70 is written into the sentence rather than taken from a constant, so it does not follow
    // a change in how many columns the chart can hold.
    p.push_back(
        "Qui ogni colonna è un periodo; con più di 70 periodi ogni colonna raggrupperebbe più "
        "periodi, con le quote medie del gruppo.");
  }
  p.push_back("Sotto l'asse, i numeri dei periodi.");
  p.emplace_back();
  p.push_back("Chiuso l'aiuto, un tasto qualsiasi chiude il grafico e riporta il piano com'era.");
  return help;
}

help::HelpText PlanEndHelp(Plan plan, const std::optional<help::Working>& working) {
  help::HelpText help{plan == Plan::French ? "Aiuto: il calcolo della rata e le azioni sul piano"
                                           : "Aiuto: il calcolo del piano e le azioni sul piano",
                      {}};
  auto& p = help.paragraphs;
  if (working) {
    // This assignment replaces the whole list, so it has to come before the first push_back.
    // Without a working, the help starts directly with the keys.
    p = help::WorkingParagraphs(*working);
    p.emplace_back();
  }
  p.push_back(std::string(kChartKeyHelp));
  p.push_back(
      "Tasti:  S stampa il piano intero, tutte le righe,  F lo aggiunge a listato.txt,  M torna "
      "al menù dei piani di ammortamento,  un altro tasto ripete il piano con nuovi dati.");
  return help;
}

// In each of these meanings the first string explains the value and the second is a sample written
// the way the prompt expects it, here without separators.
help::ValueMeaning CapitalMeaning() {
  return {
      "A: il capitale da ammortizzare, il debito all'inizio del piano. È un importo, in una "
      "valuta qualsiasi; si scrive senza separatori delle migliaia (100000, non 100'000).",
      "25000"};
}

help::ValueMeaning PeriodsPerYearMeaning() {
  return {
      "m: quante volte in un anno il tasso nominale è convertibile (la richiesta dice "
      "riscuotibile), cioè quante rate si pagano in un anno: 12 per rate mensili, 4 "
      "trimestrali, 2 semestrali. È un numero intero.",
      "12"};
}

help::ValueMeaning PaymentsMeaning() {
  return {"n: il numero delle rate, cioè dei periodi del piano. È un numero intero.", "120"};
}

// The samples fit together: j = 6 with m = 12 gives i = 6 / 12 = 0.5, the sample of
// PeriodicRateMeaning, and 120 payments are then ten years.
help::ValueMeaning NominalRateMeaning() {
  return {
      "j%: il tasso annuo nominale convertibile m volte l'anno, in percentuale, senza il "
      "segno %: 6 vuol dire 6 %. Il tasso periodico del piano è i% = j% / m.",
      "6"};
}

help::ValueMeaning PeriodicRateMeaning() {
  return {
      "i%: il tasso effettivo di un periodo, quello di una rata, in percentuale, senza il "
      "segno %: 0.5 vuol dire 0.5 % al periodo.",
      "0.5"};
}

// The two paragraphs mirror the choice: only N leads to the questions on m and j, while any other
// key means that the periodic rate is entered directly, with no division by m.
help::HelpText RateKindHelp() {
  return help::HelpText{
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
