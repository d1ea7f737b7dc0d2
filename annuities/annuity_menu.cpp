/*
 * Builds the entries of the annuity sub-menu, joining to each key its coloured label, its help
 * text and the problem it opens. The problems come from the ProblemR functions as references, and
 * the caller's cases are handed to every entry, so the screens work on one shared set of values.
 */
#include "annuities/annuity_menu.hpp"

#include "annuities/annuity_problems.hpp"

namespace quorva::annuities {
namespace {

// 2 is the green of ordinary text and 11 the light cyan of titles, the same pair that WriteTitle
// sets.
constexpr int kText = 2;
constexpr int kKey = 11;
constexpr int kIndent = 16;

}  // namespace

// Each key is the second letter of its problem's code, as 'S' for RS and 'N' for RN. Keys must
// differ from one another and from "M", which goes back.
std::vector<shell::MenuEntry> AnnuityMenuEntries(shell::ProblemCases& cases) {
  // The first number of each entry grows by two, from 8 to 16, in the order of the list; a new
  // entry has to continue that spacing or the later ones must move.
  return {
      shell::ProblemEntry(
          {8,
           kIndent,
           'S',
           kKey,
           {{"  per la ricerca del valore capitalizzato della rendita (Σ)", kText}},
           "Montante Σ = RP·((1 + i)ⁿ − 1)/i di n rate posticipate RP al tasso periodico i, "
           "valutato alla scadenza dell'ultima rata."},
          ProblemRS(), cases),
      shell::ProblemEntry(
          {10,
           kIndent,
           'N',
           kKey,
           {{"  per la ricerca del Numero di rate", kText}},
           "Numero di rate n con cui la rata posticipata RP ammortizza il valore attuale A "
           "al tasso periodico i, e il modo di regolare la parte frazionaria di n."},
          ProblemRN(), cases),
      shell::ProblemEntry({12,
                           kIndent,
                           'A',
                           kKey,
                           {{"  per la ricerca del valore Attuale della rendita", kText}},
                           "Valore attuale A = RP·a, con a = (1 − vⁿ)/i e v = 1/(1 + i), di n rate "
                           "posticipate RP."},
                          ProblemRA(), cases),
      shell::ProblemEntry(
          {14,
           kIndent,
           'R',
           kKey,
           {{"  per la ricerca della Rata", kText}},
           "Rata costante che ammortizza il valore attuale A in n periodi: posticipata "
           "RP = A/a e anticipata RA = RP/(1 + i)."},
          ProblemRR(), cases),
      shell::ProblemEntry(
          {16,
           kIndent,
           'I',
           kKey,
           {{"  per la ricerca del tasso di Interesse della rendita", kText}},
           "Tasso annuo effettivo al quale n rate RP, k l'anno, hanno valore attuale A; si "
           "trova per tentativi, con passi sempre più piccoli."},
          ProblemRI(), cases),
  };
}

}  // namespace quorva::annuities
