#include "output/printer.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "console/signals.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::output {
namespace {

// A spooler first on PATH that reads its text (or not) and then sleeps far longer than a test.
void InstallSleepingSpooler(const testing::TempDir& dir, bool reads) {
  dir.Write("lp",
            std::string("#!/bin/sh\n") + (reads ? "cat > /dev/null\n" : "") + "exec sleep 20\n");
  ::chmod(dir.File("lp").c_str(), 0755);
  ::setenv("PATH", (dir.path() + ":/usr/bin:/bin").c_str(), 1);
}

// A termination signal during a print ends it at once with Interrupted, also when the signal
// reaches the program alone and the spooler goes on sleeping, or has stopped reading a text
// larger than the pipe holds. The arrived signal is remembered for the whole process, so each
// case runs in a child; alarm() turns a hang into a failure.
TEST(SpoolerPrinterDeathTest, ASignalEndsAPrintThatWaitsForTheSpooler) {
  for (const bool reads : {true, false}) {
    SCOPED_TRACE(reads ? "spooler sleeping after reading" : "spooler not reading");
    EXPECT_EXIT(
        {
          ::alarm(10);
          testing::TempDir dir;
          InstallSleepingSpooler(dir, reads);
          console::TerminationSignals signals;
          std::thread sender([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ::kill(::getpid(), SIGTERM);
          });
          const std::string text(reads ? 100 : 1 << 20, 'x');
          SpoolerPrinter printer;
          int code = 1;
          try {
            printer.Print(text);
          } catch (const console::Interrupted& interrupted) {
            code = interrupted.signal == SIGTERM ? 0 : 2;
          }
          sender.join();
          std::_Exit(code);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

TEST(SpoolerPrinter, TheSpoolerGetsTheTextOnItsStandardInput) {
  testing::TempDir dir;
  dir.Write("lp", "#!/bin/sh\ncat > \"$(dirname \"$0\")/printed\"\n");
  ::chmod(dir.File("lp").c_str(), 0755);
  const char* old_path = std::getenv("PATH");
  const std::string saved = old_path != nullptr ? old_path : "";
  ::setenv("PATH", (dir.path() + ":/usr/bin:/bin").c_str(), 1);
  SpoolerPrinter printer;
  const std::string text = "\n       ---SM---SM\n       M =  1\n";
  EXPECT_EQ(printer.Print(text), std::nullopt);
  ::setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(dir.Read("printed"), text);
}

// The spooler's words on its standard error tell the fault; they never reach the screen.
TEST(SpoolerPrinter, AQueueThatRefusesJobsIsNamedAsSuch) {
  testing::TempDir dir;
  dir.Write("lp",
            "#!/bin/sh\ncat > /dev/null\necho 'lp: Destination \"Q\" is not accepting jobs.' >&2\n"
            "exit 1\n");
  ::chmod(dir.File("lp").c_str(), 0755);
  const char* old_path = std::getenv("PATH");
  const std::string saved = old_path != nullptr ? old_path : "";
  ::setenv("PATH", (dir.path() + ":/usr/bin:/bin").c_str(), 1);
  SpoolerPrinter printer;
  EXPECT_EQ(printer.Print("text\n"), "Stampa non riuscita: la stampante non accetta lavori");
  ::setenv("PATH", saved.c_str(), 1);
}

// Each way lp can fail without its words naming the fault gives its own message, and a print
// that went through none; the program goes on after each (the call returns).
TEST(SpoolerPrinter, EachWayTheSpoolerEndsHasItsOwnMessage) {
  struct Case {
    const char* what;
    const char* script;  // the lp first on PATH; nullptr: there is none
    std::size_t text_size;
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {"lp reads everything", "cat > /dev/null\n", 100, std::nullopt},
      {"lp reads a long text", "cat > /dev/null\n", 1 << 20, std::nullopt},
      {"no lp installed", nullptr, 100, "Stampa non riuscita: il comando lp non è installato"},
      {"lp ends with code 127", "exit 127\n", 100,
       "Stampa non riuscita: lp è terminato con il codice 127 (comando non trovato)"},
      {"lp ends at once, saying nothing, with code 0", "exit 0\n", 100,
       "Stampa non riuscita: lp è terminato senza leggere tutto il testo"},
      {"lp ends at once with code 0, a long text waiting", "exit 0\n", 1 << 20,
       "Stampa non riuscita: lp è terminato senza leggere tutto il testo"},
      {"lp reads a part and ends", "head -c 10 > /dev/null\n", 1000,
       "Stampa non riuscita: lp è terminato senza leggere tutto il testo"},
      {"lp names the fault before reading",
       "echo 'lp: Destination \"Q\" is not accepting jobs.' >&2\nexit 1\n", 100,
       "Stampa non riuscita: la stampante non accetta lavori"},
      {"lp reads and fails without a word", "cat > /dev/null\nexit 1\n", 100,
       "Stampa non riuscita: la stampante non ha accettato il lavoro"},
      {"lp killed by a signal", "cat > /dev/null\nkill -9 $$\n", 100,
       "Stampa non riuscita: lp è stato interrotto"},
  };
  const char* old_path = std::getenv("PATH");
  const std::string saved = old_path != nullptr ? old_path : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // qemu-user runs posix_spawn's child as a copy of the process, not in its memory, so an lp
    // that is not found comes back as the child's exit code 127 (the next case) instead of the
    // call's error: that case is left to the builds that run on their processor.
    if (c.script == nullptr && std::getenv("QUORVA_EMULATOR") != nullptr) continue;
    testing::TempDir dir;
    if (c.script != nullptr) {
      dir.Write("lp", std::string("#!/bin/sh\n") + c.script);
      ::chmod(dir.File("lp").c_str(), 0755);
      ::setenv("PATH", (dir.path() + ":/usr/bin:/bin").c_str(), 1);
    } else {
      ::setenv("PATH", dir.path().c_str(), 1);  // a folder with no lp
    }
    SpoolerPrinter printer;
    EXPECT_EQ(printer.Print(std::string(c.text_size, 'x')), c.message);
    ::setenv("PATH", saved.c_str(), 1);
  }
}

}  // namespace
}  // namespace quorva::output
