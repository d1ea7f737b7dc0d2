#include "output/file_lock.hpp"

#include <poll.h>
#include <sys/file.h>

#include <cerrno>

#include "console/signals.hpp"

namespace quorva::output {
namespace {

// Another program holds the lock only for one write and its read-back: a short nap is enough.
constexpr int kNapMilliseconds = 10;

}  // namespace

LockOutcome LockExclusively(int fd, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    console::TerminationSignals::ThrowIfPending();
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return LockOutcome::kLocked;
    if (errno != EWOULDBLOCK && errno != EINTR) return LockOutcome::kFailed;
    if (std::chrono::steady_clock::now() >= deadline) return LockOutcome::kBusy;
    ::poll(nullptr, 0, kNapMilliseconds);
  }
}

}  // namespace quorva::output
