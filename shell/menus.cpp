#include "shell/menus.hpp"

#include <string>

namespace quorva::shell {
namespace {

constexpr int kText = 2;
constexpr int kWhite = 15;

std::string KeyText(console::Key key) {
  return console::EncodeUtf8(key);
}

}  // namespace

Menu MainMenu() {
  return Menu{
      "MENU PRINCIPALE",
      true,
      'X',
      {
          {5, 0, 0, kText, {{"                             MENU PRINCIPALE", kWhite}}, {}},
          {8,
           19,
           'S',
           14,
           {{"  per le operazioni finanziarie Semplici", kText}},
           "I problemi di capitalizzazione composta: montante, numero dei periodi, capitale "
           "iniziale, tasso periodico, e le conversioni fra tasso periodico, tasso annuo "
           "effettivo e tasso nominale convertibile m volte l'anno."},
          {10,
           19,
           'R',
           11,
           {{"  per le operazioni sulle Rendite costanti ", kText}},
           "Le rendite a rata costante: montante (Σ) e valore attuale di una rendita "
           "posticipata, numero di rate, rata posticipata e anticipata, tasso di interesse "
           "della rendita."},
          {12,
           19,
           'A',
           12,
           {{"  per i piani di Ammortamento", kText}},
           "Il piano francese a rata costante e il piano italiano a quota capitale costante, "
           "riga per riga: rata, quota capitale, quota interessi, debito residuo."},
          {16,
           19,
           'X',
           kWhite,
           {{"  per uscire dal programma", kText}},
           "Chiude il programma. I file temporanei vengono cancellati; uscita.txt e "
           "listato.txt restano come sono."},
      }};
}

Menu CompoundMenu() {
  return Menu{
      "OPERAZIONI FINANZIARIE SEMPLICI",
      false,
      'S',
      {
          {3, 0, 0, kText, {{"                         OPERAZIONI FINANZIARIE SEMPLICI", 14}}, {}},
          {6,
           15,
           'M',
           14,
           {{"  per la ricerca del Montante", kText}},
           "Montante M = C·(1 + i)ⁿ del capitale C impiegato per n periodi in capitalizzazione "
           "composta al tasso periodico i."},
          {8,
           15,
           'N',
           14,
           {{"  per la ricerca del Numero dei periodi", kText}},
           "Numero dei periodi n = ln(M/C) / ln(1 + i) in cui il capitale C diventa il "
           "montante M al tasso periodico i; in generale non è intero."},
          {10,
           15,
           'C',
           14,
           {{"  per la ricerca del Capitale iniziale (\"principale\")", kText}},
           "Capitale iniziale C = M / (1 + i)ⁿ, il valore attuale del montante M disponibile "
           "fra n periodi al tasso periodico i."},
          {12,
           15,
           'I',
           14,
           {{"  per la ricerca del tasso di Interesse", kText}},
           "Tasso periodico i = (M/C)^(1/n) − 1 al quale il capitale C diventa il montante M "
           "in n periodi."},
          {14,
           0,
           0,
           kText,
           {{"               ───────────────────────────────────────────────────────", 14}},
           {}},
          {16,
           15,
           'A',
           14,
           {{"  tasso periodico -> tasso Annuo effettivo equivalente", kText}},
           "Dal tasso periodico i, con m periodi in un anno: il tasso annuo effettivo "
           "equivalente I = (1 + i)^m − 1 e il tasso annuo nominale j = m·i."},
          {18,
           15,
           'E',
           14,
           {{"  tasso annuo nominale -> tasso annuo Effettivo equivalente", kText}},
           "Dal tasso annuo nominale j convertibile m volte l'anno: il tasso periodico i = j/m "
           "e il tasso annuo effettivo equivalente I = (1 + j/m)^m − 1."},
          {20,
           15,
           'P',
           14,
           {{"  tasso annuo effettivo -> tasso ", kText},
            {"Periodico ", kWhite},
            {"equivalente", kText}},
           "Dal tasso annuo effettivo I: il tasso periodico equivalente i = (1 + I)^(1/m) − 1 "
           "per m periodi in un anno, e il tasso annuo nominale j = m·i."},
          {23,
           15,
           'S',
           kWhite,
           {{"  per tornare al menù principale", kText}},
           "Torna al menù principale."},
      }};
}

Menu AmortizationMenu() {
  return Menu{
      "PIANI DI AMMORTAMENTO",
      false,
      'M',
      {
          {6, 0, 0, kText, {{"                             PIANI DI AMMORTAMENTO", 12}}, {}},
          {9,
           21,
           'I',
           12,
           {{"  per i piani di ammortamento \"Italiani\"", kText}},
           "Piano italiano a quota capitale costante QK = A/n: la quota interessi si calcola "
           "sul debito residuo, quindi la rata decresce."},
          {11,
           21,
           'F',
           12,
           {{"  per i piani di ammortamento \"Francesi\"", kText}},
           "Piano francese a rata costante RP = A/a (rendita posticipata, e la rata "
           "anticipata RA): la quota capitale cresce, la quota interessi diminuisce."},
          {15,
           21,
           'M',
           kWhite,
           {{"  per tornare al Menù principale", kText}},
           "Torna al menù principale."},
      }};
}

Menu AnnuityMenu() {
  return Menu{
      "PROBLEMI SULLE RENDITE COSTANTI",
      false,
      'M',
      {
          {5, 0, 0, kText, {{"                        PROBLEMI SULLE RENDITE COSTANTI", 11}}, {}},
          {8,
           16,
           'S',
           11,
           {{"  per la ricerca del valore capitalizzato della rendita (Σ)", kText}},
           "Montante Σ = RP·((1 + i)ⁿ − 1)/i di n rate posticipate RP al tasso periodico i, "
           "valutato alla scadenza dell'ultima rata."},
          {10,
           16,
           'N',
           11,
           {{"  per la ricerca del Numero di rate", kText}},
           "Numero di rate n con cui la rata posticipata RP ammortizza il valore attuale A "
           "al tasso periodico i, e il modo di regolare la parte frazionaria di n."},
          {12,
           16,
           'A',
           11,
           {{"  per la ricerca del valore Attuale della rendita", kText}},
           "Valore attuale A = RP·a, con a = (1 − vⁿ)/i e v = 1/(1 + i), di n rate "
           "posticipate RP."},
          {14,
           16,
           'R',
           11,
           {{"  per la ricerca della Rata", kText}},
           "Rata costante che ammortizza il valore attuale A in n periodi: posticipata "
           "RP = A/a e anticipata RA = RP/(1 + i)."},
          {16,
           16,
           'I',
           11,
           {{"  per la ricerca del tasso di Interesse della rendita", kText}},
           "Tasso annuo effettivo al quale n rate RP, k l'anno, hanno valore attuale A; si "
           "trova per tentativi, con passi sempre più piccoli."},
          {20,
           16,
           'M',
           kWhite,
           {{"  per tornare al Menù precedente", kText}},
           "Torna al menù principale."},
      }};
}

void DrawMenu(console::Console& console, const Menu& menu) {
  if (menu.hides_cursor) console.HideCursor();
  console.ClrScr();
  console.TextColor(kText);
  int row = 1;
  for (const auto& line : menu.lines) {
    for (; row < line.row; ++row)
      console.WriteLn();
    console.TextColor(kText);
    console.Write(std::string(static_cast<std::size_t>(line.indent), ' '));
    if (line.key != 0) {
      console.TextColor(line.key_colour);
      console.Write(KeyText(line.key));
    }
    for (const auto& piece : line.text) {
      console.TextColor(piece.colour);
      console.Write(piece.text);
    }
    console.WriteLn();
    console.TextColor(kText);
    ++row;
  }
  console.GotoXY(console::kColumns, console::kRows);
  console.TextColor(kText);
}

bool IsChoice(const Menu& menu, console::Key key) {
  for (const auto& line : menu.lines) {
    if (line.key != 0 && line.key == key) return true;
  }
  return false;
}

HelpText MenuHelp(const Menu& menu) {
  HelpText help{"Aiuto: " + std::string(menu.name), {}};
  help.paragraphs.push_back("Si preme la lettera colorata, maiuscola o minuscola, senza <Invio>.");
  help.paragraphs.emplace_back();
  for (const auto& line : menu.lines) {
    if (line.key == 0) continue;
    help.paragraphs.push_back("  " + KeyText(line.key) + "  " + std::string(line.help));
  }
  return help;
}

}  // namespace quorva::shell
