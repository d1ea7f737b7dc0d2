#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace quorva::app {

// Where the command reads its batch and writes its output, and the folder of the binders.
struct CommandStreams {
  std::FILE* in;
  std::FILE* out;
  std::FILE* err;
  std::string binder_directory;
};

inline constexpr int kExitRefused = 2;
inline constexpr int kExitWriteFailure = 101;

// `quorva calcola ARGUMENTS...` (the arguments after the command's name): one calculation from
// the arguments, or one per line of the input with "-". Returns the exit code: 0, 2 for a
// refused value or a wrong command line, 101 when the output or a binder cannot be written.
int RunCalculationCommand(const std::vector<std::string>& arguments, CommandStreams& streams);

}  // namespace quorva::app
