#include "output/printer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>

#include "console/signals.hpp"
#include "output/spooler_failure.hpp"

extern char** environ;

namespace quorva::output {
namespace {

// Short enough that a signal ends a print without a noticeable delay.
constexpr int kPollMilliseconds = 100;
// How long a spooler told to stop may take before it is killed.
constexpr int kStopPolls = 10;

void Nap() {
  ::poll(nullptr, 0, kPollMilliseconds);
}

// Stops the spooler after a termination signal and ends the print with Interrupted.
[[noreturn]] void StopChild(pid_t child) {
  ::kill(child, SIGTERM);
  int status = 0;
  for (int i = 0; ::waitpid(child, &status, WNOHANG) == 0; ++i) {
    if (i == kStopPolls) {
      ::kill(child, SIGKILL);
      while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    Nap();
  }
  console::TerminationSignals::ThrowIfPending();
  throw console::Interrupted(SIGTERM);  // not reached: a signal is pending
}

// Waits for the spooler, looking at the termination signals between short naps: the handlers
// restart system calls, so a signal never interrupts a blocking waitpid.
int WaitForChild(pid_t child) {
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) return status;
    if (done < 0 && errno != EINTR) return -1;
    if (console::TerminationSignals::Pending() != 0) StopChild(child);
    Nap();
  }
}

// Hands the text to the spooler without blocking on a full pipe, so that a spooler that
// stops reading cannot hold the program past a termination signal, nor past its own end (the
// program keeps the pipe's read end, so a spooler that ends leaves no EPIPE). False if not all
// of it was taken; `status` is set when the spooler was seen to end meanwhile.
bool SendText(int fd, pid_t child, std::string_view rest, std::optional<int>& status) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return false;
  while (!rest.empty()) {
    if (console::TerminationSignals::Pending() != 0) {
      ::close(fd);
      StopChild(child);
    }
    const ssize_t written = ::write(fd, rest.data(), rest.size());
    if (written < 0) {
      if (errno == EAGAIN || errno == EINTR) {
        pollfd ready{fd, POLLOUT, 0};
        ::poll(&ready, 1, kPollMilliseconds);
        int ended = 0;
        if (::waitpid(child, &ended, WNOHANG) == child) {
          status = ended;
          return false;
        }
        continue;
      }
      return false;
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Whether text is still waiting in the pipe: the spooler ended without reading all of it.
bool TextLeft(int read_end) {
  int left = 0;
  return ::ioctl(read_end, FIONREAD, &left) == 0 && left > 0;
}

// Closes a descriptor also when a signal ends the print.
class OwnedFd {
 public:
  explicit OwnedFd(int fd) : fd_(fd) {}
  ~OwnedFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// What the spooler wrote on its standard error, kept in an anonymous file so that a spooler that
// writes much cannot block on a pipe nobody reads; the start of it is enough to tell the fault.
std::string ReadErrors(int fd) {
  constexpr std::size_t kEnough = 4096;
  std::string errors(kEnough, '\0');
  const ssize_t got = ::pread(fd, errors.data(), errors.size(), 0);
  errors.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return errors;
}

}  // namespace

std::optional<std::string> SpoolerPrinter::Print(std::string_view utf8_text) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return "Stampa non riuscita: errore di sistema";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
  // The spooler's own words ("request id is ...") would land on the full-screen display.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const OwnedFd errors_file(::memfd_create("lp-errors", MFD_CLOEXEC));
  const int errors_fd = errors_file.get();
  if (errors_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, errors_fd, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }

  char program[] = "lp";
  char* argv[] = {program, nullptr};
  pid_t child = 0;
  const int spawned = ::posix_spawnp(&child, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The read end stays open here too: what lp leaves in the pipe shows after its end.
  const OwnedFd read_end(pipe_fds[0]);
  if (spawned != 0) {
    ::close(pipe_fds[1]);
    if (spawned == ENOENT) return "Stampa non riuscita: il comando lp non è installato";
    return "Stampa non riuscita: impossibile avviare lp";
  }

  std::optional<int> ended;
  const bool sent = SendText(pipe_fds[1], child, utf8_text, ended);
  ::close(pipe_fds[1]);
  const int status = ended ? *ended : WaitForChild(child);
  if (status < 0) return "Stampa non riuscita: errore di sistema";
  const SpoolerEnd end{WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : 0,
                       sent && !TextLeft(read_end.get())};
  const std::string errors = errors_fd >= 0 ? ReadErrors(errors_fd) : std::string();
  // lp says the same when there is no default printer and when no scheduler runs at all: a look
  // at the scheduler's socket tells the two apart.
  return SpoolerEndMessage(end, errors,
                           [] { return SchedulerListening(SchedulerFromEnvironment()); });
}

}  // namespace quorva::output
