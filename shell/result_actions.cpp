#include "shell/result_actions.hpp"

#include <string>
#include <utility>

namespace quorva::shell {
namespace {

constexpr int kActionKeyColour = 5;
constexpr int kNoticeColour = 12;
constexpr std::string_view kIndent = "                ";

void ActionLine(console::Console& console, std::string_view key, std::string_view text) {
  console.TextColor(2);
  console.Write(kIndent);
  console.TextColor(kActionKeyColour);
  console.Write(key);
  console.TextColor(2);
  console.Write(text);
}

void Park(console::Console& console) {
  console.GotoXY(console::kColumns, console::kRows);
}

}  // namespace

OutputTarget ReportTarget(Session& session, std::function<output::Report()> writer) {
  output::OutputFiles& files = session.files;
  return OutputTarget{[&files, writer = std::move(writer)] { files.WriteReport(writer()); },
                      [&files] { return files.PrintReport(); },
                      [&files] { return files.SaveReport(); }};
}

void WriteActionLines(console::Console& console, const ActionLines& lines) {
  console.TextColor(2);
  for (int i = 0; i < lines.empty_lines; ++i)
    console.WriteLn();
  ActionLine(console, "F", "          per salvare su Faldone");
  console.WriteLn();
  ActionLine(console, "S",
             lines.print_trailing_blank ? "          per Stampare " : "          per Stampare");
  console.WriteLn();
  console.WriteLn();
  ActionLine(console, "M", "          per tornare al Menù precedente");
  console.WriteLn();
  ActionLine(console, "qualsiasi", "  per ripetere ");
  if (lines.end_last_line) console.WriteLn();
  Park(console);
}

ActionChoice ActionKeyLoop(Session& session, const OutputTarget& target,
                           std::function<help::HelpText()> help,
                           const std::function<bool(console::Key)>& own_key) {
  console::Console& console = session.console;
  BottomLineNotice notice(console);
  const help::HelpScope help_scope(console, std::move(help));
  for (;;) {
    const console::Key key = console::UpperAscii(console.ReadKey());
    notice.Dismiss();
    if (own_key && own_key(key)) continue;
    if (key == 'S' || key == 'F') {
      target.write();
      console.Present();
      const auto failure = key == 'S' ? target.print() : target.save();
      console.HideCursor();
      if (failure) notice.Show(*failure);
      continue;
    }
    return key == 'M' ? ActionChoice::Back : ActionChoice::Repeat;
  }
}

ActionChoice ResultActions(Session& session, const ActionLines& lines,
                           std::function<output::Report()> writer, help::WorkingSource working) {
  WriteActionLines(session.console, lines);
  auto help = [working = std::move(working)] {
    return help::ResultActionsHelp(working ? std::optional<help::Working>(working())
                                           : std::nullopt);
  };
  return ActionKeyLoop(session, ReportTarget(session, std::move(writer)), std::move(help));
}

void BottomLineNotice::Show(const std::string& message) {
  console::Screen& screen = console_.screen();
  saved_ = screen.SaveRow(console::kRows);
  const int colour = screen.TextAttrColour();
  const int x = screen.WhereX();
  const int y = screen.WhereY();
  std::u32string text = console::DecodeUtf8(message);
  // One column short of the row, so that the last cell is never written and nothing scrolls.
  if (text.size() > console::kColumns - 1) text.resize(console::kColumns - 1);
  screen.GotoXY(1, console::kRows);
  screen.TextColor(kNoticeColour);
  screen.Write(console::EncodeUtf8(text));
  screen.ClrEol();
  screen.TextColor(colour);
  screen.GotoXY(x, y);
}

void BottomLineNotice::Dismiss() {
  if (!saved_) return;
  console_.screen().RestoreRow(console::kRows, *saved_);
  saved_.reset();
}

}  // namespace quorva::shell
