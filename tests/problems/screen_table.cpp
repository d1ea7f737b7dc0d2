/*
 * Builds a table of expected screens for twelve interest and annuity calculations: what is typed,
 * what then stands on given rows, the colours at chosen cells, the report and the refusals. A
 * function per problem returns one ScreenCase, small helpers put numbers into label texts that
 * recur, and ScreenTable collects the cases and hands them out by reference. The texts carry their
 * padding literally, so a changed column on a screen has to be repeated here. In a refusal the
 * typed list ends with the line after which the error comes up, followed by the message and its
 * row.
 */
#include "tests/problems/screen_table.hpp"

#include <utility>

#include "annuities/annuity_problems.hpp"
#include "compound/compound_problems.hpp"
#include "shell/messages.hpp"

namespace quorva::testing {
namespace {

using shell::kAboveLimitMessage;
using shell::kFormatErrorMessage;
using shell::kNotPositiveMessage;

// `value` comes already padded: a number of up to three integer digits fills 12 columns, as in "
// 12.68250301", and a longer one pushes the percent sign to the right.
std::string SaEffectiveRow(const char* value) {
  // The std::string around the label makes the first + a concatenation; two char pointers cannot
  // be added.
  return std::string("    Tasso effettivo annuo equivalente = ") + value + " %";
}
// `m` is inserted as typed, without padding, so the text after it moves with its length: "risc. 2
// volte", "risc. 120 volte".
std::string SaNominalRow(const char* value, const char* m) {
  return std::string("    Tasso nominale annuo equivalente  = ") + value + " % risc. " + m +
         " volte l'anno";
}
// One typed pair gives both results of the screen: row 12 is ((1 + i)^m - 1) * 100 and row 13 is m
// times the typed rate. For m = 12 and 1 % these are 12.68250301 and 12.00000000. `m` serves both
// as the typed line and as the count in the nominal row, which works because this screen does not
// pad it.
Solved SaRates(const char* m, const char* rate, const char* effective, const char* nominal) {
  return {{m, rate}, {{12, SaEffectiveRow(effective)}, {13, SaNominalRow(nominal, m)}}};
}

// The caller pads the number to 12 columns here too, but indent, label and colon differ from the
// SA rows, so the two sets of helpers cannot be merged.
std::string SpPeriodicRow(const char* value) {
  return std::string("      Tasso periodico equivalente     :  ") + value + " %";
}
std::string SpNominalRow(const char* value, const char* m) {
  return std::string("      Tasso nominale annuo equivalente:  ") + value + " % risc. " + m +
         " volte l'anno";
}
// `m2` is m in width 2.
Solved SpRates(const char* m, const char* rate, const char* periodic, const char* nominal,
               const char* m2) {
  // The typed line has to stay the bare m, while the nominal row shows the count right-aligned in
  // two columns. For m = 2 the caller passes " 2" as `m2`; for 365 the three digits go in
  // unchanged.
  return {{m, rate}, {{13, SpPeriodicRow(periodic)}, {14, SpNominalRow(nominal, m2)}}};
}

// The run of blanks after the colon belongs to the label. `value` follows it in 12 columns, or in
// more, as 1925283.27048719 does.
std::string SeEffectiveRow(const char* value) {
  return std::string("      Tasso effettivo annuo equivalente :             ") + value + " %";
}

// M = C * (1 + i)^n. The exact value for the typed input is 1628.894626777..., which would round
// to 1628.89462678; the expected text ends in 677, so the row holds the precision of the
// calculation and not just the formula. At the three upper limits 1e8 * 1.4^250 is about 3.4e44,
// and the scientific form with a four-digit exponent is expected.
ScreenCase FutureValue() {
  // In `colours` a triple is column, row and colour: {30, 1, 14} is the cell where the title
  // starts. `empty_rows` includes actions_row + 2 and actions_row + 5, here 22 and 25, while 21,
  // 23 and 24 are not listed, so moving the actions moves these entries too. A refusal stands two
  // rows below the prompt of the refused value: C is asked on row 3 and its errors are on row 5.
  // 10.5 for n is a format error, since n must be an integer.
  return {
      .problem = &compound::ProblemSM,
      .typed = {"1000", "5", "10"},
      .rows = {{1, "                             RICERCA DEL MONTANTE"},
               {3, "  Inserire il principale (max 100'000'000)           :  1000"},
               {4, "  Inserire il tasso di interesse periodico (max. 40) :  5"},
               {5, "  Inserire il numero di periodi (Intero, max 250)    :  10"},
               {9, "                C =       1000"},
               {10, "                n =         10"},
               {11, "                i =          5.00 %"},
               {12, ""},
               {13, "                M =       1628.89462677"}},
      .colours = {{30, 1, 14}, {34, 4, 15}, {44, 4, 2}, {17, 13, 14}, {17, 11, 2}},
      .empty_rows = {6, 7, 8, 14, 15, 16, 17, 18, 19, 22, 25},
      .actions_row = 20,
      .report = {"", "       ---SM---SM---SM---SM---SM---SM---SM---SM", "", "       C =       1000",
                 "       n =         10", "       i =          5.00 %", "",
                 "       M =       1628.89462677", ""},
      .first_prompt_row = 3,
      .first_prompt = "  Inserire il principale (max 100'000'000)           :",
      .solved = {{{"100000000", "40", "250"},
                  {{13, "                M =  3.40415181069235438E+0044"}}}},
      .refusals = {{{"100000000.01"}, kAboveLimitMessage, 5},
                   {{"0"}, kNotPositiveMessage, 5},
                   {{"1000", "40.001"}, kAboveLimitMessage, 6},
                   {{"1000", "0"}, kNotPositiveMessage, 6},
                   {{"1000", "5", "251"}, kAboveLimitMessage, 7},
                   {{"1000", "5", "0"}, kNotPositiveMessage, 7},
                   {{"1000", "5", "10.5"}, kFormatErrorMessage, 7}},
  };
}

// n = ln(M / C) / ln(1 + i): for 1000, 5 % and 2000 this is 0.693147 / 0.048790, about 14.2067. M
// equal to C gives 0, which is accepted. The divisor is what can fail, as it becomes 0 once 1 + i
// rounds to 1. With a 64-bit mantissa that happens below 2^-64, about 5.42e-20, so 6e-18 % (i =
// 6e-20) is solved and 5e-18 % (i = 5e-20) is refused.
ScreenCase PeriodCount() {
  // The report has its own input, so that a negative n is checked there too; its lines belong to
  // `report_typed` and not to `typed`. The message about a too small rate stands on row 7, under
  // the last prompt, and not on row 6, because it comes after M has been read. It is expected for
  // M equal to C as well, where the quotient would be 0 / 0. The limits themselves are valid: a
  // rate of 100 is solved, 100.001 is refused.
  return {
      .problem = &compound::ProblemSN,
      .typed = {"1000", "5", "2000"},
      .rows = {{1, "                         RICERCA DEL NUMERO DEI PERIODI"},
               {3, "  Inserire il principale (max. 100'000'000):  1000"},
               {4, "  Inserire il tasso di interesse periodico in percentuale (max. 100):  5"},
               {5, "  Inserire il montante (max. 100'000'000'000):  2000"},
               {9, "                C =       1000"},
               {10, "                i =          5.00 %"},
               {11, "                M =       2000"},
               {13, "                n =         14.20669908"}},
      // This screen writes the S line without its trailing blank: the cell keeps the colour of
      // the cleared screen.
      .colours = {{26, 1, 14}, {34, 4, 15}, {44, 4, 2}, {17, 13, 14}, {17, 11, 2}, {40, 20, 7}},
      .empty_rows = {6, 7, 8, 12, 14, 15, 16, 17, 18, 21, 24, 25},
      .actions_row = 19,
      .report_typed = {"1000", "10", "500"},
      .report = {"", "       ---SN---SN---SN---SN---SN---SN---SN---SN", "", "       C =       1000",
                 "       i =         10.00 %", "       M =        500", "",
                 "       n =         -7.27254090", ""},
      .first_prompt_row = 3,
      .first_prompt = "  Inserire il principale (max. 100'000'000):",
      .solved =
          {
              {{"1000", "5", "2000"}, {{13, "                n =         14.20669908"}}},
              {{"100", "1", "150"}, {{13, "                n =         40.74890716"}}},
              // Both bounds; M needs more than its 10 columns and is never cut.
              {{"1", "100", "100000000000"},
               {{11, "                M = 100000000000"},
                {13, "                n =         36.54120904"}}},
              {{"1000", "5", "1000"}, {{13, "                n =          0.00000000"}}},
              // A montante below the principal is accepted and gives a negative n.
              {{"1000", "10", "500"}, {{13, "                n =         -7.27254090"}}},
              // C and M are shown without their decimals, rounded.
              {{"999.5", "5", "2000.4"},
               {{9, "                C =       1000"}, {11, "                M =       2000"}}},
              // The smallest rate that still moves 1 + i: one unit in the last place of 1, so
              // n is Ln 2 * 2^63, printed with its 18 significant digits and zeros.
              {{"1000", "6e-18", "2000"},
               {{13, "                n = 6393154322601327830.00000000"}}},
              {{"100000000", "100", "100000000000"},
               {{13, "                n =          9.96578428"}}},
          },
      .refusals =
          {
              {{"100000000.01"}, kAboveLimitMessage, 5},
              {{"0"}, kNotPositiveMessage, 5},
              {{"-5"}, kNotPositiveMessage, 5},
              {{"1000", "100.001"}, kAboveLimitMessage, 6},
              {{"1000", "0"}, kNotPositiveMessage, 6},
              {{"1000", "5", "100000000000.5"}, kAboveLimitMessage, 7},
              {{"1000", "5", "0"}, kNotPositiveMessage, 7},
              {{"1000", "5", "2,5"}, kFormatErrorMessage, 7},
              // 1 + i equals 1: Ln(1 + i) is 0 and no number of periods follows.
              {{"1000", "5e-18", "2000"},
               " Tasso troppo piccolo: il numero dei periodi non è calcolabile ",
               7},
              {{"1000", "1e-4000", "1000"},
               " Tasso troppo piccolo: il numero dei periodi non è calcolabile ",
               7},
          },
  };
}

// C = M / (1 + i)^n. The divisor is at least 1 for a positive rate, so there is no refusal for a
// rate that is too small: when 1 + i rounds to 1 the result is simply M, whereas PeriodCount would
// divide by 0. At the other end 1e9 / 1.5^200 is far below the last decimal shown and appears as
// 0.00000000, not as an error.
ScreenCase Principal() {
  // 65546 is 65536 + 10: cut to 16 bits it would turn into the valid count 10, so this refusal
  // fails if the value is narrowed before the limit is checked. The colour entry {40, 21, 2} lies
  // on actions_row + 1; the matching cell in PeriodCount, {40, 20, 7}, has another colour, so the
  // two expectations cannot be made alike.
  return {
      .problem = &compound::ProblemSC,
      .typed = {"1000000", "5", "10"},
      .rows = {{1, "                            RICERCA DEL PRINCIPALE"},
               {3, "  Inserire il montante (max. 1'000'000'000):  1000000"},
               {4, "  Inserire il tasso di interesse periodico in percentuale (max. 50):  5"},
               {5, "  Inserire il numero di pagamenti (intero, max. 200):  10"},
               {8, "                M =    1000000"},
               {9, "                n =         10"},
               {10, "                i =          5.00 %"},
               {12, "                C =     613913.25354475"}},
      // The trailing blank of the S line is written.
      .colours = {{29, 1, 14}, {34, 4, 15}, {44, 4, 2}, {17, 12, 14}, {17, 10, 2}, {40, 21, 2}},
      .empty_rows = {6, 7, 11, 13, 14, 15, 16, 17, 18, 19, 22, 25},
      .actions_row = 20,
      .report = {"", "       ---SC---SC---SC---SC---SC---SC---SC---SC", "", "       M =    1000000",
                 "       n =         10", "       i =          5.00 %", "",
                 "       C =     613913.25354475", ""},
      .first_prompt_row = 3,
      .first_prompt = "  Inserire il montante (max. 1'000'000'000):",
      .solved =
          {
              // Exactly 1,000,000 / 1.05^10 is 613913.25354076: the Real6 factor moves the
              // sixth decimal on.
              {{"1000000", "5", "10"}, {{12, "                C =     613913.25354475"}}},
              // About 6.05e-27.
              {{"1000000000", "50", "200"},
               {{8, "                M = 1000000000"},
                {9, "                n =        200"},
                {10, "                i =         50.00 %"},
                {12, "                C =          0.00000000"}}},
              {{"1000", "5", "1"}, {{12, "                C =        952.38095238"}}},
              // A rate that vanishes in Real6 leaves C = M.
              {{"1000", "1e-15", "200"}, {{12, "                C =       1000.00000000"}}},
          },
      .refusals =
          {
              {{"1000000000.5"}, kAboveLimitMessage, 5},
              {{"0"}, kNotPositiveMessage, 5},
              {{"1000", "50.0001"}, kAboveLimitMessage, 6},
              {{"1000", "0"}, kNotPositiveMessage, 6},
              {{"1000", "5", "201"}, kAboveLimitMessage, 7},
              {{"1000", "5", "0"}, kNotPositiveMessage, 7},
              {{"1000", "5", "10.5"}, kFormatErrorMessage, 7},
              // Beyond the 16-bit range: refused, never taken as another count.
              {{"1000", "5", "65546"}, kAboveLimitMessage, 7},
          },
  };
}

// i = (M / C)^(1 / n) - 1, and a small n makes the power huge. The extended range ends near
// 1.19e4932. With M / C = 1e9, n = 0.00183 gives about 1e4918 and is printed; n = 0.001825 gives
// about 1e4931.5, which fits until it is multiplied by 100; n = 0.001 would need 1e9000. The
// refusals on both sides of that edge keep the two overflow checks apart.
ScreenCase InterestRate() {
  // n need not be an integer here: 0.5 is shown as 1 and 2.5 as 3. The calculation must not use
  // the shown value, since 3000 / 1000 with n = 1 would give 200 % and not 800 %. The ratio has
  // its own check: 1e-4940 / 1e9 = 1e-4949 is still a subnormal number and is used, while 1e-4945
  // / 1e9 = 1e-4954 becomes 0 and is refused. Such refusals need the three values, so they stand
  // on row 7.
  return {
      .problem = &compound::ProblemSI,
      .typed = {"1000", "2000", "10"},
      .rows = {{1, "                         RICERCA DEL TASSO DI INTERESSE"},
               {3, "  Inserire il Principale (max. 1'000'000'000):  1000"},
               {4, "  Inserire il Montante (max 1'000'000'000)   :  2000"},
               {5, "  Inserire il numero di pagamenti (max. 5000):  10"},
               {8, "                C =       1000"},
               {9, "                M =       2000"},
               {10, "                n =         10"},
               {12, "                i =          7.17734625 %"}},
      .colours = {{26, 1, 14}, {3, 5, 2}, {17, 12, 14}, {17, 10, 2}},
      .empty_rows = {6, 7, 11, 13, 14, 15, 16, 17, 18, 21, 24, 25},
      .actions_row = 19,
      // A fractional n shows rounded in the report too.
      .report_typed = {"1000", "3000", "0.5"},
      .report = {"", "       ---SI---SI---SI---SI---SI---SI---SI---SI", "", "       C =       1000",
                 "       M =       3000", "       n =          1", "",
                 "       i =        800.00000000 %", ""},
      .first_prompt_row = 3,
      .first_prompt = "  Inserire il Principale (max. 1'000'000'000):",
      .solved =
          {
              {{"1000", "2000", "10"}, {{12, "                i =          7.17734625 %"}}},
              // A montante below the principal: a negative rate, no warning.
              {{"1000", "500", "1"}, {{12, "                i =        -50.00000000 %"}}},
              {{"1000", "1000", "3.3"}, {{12, "                i =          0.00000000 %"}}},
              // A fractional n is shown rounded; the rate uses the typed 0.5: (M / C)^2 - 1.
              {{"1000", "3000", "0.5"},
               {{10, "                n =          1"},
                {12, "                i =        800.00000000 %"}}},
              {{"1000", "3000", "2.5"}, {{10, "                n =          3"}}},
              // 1e38 % in the scientific form.
              {{"1", "1000000000", "0.25"},
               {{12, "                i =  1.00000000000000000E+0038 %"}}},
              // Near the top of the extended range the rate is still printed.
              {{"1", "1000000000", "0.00183"},
               {{12, "                i =  1.07841739692903955E+4920 %"}}},
              // A tiny n with M below C: the rate reaches -100 % and stays finite.
              {{"1000000000", "1", "1e-4000"}, {{12, "                i =       -100.00000000 %"}}},
              {{"1000000000", "1000000000", "5000"},
               {{8, "                C = 1000000000"},
                {9, "                M = 1000000000"},
                {10, "                n =       5000"},
                {12, "                i =          0.00000000 %"}}},
              // A ratio below the normal range keeps few digits but is still a value: it is
              // used.
              {{"1000000000", "1e-4940", "5000"},
               {{12, "                i =        -89.76238915 %"}}},
              // A tiny principal whose ratio still fits gives its ordinary rate.
              {{"1e-4900", "1000000000", "5000"},
               {{12, "                i =        858.95891291 %"}}},
          },
      .refusals =
          {
              {{"1000000000.5"}, kAboveLimitMessage, 5},
              {{"0"}, kNotPositiveMessage, 5},
              {{"-1000"}, kNotPositiveMessage, 5},
              {{"1000", "1000000000.5"}, kAboveLimitMessage, 6},
              {{"1000", "0"}, kNotPositiveMessage, 6},
              {{"1000", "2000", "5000.01"}, kAboveLimitMessage, 7},
              {{"1000", "2000", "0"}, kNotPositiveMessage, 7},
              {{"1000", "2000", "dieci"}, kFormatErrorMessage, 7},
              // Exp(g) overflows.
              {{"1", "1000000000", "0.001"},
               " Tasso troppo grande: fuori dai limiti di calcolo ",
               7},
              // Exp(g) still fits, the rate times 100 does not.
              {{"1", "1000000000", "0.001825"},
               " Tasso troppo grande: fuori dai limiti di calcolo ",
               7},
              // An extremely small principal: M / C overflows.
              {{"1e-4940", "1000000000", "5000"},
               " Rapporto M / C fuori dai limiti di calcolo: tasso non calcolabile ",
               7},
              // An extremely small montante: M / C vanishes.
              {{"1000000000", "1e-4945", "5000"},
               " Rapporto M / C fuori dai limiti di calcolo: tasso non calcolabile ",
               7},
          },
  };
}

// Rows 12 and 13 come from the same helpers as the solved entries, so their labels change in one
// place; the report has labels of its own, with "riscuotibile" written out, and is spelled in
// full. With m = 1 both results equal the typed rate. At 120 periods and 100 % the nominal rate is
// 12000.00000000, which is wider than 12 columns and is not cut.
ScreenCase AnnualRates() {
  // The count is asked first and the rate second, so {"121"} stops at the count, while an error in
  // the rate needs a valid count before it. The prompts stand on rows 4 and 5, their errors on 6
  // and 7. The count must be an integer, hence the format error for 12.5; the rate takes decimals,
  // as the solved 0.01 shows.
  return {
      .problem = &compound::ProblemSA,
      .typed = {"12", "1"},
      .rows = {{1, "                      RICERCA DEL TASSO ANNUO EQUIVALENTE"},
               {4, "  Numero di periodi in un anno (intero, max. 120):  12"},
               {5, "  Tasso periodico in percentuale (max. 100)      :  1"},
               {9, "    Tasso del periodo considerato     =   1.00 %"},
               {10, "    Durata del periodo                =   1/12 di anno"},
               {12, SaEffectiveRow(" 12.68250301")},
               {13, SaNominalRow(" 12.00000000", "12")}},
      .colours =
          {{23, 1, 14}, {3, 5, 2}, {9, 5, 15}, {19, 5, 2}, {5, 12, 14}, {5, 13, 2}, {5, 10, 2}},
      .empty_rows = {2, 3, 6, 7, 8, 11, 14, 15, 16, 17, 18, 19, 22, 25},
      .actions_row = 20,
      .report = {"", "       ---SA---SA---SA---SA---SA---SA---SA---SA", "",
                 "       Tasso del periodo considerato    =   1.00 %",
                 "       Durata del periodo               =   1/12 di anno", "",
                 "       Tasso eff. annuo equiv. =  12.68250301 %", "",
                 "       Tasso nom. annuo equiv. =  12.00000000 % riscuotibile 12 volte l'anno",
                 ""},
      .first_prompt_row = 4,
      .first_prompt = "  Numero di periodi in un anno (intero, max. 120):",
      .solved =
          {
              SaRates("12", "1", " 12.68250301", " 12.00000000"),
              // 1.05^2 through Real6 is a hair below 1.1025: the eighth decimal rounds it back.
              SaRates("2", "5", " 10.25000000", " 10.00000000"),
              SaRates("1", "5", "  5.00000000", "  5.00000000"),
              // Exactly 1.20716817 to eight decimals: the Real6 rounding of 1 + i and of the
              // power shows in the last one.
              SaRates("120", "0.01", "  1.20716816", "  1.20000000"),
              // Both bounds: (2^120 - 1) * 100 is above 1e36 and takes the scientific form.
              SaRates("120", "100", " 1.32922799578491587E+0038", "12000.00000000"),
          },
      .refusals =
          {
              {{"121"}, kAboveLimitMessage, 6},
              {{"0"}, kNotPositiveMessage, 6},
              {{"12.5"}, kFormatErrorMessage, 6},
              {{"12", "100.01"}, kAboveLimitMessage, 7},
              {{"12", "0"}, kNotPositiveMessage, 7},
              {{"12", "-1"}, kNotPositiveMessage, 7},
          },
  };
}

// The inverse of AnnualRates: from the effective rate e the periodic one is ((1 + e)^(1 / m) - 1)
// * 100, and the nominal rate is m times that, taken before rounding. For 12 % and m = 12 the
// shown 0.94887929 times 12 would be 11.38655148, while row 14 expects 11.38655152, so multiplying
// the displayed number would break the row.
ScreenCase PeriodicRate() {
  // With the actions starting on row 21, actions_row + 5 would be row 26, so `empty_rows` ends at
  // 23. The report is checked with both limits: 11^(1 / 365) - 1 is 0.65912031 %. 1e2 is refused
  // as a count although 100 would be within the limit, because this integer prompt takes no
  // exponent.
  return {
      .problem = &compound::ProblemSP,
      .typed = {"12", "12"},
      .rows = {{2, "      RICERCA DEL TASSO PERIODICO EQUIVALENTE A UN TASSO EFFETTIVO ANNUO"},
               {4, " Numero di periodi in un anno (intero, max. 365) :  12"},
               {5, " Tasso annuo effettivo in percentuale (max. 1000):  12"},
               {10, "      Tasso effettivo annuo           :   12.00    %"},
               {11, "      Durata del periodo              :    1/12 di anno"},
               {13, SpPeriodicRow("  0.94887929")},
               {14, SpNominalRow(" 11.38655152", "12")}},
      .colours =
          {{7, 2, 14}, {25, 2, 15}, {35, 2, 14}, {2, 5, 2}, {7, 13, 14}, {7, 14, 2}, {7, 11, 2}},
      .empty_rows = {1, 3, 6, 7, 8, 9, 12, 15, 16, 17, 18, 19, 20, 23},
      // The last action line stands on row 25.
      .actions_row = 21,
      .report_typed = {"365", "1000"},
      .report = {"", "       ---SP---SP---SP---SP---SP---SP---SP---SP", "",
                 "       Tasso effettivo annuo:             1000.00    %",
                 "       Durata del periodo   :                1/365 di anno", "",
                 "       Tasso periodico equivalente:         0.65912031 %", "",
                 "       Tasso nominale annuo equivalente:  240.57891277 % risc. 365 volte l'anno",
                 ""},
      .first_prompt_row = 4,
      .first_prompt = " Numero di periodi in un anno (intero, max. 365) :",
      .solved =
          {
              SpRates("12", "12", "  0.94887929", " 11.38655152", "12"),
              SpRates("2", "10.25", "  5.00000000", " 10.00000000", " 2"),
              SpRates("1", "5", "  5.00000000", "  5.00000000", " 1"),
              // Exactly 4.87934252: the Real6 rounding shows from the seventh decimal.
              SpRates("365", "5", "  0.01336806", "  4.87934249", "365"),
              // Both bounds.
              SpRates("365", "1000", "  0.65912031", "240.57891277", "365"),
          },
      .refusals =
          {
              {{"366"}, kAboveLimitMessage, 6},
              {{"0"}, kNotPositiveMessage, 6},
              {{"1e2"}, kFormatErrorMessage, 6},
              {{"12", "1000.001"}, kAboveLimitMessage, 7},
              {{"12", "0"}, kNotPositiveMessage, 7},
          },
  };
}

// The result is ((1 + j / (100 * m))^m - 1) * 100, with the nominal rate j asked first and the
// count m second, the reverse of AnnualRates and PeriodicRate. The typed 12 and 12 cannot reveal a
// swap, but 10 and 2 can: 1.05^2 - 1 gives 10.25 %. That pair undoes the PeriodicRate entry for 2
// and 10.25, whose nominal rate is 10. With m = 1 the rate comes back unchanged.
ScreenCase EffectiveRate() {
  // 12.0 is a format error although it equals 12, because the count is read as an integer;
  // 1000.001 is a well-formed rate and fails at the limit instead. The percent signs line up just
  // for results that fit 12 columns: 1000.00000000 and 1925283.27048719 push theirs to the right.
  return {
      .problem = &compound::ProblemSE,
      .typed = {"12", "12"},
      // The two percent signs of rows 10 and 13 line up in column 68.
      .rows = {{2, "      RICERCA DEL TASSO EFFETTIVO ANNUO EQUIVALENTE"},
               {4, " Tasso NOMINALE annuo in percentuale (max. 1000)        :  12"},
               {5, " Riscuotibile quante volte nell'anno? (intero, max. 365):  12"},
               {10, "      Tasso nominale annuo              :              12.00       %"},
               {11, "      Riscuotibile                      :              12 volte l'anno"},
               {13, SeEffectiveRow(" 12.68250301")}},
      .colours = {{7, 2, 14}, {25, 2, 14}, {8, 4, 2}, {7, 13, 14}, {7, 11, 2}},
      .empty_rows = {1, 3, 6, 7, 8, 9, 12, 14, 15, 16, 17, 18, 19, 22, 25},
      .actions_row = 20,
      .report = {"", "       ---SE---SE---SE---SE---SE---SE---SE---SE", "",
                 "       Tasso nominale annuo    :              12.00    %",
                 "       Riscuotibile            :             12 volte nell' anno", "",
                 "       Tasso annuo equivalente :              12.68250301 %", ""},
      .first_prompt_row = 4,
      .first_prompt = " Tasso NOMINALE annuo in percentuale (max. 1000)        :",
      .solved =
          {
              {{"12", "12"}, {{13, SeEffectiveRow(" 12.68250301")}}},
              {{"10", "2"}, {{13, SeEffectiveRow(" 10.25000000")}}},
              {{"10", "1"}, {{13, SeEffectiveRow(" 10.00000000")}}},
              // Exactly 1925283.27075851: the Real6 rounding shows from the fourth decimal.
              {{"1000", "365"}, {{13, SeEffectiveRow("1925283.27048719")}}},
              {{"1000", "1"}, {{13, SeEffectiveRow("1000.00000000")}}},
          },
      .refusals =
          {
              {{"1000.001"}, kAboveLimitMessage, 6},
              {{"0"}, kNotPositiveMessage, 6},
              {{"12", "366"}, kAboveLimitMessage, 7},
              {{"12", "0"}, kNotPositiveMessage, 7},
              {{"12", "12.0"}, kFormatErrorMessage, 7},
          },
  };
}

// Σ = RP * ((1 + i)^n - 1) / i: 100 * 0.62889463 / 0.05 is 1257.78925. If 1 + i rounded to 1, the
// numerator would be 0 and the sum 0, where about n * RP is right. That is why a rate of 9e-11 %,
// i = 9e-13, is refused here, while Principal, which does not divide by i, can solve with a rate
// that vanishes.
ScreenCase AccumulatedValue() {
  // The message about the small rate stands on row 8, where the errors of n go, since it follows
  // the third value. It has no blanks around it, unlike the one in PeriodCount. At the upper
  // limits 1e6 * (1.4^260 - 1) / 0.4 is about 2.46e44 and takes the scientific form. Σ is a single
  // column on the screen but two bytes in UTF-8, so columns in row 15 are to be counted in
  // characters.
  return {
      .problem = &annuities::ProblemRS,
      .typed = {"100", "5", "10"},
      .rows = {{2, "                       RICERCA DEL MONTANTE DELLA RENDITA"},
               {4, " Inserisci la rata posticipata (max. 1'000'000):  100"},
               {5, " Inserisci il tasso di interesse periodico in % (max. 40): 5"},
               {6, " Inserisci il numero di periodi (intero, max. 260):  10"},
               {11, "                RP =         100.0000"},
               {12, "                i  =           5.00 %"},
               {13, "                n  =          10"},
               {15, "                Σ  =        1257.78925353"}},
      .colours = {{24, 2, 11}, {34, 5, 15}, {44, 5, 2}, {17, 15, 11}, {17, 12, 2}},
      .empty_rows = {1, 3, 7, 8, 9, 10, 14, 16, 17, 18, 19, 22, 25},
      .actions_row = 20,
      .report = {"", "       ---RS---RS---RS---RS---RS---RS---RS---RS", "",
                 "       RP  =            100.0000", "       i   =              5.00 %",
                 "       n   =             10", "", "       Σ   =           1257.78925353", ""},
      .first_prompt_row = 4,
      .first_prompt = " Inserisci la rata posticipata (max. 1'000'000):",
      .solved = {{{"1000000", "40", "260"},
                  {{15, "                Σ  =   2.46166689371320768E+0044"}}}},
      .refusals =
          {
              {{"1000000.01"}, kAboveLimitMessage, 6},
              {{"0"}, kNotPositiveMessage, 6},
              {{"100", "40.01"}, kAboveLimitMessage, 7},
              {{"100", "0"}, kNotPositiveMessage, 7},
              {{"100", "5", "261"}, kAboveLimitMessage, 8},
              {{"100", "5", "0"}, kNotPositiveMessage, 8},
              {{"100", "5", "x"}, kFormatErrorMessage, 8},
              {{"100", "9e-11", "260"}, "Tasso troppo piccolo: risultato non calcolabile", 8},
          },
  };
}

// n = -ln(1 - A * i / RP) / ln(1 + i): with 100 of interest on 1000 and a payment of 200 this is
// 0.693147 / 0.0953102, or 7.2725. The fraction is settled in two ways. After 7 payments 1000 *
// 1.1^7 - 200 * (1.1^7 - 1) / 0.1 = 51.2829 is still owed and is added to the seventh; paid one
// period later it grows to 51.2829 * 1.1 = 56.4112, the eighth payment.
ScreenCase PaymentCount() {
  // The third prompt shows the interest of one period, A * i / 100, as the lower bound for RP, so
  // its text depends on the two values before it. A payment equal to that interest leaves the debt
  // as it is (100: infinite number of payments), a smaller one lets it grow (50: absurd case), and
  // the messages differ. The prompts name no maximum, so large values are stopped where they can
  // no longer be represented: 1e4000 twice fails at the rate, on row 7, before RP is asked.
  return {
      .problem = &annuities::ProblemRN,
      .typed = {"1000", "10", "200"},
      // The screen is full to row 25 without scrolling.
      .rows = {{1, ""},
               {2, "                           RICERCA DEL NUMERO DI RATE"},
               {4, "   Inserire il valore attuale della rendita :  1000"},
               {5, "   Inserire il tasso di interesse effettivo periodico in % :  10"},
               {6, "   Inserire la rata periodica posticipata ( > 100.0000):  200"},
               {9, "                A  =           1000"},
               {10, "                RP =            200.0000"},
               {11, "                i  =             10.00 %"},
               {13, "                n  =              7.2725"},
               {15, "    La rata numero      7 sarà maggiorata di      51.2829"},
               {16, "         oppure"},
               {17, "    sarà corrisposta una rata numero    8 di      56.4112"}},
      .colours =
          {{28, 2, 11}, {44, 5, 2}, {45, 5, 15}, {55, 5, 2}, {17, 13, 11}, {17, 11, 2}, {5, 15, 2}},
      .empty_rows = {3, 7, 8, 12, 14, 18, 19, 20, 23},
      .actions_row = 21,
      .report = {"", "       ---RN---RN---RN---RN---RN---RN---RN---RN", "",
                 "       A  =           1000", "       RP =            200",
                 "       i  =             10.00 %", "", "       n  =              7.2725", "", "",
                 "       La rata numero      7 sarà maggiorata di      51.2829",
                 "            oppure",
                 "       sarà corrisposta una rata numero    8 di      56.4112"},
      .first_prompt_row = 4,
      .first_prompt = "   Inserire il valore attuale della rendita :",
      // Two rows below the refused line.
      .refusals =
          {
              {{"abc 5"}, kFormatErrorMessage, 6},
              {{"0"}, "Inserire un numero maggiore di 0", 6},
              {{"-1000"}, "Inserire un numero maggiore di 0", 6},
              {{"1000", "0"}, "Inserire un numero maggiore di 0", 7},
              {{"1000", "10", "0"}, "Inserire un numero maggiore di 0", 8},
              {{"1000", "10", "1,5"}, kFormatErrorMessage, 8},
              {{"1000", "10", "100"}, "Caso di rendita perpetua. Numero di rate infinito", 8},
              {{"1000", "10", "50"},
               "Ipotesi assurda. RP deve essere > A*i/100. (Se C=1000 e i=10%, r>100)",
               8},
              {{"1000", "1e-18", "1"}, "Tasso troppo piccolo: risultato non calcolabile", 8},
              // Rates at which the 6-byte powers cannot settle the fraction: -4.4417 and
              // 1.0009 were shown where about +0.0010 and 1.0051 are right.
              {{"10000", "0.0000001", "50"}, "Tasso troppo piccolo: risultato non calcolabile", 8},
              {{"10000", "0.0001", "50"}, "Tasso troppo piccolo: risultato non calcolabile", 8},
              {{"10000", "0.001", "50"}, "Tasso troppo piccolo: risultato non calcolabile", 8},
              // The bound in scientific form and the typed payment take two rows.
              {{"1", "1e41", "2e39"}, "Valori troppo grandi: risultato non rappresentabile", 9},
              // The interest on A overflows: the prompt for RP cannot show its bound.
              {{"1e4000", "1e4000"}, "Valori troppo grandi: risultato non rappresentabile", 7},
          },
  };
}

// A = RP * (1 - (1 + i)^-n) / i: 100 * 0.386086746 / 0.05 is 772.1735. At the upper limits
// 1.5^-600 is negligible and what remains is RP / i = 1e9 / 0.5 = 2000000000. The division by i is
// again the reason why a rate that is too small, here 4e-11 %, is refused and not solved.
ScreenCase PresentValue() {
  // 1e5000 is refused as a format error and not as above the limit: it lies beyond the extended
  // range, so there is no value to compare. 1000000000.5 is an ordinary number and meets the
  // limit. 1e2 for n is a format error for another reason, as the integer prompt takes no
  // exponent. The result has six decimals and RP two, on the screen and in the report.
  return {
      .problem = &annuities::ProblemRA,
      .typed = {"100", "5", "10"},
      .rows = {{2, "                    RICERCA DEL VALORE ATTUALE DELLA RENDITA"},
               {4, " Inserisci la rata posticipata (max. 1'000'000'000):  100"},
               {5, " Inserisci il tasso di interesse periodico in % (max. 50): 5"},
               {6, " Inserisci il numero di periodi (intero, max. 600):  10"},
               {11, "                RP =          100.00"},
               {12, "                i  =            5.00 %"},
               {13, "                n  =           10"},
               {15, "                A  =          772.173493"}},
      .colours = {{21, 2, 11}, {33, 5, 2}, {34, 5, 15}, {44, 5, 2}, {17, 15, 11}, {17, 13, 2}},
      .empty_rows = {1, 3, 7, 8, 9, 10, 14, 16, 17, 18, 21, 24, 25},
      .actions_row = 19,
      .report = {"", "       ---RA---RA---RA---RA---RA---RA---RA---RA", "",
                 "       RP  =             100.00", "       i   =               5.00 %",
                 "       n   =              10", "", "       A   =             772.173493", ""},
      .first_prompt_row = 4,
      .first_prompt = " Inserisci la rata posticipata (max. 1'000'000'000):",
      .solved = {{{"1000000000", "50", "600"}, {{15, "                A  =   2000000000.000000"}}}},
      .refusals =
          {
              {{"1000000000.5"}, kAboveLimitMessage, 6},
              {{"0"}, kNotPositiveMessage, 6},
              {{"1e5000"}, kFormatErrorMessage, 6},
              {{"100", "0"}, kNotPositiveMessage, 7},
              {{"100", "50.0000001"}, kAboveLimitMessage, 7},
              {{"100", "5", "601"}, kAboveLimitMessage, 8},
              {{"100", "5", "0"}, kNotPositiveMessage, 8},
              {{"100", "5", "1e2"}, kFormatErrorMessage, 8},
              {{"100", "4e-11", "600"}, "Tasso troppo piccolo: risultato non calcolabile", 8},
          },
  };
}

// RP = A * i / (1 - (1 + i)^-n) is paid at the end of the period; RA is the same payment made at
// its start, so it is RP / (1 + i): 105.58207655 / 1.01 = 104.53670946. At the upper limits the
// power is negligible and RP comes down to the interest alone, 1e9 * 0.5 = 500000000.
ScreenCase Payment() {
  // Row 12 ends after 1.00 without a percent sign, while the report line for the same rate has
  // one; likewise the report puts a blank line between RP and RA and the screen does not. 70000
  // does not fit in 16 bits and must still get the limit message, as 601 does. A rate of -1 gets
  // the same message that 0 gets for the other values.
  return {
      .problem = &annuities::ProblemRR,
      .typed = {"1000", "1", "10"},
      .rows = {{2, "                              RICERCA DELLA RATA"},
               {4, "  Inserire il valore attuale della rendita (max. 1'000'000'000):  1000"},
               {5, "  Inserire il tasso di interesse periodico  in % (max. 50):  1"},
               {6, "  Inserire il numero di rate (intero, max. 600):  10"},
               {11, "                A  =           1000.00"},
               {12, "                i  =              1.00"},
               {13, "                n  =             10"},
               {15, "                RP =            105.58207655"},
               {16, "                RA =            104.53670946"}},
      .colours = {{31, 2, 11},
                  {33, 5, 2},
                  {34, 5, 15},
                  {45, 5, 2},
                  {17, 15, 11},
                  {17, 16, 2},
                  {17, 13, 2}},
      .empty_rows = {1, 3, 7, 8, 9, 10, 14, 17, 18, 19, 22, 25},
      .actions_row = 20,
      .report = {"", "       ---RR---RR---RR---RR---RR---RR---RR---RR", "",
                 "       A   =            1000.00", "       i   =               1.00 %",
                 "       n   =              10", "", "       RP  =             105.58207655", "",
                 "       RA  =             104.53670946", ""},
      .first_prompt_row = 4,
      .first_prompt = "  Inserire il valore attuale della rendita (max. 1'000'000'000):",
      // The limits themselves are accepted.
      .solved = {{{"1000000000", "50", "600"},
                  {{15, "                RP =      500000000.00000000"}}}},
      .refusals =
          {
              {{"1000000000.01"}, kAboveLimitMessage, 6},
              {{"0"}, kNotPositiveMessage, 6},
              {{"1000", "50.001"}, kAboveLimitMessage, 7},
              {{"1000", "-1"}, kNotPositiveMessage, 7},
              {{"1000", "1", "601"}, kAboveLimitMessage, 8},
              {{"1000", "1", "0"}, kNotPositiveMessage, 8},
              {{"1000", "1", "10.5"}, kFormatErrorMessage, 8},
              {{"1000", "1", "70000"}, kAboveLimitMessage, 8},
              {{"1000", "4e-11", "10"}, "Tasso troppo piccolo: risultato non calcolabile", 8},
          },
  };
}

// `rate` comes padded to 18 columns with seven decimals, as in "        61.8033989". The entry
// looks at row 16 alone; the rows that echo the typed values are covered by `rows` and by the
// entry with the largest values.
Solved AnnualRate(TypedLines typed, const char* rate) {
  // The typed list is a local copy with no further use, so it can be moved into the result.
  return {std::move(typed),
          {{16, std::string("                i (effettivo annuo)  = ") + rate + " %"}}};
}

// The periodic rate is searched for, as A = RP * (1 - (1 + i)^-n) / i cannot in general be solved
// for i directly; (1 + i)^m - 1 then makes it annual. For 1000, 100 and 12 payments the search
// ends at 2.9228541 %, visible when m is 1, and 1.029228541^12 - 1 is 41.2998985 %. A single
// payment can be followed by hand: 1 = 1000 / (1 + i) gives i = 999, or 99900 %.
ScreenCase AnnuityRate() {
  // A positive rate needs A below n * RP; ten payments of 1 for A = 10 would mean a rate of 0 and
  // are refused. When RP is typed just its format is refused, so 0 and -5 pass that prompt and
  // fail this condition after the fourth value. Messages that depend on several values stand on
  // row 10, three rows below the last prompt, while errors of a single value stand two rows below
  // theirs. For 365 payments a year at about 100 % the annual factor is near 2^365, or 7.5e109.
  return {
      .problem = &annuities::ProblemRI,
      .typed = {"1000", "100", "12", "12"},
      .rows = {{2, "               RICERCA DEL TASSO ANNUO EFFETTIVO DELLA RENDITA"},
               {4, "  Inserire il valore attuale (max. 1'000'000'000):  1000"},
               {5, "  Inserire la rata periodica:   100"},
               {6, "  Inserire il numero totale di pagamenti (intero, max. 1200):  12"},
               {7, "  Inserire il numero di pagamenti in un anno (intero, max. 365):  12"},
               {11, "                A                    =       1000.00"},
               {12, "                RP                   =        100.00"},
               {13, "                n                    =         12"},
               {14, "                Rate in un anno      =         12"},
               {16, "                i (effettivo annuo)  =         41.2998985 %"}},
      .colours = {{16, 2, 11}, {17, 16, 11}, {17, 14, 2}},
      .empty_rows = {1, 3, 8, 9, 10, 15, 17, 18, 21, 24, 25},
      .actions_row = 19,
      .report = {"", "       ---RI---RI---RI---RI---RI---RI---RI---RI", "",
                 "       A                    =       1000",
                 "       RP                   =        100",
                 "       n                    =         12",
                 "       Rate in un anno      =         12", "",
                 "       i (effettivo annuo)  =         41.2998985 %", ""},
      .first_prompt_row = 4,
      .first_prompt = "  Inserire il valore attuale (max. 1'000'000'000):",
      .solved =
          {
              // The periodic rate itself, a little below 3 %.
              AnnualRate({"1000", "100", "12", "1"}, "         2.9228541"),
              // (sqrt(5) - 1) / 2 as the discount factor: a little above 61.8 %.
              AnnualRate({"1", "1", "2", "1"}, "        61.8033989"),
              AnnualRate({"10", "1", "20", "1"}, "         7.7546895"),
              AnnualRate({"10", "1", "11", "1"}, "         1.6231328"),
              // The largest payment accepted for A = 1: RP = 1000 * A.
              AnnualRate({"1", "1000", "1", "1"}, "     99900.0000000"),
              // The largest values accepted.
              {{"1000000000", "1000000", "1200", "365"},
               {{11, "                A                    = 1000000000.00"},
                {14, "                Rate in un anno      =        365"}}},
          },
      .refusals =
          {
              {{"0"}, kNotPositiveMessage, 6},
              {{"1000000000.01"}, kAboveLimitMessage, 6},
              {{"1000", "1,5"}, kFormatErrorMessage, 7},
              {{"1000", "100", "1201"}, kAboveLimitMessage, 8},
              {{"1000", "100", "0"}, kNotPositiveMessage, 8},
              {{"1000", "100", "12", "366"}, kAboveLimitMessage, 9},
              {{"1000", "100", "12", "0"}, kNotPositiveMessage, 9},
              // A equal to n * RP; a payment of 0 or below, after all four values.
              {{"10", "1", "10", "1"},
               "Deve essere A < (n * R), es. se A = 10 e R = 1 allora n > 10 ",
               10},
              {{"10", "0", "10", "1"},
               "Deve essere A < (n * R), es. se A = 10 e R = 1 allora n > 10 ",
               10},
              {{"10", "-5", "10", "1"},
               "Deve essere A < (n * R), es. se A = 10 e R = 1 allora n > 10 ",
               10},
              // Beyond the bound of the search: a periodic rate above 100,000 %.
              {{"1", "1000.0001", "1", "1"}, "Tasso troppo elevato: deve essere R <= 1000 * A", 10},
              {{"1", "1e4000", "1200", "1"}, "Tasso troppo elevato: deve essere R <= 1000 * A", 10},
              // The search ends near 100 %, and (1 + i)^365 leaves the Real6 range: shown after
              // the search, below the line of the deleted "STO PENSANDO".
              {{"1", "1", "1200", "365"},
               "Tasso annuo effettivo troppo alto: non rappresentabile",
               10},
          },
  };
}

}  // namespace

// Returns the same table on each call; the reference stays valid until static objects are
// destroyed at program end. The functions above are local to this source, so a new case reaches
// callers once it is listed here.
const std::vector<ScreenCase>& ScreenTable() {
  // Built on the first call and not at program start; the language guarantees a single
  // construction even if several threads arrive together.
  static const std::vector<ScreenCase> table{
      FutureValue(),  PeriodCount(),  Principal(),     InterestRate(),
      AnnualRates(),  PeriodicRate(), EffectiveRate(), AccumulatedValue(),
      PaymentCount(), PresentValue(), Payment(),       AnnuityRate(),
  };
  return table;
}

}  // namespace quorva::testing
