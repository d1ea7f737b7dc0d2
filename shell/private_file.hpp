#pragma once

#include <string>

namespace quorva::shell {

// Safe access to a temporary file whose name comes from the environment or the command line,
// possibly in a folder that other users can write to. Only a regular file of the user's own,
// with no other name, is ever opened: a link at the name (even one that points nowhere), a
// folder, a FIFO, a socket, a device, a file of another owner or a file with a second hard link
// is refused and left as it is, and so is whatever a link points to. A refusal sets errno to
// EACCES (EISDIR for a folder), which RuntimeErrorForOpen turns into runtime error 5.

// Opens the file at `path` to be written from its start: made with mode 0600 whatever the
// umask when absent; when present and acceptable, emptied and taken away from group and
// others. Returns the descriptor, or -1 with errno set.
int OpenPrivateFileForRewrite(const std::string& path) noexcept;

// Opens the file at `path` for reading under the same rule. Returns the descriptor, or -1
// with errno set.
int OpenPrivateFileForReading(const std::string& path) noexcept;

// Erases the file at `path` if it is one the user may rewrite by the rule above; anything else
// at that name is left. Ignores every failure (for the way out after a signal).
void ErasePrivateFileQuietly(const std::string& path) noexcept;

}  // namespace quorva::shell
