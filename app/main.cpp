/*
 * Chooses between the command line calculation, the two information options and the full-screen
 * program. The calculation is recognised only as the first argument and takes over the rest of the
 * line; otherwise the arguments are searched for --help and --version before the terminal is
 * touched. The full-screen path sets up the terminal, runs the session and turns each way it can
 * end into an exit code.
 */
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/calculation_command.hpp"
#include "app/program.hpp"
#include "console/signals.hpp"
#include "console/terminal_backend.hpp"
#include "output/runtime_error.hpp"

namespace {

constexpr const char* kUsage =
    "Uso: quorva [--help | --version]\n"
    "     quorva calcola CODICE VALORE...   (quorva calcola --help per i codici)\n"
    "\n"
    "Programma di matematica finanziaria a tutto schermo (80x25): capitalizzazione\n"
    "composta e tassi equivalenti, rendite costanti, piani di ammortamento francesi e\n"
    "italiani. I risultati si stampano con lp o si aggiungono a uscita.txt e\n"
    "listato.txt nella cartella corrente (code page 437, righe CR LF).\n"
    "\n"
    "Aiuto: F1 in ogni momento (F3 dove il terminale tiene F1 per sé): che cosa\n"
    "chiede la schermata, che cosa si può scrivere e, a un risultato, il calcolo\n"
    "svolto con tutti i valori intermedi. Un tasto qualsiasi lo chiude.\n"
    "\n"
    "Con calcola (o calc) esegue un calcolo dalla riga di comando, con le cifre\n"
    "dello schermo, in testo, CSV o JSON.\n"
    "\n"
    "Ambiente: TEMP, prefisso dei file temporanei stampa.tmp e listato.tmp, usato\n"
    "così com'è (senza separatore aggiunto).\n";

// Returns 0 for a normal end, 1 if the terminal cannot be set up or an unexpected exception
// arrives, the error's own code for a runtime error, and 128 plus the signal number for an
// interruption.
int RunInTerminal() {
  quorva::output::SpoolerPrinter printer;
  quorva::output::OutputFiles files(quorva::app::TempPrefixFromEnvironment(), ".", printer);
  // Declared outside the try blocks so that the handlers below can still restore the terminal.
  std::unique_ptr<quorva::console::TerminalBackend> backend;
  try {
    backend = std::make_unique<quorva::console::TerminalBackend>();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quorva: %s\n", error.what());
    // Nothing to restore here: no backend exists when its constructor throws.
    return 1;
  }
  quorva::console::Console console(*backend);
  quorva::shell::Session session{console, files};
  try {
    quorva::app::RunProgram(session);
    backend->Restore();
    return 0;
  } catch (const quorva::output::RuntimeError& error) {
    // The terminal is restored before the message is printed, so that the text lands on the normal
    // screen. The handlers below keep the same order.
    backend->Restore();
    std::printf("Runtime error %d\n", error.code);
    return error.code;
  } catch (const quorva::console::Interrupted& interrupted) {
    backend->Restore();
    files.EraseTemporariesQuietly();
    // The usual shell convention: an interruption by SIGINT, signal 2, gives 130.
    return 128 + interrupted.signal;
  } catch (const std::exception& error) {
    // Handlers are tried in order, so this general one must stay after the two specific ones.
    backend->Restore();
    std::fprintf(stderr, "quorva: errore imprevisto: %s\n", error.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Tested before the option loop, so that "quorva calcola --help" reaches the command instead of
  // printing the general usage.
  if (argc > 1 && (std::string_view(argv[1]) == "calcola" || std::string_view(argv[1]) == "calc")) {
    // A closed pipe or a full disk must come back as a write error, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    quorva::app::CommandStreams streams{stdin, stdout, stderr, "."};
    // Skips the program's and the command's names; with argc equal to 2 the range is empty and the
    // command gets no arguments.
    return quorva::app::RunCalculationCommand(std::vector<std::string>(argv + 2, argv + argc),
                                              streams);
  }
  // The first of the two options found wins, wherever it stands.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("quorva %s\n", QUORVA_VERSION);
      return 0;
    }
  }
  // A failed write must come back as an error (EFBIG, EPIPE), not end the process.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  return RunInTerminal();
}
