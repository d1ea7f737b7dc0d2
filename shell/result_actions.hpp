#pragma once

#include <functional>
#include <optional>
#include <string>

#include "help/help.hpp"
#include "help/help_actions.hpp"
#include "output/report.hpp"
#include "shell/action_lines.hpp"
#include "shell/session.hpp"

namespace quorva::shell {

enum class ActionChoice { Back, Repeat };

// What the print and save keys act on: a temporary file rewritten before each press, and the
// print and save of that file (empty on success, otherwise the message for row 25).
struct OutputTarget {
  std::function<void()> write;
  std::function<std::optional<std::string>()> print;
  std::function<std::optional<std::string>()> save;
};

OutputTarget ReportTarget(Session& session, std::function<output::Report()> writer);

// The four action lines (F, S, M, any other key), then the cursor parked at column 80, row 25.
void WriteActionLines(console::Console& console, const ActionLines& lines);
// The key loop: "S" prints, "F" saves (both stay in the loop), "M" is Back, any other key is
// Repeat. The help keys show `help`; a key that `own_key` answers itself (it returns true) leaves
// the loop waiting.
ActionChoice ActionKeyLoop(Session& session, const OutputTarget& target,
                           std::function<help::HelpText()> help,
                           const std::function<bool(console::Key)>& own_key = {});
// Both of the above with the report of a screen; the help shows the working of the result.
ActionChoice ResultActions(Session& session, const ActionLines& lines,
                           std::function<output::Report()> writer,
                           help::WorkingSource working = {});

// Shows a failed print or save in one line on row 25 (without scrolling) and, at the next key,
// puts back what the row held.
class BottomLineNotice {
 public:
  explicit BottomLineNotice(console::Console& console) : console_(console) {}
  void Show(const std::string& message);
  void Dismiss();

 private:
  console::Console& console_;
  std::optional<console::Screen::Row> saved_;
};

}  // namespace quorva::shell
