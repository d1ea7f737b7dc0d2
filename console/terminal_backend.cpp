#include "console/terminal_backend.hpp"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <optional>
#include <stdexcept>
#include <string>

#include "console/glyph_fallback.hpp"
#include "console/key_map.hpp"
#include "console/palette.hpp"
#include "console/render_diff.hpp"
#include "console/signals.hpp"
#include "console/size_guard.hpp"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#if __has_include(<ncursesw/curses.h>)
#include <ncursesw/curses.h>
#else
#include <curses.h>
#endif

namespace quorva::console {

namespace {

static_assert(COLOR_BLACK == kTerminalColourOf[0] && COLOR_BLUE == kTerminalColourOf[1] &&
                  COLOR_GREEN == kTerminalColourOf[2] && COLOR_CYAN == kTerminalColourOf[3] &&
                  COLOR_RED == kTerminalColourOf[4] && COLOR_MAGENTA == kTerminalColourOf[5] &&
                  COLOR_YELLOW == kTerminalColourOf[6] && COLOR_WHITE == kTerminalColourOf[7],
              "the palette table assumes the curses colour numbers");

// Short enough that a signal ends a key wait without a noticeable delay.
constexpr int kPollMilliseconds = 100;
// Esc alone must answer at once; escape sequences from the terminal arrive faster than this.
constexpr int kEscapeDelayMilliseconds = 25;

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace

struct TerminalBackend::State {
  FILE* tty = nullptr;  // /dev/tty, opened when standard input or output is not the terminal
  int output_fd = STDOUT_FILENO;
  SCREEN* terminal = nullptr;
  bool utf8 = false;
  ColourDepth depth = ColourDepth::kNone;
  PairTable pairs{0};
  Frame drawn{};
  bool drawn_valid = false;
  bool too_small = false;
  bool ended = false;
  int lines = -1;  // terminal size at the last drawing
  int columns = -1;
  int cursor_shown = -1;  // as last set with curs_set, -1 unknown
  std::optional<TerminationSignals> signals;

  ~State() {
    if (terminal != nullptr) delscreen(terminal);
    if (tty != nullptr) std::fclose(tty);
  }

  // Picks up a size change even when no SIGWINCH reached curses (or none was read yet).
  void SyncSize() const {
    winsize size{};
    if (ioctl(output_fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
    if (size.ws_row != LINES || size.ws_col != COLS) resizeterm(size.ws_row, size.ws_col);
  }

  bool SizeChanged() const {
    SyncSize();
    return LINES != lines || COLS != columns;
  }

  wchar_t Glyph(char32_t ch) const {
    if (!utf8) return static_cast<wchar_t>(AsciiFallback(ch));
    const bool control = ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
    if (control || ch > 0x10FFFF || wcwidth(static_cast<wchar_t>(ch)) != 1) return L'?';
    return static_cast<wchar_t>(ch);
  }

  void DrawCell(int row, int column, const Cell& cell) {
    const TerminalStyle style = StyleFor(cell, depth);
    attr_t attributes = A_NORMAL;
    if (style.bold) attributes |= A_BOLD;
    if (style.blink) attributes |= A_BLINK;
    if (style.reverse) attributes |= A_REVERSE;
    short pair = 0;
    if (depth != ColourDepth::kNone) {
      const PairTable::Lookup found = pairs.Find(style.foreground, style.background);
      if (found.fresh) init_pair(found.pair, style.foreground, style.background);
      pair = found.pair;
    }
    const wchar_t text[2] = {Glyph(cell.ch), L'\0'};
    cchar_t character;
    setcchar(&character, text, attributes, pair, nullptr);
    // The bottom right cell reports an error because the cursor cannot move past it; the cell
    // is written all the same.
    mvwadd_wch(stdscr, row, column, &character);
  }

  void ShowSizeMessage() {
    werase(stdscr);
    wattrset(stdscr, A_NORMAL);
    for (const MessageLine& line : SizeMessage(COLS, LINES)) {
      std::wstring text;
      for (const char32_t ch : line.text)
        text += Glyph(ch);
      mvwaddnwstr(stdscr, line.row, line.column, text.c_str(), static_cast<int>(text.size()));
    }
    SetCursor(false);
  }

  void SetCursor(bool visible) {
    const int wanted = visible ? 1 : 0;
    if (cursor_shown != wanted) curs_set(wanted);
    cursor_shown = wanted;
  }

  // Draws what changed since the last picture. Returns false when the terminal is too small,
  // in which case the size message is on the screen instead of the model.
  bool Render(const Screen& screen) {
    if (ended) {
      // Back from Restore: curses resumes at the next update, with its contents unknown.
      ended = false;
      drawn_valid = false;
      cursor_shown = -1;
      clearok(curscr, TRUE);
    }
    if (SizeChanged()) {
      lines = LINES;
      columns = COLS;
      drawn_valid = false;
      too_small = false;
      werase(stdscr);
      clearok(curscr, TRUE);
    }
    if (!FitsScreen(COLS, LINES)) {
      if (!too_small) ShowSizeMessage();
      too_small = true;
      drawn_valid = false;
      wnoutrefresh(stdscr);
      doupdate();
      return false;
    }
    if (too_small) {
      werase(stdscr);
      too_small = false;
    }
    const Frame now = Capture(screen);
    const Extent visible = Visible(COLS, LINES);
    const auto spans = drawn_valid ? ChangedSpans(drawn, now, visible) : AllSpans(visible);
    for (const Span& span : spans) {
      const auto& row = now[static_cast<std::size_t>(span.row)];
      for (int column = span.column; column < span.column + span.length; ++column) {
        DrawCell(span.row, column, row[static_cast<std::size_t>(column)]);
      }
    }
    drawn = now;
    drawn_valid = true;
    wmove(stdscr, std::clamp(screen.CursorRow(), 1, kRows) - 1,
          std::clamp(screen.CursorColumn(), 1, kColumns) - 1);
    // Hidden before the update so it does not run along the drawing; shown after it, in place.
    if (!screen.CursorVisible()) SetCursor(false);
    wnoutrefresh(stdscr);
    doupdate();
    if (screen.CursorVisible()) SetCursor(true);
    return true;
  }
};

TerminalBackend::TerminalBackend() : state_(std::make_unique<State>()) {
  std::setlocale(LC_ALL, "");
  // The number formats and the number reader expect the decimal point of the C locale.
  std::setlocale(LC_NUMERIC, "C");
  state_->utf8 = LocaleIsUtf8();

  FILE* output = stdout;
  FILE* input = stdin;
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    state_->tty = std::fopen("/dev/tty", "r+");
    if (state_->tty == nullptr) {
      throw std::runtime_error("nessun terminale: il programma va avviato da un terminale");
    }
    output = input = state_->tty;
  }
  state_->output_fd = fileno(output);
  state_->terminal = newterm(nullptr, output, input);
  if (state_->terminal == nullptr) {
    const char* name = std::getenv("TERM");
    throw std::runtime_error(std::string("tipo di terminale non utilizzabile: TERM=") +
                             (name != nullptr ? name : ""));
  }
  set_term(state_->terminal);
  cbreak();  // Ctrl-C still raises SIGINT
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMilliseconds);
  wtimeout(stdscr, kPollMilliseconds);
  leaveok(stdscr, FALSE);
  if (has_colors()) {
    start_color();
    use_default_colors();  // outside the 80x25 picture the terminal keeps its own colours
  }
  state_->depth = DepthFor(has_colors(), COLORS);
  state_->pairs = PairTable(COLOR_PAIRS);
  // After newterm, so that these handlers replace the ones curses installed.
  state_->signals.emplace();
}

TerminalBackend::~TerminalBackend() {
  Restore();
  state_->signals.reset();
}

void TerminalBackend::Present(const Screen& screen) {
  state_->Render(screen);
}

Key TerminalBackend::WaitKey(const Screen& screen) {
  State& state = *state_;
  state.Render(screen);
  for (;;) {
    TerminationSignals::ThrowIfPending();
    wint_t ch = 0;
    const int result = wget_wch(stdscr, &ch);
    if (result == ERR) {
      // A timeout or an interrupted read: look at the signals and the size again.
      TerminationSignals::ThrowIfPending();
      if (state.SizeChanged()) state.Render(screen);
      continue;
    }
    if (result == KEY_CODE_YES && ch == KEY_RESIZE) {
      state.Render(screen);
      continue;
    }
    if (state.too_small) continue;  // the model is not on the screen: no key counts
    if (result == KEY_CODE_YES) {
      if (ch == KEY_ENTER) return kEnter;
      if (ch == KEY_BACKSPACE) return kBackspace;
      return kNoCharacter;
    }
    return KeyFromCharacter(static_cast<char32_t>(ch));
  }
}

void TerminalBackend::Bell() {
  if (state_->ended) {
    const char bel = '\a';
    [[maybe_unused]] const auto written = write(state_->output_fd, &bel, 1);
    return;
  }
  beep();
}

void TerminalBackend::Restore() {
  State& state = *state_;
  if (state.terminal == nullptr || state.ended) return;
  wattrset(stdscr, A_NORMAL);
  curs_set(1);
  endwin();
  std::fflush(stdout);
  state.ended = true;
  state.cursor_shown = -1;
}

}  // namespace quorva::console
