#include "shell/problem.hpp"

#include "numeric/number_format.hpp"
#include "shell/number_reader.hpp"

namespace quorva::shell {
namespace {

Extended Quantity(const Field& field, const Case& worked) {
  const auto k = static_cast<std::size_t>(field.index);
  return field.source == Field::Source::kValue ? worked.values.at(k)
                                               : worked.solution.results.at(k);
}

std::string FieldText(const Field& field, const Case& worked) {
  const Extended x = Quantity(field, worked);
  if (field.kind == Field::Kind::kInt) {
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
  if (!value.checked) return std::nullopt;
  if (!(typed > 0.0L)) return value.not_positive_message;
  if (value.limit && typed > *value.limit) return kAboveLimitMessage;
  return std::nullopt;
}

std::variant<std::string, Refusal> PromptOf(const Problem& problem, std::size_t k,
                                            const std::vector<Extended>& before) {
  const Value& value = problem.values.at(k);
  if (value.prompt_from != nullptr) {
    auto made = value.prompt_from(before);
    if (auto* refusal = std::get_if<Refusal>(&made)) refusal->value = static_cast<int>(k);
    return made;
  }
  return std::string(value.prompt) + std::string(value.stressed) + std::string(value.prompt_end);
}

Outcome Solve(const Problem& problem, const std::vector<Extended>& values) {
  std::vector<Extended> before;
  for (std::size_t k = 0; k < problem.values.size(); ++k) {
    const auto prompt = PromptOf(problem, k, before);
    if (const auto* refusal = std::get_if<Refusal>(&prompt)) return *refusal;
    if (const auto message = CheckValue(problem.values[k], values.at(k))) {
      return Refusal{*message, static_cast<int>(k)};
    }
    before.push_back(values[k]);
  }
  return problem.compute(values);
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

Report ReportOf(const Problem& problem, const Case& worked) {
  Report report{std::string(problem.code), {}};
  for (const Line& line : problem.report)
    report.lines.push_back(LineText(line, worked));
  return report;
}

}  // namespace quorva::shell
