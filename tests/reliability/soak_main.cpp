// quorva-soak: the whole program driven by seeded random keys, checked at every key.
//   quorva-soak --keys N --seed S [--watchdog SECONDS] [--quiet]
// Exit code 0 when every check held, 1 on a fault (with the keys to replay it), 2 on bad
// arguments, 3 when the program hung.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/reliability/soak.hpp"

namespace {

// Succeeds when strtoull used up the whole text in base 10. "20000" gives 20000, while "20k" stops
// at the k and an empty text uses up nothing; both return false and leave out as it was.
bool ParseNumber(const char* text, std::uint64_t& out) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0') return false;
  out = value;
  return true;
}

int Usage() {
  std::fputs("usage: quorva-soak --keys N --seed S [--watchdog SECONDS] [--quiet]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  quorva::testing::SoakOptions options;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    std::uint64_t value = 0;
    // Guards the read of the next argument: an option that needs a number but comes last falls
    // through to Usage.
    const bool has_value = i + 1 < argc;
    if (std::strcmp(argv[i], "--quiet") == 0) {
      quiet = true;
    } else if (std::strcmp(argv[i], "--keys") == 0 && has_value && ParseNumber(argv[++i], value)) {
      options.keys = value;
    } else if (std::strcmp(argv[i], "--seed") == 0 && has_value && ParseNumber(argv[++i], value)) {
      options.seed = value;
    } else if (std::strcmp(argv[i], "--watchdog") == 0 && has_value &&
               ParseNumber(argv[++i], value) && value > 0 && value < 100000) {
      // The bounds 1 to 99999 keep this narrowing to int lossless; 0 or 100000 ends in Usage
      // instead.
      options.watchdog_seconds = static_cast<int>(value);
    } else {
      return Usage();
    }
  }

  quorva::testing::SoakFigures figures;
  // A monotonic clock, so a change of the system time during a long soak cannot distort the
  // elapsed seconds.
  const auto start = std::chrono::steady_clock::now();
  // The failure text is held back until the figures are printed, so a failed soak still shows how
  // far it got.
  const std::string failure = quorva::testing::RunSoak(options, figures);
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // Sums the growths over all codes, so 3 under one code and 4 under another count as 7; the check
  // before the last return needs this total too.
  std::uint64_t saves = 0;
  for (const auto& [code, count] : figures.saved)
    saves += count;
  // The casts match %llu, because std::uint64_t is a different type on some platforms.
  std::printf(
      "soak seed %llu: %llu keys in %.1f s, %llu program runs, %llu key waits at result "
      "actions, %llu at input errors, %llu at help pages, %llu saves, %llu failed saves, %llu "
      "prints, %llu refused "
      "prints; %llu runs beside another program on TEMP (its %llu saves, %llu prints)\n",
      static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(figures.keys),
      seconds, static_cast<unsigned long long>(figures.runs),
      static_cast<unsigned long long>(figures.results),
      static_cast<unsigned long long>(figures.input_errors),
      static_cast<unsigned long long>(figures.help_pages), static_cast<unsigned long long>(saves),
      static_cast<unsigned long long>(figures.failed_saves),
      static_cast<unsigned long long>(figures.prints),
      static_cast<unsigned long long>(figures.failed_prints),
      static_cast<unsigned long long>(figures.shared_runs),
      static_cast<unsigned long long>(figures.neighbour_saves),
      static_cast<unsigned long long>(figures.neighbour_prints));
  // Quiet drops only the two breakdowns; the summary line and any fault are still written.
  if (!quiet) {
    for (const auto& [code, count] : figures.saved)
      std::printf("  saved %s: %llu\n", code.c_str(), static_cast<unsigned long long>(count));
    // The map iterates in title order, so listings of two soaks line up for comparison.
    for (const auto& [title, count] : figures.titles)
      std::printf("  screen %-50s %llu key waits\n", title.c_str(),
                  static_cast<unsigned long long>(count));
  }
  if (!failure.empty()) {
    std::fprintf(stderr, "soak: FAULT: %s\n", failure.c_str());
    return 1;
  }
  // A soak that never got past the menus proves little: a long enough run must have saved and
  // printed reports.
  if (options.keys >= 20000 && (saves == 0 || figures.prints == 0 || figures.runs < 2)) {
    // One missing count is enough: 5 saves and 3 prints with runs at 1 still fail, since 1 is the
    // first start alone.
    std::fprintf(stderr, "soak: FAULT: the keys never reached a save, a print and a restart\n");
    return 1;
  }
  return 0;
}
