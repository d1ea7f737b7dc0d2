// What the terminal back end writes to a real terminal (a pseudo-terminal, TERM=xterm-256color,
// 80x25) for the screen changes a user waits on, against the cells that changed.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.hpp"
#include "bench/pty_terminal.hpp"
#include "bench/recorded_session.hpp"
#include "console/render_diff.hpp"
#include "console/scripted_backend.hpp"
#include "console/terminal_backend.hpp"
#include "numeric/number_format.hpp"
#include "output/output_files.hpp"

namespace quorva::bench {
namespace {

using console::Screen;

// A future value, then a French plan of 1200 rows paged to its end (when the plan screens are
// there; otherwise those keys only ring the bell at the menus).
constexpr std::u32string_view kSession =
    U"xsm1000\r5\r10\rmsaf100000\re1200\r0.5\r"
    U"\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r"
    U"\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r"
    U"mmxq";

std::vector<Screen> RecordSession() {
  return RecordRun(std::vector<console::Key>(kSession.begin(), kSession.end()),
                   Frames::kAtWaitsAndPresents);
}

bool Shows(const Screen& screen, std::string_view text) {
  return screen.Text().find(text) != std::string::npos;
}

// A schedule page in the layout of the plan screens: a header, 15 rows from `first`, a footer.
Screen SchedulePage(int first) {
  Screen screen;
  screen.TextBackground(0);
  screen.ClrScr();
  screen.TextColor(12);
  screen.WriteLn("                       PIANI DI AMMORTAMENTO \"FRANCESI\"");
  screen.TextColor(2);
  screen.WriteLn();
  screen.WriteLn("     Capitale      100000.00     Tasso periodico   0.50 %     Rate 1200");
  screen.WriteLn("     Rata periodica posticipata        500.2523");
  screen.WriteLn();
  screen.TextBackground(1);
  screen.TextColor(15);
  screen.WriteLn("    k            RP              QK              QI              DR         ");
  screen.TextBackground(0);
  screen.TextColor(2);
  screen.WriteLn();
  const long double i = 0.005L;
  const long double payment = 500.25231L;
  long double debt = 100000.0L;
  for (int k = 1; k < first + 15; ++k) {
    const long double interest = debt * i;
    const long double principal = payment - interest;
    debt -= principal;
    if (k < first) continue;
    screen.WriteLn(numeric::FormatInt(k, 5) + numeric::FormatReal(payment, 16, 2) +
                   numeric::FormatReal(principal, 16, 2) + numeric::FormatReal(interest, 16, 2) +
                   numeric::FormatReal(debt, 16, 2));
  }
  screen.GotoXY(1, 24);
  screen.Write("     \"+\" o <Invio> per schermata succ., \"-\" per schermata prec.");
  screen.GotoXY(80, 24);
  screen.HideCursor();
  return screen;
}

struct Change {
  Screen before;
  Screen after;
  bool synthetic = false;  // a schedule page of the plan layout: the plan screens are not there
};

// The screen change named `which` of the recorded session.
Change FindChange(std::string_view which) {
  const std::vector<Screen> frames = RecordSession();
  for (std::size_t i = 1; i < frames.size(); ++i) {
    const Screen& before = frames[i - 1];
    const Screen& now = frames[i];
    if (which == "main_menu" && Shows(now, "MENU PRINCIPALE")) return {before, now};
    if (which == "result" && Shows(now, "M =       ")) return {before, now};
    if (which == "typed_digit" && Shows(now, "(max 100'000'000)           :  1")) {
      return {before, now};
    }
    if (which == "page_turn" && Shows(before, "per schermata successiva") &&
        Shows(now, "per schermata") && before.Text() != now.Text()) {
      return {before, now};
    }
  }
  if (which == "page_turn") return {SchedulePage(16), SchedulePage(31), true};
  throw std::runtime_error("screen change not found");
}

struct Minimum {
  std::int64_t cells = 0;
  std::int64_t runs = 0;  // separate runs of changed cells: each needs the cursor brought to it
  std::int64_t glyph_bytes = 0;  // the UTF-8 bytes of the changed cells' characters
};

Minimum ChangedCells(const Screen& before, const Screen& after) {
  const console::Frame old_frame = console::Capture(before);
  const console::Frame new_frame = console::Capture(after);
  Minimum minimum;
  for (const console::Span& span : console::ChangedSpans(old_frame, new_frame, {})) {
    minimum.cells += span.length;
    ++minimum.runs;
    for (int column = span.column; column < span.column + span.length; ++column) {
      const char32_t ch =
          new_frame[static_cast<std::size_t>(span.row)][static_cast<std::size_t>(column)].ch;
      minimum.glyph_bytes += static_cast<std::int64_t>(console::EncodeUtf8(ch).size());
    }
  }
  return minimum;
}

void UseTestTerminal() {
  ::setenv("TERM", "xterm-256color", 1);
  ::setenv("LC_ALL", "C.UTF-8", 1);
  ::unsetenv("LINES");
  ::unsetenv("COLUMNS");
}

void Report(benchmark::State& state, std::int64_t bytes, const Minimum& minimum) {
  const auto iterations = static_cast<double>(state.iterations());
  const double cells = static_cast<double>(minimum.cells);
  state.counters["bytes"] = static_cast<double>(bytes) / iterations;
  state.counters["cells"] = cells;
  state.counters["runs"] = static_cast<double>(minimum.runs);
  state.counters["glyph_bytes"] = static_cast<double>(minimum.glyph_bytes);
  state.counters["ratio"] = cells > 0 ? static_cast<double>(bytes) / iterations / cells : 0.0;
}

// One screen change, drawn again and again: the time is the rendering, the counters the bytes.
void BM_TerminalChange(benchmark::State& state, std::string_view which) {
  UseTestTerminal();
  const Change change = FindChange(which);
  const Minimum minimum = ChangedCells(change.before, change.after);
  PtyTerminal pty;
  std::int64_t bytes = 0;
  {
    console::TerminalBackend backend(pty.terminal());
    for (auto _ : state) {
      state.PauseTiming();
      backend.Present(change.before);
      pty.Take();
      state.ResumeTiming();
      backend.Present(change.after);
      state.PauseTiming();
      bytes += static_cast<std::int64_t>(pty.Take().size());
      state.ResumeTiming();
    }
    backend.Restore();
  }
  Report(state, bytes, minimum);
  state.counters["synthetic"] = change.synthetic ? 1.0 : 0.0;
}
BENCHMARK_CAPTURE(BM_TerminalChange, main_menu, "main_menu")->Iterations(200);
BENCHMARK_CAPTURE(BM_TerminalChange, typed_digit, "typed_digit")->Iterations(200);
BENCHMARK_CAPTURE(BM_TerminalChange, result, "result")->Iterations(200);
BENCHMARK_CAPTURE(BM_TerminalChange, page_turn, "page_turn")->Iterations(200);

// The whole recorded session from a fresh terminal: every wait drawn once.
void BM_TerminalSession(benchmark::State& state) {
  UseTestTerminal();
  const std::vector<Screen> frames = RecordSession();
  Minimum minimum;
  Screen blank;
  blank.TextBackground(0);
  const Screen* previous = &blank;
  for (const Screen& frame : frames) {
    const Minimum step = ChangedCells(*previous, frame);
    minimum.cells += step.cells;
    minimum.runs += step.runs;
    minimum.glyph_bytes += step.glyph_bytes;
    previous = &frame;
  }
  std::int64_t bytes = 0;
  for (auto _ : state) {
    PtyTerminal pty;
    console::TerminalBackend backend(pty.terminal());
    pty.Take();
    for (const Screen& frame : frames)
      backend.Present(frame);
    backend.Restore();
    const std::string written = pty.Take();
    bytes += static_cast<std::int64_t>(written.size());
  }
  Report(state, bytes, minimum);
  state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(BM_TerminalSession)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::bench
