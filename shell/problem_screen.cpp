#include "shell/problem_screen.hpp"

#include <string>

#include "shell/entry.hpp"
#include "shell/help_problem.hpp"
#include "shell/result_actions.hpp"
#include "shell/screen_text.hpp"

namespace quorva::shell {
namespace {

constexpr int kStressColour = 15;
constexpr int kTextColour = 2;

void WritePrompt(console::Console& console, const Value& value, const std::string& made) {
  if (value.prompt_from != nullptr) {
    console.Write(made);
  } else if (value.stressed.empty()) {
    console.Write(value.prompt);
  } else {
    WriteStressed(console, value.prompt, value.stressed, value.prompt_end);
  }
}

std::optional<Extended> EnterValue(console::Console& console, const Value& value) {
  const PromptInfo help = PromptInfoOf(value);
  if (value.reader == Reader::kReal) return EnterReal(console, help);
  const auto whole = EnterCount(console, help);
  if (!whole) return std::nullopt;
  return static_cast<Extended>(*whole);
}

}  // namespace

void WriteTitle(console::Console& console, const Title& title) {
  console.ClrScr();
  EmptyLines(console, title.empty_before);
  console.TextColor(title.colour);
  console.ShowCursor();
  console.Write(title.text);
  if (!title.stressed.empty()) {
    console.TextColor(kStressColour);
    console.Write(title.stressed);
    console.TextColor(title.colour);
    console.Write(title.text_end);
  }
  console.WriteLn();
  console.TextColor(kTextColour);
  EmptyLines(console, title.empty_after);
}

bool AskOnce(console::Console& console, const Problem& problem, Case& worked) {
  WriteTitle(console, problem.title);
  std::vector<Extended> values;
  for (std::size_t k = 0; k < problem.values.size(); ++k) {
    const Value& value = problem.values[k];
    const auto prompt = PromptOf(problem, k, values);
    if (const auto* refusal = std::get_if<Refusal>(&prompt)) {
      InputError(console, refusal->message, {std::nullopt, ReasonFor(problem, refusal->message)});
      return false;
    }
    WritePrompt(console, value, std::get<std::string>(prompt));
    const auto typed = EnterValue(console, value);
    if (!typed) {
      InputError(console, kFormatErrorMessage, {value.limit, {}});
      return false;
    }
    if (const auto message = CheckValue(value, *typed)) {
      InputError(console, *message, {value.limit, ReasonFor(problem, *message)});
      return false;
    }
    values.push_back(*typed);
  }
  Outcome outcome = problem.hooks.solve != nullptr ? problem.hooks.solve(console, problem, values)
                                                   : problem.compute(values);
  if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
    InputError(console, refusal->message, {std::nullopt, ReasonFor(problem, refusal->message)});
    return false;
  }
  worked = Case{std::move(values), std::get<Solution>(std::move(outcome))};
  return true;
}

void AskProblem(console::Console& console, const Problem& problem, Case& worked) {
  while (!AskOnce(console, problem, worked)) {
  }
}

void WriteRows(console::Console& console, const Problem& problem, const Case& worked) {
  console.HideCursor();
  for (const Line& line : problem.rows) {
    console.TextColor(line.colour);
    console.WriteLn(LineText(line, worked));
  }
  console.TextColor(kTextColour);
}

void SolveOnScreen(Session& session, const Problem& problem, Case& worked) {
  AskProblem(session.console, problem, worked);
  if (problem.hooks.before_rows != nullptr) problem.hooks.before_rows(session.console);
  WriteRows(session.console, problem, worked);
}

void RunProblem(Session& session, const Problem& problem, Case& worked) {
  do {
    SolveOnScreen(session, problem, worked);
  } while (ResultActions(
               session, problem.actions, [&problem, &worked] { return ReportOf(problem, worked); },
               [&problem, &worked] { return ProblemWorking(problem, worked); }) ==
           ActionChoice::Repeat);
}

MenuEntry ProblemEntry(console::Key key, const Problem& problem, ProblemCases& cases) {
  return {key, [&problem, &cases](Session& session) {
            RunProblem(session, problem, cases.Of(problem));
          }};
}

}  // namespace quorva::shell
