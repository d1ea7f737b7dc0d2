/*
 * Turns the numbers of a computed plan into the text of its help: the row functions explain the
 * first row of a page, the plan functions the values of the header. Results are taken from the
 * plan, the state and the row instead of being worked out again, so the help agrees with what was
 * computed. The exceptions are figures added for comparison. Operands are written with FullValue,
 * and the closing printed line uses four decimals.
 */
#include "amortization/plan_working.hpp"

#include "numeric/number_format.hpp"
#include "numeric/power.hpp"

namespace quorva::amortization {
namespace {

using help::FullValue;
using help::WorkingStep;

// Drops leading blanks only, such as the padding of a number formatted to a width. The npos test
// matters because substr would throw on a text of blanks alone.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Count(std::int16_t value) {
  return std::to_string(value);
}

// i% from the dialogue: typed, or j% / m on the nominal path.
void PeriodicRateSteps(const PlanParameters& parameters, Extended rate_percent,
                       std::vector<WorkingStep>& steps) {
  // On the effective path i% was typed and has no derivation, so no step is added. The step has to
  // be pushed first, since the next one starts from i%.
  if (parameters.nominal_rate) {
    steps.push_back({"i%",
                     "j% / m = " + FullValue(parameters.nominal_rate_percent) + " / " +
                         Count(parameters.periods_per_year),
                     rate_percent});
  }
}

// The value is passed in, not evaluated from the text in `how`; the caller must keep the two in
// agreement.
std::string RowLine(std::string_view name, const std::string& how, Extended value) {
  return "  " + std::string(name) + " = " + how + " = " + FullValue(value);
}

}  // namespace

std::vector<std::string> FrenchRowWorking(const FrenchPlan& plan, std::int16_t k,
                                          const FrenchState& before, const PlanRow& row) {
  // `before` must be the state from before the row was computed: its exponent is n − k + 1, so 8
  // for k = 3 of n = 10, and its debt is DR(k−1).
  const std::string e = Count(before.exponent);
  std::vector<std::string> lines;
  lines.push_back("La prima riga di questa pagina, k = " + Count(k) + " (n − k + 1 = " + e + "):");
  lines.push_back("  DR(k−1) = " + FullValue(before.debt));
  lines.push_back("  v^(n−k+1) = " + FullValue(plan.discount) + "^" + e + " = " +
                  FullValue(row.discount_power));
  lines.push_back(
      RowLine("QK", FullValue(row.payment) + " · " + FullValue(row.discount_power), row.principal));
  // In the French plan the interest is what remains of the constant payment once the principal is
  // taken out, which is why QK is shown first.
  lines.push_back(
      RowLine("QI", FullValue(row.payment) + " − " + FullValue(row.principal), row.interest));
  lines.push_back(
      RowLine("DR(k)", FullValue(before.debt) + " − " + FullValue(row.principal), row.debt));
  // Calculated only for this line. It lets the reader compare the interest found by subtraction
  // with the interest on the residual debt.
  lines.push_back("Per confronto DR(k−1) · i = " + FullValue(before.debt * plan.rate) +
                  "; sullo schermo 4 decimali.");
  return lines;
}

std::vector<std::string> ItalianRowWorking(const ItalianPlan& plan, std::int16_t k,
                                           const ItalianState& before, const PlanRow& row) {
  std::vector<std::string> lines;
  lines.push_back("La prima riga di questa pagina, k = " + Count(k) + ":");
  lines.push_back("  DR(k−1) = " + FullValue(before.debt));
  // Here the principal is the constant part and the payment comes last, as a sum. With A = 1200, n
  // = 12 and i = 0.01, QK is 100 in each row; row 1 has QI = 12 and RP = 112, row 2 starts from a
  // debt of 1100 and has QI = 11 and RP = 111.
  lines.push_back(
      RowLine("QK", FullValue(plan.capital) + " / " + Count(plan.payments), row.principal));
  lines.push_back(
      RowLine("QI", FullValue(before.debt) + " · " + FullValue(plan.rate), row.interest));
  lines.push_back(
      RowLine("RP", FullValue(row.principal) + " + " + FullValue(row.interest), row.payment));
  lines.push_back(
      RowLine("DR(k)", FullValue(before.debt) + " − " + FullValue(row.principal), row.debt));
  lines.push_back("Sullo schermo i valori hanno 4 decimali.");
  return lines;
}

help::Working FrenchPlanWorking(const PlanParameters& parameters, const FrenchPlan& plan) {
  help::Working working;
  working.formula = "RP = A / a, a = (1 − v^n) / i, v = 1 / (1 + i);  RA = A / ä, ä = a · (1 + i)";
  working.with_numbers = "RP = " + FullValue(plan.capital) + " / a, a = (1 − " +
                         FullValue(plan.discount) + "^" + Count(plan.payments) + ") / " +
                         FullValue(plan.rate) + ";  RA = " + FullValue(plan.capital) + " / ä";
  // The steps are pushed in order of dependence, so each one uses only figures already shown above
  // it.
  PeriodicRateSteps(parameters, plan.rate_percent, working.steps);
  working.steps.push_back(
      {"i", "i% / 100 = " + FullValue(plan.rate_percent) + " / 100", plan.rate});
  working.steps.push_back({"v", "1 / (1 + " + FullValue(plan.rate) + ")", plan.discount});
  working.steps.push_back({"v^n (reale di 6 byte)",
                           FullValue(plan.discount) + "^" + Count(plan.payments), plan.discount_n});
  // Only to show how far the 6-byte rounding took the power; nothing uses it.
  working.steps.push_back(
      {"v^n (senza arrotondamento)",
       {},
       numeric::PowerUnrounded(plan.discount, static_cast<Extended>(plan.payments))});
  // Uses the stored, rounded v^n and not the unrounded power listed just before. For A = 1000, i =
  // 0.1 and n = 2: v^n ≈ 0.826446, a ≈ 1.735537, ä ≈ 1.909091, hence RA ≈ 523.81 and RP ≈ 576.19.
  working.steps.push_back(
      {"a", "(1 − " + FullValue(plan.discount_n) + ") / " + FullValue(plan.rate), plan.annuity});
  working.steps.push_back(
      {"ä", FullValue(plan.annuity) + " · (1 + " + FullValue(plan.rate) + ")", plan.annuity_due});
  working.steps.push_back(
      {"RA", FullValue(plan.capital) + " / " + FullValue(plan.annuity_due), plan.advance_payment});
  working.steps.push_back(
      {"RP", FullValue(plan.capital) + " / " + FullValue(plan.annuity), plan.payment});
  // The padding to width 10 is trimmed because the numbers stand inside a sentence here, not in a
  // column.
  working.printed = "RA = " + Trim(numeric::FormatReal(plan.advance_payment, 10, 4)) +
                    ",  RP = " + Trim(numeric::FormatReal(plan.payment, 10, 4));
  return working;
}

help::Working ItalianPlanWorking(const PlanParameters& parameters, const ItalianPlan& plan) {
  help::Working working;
  working.formula =
      "QK = A / n, la stessa in ogni riga;  QI = DR(k−1) · i, con DR(k−1) il debito residuo "
      "prima della rata k, i = i% / 100";
  working.with_numbers = "QK = " + FullValue(plan.capital) + " / " + Count(plan.payments);
  PeriodicRateSteps(parameters, plan.rate_percent, working.steps);
  working.steps.push_back(
      {"i", "i% / 100 = " + FullValue(plan.rate_percent) + " / 100", plan.rate});
  working.steps.push_back(
      {"QK", FullValue(plan.capital) + " / " + Count(plan.payments), plan.principal_share});
  working.printed =
      "QK = " + Trim(numeric::FormatReal(plan.principal_share, 11, 4)) + " in ogni riga del piano";
  return working;
}

}  // namespace quorva::amortization
