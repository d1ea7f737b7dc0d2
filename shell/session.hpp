#pragma once

#include "console/console.hpp"
#include "output/output_files.hpp"

namespace quorva::shell {

// What every screen works with: the console and the output files.
struct Session {
  console::Console& console;
  output::OutputFiles& files;
};

}  // namespace quorva::shell
