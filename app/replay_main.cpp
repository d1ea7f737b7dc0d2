// quorva-replay: the whole program on keys from a file, without a terminal. The final screen
// goes to standard output and the files are written as the program writes them, which makes a
// session repeatable for a bug report, a regression test or a timing.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/key_file.hpp"
#include "app/program.hpp"
#include "console/console.hpp"
#include "console/scripted_backend.hpp"
#include "output/output_files.hpp"
#include "output/printer.hpp"
#include "output/runtime_error.hpp"

namespace {

constexpr int kKeysRanOut = 2;
constexpr int kUsageError = 1;

constexpr const char* kUsage =
    "Uso: quorva-replay [--printer FILE] [--colours] FILE_DEI_TASTI\n"
    "     quorva-replay --help | --version\n"
    "\n"
    "Esegue quorva con i tasti presi da FILE_DEI_TASTI (\"-\" per lo standard input) invece\n"
    "che dalla tastiera, senza terminale, e alla fine scrive la schermata 80x25 sullo\n"
    "standard output. I file si scrivono come nel programma: uscita.txt e listato.txt\n"
    "nella cartella corrente, stampa.tmp e listato.tmp con il prefisso TEMP. Le stampe\n"
    "non vanno mai alla stampante: si aggiungono a FILE con --printer, altrimenti\n"
    "escono sullo standard output prima della schermata. Con --colours la schermata è\n"
    "seguita da tre blocchi di 25 righe di 80 caratteri, uno per cella: il colore del\n"
    "testo (0-9, a-f, da 0 nero a f bianco), il colore dello sfondo, e * dove la cella\n"
    "lampeggia (. altrove).\n"
    "\n"
    "Codici di uscita: 0 il programma è arrivato alla fine; 2 i tasti sono finiti prima\n"
    "(la schermata è quella su cui il programma aspettava); 1 uso o file dei tasti\n"
    "errato; N dopo \"Runtime error N\", come il programma.\n"
    "\n";

// Prints by appending the text to a file, or to standard output.
class FilePrinter : public quorva::output::Printer {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  // Returns nothing on success and a message for the user on failure. An empty path_ selects
  // standard output, flushed at once so that the prints come out before the final screen.
  std::optional<std::string> Print(std::string_view utf8_text) override {
    if (path_.empty()) {
      std::cout << utf8_text << std::flush;
      return std::nullopt;
    }
    // Opened anew for each print in append mode, so successive prints add up and an earlier file
    // is kept.
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out << utf8_text;
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, is still
    // seen by the test below. Left to the destructor, that error would be lost.
    out.close();
    if (!out) return "Stampa non riuscita: " + path_ + " non si può scrivere";
    return std::nullopt;
  }

 private:
  std::string path_;
};

// Returns false, with `text` untouched, only when the file cannot be opened.
bool ReadAll(const std::string& path, std::string& text) {
  std::ostringstream buffer;
  if (path == "-") {
    buffer << std::cin.rdbuf();
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // An empty file makes this insertion set the failure bit of `buffer`, but str() still gives an
    // empty string, so it counts as read.
    buffer << in.rdbuf();
  }
  text = buffer.str();
  return true;
}

void PrintScreen(const quorva::console::Screen& screen, bool colours) {
  std::cout << screen.Text() << '\n';
  if (colours) {
    constexpr const char* kDigits = "0123456789abcdef";
    using quorva::console::Cell;
    // Rows and columns count from 1, and At takes the column first. Each call below writes one
    // block, with `mark` choosing the character of a cell.
    const auto block = [&](auto mark) {
      for (int row = 1; row <= quorva::console::kRows; ++row) {
        std::string line;
        for (int column = 1; column <= quorva::console::kColumns; ++column)
          line += mark(screen.At(column, row));
        std::cout << line << '\n';
      }
    };
    // The mask keeps the index within the 16 digits: colour 14 gives 'e'.
    block([&](const Cell& cell) { return kDigits[cell.foreground & 15]; });
    block([&](const Cell& cell) { return kDigits[cell.background & 15]; });
    block([](const Cell& cell) { return cell.blink ? '*' : '.'; });
  }
  std::cout << std::flush;
}

// The objects are built in order of dependence, backend before console before session. They stand
// outside the try block so that the handlers can still read the screen and the files.
int Replay(const std::u32string& keys, const std::string& printer_path, bool colours) {
  FilePrinter printer(printer_path);
  quorva::output::OutputFiles files(quorva::app::TempPrefixFromEnvironment(), ".", printer);
  quorva::console::ScriptedBackend backend(keys);
  quorva::console::Console console(backend);
  quorva::shell::Session session{console, files};
  try {
    quorva::app::RunProgram(session);
  } catch (const quorva::console::ScriptExhausted&) {
    PrintScreen(console.screen(), colours);
    // The exception cut the program off in the middle of a wait, so the temporary files are
    // cleared here.
    files.EraseTemporariesQuietly();
    std::fprintf(stderr, "quorva-replay: tasti finiti mentre il programma aspettava un tasto\n");
    return kKeysRanOut;
  } catch (const quorva::output::RuntimeError& error) {
    // No screen is printed on this path; the error number becomes the exit code.
    std::printf("Runtime error %d\n", error.code);
    return error.code;
  }
  PrintScreen(console.screen(), colours);
  // Leftover keys are only reported on standard error: the program did reach its end, so the exit
  // code stays 0.
  if (backend.pending() > 0) {
    std::fprintf(stderr, "quorva-replay: %zu tasti non usati dopo la fine del programma\n",
                 backend.pending());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string printer_path;
  std::string key_path;
  bool colours = false;
  // Arguments take effect from left to right, so --help answers at once, unless a wrong argument
  // before it has already ended the run.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      std::fputs(quorva::app::kKeyFileHelp.data(), stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("quorva-replay %s\n", QUORVA_VERSION);
      return 0;
    }
    if (std::strcmp(argv[i], "--colours") == 0) {
      colours = true;
    } else if (std::strcmp(argv[i], "--printer") == 0 && i + 1 < argc) {
      // The increment consumes the file name. A --printer in last place has none, fails the
      // condition and ends in the usage error, since it starts with '-'.
      printer_path = argv[++i];
    } else if (key_path.empty() && (argv[i][0] != '-' || std::strcmp(argv[i], "-") == 0)) {
      // Only one key file is accepted: a second name finds key_path filled and is refused. A lone
      // "-" passes as standard input.
      key_path = argv[i];
    } else {
      std::fputs(kUsage, stderr);
      return kUsageError;
    }
  }
  if (key_path.empty()) {
    std::fputs(kUsage, stderr);
    return kUsageError;
  }
  std::string text;
  if (!ReadAll(key_path, text)) {
    std::fprintf(stderr, "quorva-replay: %s non si può leggere\n", key_path.c_str());
    return kUsageError;
  }
  // Parsed before Replay creates any output object, so a faulty key file stops the run before the
  // program starts.
  const quorva::app::KeyFile key_file = quorva::app::ParseKeyFile(text);
  if (key_file.error) {
    std::fprintf(stderr, "quorva-replay: %s: %s\n", key_path.c_str(), key_file.error->c_str());
    return kUsageError;
  }
  return Replay(key_file.keys, printer_path, colours);
}
