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
  // No SA_RESTART: a call that waits (an open, a read, a write, a lock) comes back with EINTR,
  // and the caller takes the way out instead of waiting again.
  action.sa_flags = 0;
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
