// quorva-web: the whole program in a web page. The screens, the keys and the files are the
// terminal program's; the page's terminal component gets the same bytes a terminal gets, and
// the binders stay in the browser's storage. After the farewell the page waits for a key and
// the program starts again.
#include <exception>
#include <string>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/web_backend.hpp"
#include "output/output_files.hpp"
#include "output/runtime_error.hpp"
#include "web/browser.hpp"

namespace {

void RunOnce(quorva::web::PageTerminal& terminal, quorva::web::PagePrinter& printer,
             quorva::web::BrowserStorage& storage) {
  quorva::console::WebBackend backend(terminal);
  // The temporary files stay in memory; only the binders go to the browser's storage.
  auto files = quorva::output::OutputFiles::InMemory(quorva::web::kBinderFolder, printer);
  files.KeepBindersIn(storage);
  quorva::console::Console console(backend);
  quorva::shell::Session session{console, files};
  try {
    quorva::app::RunProgram(session);
    backend.Release();
  } catch (const quorva::output::RuntimeError& error) {
    backend.Release();
    terminal.Write("\r\nRuntime error " + std::to_string(error.code) + "\r\n");
  } catch (const std::exception& error) {
    // As the terminal program says it; the page then offers to start again.
    backend.Release();
    terminal.Write(std::string("\r\nquorva: errore imprevisto: ") + error.what() + "\r\n");
  }
}

}  // namespace

int main() {
  quorva::web::PageTerminal terminal;
  quorva::web::PagePrinter printer;
  quorva::web::BrowserStorage storage;
  for (;;) {
    RunOnce(terminal, printer, storage);
    quorva::web::WaitForRestart();
  }
}
