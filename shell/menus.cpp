/*
 * Describes the menus as data and gives the three routines that read that data: DrawMenu paints
 * it, IsChoice checks a key against it and MenuHelp turns it into a help page. The main menu is
 * complete here. The sub-menu frames hold only titles, rules and the line that goes back, and
 * WithChoices adds an area's lines and sorts them by row before the menu is drawn. A line with key
 * 0 is drawn but is neither a choice nor a help entry.
 */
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

// A new choice here also needs a case in MainLoop: its switch sends a key that passes IsChoice but
// has no case of its own to the default branch, which ends the loop as 'X' does.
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

// The 'S' appears twice and both must agree: SubMenuLoop leaves on exit_key, while the line's key
// is what the user sees. The exit key is tested before the entries, so an entry with key 'S' would
// not run.
Menu CompoundMenuFrame() {
  return Menu{
      "OPERAZIONI FINANZIARIE SEMPLICI",
      false,
      'S',
      {
          {3, 0, 0, kText, {{"                         OPERAZIONI FINANZIARIE SEMPLICI", 14}}, {}},
          {14,
           0,
           0,
           kText,
           {{"               ───────────────────────────────────────────────────────", 14}},
           {}},
          {23,
           15,
           'S',
           kWhite,
           {{"  per tornare al menù principale", kText}},
           "Torna al menù principale."},
      }};
}

// The title is placed by the blanks inside its text, with indent 0; the key line uses indent
// instead, because its letter is written before the text.
Menu AmortizationMenuFrame() {
  return Menu{
      "PIANI DI AMMORTAMENTO",
      false,
      'M',
      {
          {6, 0, 0, kText, {{"                             PIANI DI AMMORTAMENTO", 12}}, {}},
          {15,
           21,
           'M',
           kWhite,
           {{"  per tornare al Menù principale", kText}},
           "Torna al menù principale."},
      }};
}

// The cursor is not hidden by this frame: MainLoop hides it once before it enters this sub-menu.
Menu AnnuityMenuFrame() {
  return Menu{
      "PROBLEMI SULLE RENDITE COSTANTI",
      false,
      'M',
      {
          {5, 0, 0, kText, {{"                        PROBLEMI SULLE RENDITE COSTANTI", 11}}, {}},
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
    // Lines must come in ascending row order, since output only moves down. In the main menu four
    // empty lines lead to the title on row 5; row is then 6, and two more lead to row 8. A second
    // line with the same row would land one row lower.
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

// The comparison is exact, so a lower-case letter matches only after MenuKey has raised it.
// Testing for 0 keeps titles and rules from matching a key of value 0.
bool IsChoice(const Menu& menu, console::Key key) {
  for (const auto& line : menu.lines) {
    if (line.key != 0 && line.key == key) return true;
  }
  return false;
}

help::HelpText MenuHelp(const Menu& menu) {
  help::HelpText help{"Aiuto: " + std::string(menu.name), {}};
  help.paragraphs.push_back("Si preme la lettera colorata, maiuscola o minuscola, senza <Invio>.");
  help.paragraphs.emplace_back();
  for (const auto& line : menu.lines) {
    if (line.key == 0) continue;
    help.paragraphs.push_back("  " + KeyText(line.key) + "  " + std::string(line.help));
  }
  return help;
}

}  // namespace quorva::shell
