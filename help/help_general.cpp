/*
 * Two fixed help pages, built anew from literals at each call, with no input and no state. An
 * empty string in the list is a blank line on the page, while neighbouring literals without a
 * comma between them join into one paragraph, so the commas decide where paragraphs end.
 */
#include "help/help_general.hpp"

namespace quorva::help {

// The result keys and uscita.txt are also described by ResultActionsHelp, so a change to them has
// to reach both texts.
HelpText UsageHelp() {
  return HelpText{
      "Aiuto: come si usa il programma",
      {
          "Il programma risolve i problemi classici della matematica finanziaria in "
          "capitalizzazione composta: operazioni finanziarie semplici, rendite costanti, piani "
          "di ammortamento.",
          "",
          "Menù: ogni scelta è un solo tasto, la lettera colorata, maiuscola o minuscola, "
          "senza <Invio>; un altro tasto suona e lascia il menù com'è. Per uscire dal programma: "
          "X nel menù principale.",
          "",
          "Valori: si scrive il numero e lo si conferma con <Invio>, con il punto come "
          "separatore decimale (2.5, non 2,5). I tassi si scrivono in percentuale: 5 vuol dire "
          "5 %. Un valore non ammesso fa ripartire la schermata dalla prima domanda.",
          "",
          "Risultati: F aggiunge il rapporto al file uscita.txt (il Faldone), S lo stampa, M "
          "torna al menù, un altro tasto ripete il problema. Dopo un piano di ammortamento F "
          "aggiunge il piano intero a listato.txt. I due file, nella cartella corrente, si "
          "allungano soltanto.",
          "",
          "Aiuto: F1 (oppure F3, dove il terminale tiene F1 per sé) in ogni momento; a un "
          "risultato mostra anche il calcolo svolto. Un tasto qualsiasi lo chiude e riporta la "
          "schermata com'era.",
      }};
}

// The page speaks of the temporary files as already erased, so it is true only when shown after
// that has been done.
HelpText FarewellHelp() {
  return HelpText{
      "Aiuto: fine del programma",
      {
          "I file temporanei stampa.tmp e listato.tmp sono stati cancellati. I rapporti e i "
          "piani salvati restano in uscita.txt e listato.txt, nella cartella corrente.",
          "",
          "Chiuso l'aiuto, un tasto qualsiasi chiude il programma.",
      }};
}

}  // namespace quorva::help
