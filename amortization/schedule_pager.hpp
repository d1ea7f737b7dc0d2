#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "amortization/plan_chart.hpp"
#include "amortization/plan_parameters.hpp"
#include "console/console.hpp"
#include "shell/result_actions.hpp"
#include "shell/session.hpp"

namespace quorva::amortization {

// What the pager asks of a plan: its schedule state is rebuilt or advanced only through
// these, and no row is ever stored.
class ScheduleRows {
 public:
  virtual ~ScheduleRows() = default;
  // Row 1 becomes the next row.
  virtual void Start() = 0;
  // Row k (k >= 1) becomes the next row after going back.
  virtual void Rewind(std::int16_t k) = 0;
  // The text of row k; the state moves on to row k + 1.
  virtual std::string Row(std::int16_t k) = 0;
  // The whole plan as a chart, from rows of its own; none where the plan has no chart.
  virtual std::optional<PlanChart> Chart() const { return std::nullopt; }
  // Row k is about to open a page: a plan keeps what it needs to tell how that row is formed.
  virtual void PageStarts(std::int16_t /*k*/) {}
  // For the help: how the first row of the page on the screen is formed, with its numbers.
  virtual std::vector<std::string> FirstRowWorking() const { return {}; }
};

// The schedule below the header, in the window of rows 8 to 25, 15 rows a page: "+" or Enter
// forward, "-" back 30 rows, Enter on the last page ends it; F2 shows the plan's chart and
// then the same page again. Refused keys beep. On return the last page and its footer are
// still shown and the window is still set.
void SchedulePager(console::Console& console, Plan plan, std::int16_t payments, ScheduleRows& rows);

// The action line on row 24: "S" prints the plan, "F" appends it to listato.txt (both after
// rewriting the listing file with `write_listing`), F2 shows the chart that `chart` builds
// and then the action line again, "M" is Back, any other key Repeat. The help shows the working
// of the plan's payments, when given, and the keys.
shell::ActionChoice PlanEndActions(shell::Session& session, Plan plan,
                                   std::function<void()> write_listing,
                                   const std::function<PlanChart()>& chart,
                                   help::WorkingSource working = {});

}  // namespace quorva::amortization
