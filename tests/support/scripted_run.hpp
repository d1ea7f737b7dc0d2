#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/scripted_backend.hpp"
#include "output/output_files.hpp"
#include "output/printer.hpp"
#include "shell/session.hpp"

namespace quorva::testing {

// A directory of its own for one test, removed with everything in it afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  bool Exists(const std::string& name) const;
  std::string Read(const std::string& name) const;
  void Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

// Keeps what it was asked to print; can be told to fail.
class FakePrinter : public output::Printer {
 public:
  std::optional<std::string> Print(std::string_view utf8_text) override;
  std::vector<std::string> printed;
  std::optional<std::string> failure;
};

// A whole session on the scripted back end, its files in a temporary directory (the
// temporary files too: the prefix is the directory and a slash).
class ScriptedRun {
 public:
  ScriptedRun();

  console::ScriptedBackend& keys() { return backend_; }
  console::Console& console() { return console_; }
  const console::Screen& screen() const { return console_.screen(); }
  shell::Session& session() { return session_; }
  FakePrinter& printer() { return printer_; }
  const TempDir& dir() const { return dir_; }
  output::OutputFiles& files() { return files_; }

  // Runs the whole program; true when it reached its end, false when the keys ran out first.
  bool RunProgram();
  // Runs one routine until the keys run out; true when it returned by itself.
  template <typename Routine>
  bool Run(Routine&& routine) {
    try {
      routine(session_);
      return true;
    } catch (const console::ScriptExhausted&) {
      return false;
    }
  }

  std::string Row(int row) const { return screen().RowText(row); }
  // The foreground colour (with 128 for blinking) of one cell.
  int ColourAt(int column, int row) const;

 private:
  TempDir dir_;
  console::ScriptedBackend backend_;
  console::Console console_{backend_};
  FakePrinter printer_;
  output::OutputFiles files_;
  shell::Session session_{console_, files_};
};

// The four action lines of a result from row `f_row` (F, S, an empty row, M, any other key),
// their key colour, and the cursor parked hidden at column 80 of row 25.
void ExpectActionLines(const ScriptedRun& run, int f_row);

// The bytes of a file as the program writes them: lines joined by CR LF, each ended by one.
std::string CrLfLines(const std::vector<std::string>& lines);

}  // namespace quorva::testing
