#include "output/binder_append.hpp"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "console/signals.hpp"
#include "output/file_lock.hpp"

namespace quorva::output {

bool TakeBackTail(int fd, std::string_view part) {
  if (part.empty()) return true;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || status.st_size < static_cast<off_t>(part.size())) return false;
  const off_t start = status.st_size - static_cast<off_t>(part.size());
  std::string tail(part.size(), '\0');
  std::size_t got = 0;
  while (got < tail.size()) {
    const ssize_t n =
        ::pread(fd, tail.data() + got, tail.size() - got, start + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return tail == part && ::ftruncate(fd, start) == 0;
}

AppendOutcome AppendRecord(int fd, std::string_view record, std::chrono::milliseconds patience) {
  AppendOutcome outcome;
  // Without locks on this file system the tail check alone guards the others' records.
  if (LockExclusively(fd, patience) == LockOutcome::kBusy) {
    outcome.busy = true;
    return outcome;
  }
  std::size_t done = 0;
  bool interrupted = false;
  while (done < record.size()) {
    // One write for the whole record: also beside appenders that take no lock, it lands in one
    // piece unless the file system refuses a part.
    const ssize_t written = ::write(fd, record.data() + done, record.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
      continue;
    }
    if (written < 0 && errno == EINTR) {
      if (console::TerminationSignals::Pending() == 0) continue;
      interrupted = true;
    }
    outcome.error = written < 0 ? errno : EIO;
    break;
  }
  if (outcome.error != 0 && done > 0) {
    outcome.part_left = !TakeBackTail(fd, record.substr(0, done));
  }
  ::flock(fd, LOCK_UN);
  if (interrupted) console::TerminationSignals::ThrowIfPending();
  return outcome;
}

}  // namespace quorva::output
