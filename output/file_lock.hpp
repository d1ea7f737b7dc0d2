#pragma once

#include <chrono>

namespace quorva::output {

enum class LockOutcome { kLocked, kBusy, kFailed };

// Takes the exclusive advisory lock (flock) of an open file, which every Quorva program takes
// before it rewrites a temporary file or appends to a binder. Waits at most `patience` for
// another holder to let go, looking at the termination signals between short naps, so a signal
// ends the wait at once (console::Interrupted). kFailed: the file system has no locks (errno
// set); the caller goes on without one.
LockOutcome LockExclusively(int fd, std::chrono::milliseconds patience);

}  // namespace quorva::output
