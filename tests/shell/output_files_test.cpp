/*
 * Checks the path of a result from a temporary file to a binder or the printer. WriteReport and
 * WriteListing fill stampa.tmp and listato.tmp; the save methods append those bytes to uscita.txt
 * and listato.txt, and the print methods send the text to the printer. Temporary file trouble is
 * thrown as a RuntimeError with a code, while a failed save or print returns its message and
 * success returns nothing. The tests run in fresh temporary folders with a fake printer, plant
 * obstacles at the file names, and repeat the work in memory and with a browser-like store. The
 * last test follows a print failure up to the screen.
 */
#include "shell/output_files.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/result_actions.hpp"
#include "shell/runtime_error.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::shell {
namespace {

using testing::CrLfLines;
using testing::FakePrinter;
using testing::ScriptedRun;
using testing::TempDir;

// The three non-ASCII characters each become a single byte in code page 437: è is 8A, Σ is E4 and
// ─ is C4. The empty first and last lines belong to the report itself, so its frame adds only a
// blank line and the SM rule.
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

TEST(OutputFiles, TheListingFrame) {
  TempDir dir;
  FakePrinter printer;
  OutputFiles files(dir.path() + "/", dir.path(), printer);
  // Unlike a report, a listing gets its blank lines after the rule and at the end from the frame:
  // the callback writes two lines and the file has six.
  files.WriteListing("AF", [](LineSink& sink) {
    sink.Line("one");
    sink.Line("two");
  });
  EXPECT_EQ(dir.Read("listato.tmp"),
            CrLfLines({"", "    ---AF---AF---AF---AF---AF---AF---AF---AF---AF---AF---AF---AF", "",
                       "one", "two", ""}));
  EXPECT_FALSE(files.SaveListing().has_value());
  EXPECT_EQ(dir.Read("listato.txt"), dir.Read("listato.tmp"));
}

TEST(OutputFiles, SaveKeepsEveryEarlierByteOfTheBinder) {
  TempDir dir;
  FakePrinter printer;
  OutputFiles files(dir.path() + "/", dir.path(), printer);
  // The lone byte 8A is not valid UTF-8, so this text survives only if the append leaves old bytes
  // alone instead of decoding and rewriting them.
  const std::string earlier = "earlier runs\r\n\x8A\r\n";
  dir.Write("uscita.txt", earlier);
  files.WriteReport(kReport);
  EXPECT_FALSE(files.SaveReport().has_value());
  EXPECT_EQ(dir.Read("uscita.txt"), earlier + dir.Read("stampa.tmp"));
}

TEST(OutputFiles, ThePrefixIsUsedExactlyAsFound) {
  TempDir dir;
  FakePrinter printer;
  // No separator is inserted between prefix and name: a prefix ending in TMP gives TMPstampa.tmp,
  // which is why the other tests add the slash themselves.
  OutputFiles files(dir.path() + "/TMP", dir.path(), printer);
  files.WriteReport(kReport);
  EXPECT_TRUE(dir.Exists("TMPstampa.tmp"));
  EXPECT_EQ(files.listing_file(), dir.path() + "/TMPlistato.tmp");
}

TEST(OutputFiles, TemporaryFileFailuresAreRuntimeErrors) {
  TempDir dir;
  FakePrinter printer;
  // A missing folder gives code 3 for writing and for erasing alike, whereas a folder that exists
  // but may not be written gives 5.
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
  // Root ignores permission bits, so a folder of mode 0500 would not stop it and the case would
  // fail for no good reason.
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
  // Unlike temporary file trouble, a failed save throws nothing: the reason comes back as text fit
  // for the screen.
  const auto failure = files.SaveReport();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(*failure, "Salvataggio su uscita.txt non riuscito: è una cartella");
}

// --- What stands at a temporary name -------------------------------------------------------

const std::string kPrecious = "precious\r\n";

// Puts something at `name` in `dir`; returns a descriptor to close after the case, or -1.
using Planter = int (*)(const TempDir& dir, const std::string& name);

// Besides a descriptor or -1, a planter may return -2 when the obstacle could not be set up; the
// test stops on that, since it would otherwise judge an empty name.
int PlantNothing(const TempDir&, const std::string&) {
  return -1;
}
// If the file were not truncated, part of the 500 bytes would remain behind the report and break
// the exact comparison. Mode 0644 makes sure that rewriting also tightens an existing file to
// 0600.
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
// Opening this name for creation through the link would make the file nowhere, so its absence is
// checked afterwards.
int PlantDanglingLink(const TempDir& dir, const std::string& name) {
  return ::symlink(dir.File("nowhere").c_str(), dir.File(name).c_str()) == 0 ? -1 : -2;
}
// A hard link looks like the user's own regular file in type and owner; only its link count tells
// it apart.
int PlantHardLink(const TempDir& dir, const std::string& name) {
  dir.Write("precious", kPrecious);
  return ::link(dir.File("precious").c_str(), dir.File(name).c_str()) == 0 ? -1 : -2;
}
int PlantFolder(const TempDir& dir, const std::string& name) {
  return ::mkdir(dir.File(name).c_str(), 0700) == 0 ? -1 : -2;
}
// A plain open for writing would block here until a reader came, so a careless implementation
// would hang the test instead of failing it.
int PlantFifo(const TempDir& dir, const std::string& name) {
  return ::mkfifo(dir.File(name).c_str(), 0600) == 0 ? -1 : -2;
}
// The non-blocking read end opens at once without a writer. While it stays open, opening the FIFO
// for writing succeeds, so the refusal can't come from a missing reader and must come from the
// file type.
int PlantFifoWithAReader(const TempDir& dir, const std::string& name) {
  if (::mkfifo(dir.File(name).c_str(), 0600) != 0) return -2;
  return ::open(dir.File(name).c_str(), O_RDONLY | O_NONBLOCK);
}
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
  // Each field catches a different kind of damage: a new inode means the file was replaced, the
  // mode covers both type and permissions, and the size reveals truncation.
  ino_t inode;
  mode_t mode;
  off_t size;
  uid_t owner;
  bool operator==(const NameState&) const = default;
};
// Gives nothing when the name is absent, so that state can be compared as well.
std::optional<NameState> StateAt(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return NameState{status.st_ino, status.st_mode, status.st_size, status.st_uid};
}

// Masks off the file type bits, leaving permissions that can be compared with 0600. A failed stat
// leaves the zeroed mode, which does not match either.
mode_t ModeOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// Turns a thrown code into a value, so one comparison covers both "no error" and "this error" and
// the test can go on. Exceptions of other types pass through.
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
    if (at.root_only && ::geteuid() != 0) continue;
    TempDir dir;
    FakePrinter printer;
    OutputFiles files(dir.path() + "/", dir.path(), printer);
    const int report_fd = at.plant(dir, "stampa.tmp");
    const int listing_fd = at.plant(dir, "listato.tmp");
    ASSERT_NE(report_fd, -2);
    ASSERT_NE(listing_fd, -2);
    // Taken after planting and before the first write, as this is the state a refusal must
    // preserve.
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
      EXPECT_FALSE(files.SaveReport().has_value());
      EXPECT_FALSE(files.PrintListing().has_value());
      // Erasing comes last because saving and printing still read the temporary files.
      files.EraseTemporariesQuietly();
      EXPECT_FALSE(dir.Exists("stampa.tmp"));
      EXPECT_FALSE(dir.Exists("listato.tmp"));
    } else {
      EXPECT_EQ(RuntimeErrorOf(write_report), 5);
      EXPECT_EQ(RuntimeErrorOf(write_listing), 5);
      // The plain erase reports the foreign object with code 5, while the quiet one must swallow
      // the same trouble; neither may remove it.
      EXPECT_EQ(RuntimeErrorOf([&] { files.EraseTemporaries(); }), 5);
      files.EraseTemporariesQuietly();
      // Nothing at either name changed, nor what a link points to.
      EXPECT_EQ(StateAt(files.report_file()), report_before);
      EXPECT_EQ(StateAt(files.listing_file()), listing_before);
      // Only the symbolic and hard link cases create this file.
      if (dir.Exists("precious")) {
        EXPECT_EQ(dir.Read("precious"), kPrecious);
      }
      // symlink_status doesn't follow links, so even a link created at this name would be noticed.
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.File("nowhere"))));
    }
    if (report_fd >= 0) ::close(report_fd);
    if (listing_fd >= 0) ::close(listing_fd);
  }
}

TEST(OutputFiles, AFreshTemporaryFileIsPrivateWhateverTheUmask) {
  // A umask of 0277 would reduce 0600 to 0400 at creation and make the second write fail; a umask
  // of 0 would expose a file created with wide permissions. The mode must therefore be set
  // explicitly.
  for (const mode_t umask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
    SCOPED_TRACE(umask);
    TempDir dir;
    FakePrinter printer;
    OutputFiles files(dir.path() + "/", dir.path(), printer);
    // The umask belongs to the whole process, so the old one is kept and put back before the next
    // folder is made.
    const mode_t earlier = ::umask(umask);
    files.WriteReport(kReport);
    files.WriteReport(kReport);  // the owner can still rewrite it
    ::umask(earlier);
    EXPECT_EQ(ModeOf(files.report_file()), 0600u);
  }
}

TEST(OutputFiles, ALinkPlantedAfterTheFirstReportIsNeitherWrittenNorRead) {
  TempDir dir;
  FakePrinter printer;
  OutputFiles files(dir.path() + "/", dir.path(), printer);
  files.WriteReport(kReport);
  dir.Write("precious", kPrecious);
  ::unlink(files.report_file().c_str());
  ASSERT_EQ(::symlink(dir.File("precious").c_str(), files.report_file().c_str()), 0);

  // The name is checked at each use: having written a proper file there once earns no exemption
  // for later writing, printing, saving or erasing.
  EXPECT_EQ(RuntimeErrorOf([&] { files.WriteReport(kReport); }), 5);
  EXPECT_EQ(files.PrintReport(), "Stampa non riuscita: impossibile leggere il file temporaneo");
  EXPECT_EQ(files.SaveReport(),
            "Salvataggio su uscita.txt non riuscito: impossibile leggere il file temporaneo");
  EXPECT_TRUE(printer.printed.empty());
  // The temporary file has to be opened before the binder, or a failed save would leave an empty
  // uscita.txt behind.
  EXPECT_FALSE(dir.Exists("uscita.txt"));
  EXPECT_EQ(RuntimeErrorOf([&] { files.EraseTemporaries(); }), 5);
  EXPECT_EQ(dir.Read("precious"), kPrecious);
  EXPECT_TRUE(std::filesystem::is_symlink(files.report_file()));
}

// Binders differ from temporary names here: the append goes through the link to its target, and
// the link itself must survive, which rules out replacing the binder by a rename.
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
  // Both objects share the printer, so its list holds the disk report and listing at 0 and 1 and
  // the in-memory pair at 2 and 3.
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
  // The printer gets UTF-8 with plain line feeds, not the code page 437 bytes with CrLf that the
  // files hold.
  EXPECT_EQ(printer.printed[0],
            "\n       ---SM---SM---SM---SM---SM---SM---SM---SM\n\n       C = è Σ ─\n\n");
  memory.EraseTemporaries();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(in_memory.path()))
    names.push_back(entry.path().filename());
  // Directory iteration has no fixed order, so the names are sorted before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"listato.txt", "uscita.txt"}));
}

// The browser's storage as the page has it: read back before an append, written after it.
class FakeStore : public OutputFiles::BinderStore {
 public:
  // As with Keep, an empty result means success and a text is the reason for failure. The hook
  // runs only on success, because a refused load brings in no new content.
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

TEST(OutputFiles, ABinderInAStoreIsReadBeforeTheAppendAndPutBackWhenNotKept) {
  struct Case {
    const char* name;
    std::optional<std::string> load_failure;
    std::optional<std::string> keep_failure;
    bool saved;
    int keeps;
  };
  // A refused load must end the save before Keep is called, hence 0 keeps; a full storage is
  // noticed only by Keep, after the append.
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
    // The 9 bytes of earlier text and the 17 from the other page must open the binder, and the
    // report must make it longer than those 26.
    if (c.saved) {
      EXPECT_FALSE(failure.has_value());
      EXPECT_EQ(dir.Read("uscita.txt").substr(0, earlier.size() + other_tab.size()),
                earlier + other_tab);
      EXPECT_GT(dir.Read("uscita.txt").size(), earlier.size() + other_tab.size());
    } else {
      const std::string why = c.load_failure ? *c.load_failure : *c.keep_failure;
      EXPECT_EQ(failure, "Salvataggio su uscita.txt non riuscito: " + why);
      // After a failed Keep the file returns to what the load brought in, not to its state before
      // the load, so the other page's save isn't lost.
      EXPECT_EQ(dir.Read("uscita.txt"), c.load_failure ? earlier : earlier + other_tab);
    }
  }
}

TEST(ResultActions, AFailureIsShownOnRow25AndTheRowComesBackAtTheNextKey) {
  ScriptedRun run;
  run.printer().failure = "Stampa non riuscita: il comando lp non è installato";
  // The only key starts the print. The run then ends at the wait behind the message, so the screen
  // can be examined with the message still up.
  run.keys().Type("s");
  ActionChoice choice{};
  const bool returned = run.Run([&](Session& s) {
    s.console.ClrScr();
    s.console.GotoXY(1, 5);
    choice = ResultActions(s, ActionLines{14, true, false}, [] { return kReport; });
  });
  EXPECT_FALSE(returned);
  EXPECT_EQ(run.Row(25), "Stampa non riuscita: il comando lp non è installato");
  EXPECT_EQ(run.Row(24), "");
  EXPECT_EQ(run.Row(22), "                M          per tornare al Menù precedente");

  ScriptedRun again;
  again.printer().failure = "Stampa non riuscita";
  // The m does two jobs: it takes the message away and is itself read as the choice, which is why
  // two keys are enough to get Back.
  again.keys().Type("sm");
  EXPECT_TRUE(again.Run([&](Session& s) {
    s.console.ClrScr();
    s.console.GotoXY(1, 5);
    // With 16 in place of 14 the action lines stand two rows lower and the last one lands on row
    // 25, where the message covers it. It must therefore be restored, without a line end that
    // would scroll the screen.
    choice = ResultActions(s, ActionLines{16, true, false}, [] { return kReport; });
  }));
  EXPECT_EQ(choice, ActionChoice::Back);
  // The last action line, not ended, stands on row 25 and nothing scrolled.
  EXPECT_EQ(again.Row(25), "                qualsiasi  per ripetere");
  EXPECT_EQ(again.Row(21), "                F          per salvare su Faldone");
}

}  // namespace
}  // namespace quorva::shell
