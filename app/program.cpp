#include "app/program.hpp"

#include <cstdlib>

#include "amortization/amortization_menu.hpp"
#include "annuities/annuity_menu.hpp"
#include "compound/compound_menu.hpp"
#include "help/help.hpp"
#include "help/help_general.hpp"
#include "shell/menu_loops.hpp"
#include "shell/splash.hpp"

namespace quorva::app {
namespace {

// The working values live as long as the run and persist between screens.
struct WorkingValues {
  shell::ProblemCases problems;  // the compound-interest and annuity problems
  amortization::PlanWorkingValues plans;
};

}  // namespace

std::string TempPrefixFromEnvironment() {
  const char* temp = std::getenv("TEMP");
  // Whole: a name too long for the system is refused when the file is made (runtime error 3),
  // never cut short into another folder.
  return temp != nullptr ? temp : "";
}

void RunProgram(shell::Session& session) {
  WorkingValues values;
  const shell::ProgramMenus menus{
      compound::CompoundMenuEntries(values.problems),
      annuities::AnnuityMenuEntries(values.problems),
      amortization::AmortizationMenuEntries(values.plans),
  };
  // Every wait that has no help of its own shows how the program is used.
  const help::HelpScope help(session.console, help::UsageHelp);
  session.console.screen().TextBackground(0);
  shell::SplashScreen(session.console);
  shell::MainLoop(session, menus);
  shell::FarewellScreen(session);
}

}  // namespace quorva::app
