/*
 * Builds the menu of the compound-interest problems by joining each key, label and help text to
 * the description of its problem. The descriptions come from the ProblemSM-style functions, and
 * the caller's cases object is passed along with each of them. The first four entries solve M =
 * C·(1 + i)ⁿ for one of its terms; the last three convert between periodic, nominal and effective
 * rates.
 */
#include "compound/compound_menu.hpp"

#include "compound/compound_problems.hpp"

namespace quorva::compound {
namespace {

// Each label fragment carries one of these values after its text; kWhite sets off the single word
// "Periodico" in the last entry.
constexpr int kText = 2;
constexpr int kKey = 14;
constexpr int kWhite = 15;
constexpr int kIndent = 15;

}  // namespace

// The returned vector is new on each call, while the descriptions it refers to are static objects
// built on first use. Keys must stay distinct and must avoid 'S', which goes back. Each key is
// also the capitalised letter in its label, so changing one means rewording the other.
std::vector<shell::MenuEntry> CompoundMenuEntries(shell::ProblemCases& cases) {
  // The leading number rises by two and jumps from 12 to 16 between the two groups. The braced
  // list is copied into the vector, so MenuEntry has to remain copyable for this to compile.
  return {
      shell::ProblemEntry(
          {6,
           kIndent,
           'M',
           kKey,
           {{"  per la ricerca del Montante", kText}},
           "Montante M = C·(1 + i)ⁿ del capitale C impiegato per n periodi in capitalizzazione "
           "composta al tasso periodico i."},
          ProblemSM(), cases),
      shell::ProblemEntry(
          {8,
           kIndent,
           'N',
           kKey,
           {{"  per la ricerca del Numero dei periodi", kText}},
           "Numero dei periodi n = ln(M/C) / ln(1 + i) in cui il capitale C diventa il "
           "montante M al tasso periodico i; in generale non è intero."},
          ProblemSN(), cases),
      shell::ProblemEntry(
          {10,
           kIndent,
           'C',
           kKey,
           {{"  per la ricerca del Capitale iniziale (\"principale\")", kText}},
           "Capitale iniziale C = M / (1 + i)ⁿ, il valore attuale del montante M disponibile "
           "fra n periodi al tasso periodico i."},
          ProblemSC(), cases),
      shell::ProblemEntry(
          {12,
           kIndent,
           'I',
           kKey,
           {{"  per la ricerca del tasso di Interesse", kText}},
           "Tasso periodico i = (M/C)^(1/n) − 1 al quale il capitale C diventa il montante M "
           "in n periodi."},
          ProblemSI(), cases),
      shell::ProblemEntry(
          {16,
           kIndent,
           'A',
           kKey,
           {{"  tasso periodico -> tasso Annuo effettivo equivalente", kText}},
           "Dal tasso periodico i, con m periodi in un anno: il tasso annuo effettivo "
           "equivalente I = (1 + i)^m − 1 e il tasso annuo nominale j = m·i."},
          ProblemSA(), cases),
      shell::ProblemEntry(
          {18,
           kIndent,
           'E',
           kKey,
           {{"  tasso annuo nominale -> tasso annuo Effettivo equivalente", kText}},
           "Dal tasso annuo nominale j convertibile m volte l'anno: il tasso periodico i = j/m "
           "e il tasso annuo effettivo equivalente I = (1 + j/m)^m − 1."},
          ProblemSE(), cases),
      shell::ProblemEntry(
          {20,
           kIndent,
           'P',
           kKey,
           {{"  tasso annuo effettivo -> tasso ", kText},
            {"Periodico ", kWhite},
            {"equivalente", kText}},
           "Dal tasso annuo effettivo I: il tasso periodico equivalente i = (1 + I)^(1/m) − 1 "
           "per m periodi in un anno, e il tasso annuo nominale j = m·i."},
          ProblemSP(), cases),
  };
}

}  // namespace quorva::compound
