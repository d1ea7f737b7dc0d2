#include "shell/printer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/signals.hpp"

extern char** environ;

namespace quorva::shell {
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
// stops reading cannot hold the program past a termination signal. False if not all of it
// was taken.
bool SendText(int fd, pid_t child, std::string_view rest) {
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
        continue;
      }
      return false;  // EPIPE: the spooler ended without reading everything
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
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
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  char program[] = "lp";
  char* argv[] = {program, nullptr};
  pid_t child = 0;
  const int spawned = ::posix_spawnp(&child, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[0]);
  if (spawned != 0) {
    ::close(pipe_fds[1]);
    if (spawned == ENOENT) return "Stampa non riuscita: il comando lp non è installato";
    return "Stampa non riuscita: impossibile avviare lp";
  }

  const bool sent = SendText(pipe_fds[1], child, utf8_text);
  ::close(pipe_fds[1]);

  const int status = WaitForChild(child);
  if (status < 0) return "Stampa non riuscita: errore di sistema";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    return "Stampa non riuscita: il comando lp non è installato";
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !sent) {
    return "Stampa non riuscita: la stampante non ha accettato il lavoro";
  }
  return std::nullopt;
}

}  // namespace quorva::shell
