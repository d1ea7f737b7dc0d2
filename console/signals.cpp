#include "console/signals.hpp"

#include <signal.h>

namespace quorva::console {

namespace {

constexpr std::array<int, 4> kCaught = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The one piece of state a handler may touch; read by the key wait and the long computations.
volatile std::sig_atomic_t pending_signal = 0;

void RecordSignal(int sig) {
  pending_signal = sig;
}

}  // namespace

TerminationSignals::TerminationSignals() {
  struct sigaction action {};
  action.sa_handler = RecordSignal;
  sigemptyset(&action.sa_mask);
  // Restarted system calls keep file writes and child waits intact; the key wait polls anyway.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kCaught.size(); ++i) {
    sigaction(kCaught[i], &action, &previous_[i]);
  }
}

TerminationSignals::~TerminationSignals() {
  for (std::size_t i = 0; i < kCaught.size(); ++i) {
    sigaction(kCaught[i], &previous_[i], nullptr);
  }
}

int TerminationSignals::Pending() {
  return pending_signal;
}

void TerminationSignals::ThrowIfPending() {
  if (const int sig = Pending(); sig != 0) throw Interrupted(sig);
}

}  // namespace quorva::console
