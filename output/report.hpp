#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorva::output {

// A report: its two-letter code and its own lines (UTF-8), which the report frame puts after
// an empty line and the header "       ---XX---XX...".
struct Report {
  std::string code;
  std::vector<std::string> lines;
};

// The header of a report: 7 blanks and eight times "---" followed by the code.
std::string ReportHeader(std::string_view code);
// The banner of a listing: 4 blanks and twelve times "---" followed by the code.
std::string ListingBanner(std::string_view code);

// Receives the lines of a listing one at a time, so that no listing is held in memory.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void Line(std::string_view utf8) = 0;
};

}  // namespace quorva::output
