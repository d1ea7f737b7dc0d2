// The terminal bytes of the screen changes a user waits on, on several kinds of terminal and at
// two sizes: what Quorva writes (the real back end on a pseudo-terminal), what ncurses writes for
// exactly the same change, and the least possible (bench/traffic_bound). Every stream is played
// on an emulator (bench/ansi_terminal), which must end showing the new screen.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.hpp"
#include "bench/ansi_terminal.hpp"
#include "bench/curses_painter.hpp"
#include "bench/pty_terminal.hpp"
#include "bench/recorded_session.hpp"
#include "bench/traffic_bound.hpp"
#include "console/render_diff.hpp"
#include "console/scripted_backend.hpp"
#include "console/terminal_backend.hpp"
#include "output/output_files.hpp"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#if __has_include(<ncursesw/curses.h>)
#include <ncursesw/curses.h>
#else
#include <curses.h>
#endif

namespace quorva::bench {
namespace {

using console::Key;
using console::Screen;

// One key press of the recorded session: the screen at the wait for that key and the screen at the
// next wait.
struct Change {
  std::string name;
  Screen before;
  Screen after;
};

// A session through the menus, a future value with help on its input and its result, and a
// French plan paged both ways with its chart; the keys that make a named change are marked.
std::vector<Change> RecordChanges() {
  struct Step {
    Key key;
    // Null for keys that only move the session along and are not measured.
    const char* name;
  };
  std::vector<Step> steps;
  const auto type = [&](std::u32string_view keys) {
    for (const Key key : keys)
      steps.push_back({key, nullptr});
  };
  steps.push_back({U'x', "splash -> main menu"});
  steps.push_back({U's', "main -> compound menu"});
  steps.push_back({U'm', "compound menu -> future value"});
  steps.push_back({U'1', "typed digit"});
  type(U"00");
  steps.push_back({console::kF1, "help opening"});
  steps.push_back({U'z', "help closing"});
  type(U"0\r5\r10");
  // By now the keys have entered 1000, 5 and 10, the first of them typed in pieces around the help
  // screen.
  steps.push_back({U'\r', "result"});
  steps.push_back({console::kF3, "result help opening"});
  steps.push_back({U'z', "result help closing"});
  steps.push_back({U'm', "result -> compound menu"});
  steps.push_back({U's', "compound menu -> main"});
  steps.push_back({U'a', "main -> amortization menu"});
  type(U"f100000\re1200\r0.5");
  steps.push_back({U'\r', "plan first page"});
  steps.push_back({U'+', "page turn forward"});
  type(U"+");
  steps.push_back({U'-', "page turn back"});
  steps.push_back({console::kF2, "chart opening"});
  steps.push_back({U'+', "chart closing"});
  type(U"mmxq");

  std::vector<Key> keys;
  for (const Step& step : steps)
    keys.push_back(step.key);
  // Only screens at waits are kept, so that frame i belongs to key i.
  const std::vector<Screen> frames = RecordRun(keys, Frames::kAtWaits);
  std::vector<Change> changes;
  // A key needs a following frame to form a change; the last key may end the program, leaving no
  // later wait.
  for (std::size_t i = 0; i < steps.size() && i + 1 < frames.size(); ++i) {
    if (steps[i].name != nullptr) changes.push_back({steps[i].name, frames[i], frames[i + 1]});
  }
  return changes;
}

// Records the session on the first call only. Later calls return the same vector, so an index
// taken at registration still names the same change when the benchmark runs.
const std::vector<Change>& Changes() {
  static const std::vector<Change> changes = RecordChanges();
  return changes;
}

// The label is for reports and benchmark names, term is the value given to TERM; they differ where
// the entry's name says less.
struct Kind {
  const char* label;
  const char* term;
};

// xterm-256color has bce, ech and rep; tmux-256color has none of them; the third is xterm's
// entry without bce (scripts/bench.sh compiles it from bench/xterm-nobce.terminfo).
constexpr Kind kKinds[] = {
    {"xterm-256color", "xterm-256color"},
    {"tmux-256color", "tmux-256color"},
    {"xterm without bce", "xterm-256color-nobce"},
};

struct Size {
  int rows;
  int columns;
};
constexpr Size kSizes[] = {{25, 80}, {43, 132}};

// tigetstr answers from the terminal entry currently set up, so one must be loaded first. It
// returns null for a missing string and -1 cast to a pointer for a name that is no string
// capability; both become an empty string here.
std::string TerminfoString(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(static_cast<std::intptr_t>(-1))) {
    return {};
  }
  return value;
}

// The cells whose look changes (a blank only by its background).
int ChangedCells(const Screen& before, const Screen& after) {
  int cells = 0;
  for (int row = 1; row <= console::kRows; ++row) {
    for (int column = 1; column <= console::kColumns; ++column) {
      const console::Cell& a = before.At(column, row);
      const console::Cell& b = after.At(column, row);
      const auto sa = console::StyleFor(a, console::ColourDepth::kSixteen);
      const auto sb = console::StyleFor(b, console::ColourDepth::kSixteen);
      // The foreground of a blank cannot be seen, so two blanks differ only by background: a blank
      // going from grey on black to red on black counts 0, one going to a blue background counts
      // 1.
      const bool same = a.ch == U' ' && b.ch == U' ' ? sa.background == sb.background : a == b;
      cells += same ? 0 : 1;
    }
  }
  return cells;
}

// Collects the back end's bytes for one change, then asks for the least possible stream and for
// ncurses' own, and replays all three on emulators. The sizes are reported as counters, with an ok
// counter for each stream that is 1 only if the replay ended on the expected screen.
void Measure(benchmark::State& state, const Kind& kind, const Size& size, const Change& change) {
  ::setenv("TERM", kind.term, 1);
  const console::Frame before = console::Capture(change.before);
  const console::Frame after = console::Capture(change.after);
  std::string start_bytes;
  std::string quorva;
  BoundTerminal bound_terminal;
  bound_terminal.rows = size.rows;
  bound_terminal.columns = size.columns;
  std::string hide;
  std::string show;
  for (auto _ : state) {
    PtyTerminal pty(size.rows, size.columns);
    // Optional so that it can be built inside the try and destroyed later while the clock is
    // stopped.
    std::optional<console::TerminalBackend> backend;
    try {
      backend.emplace(pty.terminal());
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      // Once a benchmark is marked as skipped its loop must be left.
      return;
    }
    state.PauseTiming();
    // Start-up output and the picture of `before` are kept together: the emulator needs both to
    // reach the state from which the change is drawn.
    start_bytes = pty.Take();
    backend->Present(change.before);
    start_bytes += pty.Take();
    state.ResumeTiming();
    backend->Present(change.after);
    state.PauseTiming();
    // Everything earlier has been taken, so this holds the change alone.
    quorva = pty.Take();
    // Read while the pseudo-terminal is still open, since its descriptor is passed along.
    bound_terminal.codes = console::TerminfoCodes(
        [](char32_t ch) { return console::EncodeUtf8(ch); }, fileno(pty.terminal()));
    bound_terminal.original_pair = TerminfoString("op");
    hide = TerminfoString("civis");
    show = TerminfoString("cnorm");
    // The restoring output is taken and dropped, so it enters no count.
    backend->Restore();
    pty.Take();
    backend.reset();
    state.ResumeTiming();
  }
  const console::TerminalCodes& codes = bound_terminal.codes;
  // The emulator gets the margin, newline and clearing behaviour of the terminal kind under test,
  // as the same bytes can give different pictures on different kinds.
  AnsiTerminal terminal(size.rows, size.columns, codes.clear_keeps_background,
                        codes.automatic_margins, codes.newline_glitch);
  terminal.Feed(start_bytes);
  const std::string before_shown = terminal.Differs(before, console::ColourDepth::kSixteen);
  // A copy taken between the two streams. It supplies the cursor and colours the bound starts
  // from, and later replays the bound's stream from that same point.
  AnsiTerminal at_start = terminal;
  terminal.Feed(quorva);
  const std::string quorva_shown = terminal.Differs(after, console::ColourDepth::kSixteen);

  // The least possible, from where Quorva's picture of `before` left the cursor and colours.
  BoundStart start{at_start.row(), at_start.column(), at_start.wrap_pending(), at_start.style()};
  // Left empty when the cursor ends hidden, as its place then does not matter. A visible cursor at
  // row 24, column 80 becomes row 23, column 79, counted from 0.
  std::optional<BoundPlace> park;
  if (change.after.CursorVisible()) {
    park = BoundPlace{change.after.CursorRow() - 1, change.after.CursorColumn() - 1};
  }
  Bound bound = LeastBytes(bound_terminal, before, after, start, park);
  // Showing or hiding the cursor is added to the bound here, and only when it changes. Bytes and
  // stream grow together, because their sizes are compared below.
  if (change.before.CursorVisible() && !change.after.CursorVisible()) {
    bound.stream = hide + bound.stream;
    bound.bytes += hide.size();
  }
  if (!change.before.CursorVisible() && change.after.CursorVisible()) {
    bound.stream += show;
    bound.bytes += show.size();
  }
  AnsiTerminal bound_check = at_start;
  bound_check.Feed(bound.stream);
  const std::string bound_shown = bound_check.Differs(after, console::ColourDepth::kSixteen);

  // ncurses starts its own session, so its emulator begins blank and is fed everything from the
  // start, while only the second refresh is counted.
  const CursesBytes curses = CursesChange(size.rows, size.columns, change.before, change.after);
  AnsiTerminal curses_check(size.rows, size.columns, codes.clear_keeps_background,
                            codes.automatic_margins, codes.newline_glitch);
  curses_check.Feed(curses.everything);
  const std::string curses_shown = curses_check.Differs(after, console::ColourDepth::kSixteen);

  // Gives 1 when the emulator shows the expected screen and met no trouble, otherwise prints the
  // reason and gives 0. The results are multiplied, so one failure makes the whole counter 0.
  const auto report = [&](const char* what, const std::string& shown, const AnsiTerminal& seen) {
    if (shown.empty() && seen.trouble().empty()) return 1.0;
    std::cerr << kind.label << " " << size.columns << "x" << size.rows << " " << change.name << ": "
              << what << ": " << shown << " " << seen.trouble() << "\n";
    return 0.0;
  };
  // QUORVA_TRAFFIC_STREAMS=1 prints the three streams, to see where the bytes go.
  if (const char* streams = std::getenv("QUORVA_TRAFFIC_STREAMS"); streams != nullptr) {
    // Spells out escape, carriage return, line feed and backspace, which would otherwise act on
    // the terminal the log is printed to; other bytes pass unchanged.
    const auto visible = [](const std::string& bytes) {
      std::string out;
      for (const char ch : bytes) {
        if (ch == '\x1b') {
          out += "\\e";
        } else if (ch == '\r') {
          out += "\\r";
        } else if (ch == '\n') {
          out += "\\n";
        } else if (ch == '\b') {
          out += "\\b";
        } else {
          out += ch;
        }
      }
      return out;
    };
    std::cerr << "== " << kind.label << " " << size.columns << "x" << size.rows << " "
              << change.name << "\nquorva: " << visible(quorva)
              << "\nbound:  " << visible(bound.stream) << "\nncurses: " << visible(curses.change)
              << "\n";
  }
  state.counters["cells"] = ChangedCells(change.before, change.after);
  state.counters["quorva"] = static_cast<double>(quorva.size());
  state.counters["ncurses"] = static_cast<double>(curses.change.size());
  state.counters["bound"] = static_cast<double>(bound.bytes);
  state.counters["quorva_ok"] =
      report("Quorva's picture of the screen before", before_shown, at_start) *
      report("Quorva", quorva_shown, terminal);
  state.counters["bound_ok"] = report("the bound's stream", bound_shown, bound_check) *
                               (bound.stream.size() == bound.bytes ? 1.0 : 0.0);
  state.counters["ncurses_ok"] = report("ncurses", curses_shown, curses_check);
  state.counters["line_feed"] = codes.line_feed.empty() ? 0.0 : 1.0;
  // A different length means the byte count does not describe the stream that was checked, so
  // bound_ok is already 0 and the two numbers are printed.
  if (bound.stream.size() != bound.bytes) {
    std::cerr << change.name << ": the bound's stream has " << bound.stream.size() << " bytes, not "
              << bound.bytes << "\n";
  }
}

// Registers one benchmark for each terminal kind, size and named change, such as
// BM_Traffic/tmux-256color/132x43/typed digit. LINES and COLUMNS are removed first because curses
// would prefer them to the pseudo-terminal's real size.
int RegisterAll() {
  ::setenv("LC_ALL", "C.UTF-8", 1);
  ::unsetenv("LINES");
  ::unsetenv("COLUMNS");
  // Has to follow the setting of LC_ALL, as it takes the locale from the environment; ncurses
  // encodes wide characters by that locale.
  std::setlocale(LC_ALL, "");
  for (const Kind& kind : kKinds) {
    for (const Size& size : kSizes) {
      for (std::size_t i = 0; i < Changes().size(); ++i) {
        const std::string name = std::string("BM_Traffic/") + kind.label + "/" +
                                 std::to_string(size.columns) + "x" + std::to_string(size.rows) +
                                 "/" + Changes()[i].name;
        benchmark::RegisterBenchmark(name.c_str(),
                                     [&kind, &size, i](benchmark::State& state) {
                                       // The kind and size are captured by reference, which holds
                                       // because they are elements of arrays that live as long as
                                       // the program; the index is copied, since the loop variable
                                       // is gone by then.
                                       Measure(state, kind, size, Changes()[i]);
                                     })
            ->Iterations(1)
            ->Unit(benchmark::kMicrosecond);
      }
    }
  }
  return 0;
}

// Initialising this constant runs the registration, and with it the recording of the session,
// before main starts.
const int registered = RegisterAll();

}  // namespace
}  // namespace quorva::bench
