#pragma once

#include <vector>

#include "annuities/accumulated_value.hpp"
#include "annuities/annuity_rate.hpp"
#include "annuities/payment.hpp"
#include "annuities/payment_count.hpp"
#include "annuities/present_value.hpp"
#include "shell/menu_loops.hpp"

namespace quorva::annuities {

// The working values of the annuity screens, one case per screen.
struct AnnuityWorkingValues {
  AccumulatedValueCase accumulated_value;
  PaymentCountCase payment_count;
  PresentValueCase present_value;
  PaymentCase payment;
  AnnuityRateCase annuity_rate;
};

// The choices of "PROBLEMI SULLE RENDITE COSTANTI" ("M" goes back and is not listed).
std::vector<shell::MenuEntry> AnnuityMenuEntries(AnnuityWorkingValues& values);

}  // namespace quorva::annuities
