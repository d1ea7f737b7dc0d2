/*
 * Recall is an index into the lines kept for the current prompt. Begin picks that list and sets
 * the index one past its end, Older and Newer move it, and Remember appends and resets it, so
 * Begin has to come first.
 */
#include "console/line_history.hpp"

#include <algorithm>

namespace quorva::console {
namespace {

bool IsDigit(char32_t ch) {
  return ch >= U'0' && ch <= U'9';
}

}  // namespace

std::u32string PromptAt(const Screen& screen) {
  std::u32string prompt;
  const int row = screen.CursorRow();
  for (int column = 1; column < screen.CursorColumn(); ++column) {
    const char32_t ch = screen.At(column, row).ch;
    // A prompt showing "12,50" yields "#,#", since a digit right after '#' is dropped.
    if (IsDigit(ch) && !prompt.empty() && prompt.back() == U'#') continue;
    prompt.push_back(IsDigit(ch) ? U'#' : ch);
  }
  while (!prompt.empty() && prompt.back() == U' ')
    prompt.pop_back();
  return prompt;
}

void LineHistory::Begin(std::u32string prompt) {
  if (!prompt.empty()) prompt_ = std::move(prompt);
  shown_ = lines_[prompt_].size();
}

std::optional<std::u32string> LineHistory::Older() {
  const auto& lines = lines_[prompt_];
  if (shown_ == 0) return std::nullopt;
  return lines[--shown_];
}

std::optional<std::u32string> LineHistory::Newer() {
  const auto& lines = lines_[prompt_];
  if (shown_ >= lines.size()) return std::nullopt;
  ++shown_;
  // With three lines and shown_ at 2, the step reaches 3, the empty new line.
  return shown_ == lines.size() ? std::u32string() : lines[shown_];
}

void LineHistory::Remember(std::u32string_view line) {
  if (std::all_of(line.begin(), line.end(), [](char32_t ch) { return ch <= U' '; })) return;
  auto& lines = lines_[prompt_];
  if (lines.empty() || lines.back() != line) lines.emplace_back(line);
  shown_ = lines.size();
}

}  // namespace quorva::console
