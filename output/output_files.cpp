#include "output/output_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "console/signals.hpp"
#include "output/binder_append.hpp"
#include "output/cp437.hpp"
#include "output/file_lock.hpp"
#include "output/private_file.hpp"
#include "output/runtime_error.hpp"

namespace quorva::output {
namespace {

// The binders are the user's ordinary text files: 0644 less the umask, as before.
constexpr mode_t kBinderMode = 0644;
constexpr std::size_t kFlushSize = 16 * 1024;

// A temporary file's own write: a signal that asks the program to end stops it there.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno != EINTR) return false;
      console::TerminationSignals::ThrowIfPending();
      continue;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Lines in code page 437 with CR LF, as every file of the program holds them.
class Cp437Lines : public LineSink {
 public:
  void Line(std::string_view utf8) override {
    bytes_ += EncodeCp437(utf8);
    bytes_ += "\r\n";
  }
  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// A temporary file being rewritten: any failure ends the program with its runtime error. It is
// locked before it is emptied, and its descriptor outlives the writer for the read-back.
class TemporaryFileWriter : public LineSink {
 public:
  TemporaryFileWriter(const std::string& path, std::chrono::milliseconds patience)
      : fd_(OpenPrivateFile(path)) {
    if (!fd_.valid()) throw RuntimeError(RuntimeErrorForOpen(errno));
    if (LockExclusively(fd_.get(), patience) == LockOutcome::kBusy) {
      fd_.Reset();
      return;
    }
    if (EmptyPrivateFile(fd_.get()) != 0) throw RuntimeError(RuntimeErrorForOpen(errno));
  }

  // False when another program held the file all the patience: nothing was written.
  bool locked() const { return fd_.valid(); }

  void Line(std::string_view utf8) override {
    buffer_.Line(utf8);
    if (buffer_.bytes().size() >= kFlushSize) Flush();
  }

  // The descriptor, written and still locked.
  UniqueFd Finish() {
    Flush();
    return std::move(fd_);
  }

 private:
  void Flush() {
    if (!WriteAll(fd_.get(), buffer_.bytes())) throw RuntimeError(kRuntimeDiskWriteError);
    buffer_.bytes().clear();
  }

  UniqueFd fd_;
  Cp437Lines buffer_;
};

void ReportFrame(LineSink& out, const Report& report) {
  out.Line("");
  out.Line(ReportHeader(report.code));
  for (const auto& line : report.lines)
    out.Line(line);
}

void ListingFrame(LineSink& out, std::string_view code,
                  const std::function<void(LineSink&)>& body) {
  out.Line("");
  out.Line(ListingBanner(code));
  out.Line("");
  body(out);
  out.Line("");
}

// The whole file from its start, through the descriptor that wrote it.
bool ReadWholeFile(int fd, std::string& out) {
  char chunk[8192];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, chunk, sizeof chunk, at);
    if (got < 0 && errno == EINTR) {
      console::TerminationSignals::ThrowIfPending();
      continue;
    }
    if (got < 0) return false;
    if (got == 0) return true;
    out.append(chunk, static_cast<std::size_t>(got));
    at += got;
  }
}

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string WriteFailureReason(int errno_value) {
  switch (errno_value) {
    case EACCES:
    case EPERM:
      return "permesso negato";
    case ENOSPC:
      return "disco pieno";
    case EDQUOT:
      return "spazio su disco esaurito";
    case EROFS:
      return "disco protetto in scrittura";
    case EFBIG:
      return "file troppo grande";
    case ENOENT:
    case ENOTDIR:
      return "cartella inesistente";
    case EISDIR:
      return "è una cartella";
    default:
      return "errore di sistema " + std::to_string(errno_value);
  }
}

OutputFiles::OutputFiles(std::string temp_prefix, std::string save_directory, Printer& printer,
                         LockPatience patience)
    : save_directory_(std::move(save_directory)), printer_(printer), patience_(patience) {
  report_.path = temp_prefix + "stampa.tmp";
  listing_.path = temp_prefix + "listato.tmp";
}

OutputFiles OutputFiles::InMemory(std::string save_directory, Printer& printer) {
  OutputFiles files("", std::move(save_directory), printer);
  files.in_memory_ = true;
  return files;
}

void OutputFiles::WriteReport(const Report& report) {
  Rewrite(report_, [&report](LineSink& out) { ReportFrame(out, report); });
}

void OutputFiles::WriteListing(std::string_view code, const std::function<void(LineSink&)>& body) {
  Rewrite(listing_, [code, &body](LineSink& out) { ListingFrame(out, code, body); });
}

void OutputFiles::Rewrite(Temporary& file, const std::function<void(LineSink&)>& frame) {
  // What an earlier rewrite left is let go first: its lock would hold this one up.
  file.held.Reset();
  file.busy = false;
  file.bytes.reset();
  if (in_memory_) {
    Cp437Lines memory;
    frame(memory);
    file.bytes = std::move(memory.bytes());
    return;
  }
  TemporaryFileWriter writer(file.path, patience_.temporary);
  if (!writer.locked()) {
    file.busy = true;
    return;
  }
  frame(writer);
  file.held = writer.Finish();
}

std::optional<std::string> OutputFiles::ReadBack(Temporary& file, std::string& bytes) {
  if (file.busy) return "il file temporaneo è in uso, riprovare";
  if (file.held.valid()) {
    std::string read;
    const bool whole = ReadWholeFile(file.held.get(), read);
    // The lock goes with the descriptor: the next program may rewrite the file now.
    if (!file.held.Close()) throw RuntimeError(kRuntimeDiskWriteError);
    if (!whole) return "impossibile leggere il file temporaneo";
    file.bytes = std::move(read);
  }
  if (!file.bytes) return "impossibile leggere il file temporaneo";
  // Only something outside the program can have emptied it: that is no report.
  if (file.bytes->empty()) return "il file temporaneo è vuoto";
  bytes = *file.bytes;
  return std::nullopt;
}

std::optional<std::string> OutputFiles::PrintFile(Temporary& file) {
  std::string bytes;
  if (auto failure = ReadBack(file, bytes)) return "Stampa non riuscita: " + *failure;
  std::string text = DecodeCp437(bytes);
  std::string unix_text;
  unix_text.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    unix_text.push_back(text[i]);
  }
  return printer_.Print(unix_text);
}

std::optional<std::string> OutputFiles::AppendFile(Temporary& file, const std::string& binder) {
  const std::string name = BaseName(binder);
  const std::string failed = "Salvataggio su " + name + " non riuscito: ";
  std::string bytes;
  if (auto failure = ReadBack(file, bytes)) return failed + *failure;
  if (store_ != nullptr) {
    if (auto failure = store_->Load()) return failed + *failure;
  }
  const std::string not_regular = failed + "non è un file regolare";
  // A binder may be a link on purpose: it is followed. A FIFO, a device or a socket is refused
  // before it is opened where it can be seen, and after, by what was opened: O_NONBLOCK keeps a
  // FIFO from waiting for a reader.
  struct stat status {};
  if (::stat(binder.c_str(), &status) == 0 && !S_ISREG(status.st_mode) &&
      !S_ISDIR(status.st_mode)) {
    throw BinderNotRegular(not_regular);
  }
  // Read access too, to look at the binder's end before a failed part is taken back; a binder
  // the user may only write to is still appended to.
  constexpr int kAppendFlags = O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  UniqueFd fd(::open(binder.c_str(), O_RDWR | kAppendFlags, kBinderMode));
  if (!fd.valid() && errno == EACCES)
    fd = UniqueFd(::open(binder.c_str(), O_WRONLY | kAppendFlags));
  if (!fd.valid()) {
    if (errno == ENXIO) throw BinderNotRegular(not_regular);
    return failed + WriteFailureReason(errno);
  }
  if (::fstat(fd.get(), &status) != 0) return failed + WriteFailureReason(errno);
  if (!S_ISREG(status.st_mode)) throw BinderNotRegular(not_regular);
  const int status_flags = ::fcntl(fd.get(), F_GETFL);
  if (status_flags >= 0) ::fcntl(fd.get(), F_SETFL, status_flags & ~O_NONBLOCK);

  const AppendOutcome outcome = AppendRecord(fd.get(), bytes, patience_.binder);
  if (outcome.busy) return failed + "il file è in uso, riprovare";
  if (outcome.error != 0) {
    if (outcome.part_left) {
      return "Salvataggio su " + name + " incompleto: " + WriteFailureReason(outcome.error);
    }
    return failed + WriteFailureReason(outcome.error);
  }
  // A record the store did not keep is taken back: the binder stays as the store has it.
  if (store_ != nullptr) {
    if (auto failure = store_->Keep()) {
      TakeBackTail(fd.get(), bytes);
      return failed + *failure;
    }
  }
  if (!fd.Close()) return failed + WriteFailureReason(errno);
  return std::nullopt;
}

void OutputFiles::EraseTemporaries() {
  for (Temporary* file : {&report_, &listing_}) {
    file->held.Reset();
    file->busy = false;
    file->bytes.reset();
    if (!in_memory_) Erase(*file);
  }
}

void OutputFiles::Erase(Temporary& file) {
  // Emptied through the same safe open, so a link at the name stops the program untouched.
  UniqueFd fd(OpenPrivateFile(file.path));
  if (!fd.valid()) throw RuntimeError(RuntimeErrorForOpen(errno));
  // Another program between its rewrite and its read-back keeps its bytes: the name goes, its
  // descriptor still reads them.
  if (LockExclusively(fd.get(), patience_.temporary) != LockOutcome::kBusy &&
      EmptyPrivateFile(fd.get()) != 0) {
    throw RuntimeError(kRuntimeDiskWriteError);
  }
  if (!fd.Close()) throw RuntimeError(kRuntimeDiskWriteError);
  if (::unlink(file.path.c_str()) != 0) throw RuntimeError(RuntimeErrorForOpen(errno));
}

void OutputFiles::EraseTemporariesQuietly() noexcept {
  report_.held.Reset();
  listing_.held.Reset();
  if (in_memory_) return;
  ErasePrivateFileQuietly(report_.path);
  ErasePrivateFileQuietly(listing_.path);
}

}  // namespace quorva::output
