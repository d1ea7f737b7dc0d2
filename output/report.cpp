/*
 * Builds the title lines of reports and listings by repeated appending.
 */
#include "output/report.hpp"

namespace quorva::output {

std::string ReportHeader(std::string_view code) {
  std::string header(7, ' ');
  for (int i = 0; i < 8; ++i)
    (header += "---") += code;
  return header;
}

std::string ListingBanner(std::string_view code) {
  std::string banner(4, ' ');
  // A two-byte code gives 4 + 12 * 5 = 64 bytes.
  for (int i = 0; i < 12; ++i)
    (banner += "---") += code;
  return banner;
}

}  // namespace quorva::output
