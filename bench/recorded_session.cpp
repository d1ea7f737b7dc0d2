/*
 * Runs the whole program on a fixed list of keys and keeps copies of the screens it shows. The
 * backend hands out one key per wait and throws when none is left, which is how a run that has not
 * ended by itself is stopped. Files go to a temporary folder deleted afterwards.
 */
#include "bench/recorded_session.hpp"

#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/program.hpp"
#include "console/backend.hpp"
#include "console/console.hpp"
#include "console/scripted_backend.hpp"
#include "output/output_files.hpp"
#include "shell/session.hpp"

namespace quorva::bench {
namespace {

class RecordingBackend : public console::Backend {
 public:
  RecordingBackend(const std::vector<console::Key>& keys, Frames frames)
      : keys_(keys.begin(), keys.end()), frames_kept_(frames) {}
  console::Key WaitKey(const console::Screen& screen) override {
    // Stored before the key is taken, so frame i is what was on show when key i was read, and the
    // screen left after the last key is kept too if the program waits again.
    frames_.push_back(screen);
    if (keys_.empty()) throw console::ScriptExhausted();
    const console::Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  void Present(const console::Screen& screen) override {
    // Screens presented between waits would shift the frame numbers against the keys, so they are
    // kept only on request.
    if (frames_kept_ == Frames::kAtWaitsAndPresents) frames_.push_back(screen);
  }
  void Bell() override {}
  const std::vector<console::Screen>& frames() const { return frames_; }

 private:
  std::deque<console::Key> keys_;
  Frames frames_kept_;
  std::vector<console::Screen> frames_;
};

class NoPrinter : public output::Printer {
 public:
  std::optional<std::string> Print(std::string_view) override { return std::nullopt; }
};

}  // namespace

std::vector<console::Screen> RecordRun(const std::vector<console::Key>& keys, Frames frames) {
  std::string dir = (std::filesystem::temp_directory_path() / "quorva-bench-XXXXXX").string();
  // mkdtemp replaces the X's in place, so dir holds the real folder name from here on.
  if (::mkdtemp(dir.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  NoPrinter printer;
  output::OutputFiles files(dir + "/", dir, printer);
  RecordingBackend backend(keys, frames);
  console::Console console(backend);
  shell::Session session{console, files};
  try {
    app::RunProgram(session);
  } catch (const console::ScriptExhausted&) {
  }
  std::filesystem::remove_all(dir);
  return backend.frames();
}

}  // namespace quorva::bench
