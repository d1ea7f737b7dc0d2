/*
 * Opens annuity screens and writes rate prompts straight to the given console, keeping no state of
 * its own; WriteTitle leaves colour 2 set for the text that follows.
 */
#include "annuities/annuity_dialogue.hpp"

#include "shell/screen_text.hpp"

namespace quorva::annuities {

void WriteTitle(console::Console& console, std::string_view title) {
  console.ClrScr();
  console.WriteLn();
  console.TextColor(11);
  console.ShowCursor();
  console.WriteLn(title);
  console.TextColor(2);
  console.WriteLn();
}

void WritePeriodicRatePrompt(console::Console& console, std::string_view before,
                             std::string_view after) {
  shell::WriteStressed(console, before, "periodico ", after);
}

}  // namespace quorva::annuities
