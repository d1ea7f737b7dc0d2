#pragma once

// The screen driver: runs any problem description (shell/problem.hpp) as the screen the user
// sees. A problem's menu entry (ProblemEntry) is one call of RunProblem with its description and
// its case among the program's working values; a screen's own behaviour lives in the
// description's hooks, in the problem's file.

#include <functional>
#include <map>
#include <string>

#include "shell/menu_loops.hpp"
#include "shell/problem.hpp"
#include "shell/session.hpp"

namespace quorva::shell {

// The cleared screen and the title.
void WriteTitle(console::Console& console, const Title& title);
// One pass of the dialogue: the title, each prompt and its typed value, then the compute (or
// the screen's own `solve` hook). False when a value or the compute was refused: the message
// box was shown and dismissed, and the screen must start over. `worked` changes only on true.
bool AskOnce(console::Console& console, const Problem& problem, Case& worked);
// The dialogue again and again until it is solved.
void AskProblem(console::Console& console, const Problem& problem, Case& worked);
// The cursor hidden, then the result rows from the current line, each in its colour.
void WriteRows(console::Console& console, const Problem& problem, const Case& worked);
// The dialogue until solved, the `before_rows` hook and the result rows.
void SolveOnScreen(Session& session, const Problem& problem, Case& worked);
// The screen and its result actions, again until the user goes back to the sub-menu.
void RunProblem(Session& session, const Problem& problem, Case& worked);

// The working values of the problems: one case per problem code, kept for the whole run so that
// a report always describes the last solved screen of its problem.
class ProblemCases {
 public:
  Case& Of(const Problem& problem) { return cases_[std::string(problem.code)]; }

 private:
  std::map<std::string, Case, std::less<>> cases_;
};

// The sub-menu choice on `line` that runs the problem on its case in `cases`.
MenuEntry ProblemEntry(MenuLine line, const Problem& problem, ProblemCases& cases);

}  // namespace quorva::shell
