#include "app/calculation_codes.hpp"

namespace quorva::app {

CalculationOutcome Calculate(std::string_view code, const std::vector<std::string_view>&) {
  return UsageError{"codice sconosciuto: " + std::string(code)};
}

std::string CodesHelp() {
  return "";
}

}  // namespace quorva::app
