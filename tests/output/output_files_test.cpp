/*
 * Exercises the path of a report or listing from a rewritten temporary file to a binder that is
 * appended to, or to a printer, using real files in temporary folders. A write must come before a
 * save or print, because those two read the temporary file back. Refusals take two forms:
 * RuntimeError with a code where the program must stop, and a returned text where it can go on,
 * with an empty optional for success. Several tests put two OutputFiles objects on one prefix,
 * where the first holds its temporary file from the rewrite until the read-back. Cases that leave
 * signals or limits behind run in a child process, whose exit code carries the result.
 */
#include "output/output_files.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/signals.hpp"
#include "output/binder_append.hpp"
#include "output/runtime_error.hpp"
#include "shell/result_actions.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::output {
namespace {

using testing::CrLfLines;
using testing::FakePrinter;
using testing::ScriptedRun;
using testing::TempDir;

// The three non-ASCII characters each have a single byte in code page 437: è is 8A, Σ is E4 and ─
// is C4. A file left in UTF-8 would hold two or three bytes for each. The two empty strings are
// the blank lines around the body, so a report brings its own spacing.
const Report kReport{"SM", {"", "       C = è Σ ─", ""}};

TEST(OutputFiles, TheReportFrameInCodePage437WithCrLf) {
  TempDir dir;
  FakePrinter printer;
  OutputFiles files(dir.path() + "/", dir.path(), printer);
  files.WriteReport(kReport);
  EXPECT_EQ(dir.Read("stampa.tmp"),
            CrLfLines({"", "       ---SM---SM---SM---SM---SM---SM---SM---SM", "",
                       "       C = \x8A \xE4 \xC4", ""}));
}

// Unlike a report, a listing does not bring its blank lines: the callback sends just "one" and
// "two", and the blank after the heading and the one at the end are added around them. The heading
// also differs, with the title repeated 12 times after 4 spaces, against 8 times after 7.
TEST(OutputFiles, TheListingFrame) {
  TempDir dir;
  FakePrinter printer;
  OutputFiles files(dir.path() + "/", dir.path(), printer);
  files.WriteListing("AF", [](LineSink& sink) {
    sink.Line("one");
    sink.Line("two");
  });
  EXPECT_EQ(dir.Read("listato.tmp"),
            CrLfLines({"", "    ---AF---AF---AF---AF---AF---AF---AF---AF---AF---AF---AF---AF", "",
                       "one", "two", ""}));
  // An empty optional means success. The binder did not exist before, so after one save it must
  // equal the temporary file byte for byte.
  EXPECT_FALSE(files.SaveListing().has_value());
  EXPECT_EQ(dir.Read("listato.txt"), dir.Read("listato.tmp"));
}

TEST(OutputFiles, SaveKeepsEveryEarlierByteOfTheBinder) {
  TempDir dir;
  FakePrinter printer;
  OutputFiles files(dir.path() + "/", dir.path(), printer);
  // The lone 8A byte is not valid UTF-8, so a save that decoded and re-encoded the old content
  // instead of appending to it would change the binder and fail here.
  const std::string earlier = "earlier runs\r\n\x8A\r\n";
  dir.Write("uscita.txt", earlier);
  files.WriteReport(kReport);
  EXPECT_FALSE(files.SaveReport().has_value());
  EXPECT_EQ(dir.Read("uscita.txt"), earlier + dir.Read("stampa.tmp"));
}

TEST(OutputFiles, ThePrefixIsUsedExactlyAsFound) {
  TempDir dir;
  FakePrinter printer;
  // There is no slash after TMP, so the prefix joins the file name directly and gives
  // TMPstampa.tmp in the folder itself. Adding a separator would look for a folder named TMP,
  // which does not exist.
  OutputFiles files(dir.path() + "/TMP", dir.path(), printer);
  files.WriteReport(kReport);
  EXPECT_TRUE(dir.Exists("TMPstampa.tmp"));
  EXPECT_EQ(files.listing_file(), dir.path() + "/TMPlistato.tmp");
}

TEST(OutputFiles, TemporaryFileFailuresAreRuntimeErrors) {
  TempDir dir;
  FakePrinter printer;
  // A missing folder gives code 3 both for writing and for erasing, while a folder that exists but
  // refuses the new file gives code 5 further down.
  OutputFiles missing(dir.path() + "/no/such/dir/", dir.path(), printer);
  try {
    missing.WriteReport(kReport);
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, 3);
  }
  try {
    missing.EraseTemporaries();
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, 3);
  }
  // Root passes over permission bits, so the 0500 folder would accept the file and no error would
  // come. The case therefore runs for ordinary users only.
  if (::geteuid() != 0) {
    ::mkdir(dir.File("locked").c_str(), 0500);
    OutputFiles locked(dir.File("locked") + "/", dir.path(), printer);
    try {
      locked.WriteReport(kReport);
      FAIL() << "no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code, 5);
    }
  }
}

TEST(OutputFiles, AFailedSaveLeavesTheBinderAndSaysWhy) {
  TempDir dir;
  FakePrinter printer;
  ::mkdir(dir.File("uscita.txt").c_str(), 0700);  // a folder where the binder should be
  OutputFiles files(dir.path() + "/", dir.path(), printer);
  files.WriteReport(kReport);
  // Saving onto a folder returns a message instead of throwing, so the caller can carry on; other
  // things that are not regular files end in BinderNotRegular instead.
  const auto failure = files.SaveReport();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(*failure, "Salvataggio su uscita.txt non riuscito: è una cartella");
}

// --- What stands at a temporary name -------------------------------------------------------

const std::string kPrecious = "precious\r\n";

// Puts something at `name` in `dir`; returns a descriptor to close after the case, or -1.
using Planter = int (*)(const TempDir& dir, const std::string& name);

// Planters also return -2 when the object could not be made. The test asserts against it, so a
// failed setup is not mistaken for a correct refusal.
int PlantNothing(const TempDir&, const std::string&) {
  return -1;
}
// Two things must change when this file is rewritten: the 500 bytes have to go completely, or a
// tail of x would follow the shorter report, and the mode has to narrow from 0644 to 0600.
int PlantOwnLeftover(const TempDir& dir, const std::string& name) {
  // Longer than any report here, and readable by all as an earlier version made it.
  dir.Write(name, std::string(500, 'x'));
  ::chmod(dir.File(name).c_str(), 0644);
  return -1;
}
int PlantLinkToAFile(const TempDir& dir, const std::string& name) {
  dir.Write("precious", kPrecious);
  return ::symlink(dir.File("precious").c_str(), dir.File(name).c_str()) == 0 ? -1 : -2;
}
// An open that creates files and follows links would make "nowhere" through this link, so the test
// later checks that this name still does not exist.
int PlantDanglingLink(const TempDir& dir, const std::string& name) {
  return ::symlink(dir.File("nowhere").c_str(), dir.File(name).c_str()) == 0 ? -1 : -2;
}
// A hard link looks like an ordinary file of the same owner, so neither the file type nor the
// owner gives it away. The link count of 2 is what sets it apart.
int PlantHardLink(const TempDir& dir, const std::string& name) {
  dir.Write("precious", kPrecious);
  return ::link(dir.File("precious").c_str(), dir.File(name).c_str()) == 0 ? -1 : -2;
}
int PlantFolder(const TempDir& dir, const std::string& name) {
  return ::mkdir(dir.File(name).c_str(), 0700) == 0 ? -1 : -2;
}
int PlantFifo(const TempDir& dir, const std::string& name) {
  return ::mkfifo(dir.File(name).c_str(), 0600) == 0 ? -1 : -2;
}
// With a reader present, a non-blocking open for writing succeeds instead of failing with ENXIO,
// so the refusal has to come from looking at the file type. O_NONBLOCK here lets the reader open
// at once although no writer exists yet.
int PlantFifoWithAReader(const TempDir& dir, const std::string& name) {
  if (::mkfifo(dir.File(name).c_str(), 0600) != 0) return -2;
  return ::open(dir.File(name).c_str(), O_RDONLY | O_NONBLOCK);
}
// This is a regular file with one link, and just its owner is wrong. Root could write to it
// regardless of permissions, so the refusal must rest on comparing owners.
int PlantAnotherOwnersFile(const TempDir& dir, const std::string& name) {
  dir.Write(name, kPrecious);
  return ::chown(dir.File(name).c_str(), 65534, 65534) == 0 ? -1 : -2;
}

struct AtTheName {
  const char* what;
  Planter plant;
  bool written;    // true: the report is written there; false: Runtime error 5
  bool root_only;  // only root can give a file to another owner
};

const AtTheName kAtTheName[] = {
    {"nothing", PlantNothing, true, false},
    {"an own regular file left by an earlier run", PlantOwnLeftover, true, false},
    {"a link to a file", PlantLinkToAFile, false, false},
    {"a dangling link", PlantDanglingLink, false, false},
    {"a second hard link to a file", PlantHardLink, false, false},
    {"a folder", PlantFolder, false, false},
    {"a FIFO", PlantFifo, false, false},
    {"a FIFO with a reader waiting", PlantFifoWithAReader, false, false},
    {"a file of another owner", PlantAnotherOwnersFile, false, true},
};

// What stands at a name, without following a link.
struct NameState {
  ino_t inode;
  mode_t mode;
  off_t size;
  uid_t owner;
  // Comparing the members one by one also catches a file that was erased and made again with the
  // same size, as long as its inode differs. The mode includes the file type bits.
  bool operator==(const NameState&) const = default;
};
// lstat describes a link itself and not its target, so a link replaced by a regular file shows up
// as a change. A missing name gives an empty optional, and two of those compare equal.
std::optional<NameState> StateAt(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return NameState{status.st_ino, status.st_mode, status.st_size, status.st_uid};
}

// stat follows links and its mode includes the file type, which the mask removes: 0100600 for a
// regular file becomes 0600.
mode_t ModeOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// Turns a thrown RuntimeError into its code, so that one comparison covers both outcomes: an empty
// optional means the action finished. Exceptions of other types pass through and fail the test.
template <typename Action>
std::optional<int> RuntimeErrorOf(Action&& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.code;
  }
  return std::nullopt;
}

TEST(OutputFiles, OnlyTheUsersOwnRegularFileIsWrittenAtATemporaryName) {
  for (const AtTheName& at : kAtTheName) {
    SCOPED_TRACE(at.what);
    // Without root the chown in the planter would fail and return -2, so the row is skipped before
    // anything is planted.
    if (at.root_only && ::geteuid() != 0) continue;
    TempDir dir;
    FakePrinter printer;
    OutputFiles files(dir.path() + "/", dir.path(), printer);
    const int report_fd = at.plant(dir, "stampa.tmp");
    const int listing_fd = at.plant(dir, "listato.tmp");
    ASSERT_NE(report_fd, -2);
    ASSERT_NE(listing_fd, -2);
    // Taken after planting and before the first write, so the later comparison covers the writes
    // and both erasures together.
    const auto report_before = StateAt(files.report_file());
    const auto listing_before = StateAt(files.listing_file());
    const auto write_report = [&] { files.WriteReport(kReport); };
    const auto write_listing = [&] {
      files.WriteListing("AF", [](LineSink& out) { out.Line("1"); });
    };

    if (at.written) {
      EXPECT_EQ(RuntimeErrorOf(write_report), std::nullopt);
      EXPECT_EQ(RuntimeErrorOf(write_listing), std::nullopt);
      EXPECT_EQ(dir.Read("stampa.tmp"),
                CrLfLines({"", "       ---SM---SM---SM---SM---SM---SM---SM---SM", "",
                           "       C = \x8A \xE4 \xC4", ""}));
      EXPECT_EQ(dir.Read("listato.tmp"),
                CrLfLines({"", "    ---AF---AF---AF---AF---AF---AF---AF---AF---AF---AF---AF---AF",
                           "", "1", ""}));
      EXPECT_EQ(ModeOf(files.report_file()), 0600u);
      EXPECT_EQ(ModeOf(files.listing_file()), 0600u);
      // The save and the print each read back a file that has just replaced whatever stood at the
      // name, which shows that a leftover does not get in the way of the whole cycle.
      EXPECT_FALSE(files.SaveReport().has_value());
      EXPECT_FALSE(files.PrintListing().has_value());
      files.EraseTemporariesQuietly();
      EXPECT_FALSE(dir.Exists("stampa.tmp"));
      EXPECT_FALSE(dir.Exists("listato.tmp"));
    } else {
      EXPECT_EQ(RuntimeErrorOf(write_report), 5);
      EXPECT_EQ(RuntimeErrorOf(write_listing), 5);
      EXPECT_EQ(RuntimeErrorOf([&] { files.EraseTemporaries(); }), 5);
      // The throwing form has just failed with 5 on the same names. This one must swallow that
      // refusal, since an exception escaping here would fail the test, and must still leave both
      // names alone.
      files.EraseTemporariesQuietly();
      // Nothing at either name changed, nor what a link points to.
      EXPECT_EQ(StateAt(files.report_file()), report_before);
      EXPECT_EQ(StateAt(files.listing_file()), listing_before);
      // Only the rows with a link to an existing file create "precious", so the content check is
      // skipped for the others.
      if (dir.Exists("precious")) {
        EXPECT_EQ(dir.Read("precious"), kPrecious);
      }
      // symlink_status does not follow links, so anything at all created under this name would be
      // noticed.
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.File("nowhere"))));
    }
    if (report_fd >= 0) ::close(report_fd);
    if (listing_fd >= 0) ::close(listing_fd);
  }
}

TEST(OutputFiles, AFreshTemporaryFileIsPrivateWhateverTheUmask) {
  // A mask can only take bits away. Under 0277 a file created with 0600 ends up as 0400, which its
  // owner could not open for writing again, so the mode has to be set on the file itself. Under 0
  // a file created with 0666 would stay open to everyone.
  for (const mode_t umask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
    SCOPED_TRACE(umask);
    TempDir dir;
    FakePrinter printer;
    OutputFiles files(dir.path() + "/", dir.path(), printer);
    // The mask belongs to the whole process. It is changed after the TempDir exists and restored
    // before the checks, so neither the folder nor later tests are affected.
    const mode_t earlier = ::umask(umask);
    files.WriteReport(kReport);
    files.WriteReport(kReport);  // the owner can still rewrite it
    ::umask(earlier);
    EXPECT_EQ(ModeOf(files.report_file()), 0600u);
  }
}

// The first write finds an empty name and succeeds, so a check made once at the start would not be
// enough. The name is swapped afterwards, and the rewrite, both read-backs and the erasure must
// each notice the link.
TEST(OutputFiles, ALinkPlantedAfterTheFirstReportIsNeitherWrittenNorRead) {
  TempDir dir;
  FakePrinter printer;
  OutputFiles files(dir.path() + "/", dir.path(), printer);
  files.WriteReport(kReport);
  dir.Write("precious", kPrecious);
  ::unlink(files.report_file().c_str());
  ASSERT_EQ(::symlink(dir.File("precious").c_str(), files.report_file().c_str()), 0);

  EXPECT_EQ(RuntimeErrorOf([&] { files.WriteReport(kReport); }), 5);
  EXPECT_EQ(files.PrintReport(), "Stampa non riuscita: impossibile leggere il file temporaneo");
  EXPECT_EQ(files.SaveReport(),
            "Salvataggio su uscita.txt non riuscito: impossibile leggere il file temporaneo");
  EXPECT_TRUE(printer.printed.empty());
  // The save is refused at the read-back, before the append, so the binder is not even created.
  EXPECT_FALSE(dir.Exists("uscita.txt"));
  EXPECT_EQ(RuntimeErrorOf([&] { files.EraseTemporaries(); }), 5);
  EXPECT_EQ(dir.Read("precious"), kPrecious);
  EXPECT_TRUE(std::filesystem::is_symlink(files.report_file()));
}

// Binders are treated differently from temporary names: a user may keep the binder elsewhere
// through a link, so the append goes to the target and the link itself stays in place.
TEST(OutputFiles, ABinderThatIsALinkIsStillFollowed) {
  TempDir dir;
  FakePrinter printer;
  OutputFiles files(dir.path() + "/", dir.path(), printer);
  dir.Write("elsewhere.txt", "earlier\r\n");
  ASSERT_EQ(::symlink(dir.File("elsewhere.txt").c_str(), files.report_binder().c_str()), 0);
  files.WriteReport(kReport);
  EXPECT_FALSE(files.SaveReport().has_value());
  EXPECT_EQ(dir.Read("elsewhere.txt"), "earlier\r\n" + dir.Read("stampa.tmp"));
  EXPECT_TRUE(std::filesystem::is_symlink(files.report_binder()));
}

TEST(OutputFiles, InMemoryTheBinderGetsTheSameBytesAndNoOtherFileIsMade) {
  TempDir on_disk;
  TempDir in_memory;
  FakePrinter printer;
  OutputFiles files(on_disk.path() + "/", on_disk.path(), printer);
  OutputFiles memory = OutputFiles::InMemory(in_memory.path(), printer);
  const auto listing = [](LineSink& sink) { sink.Line("  1   è"); };
  // The disk object goes first, so printed entries 0 and 1 are its report and listing, and entries
  // 2 and 3 are the same two from memory. The comparisons below depend on this order.
  for (OutputFiles* each : {&files, &memory}) {
    each->WriteReport(kReport);
    each->WriteListing("AI", listing);
    EXPECT_FALSE(each->SaveReport().has_value());
    EXPECT_FALSE(each->SaveListing().has_value());
    EXPECT_FALSE(each->PrintReport().has_value());
    EXPECT_FALSE(each->PrintListing().has_value());
  }
  EXPECT_EQ(in_memory.Read("uscita.txt"), on_disk.Read("uscita.txt"));
  EXPECT_EQ(in_memory.Read("listato.txt"), on_disk.Read("listato.txt"));
  ASSERT_EQ(printer.printed.size(), 4u);
  EXPECT_EQ(printer.printed[2], printer.printed[0]);
  EXPECT_EQ(printer.printed[3], printer.printed[1]);
  // The printer receives UTF-8 text with plain line feeds, although the temporary file holds code
  // page 437 bytes with CR LF. The read-back therefore has to undo both conversions.
  EXPECT_EQ(printer.printed[0],
            "\n       ---SM---SM---SM---SM---SM---SM---SM---SM\n\n       C = è Σ ─\n\n");
  // There are no temporary files to erase here, and that must not count as an error. The folder
  // listing that follows may show the two binders and nothing else.
  memory.EraseTemporaries();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(in_memory.path()))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"listato.txt", "uscita.txt"}));
}

// The browser's storage as the page has it: read back before an append, written after it.
class FakeStore : public OutputFiles::BinderStore {
 public:
  // The hook runs only when the load succeeds, since a refused load brings in no new content.
  // Tests use it to change the binder file at the moment the stored copy would arrive.
  std::optional<std::string> Load() override {
    ++loads;
    if (!load_failure && on_load) on_load();
    return load_failure;
  }
  std::optional<std::string> Keep() override {
    ++keeps;
    return keep_failure;
  }
  std::optional<std::string> load_failure;
  std::optional<std::string> keep_failure;
  std::function<void()> on_load;
  int loads = 0;
  int keeps = 0;
};

// The expected order is load, append, keep. A failed load stops the save before the append, so
// Keep is not called. A failed keep comes after the append, which then has to be taken back, and
// the binder returns to its state after the load, not to the older one before it.
TEST(OutputFiles, ABinderInAStoreIsReadBeforeTheAppendAndPutBackWhenNotKept) {
  struct Case {
    const char* name;
    std::optional<std::string> load_failure;
    std::optional<std::string> keep_failure;
    bool saved;
    int keeps;
  };
  const Case cases[] = {
      {"kept", std::nullopt, std::nullopt, true, 1},
      {"storage full", std::nullopt, "memoria del browser piena", false, 1},
      {"storage refused", "archivio del browser non disponibile", std::nullopt, false, 0},
  };
  const std::string earlier = "earlier\r\n";
  const std::string other_tab = "saved meanwhile\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    FakePrinter printer;
    OutputFiles files = OutputFiles::InMemory(dir.path(), printer);
    FakeStore store;
    store.load_failure = c.load_failure;
    store.keep_failure = c.keep_failure;
    dir.Write("uscita.txt", earlier);
    // What another page saved since this one read the storage comes in with the load.
    store.on_load = [&] { dir.Write("uscita.txt", earlier + other_tab); };
    files.KeepBindersIn(store);
    files.WriteReport(kReport);
    const std::optional<std::string> failure = files.SaveReport();
    EXPECT_EQ(store.loads, 1);
    EXPECT_EQ(store.keeps, c.keeps);
    if (c.saved) {
      EXPECT_FALSE(failure.has_value());
      // Comparing only the leading part shows that the other page's record survived and that the
      // new report follows it. The size check then proves that something was appended.
      EXPECT_EQ(dir.Read("uscita.txt").substr(0, earlier.size() + other_tab.size()),
                earlier + other_tab);
      EXPECT_GT(dir.Read("uscita.txt").size(), earlier.size() + other_tab.size());
    } else {
      const std::string why = c.load_failure ? *c.load_failure : *c.keep_failure;
      EXPECT_EQ(failure, "Salvataggio su uscita.txt non riuscito: " + why);
      // After a failed load the hook has not run, so the file still holds just the earlier text.
      // After a failed keep it also holds what the load brought in.
      EXPECT_EQ(dir.Read("uscita.txt"), c.load_failure ? earlier : earlier + other_tab);
    }
  }
}

// --- Several programs on the same files -----------------------------------------------------

const Report kOtherReport{"SN", {"", "       n =  7", ""}};
// Both waits are cut to 50 milliseconds, so that a file held by the other object is soon reported
// as busy.
constexpr LockPatience kShortPatience{std::chrono::milliseconds(50), std::chrono::milliseconds(50)};

// Two programs sharing one TEMP: whatever one does between the other's rewrite and its
// read-back, the other prints and saves its own report, or is told the file is busy; nothing is
// mixed, and an empty read-back is never printed or saved.
TEST(OutputFiles, TwoProgramsOnOneTempNeverMixTheirReports) {
  struct Case {
    const char* what;
    void (*between)(OutputFiles& other, const TempDir& dir);  // after our rewrite
    std::optional<std::string> other_print;                   // what the other's print said
    bool ours_saved;  // our save appends our own report (false: refused, binder untouched)
  };
  const Case cases[] = {
      {"the other rewrites and prints",
       [](OutputFiles& other, const TempDir&) { other.WriteReport(kOtherReport); },
       "Stampa non riuscita: il file temporaneo è in uso, riprovare", true},
      {"the other says goodbye (empties and erases the files)",
       [](OutputFiles& other, const TempDir&) { other.EraseTemporaries(); }, std::nullopt, true},
      {"something outside Quorva empties the file",
       [](OutputFiles&, const TempDir& dir) { ::truncate(dir.File("stampa.tmp").c_str(), 0); },
       std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    TempDir ours_dir;
    TempDir others_dir;
    FakePrinter our_printer;
    FakePrinter other_printer;
    // Both objects share the prefix, and so the temporary file, but each has its own binder folder
    // and printer. Any text that strays can then be traced to the object that wrote it.
    OutputFiles ours(temp.path() + "/", ours_dir.path(), our_printer, kShortPatience);
    OutputFiles other(temp.path() + "/", others_dir.path(), other_printer, kShortPatience);
    ours.WriteReport(kReport);
    c.between(other, temp);
    // Just the first row has the other write a report. That write does not throw when the file is
    // busy: the refusal is kept and comes out as text from the print and the save.
    if (c.other_print) {
      EXPECT_EQ(other.PrintReport(), c.other_print);
      EXPECT_EQ(other.SaveReport(),
                "Salvataggio su uscita.txt non riuscito: il file temporaneo è in uso, riprovare");
      EXPECT_TRUE(other_printer.printed.empty());
      EXPECT_FALSE(others_dir.Exists("uscita.txt"));
    }
    // This first read-back comes after the interference. When the other object erased the files,
    // ours must still deliver its own report. When the file was truncated, the empty content must
    // be refused and not appended as a success.
    const auto saved = ours.SaveReport();
    if (c.ours_saved) {
      EXPECT_EQ(saved, std::nullopt);
      EXPECT_EQ(ours_dir.Read("uscita.txt"),
                CrLfLines({"", "       ---SM---SM---SM---SM---SM---SM---SM---SM", "",
                           "       C = \x8A \xE4 \xC4", ""}));
      // S after F prints the same report without a new rewrite.
      EXPECT_EQ(ours.PrintReport(), std::nullopt);
      ASSERT_EQ(our_printer.printed.size(), 1u);
      EXPECT_NE(our_printer.printed[0].find("---SM---SM"), std::string::npos);
    } else {
      EXPECT_EQ(saved, "Salvataggio su uscita.txt non riuscito: il file temporaneo è vuoto");
      EXPECT_EQ(ours.PrintReport(), "Stampa non riuscita: il file temporaneo è vuoto");
      EXPECT_TRUE(our_printer.printed.empty());
      EXPECT_FALSE(ours_dir.Exists("uscita.txt"));
    }
    // Once ours is read back the other may rewrite, and gets its own report.
    other.WriteReport(kOtherReport);
    EXPECT_EQ(other.PrintReport(), std::nullopt);
    ASSERT_EQ(other_printer.printed.size(), 1u);
    EXPECT_NE(other_printer.printed[0].find("---SN---SN"), std::string::npos);
  }
}

// Waits for a temporary file or a binder that another holds, sends itself SIGTERM meanwhile;
// 0 when the wait ended with Interrupted.
int WaitInterruptedBySignal(bool binder) {
  ::alarm(10);
  TempDir dir;
  FakePrinter printer;
  // The 20 second patience is longer than the 10 second alarm. A wait that ignored the signal
  // would thus be killed by the alarm before it could time out and look like an ordinary refusal.
  const LockPatience patient{std::chrono::milliseconds(20000), std::chrono::milliseconds(20000)};
  OutputFiles files(dir.path() + "/", dir.path(), printer, patient);
  OutputFiles holder(dir.path() + "/", dir.path(), printer, patient);
  const int binder_fd = ::open(dir.File("uscita.txt").c_str(), O_RDWR | O_CREAT, 0644);
  // For the binder case the report is written first, so that the save has something to append and
  // stops at the locked binder. flock locks belong to the open file description, so this
  // descriptor blocks another open of the same file even within one process. Otherwise the
  // holder's unread rewrite keeps the temporary file taken.
  if (binder) {
    files.WriteReport(kReport);
    ::flock(binder_fd, LOCK_EX);
  } else {
    holder.WriteReport(kOtherReport);
  }
  // Must exist before the sender starts, since SIGTERM with its default action would end the
  // process instead of raising Interrupted.
  console::TerminationSignals signals;
  std::thread sender([] {
    // The delay gives the main thread time to enter the wait, so the signal arrives in the middle
    // of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(::getpid(), SIGTERM);
  });
  // Code 1 stays if the call returns without Interrupted, and 2 means that another signal was
  // reported.
  int code = 1;
  try {
    if (binder) {
      files.SaveReport();
    } else {
      files.WriteReport(kReport);
    }
  } catch (const console::Interrupted& interrupted) {
    code = interrupted.signal == SIGTERM ? 0 : 2;
  }
  // The thread must be joined before it goes out of scope, because destroying a joinable
  // std::thread calls std::terminate.
  sender.join();
  return code;
}

// A program waiting for a temporary file or a binder that another holds ends at once on a
// termination signal. Each case in a child, since the arrived signal stays for the process.
TEST(OutputFilesDeathTest, ASignalEndsTheWaitForAFileAnotherProgramHolds) {
  for (const bool binder : {false, true}) {
    SCOPED_TRACE(binder ? "binder" : "temporary file");
    EXPECT_EXIT(std::_Exit(WaitInterruptedBySignal(binder)), ::testing::ExitedWithCode(0), "");
  }
}

// A failed append takes back only its own part, and only while the binder ends with it.
TEST(TakeBackTail, RemovesOnlyAPartThatIsStillTheEndOfTheFile) {
  struct Case {
    const char* what;
    std::string file;
    std::string part;
    bool removed;
    std::string left;
  };
  // In the first row the file has 19 bytes and the part 10, so the cut falls at byte 9, right
  // after "earlier" and its line end. In the fourth row the part has 3 bytes and the file 2, so
  // there is no place where it could start. An empty part counts as removed, with the file
  // unchanged.
  const Case cases[] = {
      {"our part at the end", "earlier\r\n\r\n   ---SM", "\r\n   ---SM", true, "earlier\r\n"},
      {"another's record after our part", "earlier\r\n\r\n   ---SMother\r\n", "\r\n   ---SM", false,
       "earlier\r\n\r\n   ---SMother\r\n"},
      {"other bytes at the end", "earlier\r\nxx", "yy", false, "earlier\r\nxx"},
      {"a part longer than the file", "ab", "abc", false, "ab"},
      {"nothing written", "earlier", "", true, "earlier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.Write("uscita.txt", c.file);
    // The end of the file has to be read for the comparison as well as cut, so the descriptor is
    // open for both reading and writing.
    const int fd = ::open(dir.File("uscita.txt").c_str(), O_RDWR | O_APPEND);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(TakeBackTail(fd, c.part), c.removed);
    ::close(fd);
    EXPECT_EQ(dir.Read("uscita.txt"), c.left);
  }
}

// An append that passes the file size limit halfway leaves the binder as it was; one that fails
// before writing anything removes nothing, whatever others appended since the binder was opened
// (which the append used to cut away). In a child: the limit is the process's own.
int AppendUnderASizeLimit() {
  TempDir dir;
  FakePrinter printer;
  OutputFiles files(dir.path() + "/", dir.path(), printer);
  files.WriteReport(kReport);
  // Longer than a report, so that the limit stops the binder and not the temporary file.
  const std::string earlier = std::string(1000, 'e') + "\r\n";
  dir.Write("uscita.txt", earlier);
  ::signal(SIGXFSZ, SIG_IGN);
  // The binder has 1002 bytes and the limit is 1012, so the first 10 bytes of the 73-byte report
  // fit and the rest is refused. With SIGXFSZ ignored, the write fails with an error instead of
  // killing the process. The hard limit stays unlimited so that the child can raise its own again.
  const rlimit limit{earlier.size() + 10, RLIM_INFINITY};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  const auto halfway = files.SaveReport();
  if (halfway != "Salvataggio su uscita.txt non riuscito: file troppo grande") return 1;
  // The 10 bytes that went in must be gone again, leaving exactly the earlier content.
  if (dir.Read("uscita.txt") != earlier) return 2;
  // Another program appends all the while; every append of ours fails before writing
  // anything (the binder is past the limit), which used to cut the binder back to the
  // size it had when ours opened it, the other's newest reports with it.
  const pid_t other = ::fork();
  // The child lifts its inherited limit and uses the prefix "other-", so it competes with the
  // parent for the binder but not for the temporary file.
  if (other == 0) {
    const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &none);
    FakePrinter its_printer;
    OutputFiles its(dir.path() + "/other-", dir.path(), its_printer);
    for (int i = 0; i < 300; ++i) {
      its.WriteReport(kOtherReport);
      if (its.SaveReport().has_value()) std::_Exit(1);
    }
    // _Exit skips the destructors of the objects copied by fork, such as the TempDir, which the
    // parent is still using.
    std::_Exit(0);
  }
  // The child's record has 70 bytes, so after its first save the binder stands at 1072, beyond the
  // 1012 limit. Before that, a save here may still place 10 bytes and has to take them back.
  // Either way each save must report failure.
  for (int i = 0; i < 300; ++i) {
    files.WriteReport(kReport);
    if (!files.SaveReport().has_value()) return 3;
  }
  int status = 0;
  ::waitpid(other, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 4;
  std::string others;
  {
    // Writes the child's report once more to obtain its exact bytes, so the expected text does not
    // depend on a copy of the frame typed here.
    FakePrinter its_printer;
    OutputFiles its(dir.path() + "/", dir.path(), its_printer);
    its.WriteReport(kOtherReport);
    its.PrintReport();
    others = dir.Read("stampa.tmp");
  }
  std::string expected = earlier;
  for (int i = 0; i < 300; ++i)
    expected += others;
  // Exact equality rules out both a lost record of the child and a leftover piece of ours: 1002
  // bytes plus 300 records of 70 make 22002.
  if (dir.Read("uscita.txt") != expected) return 5;
  return 0;
}

TEST(OutputFilesDeathTest, AFailedAppendNeverRemovesAnotherProgramsRecord) {
  EXPECT_EXIT(std::_Exit(AppendUnderASizeLimit()), ::testing::ExitedWithCode(0), "");
}

// A binder that is no regular file is never written or waited on: runtime error 5, and the
// message the command line gives; a folder stays a failure the program goes on after.
TEST(OutputFiles, ABinderThatIsNotARegularFileIsRuntimeError5) {
  struct Case {
    const char* what;
    int (*plant)(const TempDir& dir);  // a descriptor to close after the case, or -1
  };
  const Case cases[] = {
      {"a FIFO", [](const TempDir& dir) { return ::mkfifo(dir.File("uscita.txt").c_str(), 0600); }},
      {"a FIFO with a reader waiting",
       [](const TempDir& dir) {
         ::mkfifo(dir.File("uscita.txt").c_str(), 0600);
         return ::open(dir.File("uscita.txt").c_str(), O_RDONLY | O_NONBLOCK);
       }},
      {"a link to a device",
       [](const TempDir& dir) { return ::symlink("/dev/null", dir.File("uscita.txt").c_str()); }},
      {"a socket",
       [](const TempDir& dir) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string path = dir.File("uscita.txt");
         if (path.size() >= sizeof address.sun_path) return -1;
         std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
         ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
         return fd;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    FakePrinter printer;
    OutputFiles files(dir.path() + "/", dir.path(), printer);
    const int planted = c.plant(dir);
    files.WriteReport(kReport);
    try {
      files.SaveReport();
      // ADD_FAILURE records the fault without leaving the test function, so the remaining rows
      // still run.
      ADD_FAILURE() << "no error";
    } catch (const BinderNotRegular& refused) {
      EXPECT_EQ(refused.code, 5);
      EXPECT_EQ(refused.message, "Salvataggio su uscita.txt non riuscito: non è un file regolare");
    }
    if (planted >= 0) ::close(planted);
  }
}

// TEMP is used whole: a long folder name is reached, a name too long for the system is runtime
// error 3, and nothing lands in another folder.
TEST(OutputFiles, ALongPrefixIsUsedWholeOrRefusedWithRuntimeError3) {
  TempDir dir;
  FakePrinter printer;
  // A name of 250 characters is within the usual limit of 255 bytes for one path component, so
  // this folder can be made and must be reached.
  const std::string folder = dir.File(std::string(250, 'a'));
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  OutputFiles whole(folder + "/", dir.path(), printer);
  whole.WriteReport(kReport);
  EXPECT_TRUE(std::filesystem::exists(folder + "/stampa.tmp"));
  EXPECT_EQ(whole.SaveReport(), std::nullopt);
  whole.EraseTemporaries();
  // Without a slash the folder name and "stampa.tmp" form one component of 260 characters, over
  // the limit. The second prefix has a component of 5000. Shortening either one could put the file
  // under some other name, so both must be refused.
  for (const std::string& prefix : {folder, folder + "/" + std::string(5000, 'b') + "/"}) {
    OutputFiles too_long(prefix, dir.path(), printer);
    EXPECT_EQ(RuntimeErrorOf([&] { too_long.WriteReport(kReport); }), 3);
    EXPECT_EQ(RuntimeErrorOf([&] { too_long.EraseTemporaries(); }), 3);
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  // The folder and the binder from the successful save are all that remains, so no shortened name
  // was created by the refused prefixes.
  EXPECT_EQ(names, (std::vector<std::string>{std::string(250, 'a'), "uscita.txt"}));
}

TEST(ResultActions, AFailureIsShownOnRow25AndTheRowComesBackAtTheNextKey) {
  ScriptedRun run;
  run.printer().failure = "Stampa non riuscita: il comando lp non è installato";
  run.keys().Type("s");
  shell::ActionChoice choice{};
  const bool returned = run.Run([&](shell::Session& s) {
    s.console.ClrScr();
    s.console.GotoXY(1, 5);
    choice = shell::ResultActions(s, shell::ActionLines{14, true, false}, [] { return kReport; });
  });
  // Only one key was scripted. The print fails, the menu goes on waiting for another key, and the
  // script ends there, so the action does not finish. The screen is thus examined while the
  // message is still shown.
  EXPECT_FALSE(returned);
  EXPECT_EQ(run.Row(25), "Stampa non riuscita: il comando lp non è installato");
  EXPECT_EQ(run.Row(24), "");
  EXPECT_EQ(run.Row(22), "                M          per tornare al Menù precedente");

  ScriptedRun again;
  again.printer().failure = "Stampa non riuscita";
  // The second key both clears the message and leaves the menu, so the run finishes and row 25 can
  // be checked after its text has been put back. In this layout the message had covered the last
  // action line.
  again.keys().Type("sm");
  EXPECT_TRUE(again.Run([&](shell::Session& s) {
    s.console.ClrScr();
    s.console.GotoXY(1, 5);
    choice = shell::ResultActions(s, shell::ActionLines{16, true, false}, [] { return kReport; });
  }));
  EXPECT_EQ(choice, shell::ActionChoice::Back);
  // The last action line, not ended, stands on row 25 and nothing scrolled.
  EXPECT_EQ(again.Row(25), "                qualsiasi  per ripetere");
  EXPECT_EQ(again.Row(21), "                F          per salvare su Faldone");
}

}  // namespace
}  // namespace quorva::output
