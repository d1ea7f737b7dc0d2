/*
 * Gives each test a private directory, a recording printer and a session driven by scripted keys.
 * A test queues keys, runs a routine through Run, then checks the screen, the recorded print texts
 * or the files left in the directory. The output files receive their paths and printer from
 * members declared before them, so that declaration order has to stay.
 */
#include "tests/support/scripted_run.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/program.hpp"

namespace quorva::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorva-test-XXXXXX").string();
  // mkdtemp replaces the six X's inside the buffer itself, so the real path exists only after this
  // call succeeds.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // A directory left without owner permissions could not be emptied. Both calls take an error code
  // because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

bool TempDir::Exists(const std::string& name) const {
  return std::filesystem::exists(File(name));
}

std::string TempDir::Read(const std::string& name) const {
  // A missing file reads as an empty string; Exists tells the two apart.
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(File(name), std::ios::binary);
  out << bytes;
}

std::optional<std::string> FakePrinter::Print(std::string_view utf8_text) {
  // A refused text is not recorded in `printed`.
  if (failure) return failure;
  printed.emplace_back(utf8_text);
  return std::nullopt;
}

ScriptedRun::ScriptedRun() : files_(dir_.path() + "/", dir_.path(), printer_) {}

bool ScriptedRun::RunProgram() {
  return Run([](shell::Session& session) { app::RunProgram(session); });
}

int ScriptedRun::ColourAt(int column, int row) const {
  const auto& cell = screen().At(column, row);
  // Foreground 5 gives 5 when steady and 133 when blinking.
  return cell.foreground + (cell.blink ? console::kBlink : 0);
}

void ExpectActionLines(const ScriptedRun& run, int f_row) {
  SCOPED_TRACE("action lines from row " + std::to_string(f_row));
  EXPECT_EQ(run.Row(f_row), "                F          per salvare su Faldone");
  EXPECT_EQ(run.Row(f_row + 1), "                S          per Stampare");
  EXPECT_EQ(run.Row(f_row + 2), "");
  EXPECT_EQ(run.Row(f_row + 3), "                M          per tornare al Menù precedente");
  EXPECT_EQ(run.Row(f_row + 4), "                qualsiasi  per ripetere");
  for (int row : {f_row, f_row + 1, f_row + 3}) {
    EXPECT_EQ(run.ColourAt(17, row), 5) << row;
    EXPECT_EQ(run.ColourAt(28, row), 2) << row;
  }
  // Columns count from 1: after 16 blanks, "qualsiasi" fills 17 to 25, so this checks its last
  // letter.
  EXPECT_EQ(run.ColourAt(25, f_row + 4), 5);
  EXPECT_EQ(run.ColourAt(28, f_row + 4), 2);
  EXPECT_FALSE(run.screen().CursorVisible());
  EXPECT_EQ(run.screen().CursorColumn(), 80);
  EXPECT_EQ(run.screen().CursorRow(), 25);
}

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines)
    out += line + "\r\n";
  return out;
}

}  // namespace quorva::testing
