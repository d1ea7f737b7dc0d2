/*
 * Gives a program a pseudo-terminal to write to while a thread collects the output from the other
 * side. The writer and the thread meet in a shared buffer guarded by a mutex: Take writes a marker
 * behind the output and sleeps until the thread has received it. Closing the terminal side is what
 * ends the thread.
 */
#include "bench/pty_terminal.hpp"

#include <pty.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>

namespace quorva::bench {
namespace {

// An application-program command: curses never writes one, so it cannot be confused with the
// program's own output.
constexpr std::string_view kMarker = "\x1b_quorva-sync\x1b\\";

}  // namespace

PtyTerminal::PtyTerminal(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  int device = -1;
  if (openpty(&controller_, &device, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("openpty failed");
  }
  terminal_ = fdopen(device, "r+");
  if (terminal_ == nullptr) throw std::runtime_error("fdopen failed");
  // Started last, once the descriptor it reads is open.
  drain_ = std::thread([this] { Drain(); });
}

PtyTerminal::~PtyTerminal() {
  // Closing first makes the thread's blocked read return, without which the join would wait
  // forever; the controller is closed only when nobody reads it.
  Close();
  if (drain_.joinable()) drain_.join();
  if (controller_ >= 0) ::close(controller_);
}

void PtyTerminal::Close() {
  if (terminal_ != nullptr) std::fclose(terminal_);
  terminal_ = nullptr;
}

void PtyTerminal::Drain() {
  char buffer[4096];
  for (;;) {
    // Read without the lock, so Take can search the buffer while this blocks.
    const ssize_t got = ::read(controller_, buffer, sizeof buffer);
    std::lock_guard lock(mutex_);
    if (got <= 0) {
      closed_ = true;
      arrived_.notify_all();
      return;
    }
    received_.append(buffer, static_cast<std::size_t>(got));
    arrived_.notify_all();
  }
}

std::string PtyTerminal::Take() {
  // Pushes stdio's buffered bytes out ahead of the marker, which is written straight to the
  // descriptor.
  std::fflush(terminal_);
  const int device = fileno(terminal_);
  std::size_t done = 0;
  while (done < kMarker.size()) {
    const ssize_t put = ::write(device, kMarker.data() + done, kMarker.size() - done);
    if (put <= 0) throw std::runtime_error("write to the terminal failed");
    done += static_cast<std::size_t>(put);
  }
  std::unique_lock lock(mutex_);
  std::size_t at = std::string::npos;
  arrived_.wait(lock, [&] {
    // Searches the whole buffer each time, as the marker may arrive split over two reads.
    at = received_.find(kMarker);
    return at != std::string::npos || closed_;
  });
  if (at == std::string::npos) throw std::runtime_error("the terminal closed");
  std::string bytes = received_.substr(0, at);
  received_.erase(0, at + kMarker.size());
  return bytes;
}

}  // namespace quorva::bench
