#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace quorva::bench {

// A pseudo-terminal (80x25 unless told) whose output side is drained by a thread, so that what a
// program writes to the terminal can be counted byte by byte without ever blocking the writer.
class PtyTerminal {
 public:
  PtyTerminal() : PtyTerminal(25, 80) {}
  PtyTerminal(int rows, int columns);
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // The terminal side, for a back end to read and write.
  std::FILE* terminal() const { return terminal_; }
  // The bytes written to the terminal since the previous call: a marker is written after them
  // and everything up to the marker is taken.
  std::string Take();
  // Closes the terminal side; the drain ends.
  void Close();

 private:
  void Drain();

  int controller_ = -1;
  std::FILE* terminal_ = nullptr;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string received_;
  bool closed_ = false;
  std::thread drain_;
};

}  // namespace quorva::bench
