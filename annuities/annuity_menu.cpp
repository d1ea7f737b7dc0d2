#include "annuities/annuity_menu.hpp"

namespace quorva::annuities {

std::vector<shell::MenuEntry> AnnuityMenuEntries(AnnuityWorkingValues& values) {
  return {
      {'S', [&values](shell::Session& s) { AccumulatedValueProblem(s, values.accumulated_value); }},
      {'N', [&values](shell::Session& s) { PaymentCountProblem(s, values.payment_count); }},
      {'A', [&values](shell::Session& s) { PresentValueProblem(s, values.present_value); }},
      {'R', [&values](shell::Session& s) { PaymentProblem(s, values.payment); }},
      {'I', [&values](shell::Session& s) { AnnuityRateProblem(s, values.annuity_rate); }},
  };
}

}  // namespace quorva::annuities
