#include "shell/screen_text.hpp"

namespace quorva::shell {

void WriteStressed(console::Console& console, std::string_view before, std::string_view stressed,
                   std::string_view after, int colour) {
  console.TextColor(colour);
  console.Write(before);
  console.TextColor(15);
  console.Write(stressed);
  console.TextColor(colour);
  console.Write(after);
}

void EmptyLines(console::Console& console, int count) {
  for (int i = 0; i < count; ++i)
    console.WriteLn();
}

}  // namespace quorva::shell
