#include "shell/output_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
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
  const std::string earlier = "earlier runs\r\n\x8A\r\n";
  dir.Write("uscita.txt", earlier);
  files.WriteReport(kReport);
  EXPECT_FALSE(files.SaveReport().has_value());
  EXPECT_EQ(dir.Read("uscita.txt"), earlier + dir.Read("stampa.tmp"));
}

TEST(OutputFiles, ThePrefixIsUsedExactlyAsFound) {
  TempDir dir;
  FakePrinter printer;
  OutputFiles files(dir.path() + "/TMP", dir.path(), printer);
  files.WriteReport(kReport);
  EXPECT_TRUE(dir.Exists("TMPstampa.tmp"));
  EXPECT_EQ(files.listing_file(), dir.path() + "/TMPlistato.tmp");
}

TEST(OutputFiles, TemporaryFileFailuresAreRuntimeErrors) {
  TempDir dir;
  FakePrinter printer;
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
  const auto failure = files.SaveReport();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(*failure, "Salvataggio su uscita.txt non riuscito: è una cartella");
}

TEST(OutputFiles, InMemoryTheBinderGetsTheSameBytesAndNoOtherFileIsMade) {
  TempDir on_disk;
  TempDir in_memory;
  FakePrinter printer;
  OutputFiles files(on_disk.path() + "/", on_disk.path(), printer);
  OutputFiles memory = OutputFiles::InMemory(in_memory.path(), printer);
  const auto listing = [](LineSink& sink) { sink.Line("  1   è"); };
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
  EXPECT_EQ(printer.printed[0],
            "\n       ---SM---SM---SM---SM---SM---SM---SM---SM\n\n       C = è Σ ─\n\n");
  memory.EraseTemporaries();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(in_memory.path()))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"listato.txt", "uscita.txt"}));
}

TEST(ResultActions, AFailureIsShownOnRow25AndTheRowComesBackAtTheNextKey) {
  ScriptedRun run;
  run.printer().failure = "Stampa non riuscita: il comando lp non è installato";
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
  again.keys().Type("sm");
  EXPECT_TRUE(again.Run([&](Session& s) {
    s.console.ClrScr();
    s.console.GotoXY(1, 5);
    choice = ResultActions(s, ActionLines{16, true, false}, [] { return kReport; });
  }));
  EXPECT_EQ(choice, ActionChoice::Back);
  // The last action line, not ended, stands on row 25 and nothing scrolled.
  EXPECT_EQ(again.Row(25), "                qualsiasi  per ripetere");
  EXPECT_EQ(again.Row(21), "                F          per salvare su Faldone");
}

}  // namespace
}  // namespace quorva::shell
