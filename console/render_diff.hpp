#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "console/screen.hpp"

namespace quorva::console {

// A picture of the whole screen model, as last drawn or as it is now.
using Frame = std::array<std::array<Cell, kColumns>, kRows>;

inline Frame Capture(const Screen& screen) {
  Frame frame;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      frame[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] =
          screen.At(column, row);
    }
  }
  return frame;
}

// A run of cells on one row, 0-based, to be drawn again.
struct Span {
  int row = 0;
  int column = 0;
  int length = 0;

  friend bool operator==(const Span&, const Span&) = default;
};

// The part of the 80x25 picture that fits a terminal of the given size.
struct Extent {
  int columns = kColumns;
  int rows = kRows;
};

constexpr Extent Visible(int terminal_columns, int terminal_rows) {
  return {std::clamp(terminal_columns, 0, kColumns), std::clamp(terminal_rows, 0, kRows)};
}

// The runs of cells of `now` that differ from `before`, row by row, inside `visible`.
inline std::vector<Span> ChangedSpans(const Frame& before, const Frame& now, Extent visible) {
  std::vector<Span> spans;
  for (int row = 0; row < visible.rows; ++row) {
    const auto& old_row = before[static_cast<std::size_t>(row)];
    const auto& new_row = now[static_cast<std::size_t>(row)];
    int column = 0;
    while (column < visible.columns) {
      if (old_row[static_cast<std::size_t>(column)] == new_row[static_cast<std::size_t>(column)]) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < visible.columns && !(old_row[static_cast<std::size_t>(column)] ==
                                           new_row[static_cast<std::size_t>(column)])) {
        ++column;
      }
      spans.push_back({row, start, column - start});
    }
  }
  return spans;
}

// Every visible row in full, for the first picture and after the terminal lost its contents.
inline std::vector<Span> AllSpans(Extent visible) {
  std::vector<Span> spans;
  if (visible.columns <= 0) return spans;
  for (int row = 0; row < visible.rows; ++row)
    spans.push_back({row, 0, visible.columns});
  return spans;
}

}  // namespace quorva::console
