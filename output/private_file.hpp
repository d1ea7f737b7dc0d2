#pragma once

#include <string>

namespace quorva::output {

// Safe access to a temporary file whose name comes from the environment or the command line,
// possibly in a folder that other users can write to. Only a regular file of the user's own,
// with no other name, is ever opened: a link at the name (even one that points nowhere), a
// folder, a FIFO, a socket, a device, a file of another owner or a file with a second hard link
// is refused and left as it is, and so is whatever a link points to. A refusal sets errno to
// EACCES (EISDIR for a folder), which RuntimeErrorForOpen turns into runtime error 5.

// Opens the file at `path` to be read and written, made with mode 0600 whatever the umask when
// absent, and not emptied. Returns the descriptor, or -1 with errno set.
int OpenPrivateFile(const std::string& path) noexcept;

// Empties a file opened by OpenPrivateFile and takes it away from group and others. Returns 0,
// or -1 with errno set.
int EmptyPrivateFile(int fd) noexcept;

// Erases the file at `path` if it is one the user may rewrite by the rule above; anything else
// at that name is left. Ignores every failure (for the way out after a signal).
void ErasePrivateFileQuietly(const std::string& path) noexcept;

}  // namespace quorva::output
