#pragma once

#include "shell/problem.hpp"

// The constant-annuity problems as descriptions (shell/problem.hpp), one file each. A screen's
// own hook, where it has one, stands in its file beside its description.
namespace quorva::annuities {

// "RICERCA DEL MONTANTE DELLA RENDITA" (accumulated_value.cpp): RP, i% and n; Σ.
const shell::Problem& ProblemRS();
// "RICERCA DEL NUMERO DI RATE" (payment_count.cpp): A, i% and RP, each only above 0 with its
// own message; n, N, Y, N + 1 and Z. Its hook: the payment's prompt shows its bound, made from
// A and i% (and refused when the bound overflows).
const shell::Problem& ProblemRN();
// "RICERCA DEL VALORE ATTUALE DELLA RENDITA" (present_value.cpp): RP, i% and n; A.
const shell::Problem& ProblemRA();
// "RICERCA DELLA RATA" (payment.cpp): A, i% and n; RP and RA. Its hook: the empty line before
// the rows is written while the cursor still shows.
const shell::Problem& ProblemRR();
// "RICERCA DEL TASSO ANNUO EFFETTIVO DELLA RENDITA" (annuity_rate.cpp): A, RP (unchecked), n and
// k; I%. Its hook: the checks before the search, then "STO PENSANDO" blinking during it.
const shell::Problem& ProblemRI();

}  // namespace quorva::annuities
