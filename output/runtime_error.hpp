#pragma once

#include <stdexcept>
#include <string>

namespace quorva::output {

// A temporary file that cannot be created, written, closed or erased ends the program with
// "Runtime error N" and N as its exit code, after the terminal has been given back.
struct RuntimeError : std::runtime_error {
  explicit RuntimeError(int error_code)
      : std::runtime_error("Runtime error " + std::to_string(error_code)), code(error_code) {}
  int code;
};

inline constexpr int kRuntimePathNotFound = 3;
inline constexpr int kRuntimeAccessDenied = 5;
inline constexpr int kRuntimeDiskWriteError = 101;

// The error number for a file that could not be created, opened or erased: 3 when the
// directory is missing, 5 when access is denied, the system's own code otherwise.
int RuntimeErrorForOpen(int errno_value);

}  // namespace quorva::output
