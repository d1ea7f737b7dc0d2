#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "amortization/plan_chart.hpp"
#include "numeric/real6.hpp"
#include "output/output_files.hpp"

namespace quorva::app {

// One quantity of a calculation: its letter as the screen labels it, its value and its digits
// as the screen shows them (without the blanks that align them). A value typed as a letter
// (the rate kind of the plans) has no number.
struct ShownValue {
  std::string name;
  std::optional<numeric::Extended> value;
  std::string shown;
};

// One row of a plan: the period and its payment, principal share, interest share and
// remaining debt.
struct ShownRow {
  std::int16_t period = 0;
  std::vector<ShownValue> values;
};

// A computed problem, whatever way it leaves the program.
struct Calculation {
  std::string code;
  std::vector<ShownValue> inputs;
  std::vector<ShownValue> results;
  // The screen's report or listing writer: rewrites the report file, or for a plan the listing
  // file, of `files`. A listing is built only when it is asked for.
  std::function<void(output::OutputFiles&)> write_file;
  // A plan: its rows, given one at a time in order; empty for a single result.
  std::function<void(const std::function<void(const ShownRow&)>&)> rows;
  // A plan: the chart of F2, built from the same rows when it is asked for.
  std::function<amortization::PlanChart()> chart;

  bool is_plan() const { return static_cast<bool>(rows); }
};

// A value the screen would refuse: the problem's code, which value (empty when the values are
// refused together) and the screen's message.
struct Refusal {
  std::string code;
  std::string value;
  std::string message;
};

// The words do not make a calculation: an unknown code or a wrong count of values.
struct UsageError {
  std::string message;
};

using CalculationOutcome = std::variant<Calculation, Refusal, UsageError>;

}  // namespace quorva::app
