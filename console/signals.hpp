#pragma once

#include <array>
#include <csignal>
#include <stdexcept>
#include <string>

namespace quorva::console {

// Thrown where the program notices that SIGINT, SIGTERM, SIGHUP or SIGQUIT has arrived; main
// restores the terminal, erases the temporary files and ends with 128 + signal.
struct Interrupted : std::runtime_error {
  explicit Interrupted(int sig)
      : std::runtime_error("signal " + std::to_string(sig)), signal(sig) {}
  int signal;
};

// Catches SIGINT, SIGTERM, SIGHUP and SIGQUIT (the quit key too would otherwise leave the
// terminal raw) for the lifetime of the object; the handler only records the signal. The
// previous handlers come back afterwards.
class TerminationSignals {
 public:
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // The signal that arrived, or 0.
  static int Pending();
  // Throws Interrupted when a signal has arrived.
  static void ThrowIfPending();

 private:
  std::array<struct sigaction, 4> previous_{};
};

}  // namespace quorva::console
