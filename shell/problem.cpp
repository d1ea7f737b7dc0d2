/*
 * Runs a problem description without a screen: turns typed words into accepted values, the values
 * into an outcome, and a solved case into text. AcceptValues drives the input side, calling
 * PromptOf, the caller's `typed` and AcceptValue for one value at a time and stopping at the first
 * refusal. The resulting Case then feeds LineText and ReportOf, which look its numbers up by
 * index. No state is kept between calls.
 */
#include "shell/problem.hpp"

#include <utility>

#include "numeric/number_format.hpp"
#include "shell/number_reader.hpp"

namespace quorva::shell {
namespace {

// The index must fit the case: `at` throws std::out_of_range for one past the end, and for a
// negative one too, since the cast makes it huge.
Extended Quantity(const Field& field, const Case& worked) {
  const auto k = static_cast<std::size_t>(field.index);
  return field.source == Field::Source::kValue ? worked.values.at(k)
                                               : worked.solution.results.at(k);
}

std::string FieldText(const Field& field, const Case& worked) {
  const Extended x = Quantity(field, worked);
  if (field.kind == Field::Kind::kInt) {
    // The cast drops any fraction instead of rounding, so kInt suits quantities that are already
    // whole.
    return numeric::FormatInt(static_cast<long long>(x), field.width);
  }
  return numeric::FormatReal(x, field.width, field.decimals);
}

}  // namespace

std::optional<Extended> ReadValue(const Value& value, std::string_view word) {
  if (value.reader == Reader::kReal) return ParseReal(word);
  const auto whole = ParseWhole(word);
  if (!whole) return std::nullopt;
  return static_cast<Extended>(*whole);
}

std::optional<std::string_view> CheckValue(const Value& value, Extended typed) {
  // An unchecked value skips the limit as well as the test against 0.
  if (!value.checked) return std::nullopt;
  // Negated so that a NaN, which fails every comparison, is refused along with 0 and negatives.
  if (!(typed > 0.0L)) return value.not_positive_message;
  // The limit itself is accepted: with a limit of 100, 100 passes and 100.5 is refused.
  if (value.limit && typed > *value.limit) return kAboveLimitMessage;
  return std::nullopt;
}

std::variant<std::string, Refusal> PromptOf(const Problem& problem, std::size_t k,
                                            const std::vector<Extended>& before) {
  const Value& value = problem.values.at(k);
  if (value.prompt_from != nullptr) {
    auto made = value.prompt_from(before);
    if (auto* refusal = std::get_if<Refusal>(&made)) {
      // `prompt_from` gets only the earlier values, not its own position, so the index is filled
      // in here.
      refusal->value = static_cast<int>(k);
      refusal->at_prompt = true;
    }
    return made;
  }
  return std::string(value.prompt) + std::string(value.stressed) + std::string(value.prompt_end);
}

std::variant<Extended, Refusal> AcceptValue(const Problem& problem, std::size_t k,
                                            std::string_view text) {
  const Value& value = problem.values.at(k);
  const auto typed = ReadValue(value, text);
  if (!typed) return Refusal{kFormatErrorMessage, static_cast<int>(k)};
  if (const auto message = CheckValue(value, *typed)) {
    return Refusal{*message, static_cast<int>(k)};
  }
  return *typed;
}

Dialogue AcceptValues(const Problem& problem, const TypedText& typed, const SolveValues& solve) {
  std::vector<Extended> values;
  for (std::size_t k = 0; k < problem.values.size(); ++k) {
    // `values` holds exactly the k values accepted so far: the prompt for k = 2 can use values 0
    // and 1.
    const auto prompt = PromptOf(problem, k, values);
    if (const auto* refusal = std::get_if<Refusal>(&prompt)) return *refusal;
    const auto text = typed(k, std::get<std::string>(prompt));
    if (!text) return TextRanOut{k};
    const auto accepted = AcceptValue(problem, k, *text);
    if (const auto* refusal = std::get_if<Refusal>(&accepted)) return *refusal;
    values.push_back(std::get<Extended>(accepted));
  }
  // An empty `solve` tests false, which selects the problem's own compute.
  Outcome outcome = solve ? solve(values) : problem.compute(values);
  if (const auto* refusal = std::get_if<Refusal>(&outcome)) return *refusal;
  // The values are moved only now, after the compute has read them.
  return Case{std::move(values), std::get<Solution>(std::move(outcome))};
}

std::string LineText(const Line& line, const Case& worked) {
  std::string text;
  for (const Piece& piece : line.pieces) {
    if (const auto* words = std::get_if<std::string_view>(&piece)) {
      text += *words;
    } else {
      text += FieldText(std::get<Field>(piece), worked);
    }
  }
  return text;
}

// The first entry with an equal text wins; an empty view means no reason is listed.
std::string_view ReasonFor(const Problem& problem, std::string_view message) {
  for (const RefusalReason& r : problem.reasons) {
    if (r.message == message) return r.reason;
  }
  return {};
}

output::Report ReportOf(const Problem& problem, const Case& worked) {
  output::Report report{std::string(problem.code), {}};
  for (const Line& line : problem.report)
    report.lines.push_back(LineText(line, worked));
  return report;
}

}  // namespace quorva::shell
