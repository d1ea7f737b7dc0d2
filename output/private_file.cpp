#include "output/private_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorva::output {
namespace {

// O_NOFOLLOW refuses a link at the name itself; O_NONBLOCK keeps a FIFO from waiting for a
// reader or a writer, so that fstat can tell what was opened; O_NOCTTY keeps a terminal device
// from becoming the controlling terminal.
constexpr int kSafeFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR;

bool IsPrivateRegularFile(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_nlink == 1;
}

int Refuse(int fd) {
  ::close(fd);
  errno = EACCES;
  return -1;
}

// Opens `path` with `flags` and keeps the descriptor only for a private regular file.
int OpenChecked(const std::string& path, int flags, struct stat& status) {
  const int fd = ::open(path.c_str(), flags | kSafeFlags, kPrivateMode);
  if (fd < 0) {
    // ELOOP is a link at the name; ENXIO a FIFO without a reader, a socket or a device
    // without a driver. A loop in the folders before the name keeps its ELOOP.
    const int failure = errno;
    struct stat at_name {};
    const bool refused =
        failure == ENXIO || (failure == ELOOP && ::lstat(path.c_str(), &at_name) == 0);
    errno = refused ? EACCES : failure;
    return -1;
  }
  if (::fstat(fd, &status) != 0 || !IsPrivateRegularFile(status)) return Refuse(fd);
  // Regular files ignore O_NONBLOCK, but the descriptor should say what it is.
  const int status_flags = ::fcntl(fd, F_GETFL);
  if (status_flags >= 0) ::fcntl(fd, F_SETFL, status_flags & ~O_NONBLOCK);
  return fd;
}

}  // namespace

int OpenPrivateFile(const std::string& path) noexcept {
  // Not O_TRUNC: nothing is emptied before it is known to be the user's own file, and not before
  // the caller holds its lock.
  struct stat status {};
  return OpenChecked(path, O_RDWR | O_CREAT, status);
}

int EmptyPrivateFile(int fd) noexcept {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || ::ftruncate(fd, 0) != 0) return -1;
  // A file left by an earlier version of the program may be readable by everyone; a narrow
  // umask may have left the owner without write access for the next report.
  if ((status.st_mode & 07777) != kPrivateMode) {
    [[maybe_unused]] const int ignored = ::fchmod(fd, kPrivateMode);
  }
  return 0;
}

void ErasePrivateFileQuietly(const std::string& path) noexcept {
  // unlink never follows a link, so a name that changed since this check loses only itself.
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 && IsPrivateRegularFile(status)) {
    ::unlink(path.c_str());
  }
}

}  // namespace quorva::output
