// From process start to the opening screen drawn and waiting for its key, in a pseudo-terminal
// of 80x25 (TERM=xterm-256color), the program as built.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorva::bench {
namespace {

struct Started {
  pid_t pid = -1;
  int controller = -1;
};

Started StartProgram(const std::string& directory) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  Started started;
  started.pid = forkpty(&started.controller, nullptr, nullptr, &size);
  if (started.pid < 0) throw std::runtime_error("forkpty failed");
  if (started.pid == 0) {
    ::setenv("TERM", "xterm-256color", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("TEMP", (directory + "/").c_str(), 1);
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    ::execl(QUORVA_PROGRAM, QUORVA_PROGRAM, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return started;
}

// Reads until `wanted` bytes have come, or, with wanted 0, until the terminal stays quiet.
std::size_t ReadOutput(int controller, std::size_t wanted) {
  std::size_t total = 0;
  char buffer[4096];
  for (;;) {
    pollfd ready{controller, POLLIN, 0};
    const int quiet_ms = wanted == 0 ? 300 : 5000;
    if (::poll(&ready, 1, quiet_ms) <= 0) return total;
    const ssize_t got = ::read(controller, buffer, sizeof buffer);
    if (got <= 0) return total;
    total += static_cast<std::size_t>(got);
    if (wanted != 0 && total >= wanted) return total;
  }
}

void Stop(const Started& started) {
  ::kill(started.pid, SIGKILL);
  int status = 0;
  ::waitpid(started.pid, &status, 0);
  ::close(started.controller);
}

void BM_StartupToSplash(benchmark::State& state) {
  std::string directory = (std::filesystem::temp_directory_path() / "quorva-start-XXXXXX").string();
  if (::mkdtemp(directory.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  // The opening screen is complete when as many bytes have come as a quiet first run wrote.
  const Started first = StartProgram(directory);
  const std::size_t splash_bytes = ReadOutput(first.controller, 0);
  Stop(first);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const Started started = StartProgram(directory);
    const std::size_t got = ReadOutput(started.controller, splash_bytes);
    const auto end = std::chrono::steady_clock::now();
    Stop(started);
    if (got < splash_bytes) {
      state.SkipWithError("the opening screen did not come");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["splash_bytes"] = static_cast<double>(splash_bytes);
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_StartupToSplash)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::bench
