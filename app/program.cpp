#include "app/program.hpp"

#include <cstdlib>

#include "amortization/amortization_menu.hpp"
#include "annuities/annuity_menu.hpp"
#include "compound/compound_menu.hpp"
#include "shell/menu_loops.hpp"
#include "shell/splash.hpp"

namespace quorva::app {
namespace {

constexpr std::size_t kMaxPrefixLength = 255;

// The working values live as long as the run and persist between screens.
struct WorkingValues {
  shell::ProblemCases problems;  // the compound-interest and annuity problems
  amortization::PlanWorkingValues plans;
};

}  // namespace

std::string TempPrefixFromEnvironment() {
  const char* temp = std::getenv("TEMP");
  std::string prefix = temp != nullptr ? temp : "";
  if (prefix.size() > kMaxPrefixLength) prefix.resize(kMaxPrefixLength);
  return prefix;
}

void RunProgram(shell::Session& session) {
  WorkingValues values;
  const shell::ProgramMenus menus{
      compound::CompoundMenuEntries(values.problems),
      annuities::AnnuityMenuEntries(values.problems),
      amortization::AmortizationMenuEntries(values.plans),
  };
  session.console.screen().TextBackground(0);
  shell::SplashScreen(session.console);
  shell::MainLoop(session, menus);
  shell::FarewellScreen(session);
}

}  // namespace quorva::app
