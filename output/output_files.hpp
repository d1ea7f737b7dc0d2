#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "output/printer.hpp"
#include "output/report.hpp"
#include "output/runtime_error.hpp"
#include "output/unique_fd.hpp"

namespace quorva::output {

// A binder that is not a regular file once opened (a FIFO, a device, a socket): nothing is
// written to it and the program ends with runtime error 5, as for a temporary file; `message`
// says it in words where the program goes on (the command line).
struct BinderNotRegular : RuntimeError {
  explicit BinderNotRegular(std::string text)
      : RuntimeError(kRuntimeAccessDenied), message(std::move(text)) {}
  std::string message;
};

// How long a program waits for another Quorva program that holds a temporary file (between its
// rewrite and its read-back) or a binder (during one append) before it says the file is busy.
struct LockPatience {
  std::chrono::milliseconds temporary{2000};
  std::chrono::milliseconds binder{10000};
};

// Why a file could not be written, in a few Italian words ("disco pieno", "permesso negato").
std::string WriteFailureReason(int errno_value);

// The two temporary files (ReportFile and ListingFile), the two binders they are appended to
// (uscita.txt and listato.txt) and the printer. Files are code page 437 with CR LF line ends.
// The temporary files are private to their owner and never written through a link or into a
// special file (private_file); the binders are ordinary files and a link to one is followed.
// Several programs may share one TEMP: a rewrite keeps its descriptor, locked, until the print
// or save reads it back through that same descriptor, so nobody can come in between.
class OutputFiles {
 public:
  // `temp_prefix` is used exactly as found, with no separator; the binders live in
  // `save_directory` (the current directory in the program).
  OutputFiles(std::string temp_prefix, std::string save_directory, Printer& printer,
              LockPatience patience = {});
  // The report and the listing kept in memory, byte for byte as the temporary files would hold
  // them: the command line leaves no file behind but the binders.
  static OutputFiles InMemory(std::string save_directory, Printer& printer);

  // Where the binders live in a store of their own (the browser's storage), the store is asked
  // to bring them up to date before an append and to keep them after it. Each returns empty on
  // success, otherwise why not in a few Italian words; a binder the store did not keep is put
  // back as it was.
  class BinderStore {
   public:
    virtual ~BinderStore() = default;
    virtual std::optional<std::string> Load() = 0;
    virtual std::optional<std::string> Keep() = 0;
  };
  void KeepBindersIn(BinderStore& store) { store_ = &store; }

  const std::string& report_file() const { return report_.path; }
  const std::string& listing_file() const { return listing_.path; }
  std::string report_binder() const { return save_directory_ + "/uscita.txt"; }
  std::string listing_binder() const { return save_directory_ + "/listato.txt"; }

  // Rewrites ReportFile with the frame and the report, and keeps it locked for the print or save
  // that follows. Throws RuntimeError. When another program holds the file longer than the
  // patience, nothing is written and that print or save says the file is busy.
  void WriteReport(const Report& report);
  // Rewrites ListingFile, in the same way: an empty line, the banner, an empty line, the plan's
  // lines, an empty line.
  void WriteListing(std::string_view code, const std::function<void(LineSink&)>& body);

  // Each returns empty on success or a one-line message in Italian. The text is what the last
  // rewrite of the temporary file reads back; an empty read-back is neither printed nor saved.
  // A save appends the whole temporary file in one append or takes back its own part (see
  // binder_append). A binder that is not a regular file throws BinderNotRegular.
  std::optional<std::string> PrintReport() { return PrintFile(report_); }
  std::optional<std::string> SaveReport() { return AppendFile(report_, report_binder()); }
  std::optional<std::string> PrintListing() { return PrintFile(listing_); }
  std::optional<std::string> SaveListing() { return AppendFile(listing_, listing_binder()); }

  // Empties and erases both temporary files (the farewell). Throws RuntimeError.
  void EraseTemporaries();
  // Erases those of them that are the user's own regular files, ignoring every failure (on the
  // way out after a signal).
  void EraseTemporariesQuietly() noexcept;

 private:
  // One temporary file and what its last rewrite left.
  struct Temporary {
    std::string path;
    UniqueFd held;                     // from the rewrite to the read-back, with its lock
    bool busy = false;                 // the last rewrite found the file held by another program
    std::optional<std::string> bytes;  // the last read-back (in memory: the text itself)
  };

  std::optional<std::string> PrintFile(Temporary& file);
  std::optional<std::string> AppendFile(Temporary& file, const std::string& binder);
  void Rewrite(Temporary& file, const std::function<void(LineSink&)>& frame);
  // The bytes of the last rewrite; empty on success, otherwise why there are none.
  std::optional<std::string> ReadBack(Temporary& file, std::string& bytes);
  void Erase(Temporary& file);

  Temporary report_;
  Temporary listing_;
  std::string save_directory_;
  Printer& printer_;
  LockPatience patience_;
  BinderStore* store_ = nullptr;
  bool in_memory_ = false;
};

}  // namespace quorva::output
