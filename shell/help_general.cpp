/*
 * Builds two fixed help pages in Italian, one on using the program and one for its end. Each call
 * returns a new HelpText, and line breaks and pages are left to the code that shows it.
 */
#include "shell/help_general.hpp"

namespace quorva::shell {

// Adjacent literals join into one paragraph with nothing between them, so each piece needs its own
// trailing blank, and a missing comma would merge two paragraphs. WrapParagraph turns an empty
// string into one blank line.
HelpText UsageHelp() {
  return HelpText{
      "Aiuto: come si usa il programma",
      {
          "Il programma risolve i problemi classici della matematica finanziaria in "
          "capitalizzazione composta: operazioni finanziarie semplici, rendite costanti e "
          "piani di ammortamento.",
          "",
          "Menu: ogni scelta è un solo tasto, la lettera colorata, maiuscola o minuscola, "
          "senza <Invio>. Un tasto che non è una scelta suona e il menu resta com'è.",
          "",
          "Valori: si scrive il numero e lo si conferma con <Invio>; il punto è il separatore "
          "decimale (2.5, non 2,5). I tassi si scrivono in percentuale: 5 significa 5 %. Un "
          "valore non ammesso fa ripartire la schermata dalla prima domanda.",
          "",
          "Dopo un risultato: F aggiunge il rapporto al file uscita.txt (il Faldone), S lo "
          "stampa, M torna al menu, un altro tasto ripete il problema con nuovi dati. Dopo un "
          "piano di ammortamento F aggiunge il piano intero a listato.txt. I due file sono "
          "nella cartella corrente e si allungano soltanto: nulla di ciò che contengono viene "
          "mai cancellato.",
          "",
          "Aiuto: F1 (oppure F3, dove il terminale tiene F1 per sé) in ogni momento; a un "
          "risultato mostra anche il calcolo svolto, con tutti i valori intermedi. Un tasto "
          "qualsiasi chiude l'aiuto e riporta la schermata com'era.",
          "",
          "Per uscire: X nel menu principale, poi un tasto.",
      }};
}

// The text says that the temporary files are already erased, so the page is true only after that
// has been done.
HelpText FarewellHelp() {
  return HelpText{
      "Aiuto: fine del programma",
      {
          "I file temporanei stampa.tmp e listato.tmp sono stati cancellati. I rapporti e i "
          "piani salvati restano in uscita.txt e listato.txt, nella cartella corrente.",
          "",
          "Un tasto qualsiasi chiude il programma.",
      }};
}

}  // namespace quorva::shell
