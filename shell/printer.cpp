#include "shell/printer.hpp"

#include <fcntl.h>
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

// Waits for the spooler; a termination signal meanwhile stops it and ends the program.
int WaitForChild(pid_t child) {
  int status = 0;
  for (;;) {
    if (::waitpid(child, &status, 0) == child) return status;
    if (errno != EINTR) return -1;
    if (console::TerminationSignals::Pending() != 0) {
      ::kill(child, SIGTERM);
      while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      console::TerminationSignals::ThrowIfPending();
    }
  }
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

  bool sent = true;
  std::string_view rest = utf8_text;
  while (!rest.empty()) {
    const ssize_t written = ::write(pipe_fds[1], rest.data(), rest.size());
    if (written < 0) {
      if (errno == EINTR && console::TerminationSignals::Pending() == 0) continue;
      sent = false;
      break;
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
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
