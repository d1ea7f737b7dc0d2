/*
 * Produces the report and the listing as code page 437 bytes, holds them in temporary files or in
 * memory, and later prints them or appends them to the binders. The write methods send their lines
 * to a LineSink, which is a memory buffer or a buffered file writer depending on in_memory_.
 * Printing and saving fetch the bytes back through ReadTemporary, so the matching write has to
 * come first. Failures on writing or erasing a temporary file throw RuntimeError, while print and
 * save return a message.
 */
#include "shell/output_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "shell/cp437.hpp"
#include "shell/private_file.hpp"
#include "shell/runtime_error.hpp"

namespace quorva::shell {
namespace {

// The binders are the user's ordinary text files: 0644 less the umask, as before.
constexpr mode_t kBinderMode = 0644;
// A threshold, not a cap: the buffer is written out after the line that brings it to 16384 bytes
// or more.
constexpr std::size_t kFlushSize = 16 * 1024;

// A write may take only part of the bytes, so the loop goes on with the rest. On false, errno
// still tells the reason and some bytes may already be in the file.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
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
  // Gives the buffer itself, so that the callers can move the bytes out or clear them after a
  // flush.
  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// A temporary file being rewritten: any failure ends the program with its runtime error.
class TemporaryFileWriter : public LineSink {
 public:
  explicit TemporaryFileWriter(const std::string& path) {
    fd_ = OpenPrivateFileForRewrite(path);
    if (fd_ < 0) throw RuntimeError(RuntimeErrorForOpen(errno));
  }
  // Closes the file when an exception skipped Close, for instance one from a listing's body. Lines
  // still in the buffer are dropped.
  ~TemporaryFileWriter() override {
    if (fd_ >= 0) ::close(fd_);
  }
  TemporaryFileWriter(const TemporaryFileWriter&) = delete;
  TemporaryFileWriter& operator=(const TemporaryFileWriter&) = delete;

  void Line(std::string_view utf8) override {
    buffer_.Line(utf8);
    if (buffer_.bytes().size() >= kFlushSize) Flush();
  }

  // Must be called after the last line: what has not reached the flush threshold is written only
  // here, and a failure can be thrown here but not from the destructor.
  void Close() {
    Flush();
    // fd_ is cleared before the close, so the destructor does not close the same descriptor again
    // when this throws.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) throw RuntimeError(kRuntimeDiskWriteError);
  }

 private:
  void Flush() {
    if (!WriteAll(fd_, buffer_.bytes())) throw RuntimeError(kRuntimeDiskWriteError);
    buffer_.bytes().clear();
  }

  int fd_ = -1;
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

// Appends to out, which may hold part of the file after a failure. Empty means success, as in the
// print and save methods.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& out) {
  const int fd = OpenPrivateFileForReading(path);
  if (fd < 0) return "impossibile leggere il file temporaneo";
  char chunk[8192];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return "impossibile leggere il file temporaneo";
    }
    if (got == 0) break;
    out.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return std::nullopt;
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

// The printer is held by reference and must outlive this object. A prefix "/tmp/q" gives
// "/tmp/qstampa.tmp".
OutputFiles::OutputFiles(std::string temp_prefix, std::string save_directory, Printer& printer)
    : report_file_(temp_prefix + "stampa.tmp"),
      listing_file_(temp_prefix + "listato.tmp"),
      save_directory_(std::move(save_directory)),
      printer_(printer) {}

// With the empty prefix the two file names still differ. This class does not open them in this
// mode; ReadTemporary uses them only to tell the report from the listing.
OutputFiles OutputFiles::InMemory(std::string save_directory, Printer& printer) {
  OutputFiles files("", std::move(save_directory), printer);
  files.in_memory_ = true;
  return files;
}

void OutputFiles::WriteReport(const Report& report) {
  if (in_memory_) {
    Cp437Lines file;
    ReportFrame(file, report);
    report_bytes_ = std::move(file.bytes());
    return;
  }
  TemporaryFileWriter file(report_file_);
  ReportFrame(file, report);
  file.Close();
}

void OutputFiles::WriteListing(std::string_view code, const std::function<void(LineSink&)>& body) {
  if (in_memory_) {
    // Built in a local buffer and moved at the end, so if body throws, the previous listing stays
    // in place.
    Cp437Lines file;
    ListingFrame(file, code, body);
    listing_bytes_ = std::move(file.bytes());
    return;
  }
  TemporaryFileWriter file(listing_file_);
  ListingFrame(file, code, body);
  file.Close();
}

std::optional<std::string> OutputFiles::PrintFile(const std::string& path) {
  std::string bytes;
  if (auto failure = ReadTemporary(path, bytes)) return "Stampa non riuscita: " + *failure;
  std::string text = DecodeCp437(bytes);
  std::string unix_text;
  unix_text.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Drops a CR only when an LF follows: "a\r\n" becomes "a\n", and a lone CR is kept.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    unix_text.push_back(text[i]);
  }
  return printer_.Print(unix_text);
}

// The order matters: the temporary file is read before the binder is opened, so a failed read
// neither creates nor changes a binder. Then the store loads, the bytes are appended and the store
// keeps them.
std::optional<std::string> OutputFiles::AppendFile(const std::string& from,
                                                   const std::string& binder) {
  const std::string name = BaseName(binder);
  std::string bytes;
  if (auto failure = ReadTemporary(from, bytes)) {
    return "Salvataggio su " + name + " non riuscito: " + *failure;
  }
  const std::string failed = "Salvataggio su " + name + " non riuscito: ";
  if (store_ != nullptr) {
    // Comes before the open and the size check, so that the size to go back to is that of the
    // binder as the store left it.
    if (auto failure = store_->Load()) return failed + *failure;
  }
  // A binder may be a link on purpose: it is followed.
  const int fd = ::open(binder.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kBinderMode);
  if (fd < 0) return "Salvataggio su " + name + " non riuscito: " + WriteFailureReason(errno);
  struct stat before {};
  const bool sized = ::fstat(fd, &before) == 0;
  if (!WriteAll(fd, bytes)) {
    // Saved at once, because ftruncate and close may overwrite errno before the message is made.
    const int failure = errno;
    // Take back a partial append so that the binder holds only whole reports.
    if (sized) {
      // If a binder of 1000 bytes took 300 of 500 new ones, it is cut back to 1000. Without a
      // known size no cut is tried.
      [[maybe_unused]] const int ignored = ::ftruncate(fd, before.st_size);
    }
    ::close(fd);
    return "Salvataggio su " + name + " non riuscito: " + WriteFailureReason(failure);
  }
  if (store_ != nullptr) {
    // Called while the descriptor is still open, since undoing the append needs it.
    if (auto failure = store_->Keep()) {
      if (sized) {
        [[maybe_unused]] const int ignored = ::ftruncate(fd, before.st_size);
      }
      ::close(fd);
      return failed + *failure;
    }
  }
  if (::close(fd) != 0)
    return "Salvataggio su " + name + " non riuscito: " + WriteFailureReason(errno);
  return std::nullopt;
}

std::optional<std::string> OutputFiles::ReadTemporary(const std::string& path,
                                                      std::string& bytes) const {
  if (!in_memory_) return ReadWholeFile(path, bytes);
  // A copy, so the same report can be printed and saved again. Any path other than the report's
  // gives the listing.
  bytes = path == report_file_ ? report_bytes_ : listing_bytes_;
  return std::nullopt;
}

void OutputFiles::EraseTemporaries() {
  if (in_memory_) {
    report_bytes_.clear();
    listing_bytes_.clear();
    return;
  }
  // The report goes first; a failure on it throws before the listing is touched.
  for (const std::string* path : {&report_file_, &listing_file_}) {
    // Emptied through the same safe open, so a link at the name stops the program untouched.
    const int fd = OpenPrivateFileForRewrite(*path);
    if (fd < 0) throw RuntimeError(RuntimeErrorForOpen(errno));
    if (::close(fd) != 0) throw RuntimeError(kRuntimeDiskWriteError);
    if (::unlink(path->c_str()) != 0) throw RuntimeError(RuntimeErrorForOpen(errno));
  }
}

void OutputFiles::EraseTemporariesQuietly() noexcept {
  if (in_memory_) return;
  ErasePrivateFileQuietly(report_file_);
  ErasePrivateFileQuietly(listing_file_);
}

}  // namespace quorva::shell
