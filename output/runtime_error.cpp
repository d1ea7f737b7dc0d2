/*
 * Sorts the errno of a failed file operation into fixed runtime codes; values not listed, 0
 * included, pass through unchanged.
 */
#include "output/runtime_error.hpp"

#include <cerrno>

namespace quorva::output {

int RuntimeErrorForOpen(int errno_value) {
  switch (errno_value) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return kRuntimePathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kRuntimeAccessDenied;
    default:
      return errno_value;
  }
}

}  // namespace quorva::output
