#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorva::app {

// One CSV record ended by LF: fields separated by commas, a field holding a comma, a quote or a
// line end enclosed in quotes with its quotes doubled.
std::string CsvRecord(const std::vector<std::string>& fields);

}  // namespace quorva::app
