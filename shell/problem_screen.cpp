#include "shell/problem_screen.hpp"

#include <string>
#include <utility>

#include "shell/entry.hpp"
#include "shell/problem_help.hpp"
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

std::string EnterText(console::Console& console, const Value& value) {
  return EnterWord(console,
                   value.reader == Reader::kReal ? help::EntryKind::Real : help::EntryKind::Count,
                   PromptInfoOf(value));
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
  const auto typed = [&console, &problem](std::size_t k, const std::string& prompt) {
    const Value& value = problem.values[k];
    WritePrompt(console, value, prompt);
    return std::optional<std::string>(EnterText(console, value));
  };
  SolveValues solve;
  if (problem.hooks.solve != nullptr) {
    solve = [&console, &problem](const std::vector<Extended>& values) {
      return problem.hooks.solve(console, problem, values);
    };
  }
  Dialogue dialogue = AcceptValues(problem, typed, solve);
  if (const auto* refusal = std::get_if<Refusal>(&dialogue)) {
    // A value's refusal tells its limit; one of the values together, or of a prompt, none.
    std::optional<Extended> limit;
    if (refusal->value != Refusal::kAfterValues && !refusal->at_prompt) {
      limit = problem.values[static_cast<std::size_t>(refusal->value)].limit;
    }
    InputError(console, refusal->message, {limit, ReasonFor(problem, refusal->message)});
    return false;
  }
  // The screen's text never runs out: a line is waited for.
  worked = std::get<Case>(std::move(dialogue));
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

MenuEntry ProblemEntry(MenuLine line, const Problem& problem, ProblemCases& cases) {
  return {std::move(line), [&problem, &cases](Session& session) {
            RunProblem(session, problem, cases.Of(problem));
          }};
}

}  // namespace quorva::shell
