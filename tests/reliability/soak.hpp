#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace quorva::testing {

struct SoakOptions {
  std::uint64_t keys = 100000;
  std::uint64_t seed = 1;
  // A key wait must come within this many seconds of the previous one.
  int watchdog_seconds = 60;
  bool verbose = false;
};

// What a soak went through, to show that it reached the deep screens and not only the menus.
struct SoakFigures {
  std::uint64_t keys = 0;
  std::uint64_t runs = 0;             // program starts (each farewell starts it again)
  std::uint64_t results = 0;          // key waits on a result or plan action menu
  std::uint64_t input_errors = 0;     // key waits on an input error box
  std::uint64_t help_pages = 0;       // key waits on a help page (F1 or F3)
  std::uint64_t prints = 0;           // texts handed to the fake printer
  std::uint64_t failed_prints = 0;    // prints the fake printer refused on purpose
  std::uint64_t failed_saves = 0;     // saves into a binder folder that cannot exist
  std::uint64_t shared_runs = 0;      // runs beside another program on the same TEMP
  std::uint64_t neighbour_saves = 0;  // that program's saves and prints
  std::uint64_t neighbour_prints = 0;
  std::map<std::string, std::uint64_t> saved;   // report or listing code -> binder growths
  std::map<std::string, std::uint64_t> titles;  // first screen row -> key waits under it
};

// Drives the whole program with keys from a seeded generator and checks the screen and the
// binders at every key wait. Returns empty on success, otherwise what went wrong, with the
// seed, the key number and the last keys, enough to replay the fault.
std::string RunSoak(const SoakOptions& options, SoakFigures& figures);

}  // namespace quorva::testing
