#pragma once

#include "shell/problem.hpp"

// The compound-interest problems as descriptions (shell/problem.hpp), one file each. A screen's
// own hook, where it has one, stands in its file beside its description.
namespace quorva::compound {

// "RICERCA DEL MONTANTE" (future_value.cpp): C, i% and n; M = C * (1 + i)^n.
const shell::Problem& ProblemSM();
// "RICERCA DEL NUMERO DEI PERIODI" (period_count.cpp): C, i% and M; n, fractional.
const shell::Problem& ProblemSN();
// "RICERCA DEL PRINCIPALE" (principal.cpp): M, i% and n; C = M / (1 + i)^n.
const shell::Problem& ProblemSC();
// "RICERCA DEL TASSO DI INTERESSE" (interest_rate.cpp): C, M and n (fractional); i%. Its hook:
// the empty line before the rows is written while the cursor still shows.
const shell::Problem& ProblemSI();
// "RICERCA DEL TASSO ANNUO EQUIVALENTE" (annual_rates.cpp): m and i%; I% and j%.
const shell::Problem& ProblemSA();
// The periodic rate equivalent to an effective annual rate (periodic_rate.cpp): m and I%; i%
// and j%.
const shell::Problem& ProblemSP();
// The effective annual rate of a nominal one (effective_rate.cpp): j% and m; I%.
const shell::Problem& ProblemSE();

}  // namespace quorva::compound
