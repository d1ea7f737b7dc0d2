/*
 * Checks that TerminationSignals records a signal instead of letting it end the process, reports
 * it later as an Interrupted exception, and restores the earlier handlers when its scope ends.
 */
#include "console/signals.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>

namespace quorva::console {
namespace {

// Does nothing; only its address matters, to recognise the handler that was set before.
void Earlier(int) {}

void (*HandlerOf(int sig))(int) {
  struct sigaction current {};
  // With a null new action, sigaction only reads the current one.
  sigaction(sig, nullptr, &current);
  return current.sa_handler;
}

// The arrived signal is remembered for the whole process, so each case runs in a child.
TEST(TerminationSignalsDeathTest, ASignalIsRecordedAndEndsTheWaitAsInterrupted) {
  for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(sig);
    // Each failed check leaves the child with its own exit code from 1 to 4, which tells where it
    // stopped.
    EXPECT_EXIT(
        {
          TerminationSignals signals;
          if (TerminationSignals::Pending() != 0) std::_Exit(1);
          TerminationSignals::ThrowIfPending();  // nothing yet
          raise(sig);                            // the process survives it
          if (TerminationSignals::Pending() != sig) std::_Exit(2);
          try {
            TerminationSignals::ThrowIfPending();
            std::_Exit(3);
          } catch (const Interrupted& interrupted) {
            std::_Exit(interrupted.signal == sig ? 0 : 4);
          }
        },
        testing::ExitedWithCode(0), "");
  }
}

// SIGINT starts with a function, SIGHUP ignored and SIGTERM at its default, so three kinds of
// earlier handler must return. Death by SIGTERM at the end proves that the default really acts
// again; surviving it would give exit code 5.
TEST(TerminationSignalsDeathTest, ThePreviousHandlersComeBack) {
  EXPECT_EXIT(
      {
        signal(SIGINT, Earlier);
        signal(SIGHUP, SIG_IGN);
        {
          TerminationSignals signals;
          if (HandlerOf(SIGINT) == Earlier || HandlerOf(SIGHUP) == SIG_IGN) std::_Exit(1);
          if (HandlerOf(SIGTERM) == SIG_DFL) std::_Exit(2);
        }
        if (HandlerOf(SIGINT) != Earlier || HandlerOf(SIGHUP) != SIG_IGN) std::_Exit(3);
        if (HandlerOf(SIGTERM) != SIG_DFL) std::_Exit(4);
        raise(SIGTERM);  // default again: ends the process
        std::_Exit(5);
      },
      testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
}  // namespace quorva::console
