#include "annuities/annuity_menu.hpp"

namespace quorva::annuities {

std::vector<shell::MenuEntry> AnnuityMenuEntries(AnnuityWorkingValues&) {
  return {
      {'S', nullptr},  // accumulated value
      {'N', nullptr},  // number of payments
      {'A', nullptr},  // present value
      {'R', nullptr},  // payment
      {'I', nullptr},  // interest rate of the annuity
  };
}

}  // namespace quorva::annuities
