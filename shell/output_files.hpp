#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/printer.hpp"
#include "shell/report.hpp"

namespace quorva::shell {

// Why a file could not be written, in a few Italian words ("disco pieno", "permesso negato").
std::string WriteFailureReason(int errno_value);

// The two temporary files (ReportFile and ListingFile), the two binders they are appended to
// (uscita.txt and listato.txt) and the printer. Files are code page 437 with CR LF line ends.
// The temporary files are private to their owner and never written through a link or into a
// special file (private_file); the binders are ordinary files and a link to one is followed.
class OutputFiles {
 public:
  // `temp_prefix` is used exactly as found, with no separator; the binders live in
  // `save_directory` (the current directory in the program).
  OutputFiles(std::string temp_prefix, std::string save_directory, Printer& printer);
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

  const std::string& report_file() const { return report_file_; }
  const std::string& listing_file() const { return listing_file_; }
  std::string report_binder() const { return save_directory_ + "/uscita.txt"; }
  std::string listing_binder() const { return save_directory_ + "/listato.txt"; }

  // Rewrites ReportFile with the frame and the report. Throws RuntimeError.
  void WriteReport(const Report& report);
  // Rewrites ListingFile: an empty line, the banner, an empty line, the plan's lines, an empty
  // line. Throws RuntimeError.
  void WriteListing(std::string_view code, const std::function<void(LineSink&)>& body);

  // Each returns empty on success or a one-line message in Italian. A save appends the whole
  // temporary file in one append or leaves the binder as it was.
  std::optional<std::string> PrintReport() { return PrintFile(report_file_); }
  std::optional<std::string> SaveReport() { return AppendFile(report_file_, report_binder()); }
  std::optional<std::string> PrintListing() { return PrintFile(listing_file_); }
  std::optional<std::string> SaveListing() { return AppendFile(listing_file_, listing_binder()); }

  // Empties and erases both temporary files (the farewell). Throws RuntimeError.
  void EraseTemporaries();
  // Erases those of them that are the user's own regular files, ignoring every failure (on the
  // way out after a signal).
  void EraseTemporariesQuietly() noexcept;

 private:
  std::optional<std::string> PrintFile(const std::string& path);
  std::optional<std::string> AppendFile(const std::string& from, const std::string& binder);
  // The bytes of a temporary file; empty on success, otherwise why it could not be read.
  std::optional<std::string> ReadTemporary(const std::string& path, std::string& bytes) const;

  std::string report_file_;
  std::string listing_file_;
  std::string save_directory_;
  Printer& printer_;
  BinderStore* store_ = nullptr;
  bool in_memory_ = false;
  std::string report_bytes_;
  std::string listing_bytes_;
};

}  // namespace quorva::shell
