#include "shell/menus.hpp"

#include <string>

#include "shell/screen_text.hpp"

namespace quorva::shell {
namespace {

void Choice(console::Console& console, int indent, char key, int key_colour,
            std::string_view description) {
  console.TextColor(2);
  console.Write(std::string(static_cast<std::size_t>(indent), ' '));
  console.TextColor(key_colour);
  console.Write(std::string(1, key));
  console.TextColor(2);
  console.WriteLn(description);
}

void Title(console::Console& console, int colour, std::string_view text) {
  console.TextColor(colour);
  console.WriteLn(text);
  console.TextColor(2);
}

void Park(console::Console& console) {
  console.GotoXY(console::kColumns, console::kRows);
  console.TextColor(2);
}

}  // namespace

void ShowMainMenu(console::Console& console) {
  console.HideCursor();
  console.ClrScr();
  console.TextColor(2);
  EmptyLines(console, 4);
  Title(console, 15, "                             MENU PRINCIPALE");
  EmptyLines(console, 2);
  Choice(console, 19, 'S', 14, "  per le operazioni finanziarie Semplici");
  EmptyLines(console, 1);
  Choice(console, 19, 'R', 11, "  per le operazioni sulle Rendite costanti ");
  EmptyLines(console, 1);
  Choice(console, 19, 'A', 12, "  per i piani di Ammortamento");
  EmptyLines(console, 3);
  Choice(console, 19, 'X', 15, "  per uscire dal programma");
  Park(console);
}

void ShowCompoundMenu(console::Console& console) {
  console.ClrScr();
  console.TextColor(2);
  EmptyLines(console, 2);
  Title(console, 14, "                         OPERAZIONI FINANZIARIE SEMPLICI");
  EmptyLines(console, 2);
  Choice(console, 15, 'M', 14, "  per la ricerca del Montante");
  EmptyLines(console, 1);
  Choice(console, 15, 'N', 14, "  per la ricerca del Numero dei periodi");
  EmptyLines(console, 1);
  Choice(console, 15, 'C', 14, "  per la ricerca del Capitale iniziale (\"principale\")");
  EmptyLines(console, 1);
  Choice(console, 15, 'I', 14, "  per la ricerca del tasso di Interesse");
  EmptyLines(console, 1);
  Title(console, 14, "               ───────────────────────────────────────────────────────");
  EmptyLines(console, 1);
  Choice(console, 15, 'A', 14, "  tasso periodico -> tasso Annuo effettivo equivalente");
  EmptyLines(console, 1);
  Choice(console, 15, 'E', 14, "  tasso annuo nominale -> tasso annuo Effettivo equivalente");
  EmptyLines(console, 1);
  console.Write("               ");
  console.TextColor(14);
  console.Write("P");
  console.TextColor(2);
  console.Write("  tasso annuo effettivo -> tasso ");
  console.TextColor(15);
  console.Write("Periodico ");
  console.TextColor(2);
  console.WriteLn("equivalente");
  EmptyLines(console, 2);
  Choice(console, 15, 'S', 15, "  per tornare al menù principale");
  Park(console);
}

void ShowAmortizationMenu(console::Console& console) {
  console.ClrScr();
  console.TextColor(2);
  EmptyLines(console, 5);
  Title(console, 12, "                             PIANI DI AMMORTAMENTO");
  EmptyLines(console, 2);
  Choice(console, 21, 'I', 12, "  per i piani di ammortamento \"Italiani\"");
  EmptyLines(console, 1);
  Choice(console, 21, 'F', 12, "  per i piani di ammortamento \"Francesi\"");
  EmptyLines(console, 3);
  Choice(console, 21, 'M', 15, "  per tornare al Menù principale");
  Park(console);
}

void ShowAnnuityMenu(console::Console& console) {
  console.ClrScr();
  console.TextColor(2);
  EmptyLines(console, 4);
  Title(console, 11, "                        PROBLEMI SULLE RENDITE COSTANTI");
  EmptyLines(console, 2);
  Choice(console, 16, 'S', 11, "  per la ricerca del valore capitalizzato della rendita (Σ)");
  EmptyLines(console, 1);
  Choice(console, 16, 'N', 11, "  per la ricerca del Numero di rate");
  EmptyLines(console, 1);
  Choice(console, 16, 'A', 11, "  per la ricerca del valore Attuale della rendita");
  EmptyLines(console, 1);
  Choice(console, 16, 'R', 11, "  per la ricerca della Rata");
  EmptyLines(console, 1);
  Choice(console, 16, 'I', 11, "  per la ricerca del tasso di Interesse della rendita");
  EmptyLines(console, 3);
  Choice(console, 16, 'M', 15, "  per tornare al Menù precedente");
  Park(console);
}

}  // namespace quorva::shell
