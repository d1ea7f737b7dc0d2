/*
 * Times the writing of the two amortization listings and a full walk through the French plan
 * screen, all for the longest plan. Each benchmark works in its own scratch directory and discards
 * prints, so neither a printer nor the current folder is involved. The listing benchmarks compute
 * their plan before the timed loop, while the screen benchmark times the whole dialogue.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "amortization/amortization_menu.hpp"
#include "console/console.hpp"
#include "console/scripted_backend.hpp"
#include "output/output_files.hpp"
#include "output/printer.hpp"
#include "shell/session.hpp"

namespace quorva::amortization {
namespace {

class NullPrinter : public output::Printer {
 public:
  std::optional<std::string> Print(std::string_view) override { return std::nullopt; }
};

// A directory for the listing files, removed afterwards.
class ScratchDir {
 public:
  // mkdtemp replaces the X's in place, so `pattern` holds the real directory name only after the
  // call.
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorva-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchDir() {
    // The overload with an error code reports a failed removal instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same directory a second time, perhaps while it is still in use.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

constexpr std::int16_t kLongestPlan = 1200;

void BM_ListingAF1200(benchmark::State& state) {
  ScratchDir dir;
  NullPrinter printer;
  // The first argument is a file name prefix, hence the slash. `dir` is declared first so that it
  // is destroyed last, after `files`.
  output::OutputFiles files(dir.path() + "/", dir.path(), printer);
  const FrenchPlan plan = ComputeFrenchPlan(1000000.0L, kLongestPlan, 0.01L).value();
  for (auto _ : state)
    WriteListingAF(files, plan);
  // One item is one instalment, so each iteration counts 1200.
  state.SetItemsProcessed(state.iterations() * kLongestPlan);
}
BENCHMARK(BM_ListingAF1200)->Unit(benchmark::kMillisecond);

void BM_ListingAI1200(benchmark::State& state) {
  ScratchDir dir;
  NullPrinter printer;
  output::OutputFiles files(dir.path() + "/", dir.path(), printer);
  const ItalianPlan plan = ComputeItalianPlan(1000000.0L, kLongestPlan, 0.01L);
  for (auto _ : state)
    WriteListingAI(files, plan);
  state.SetItemsProcessed(state.iterations() * kLongestPlan);
}
BENCHMARK(BM_ListingAI1200)->Unit(benchmark::kMillisecond);

// The whole French screen: the dialogue, all 80 pages forward, 79 pages back to the first
// one, forward again to the end, and back to the sub-menu.
void BM_PageFrench1200(benchmark::State& state) {
  ScratchDir dir;
  NullPrinter printer;
  output::OutputFiles files(dir.path() + "/", dir.path(), printer);
  PlanParameters parameters;
  FrenchPlan plan;
  for (auto _ : state) {
    // The keys are used up by a run, so each iteration needs a new backend, and a new console on
    // it.
    console::ScriptedBackend backend;
    backend.TypeLine("1000000");
    backend.Press(console::kEnter);
    backend.TypeLine("1200");
    backend.TypeLine("0.01");
    // Page 1 to page 80 takes 79 steps, hence 79 keys in each direction.
    backend.Type(std::string(79, '+'));
    backend.Type(std::string(79, '-'));
    backend.Type(std::string(80, '\r'));
    backend.Press('M');
    console::Console console(backend);
    shell::Session session{console, files};
    FrenchPlanScreen(session, parameters, plan);
    benchmark::DoNotOptimize(console.screen().At(1, 8));
  }
}
BENCHMARK(BM_PageFrench1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::amortization
