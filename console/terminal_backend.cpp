#include "console/terminal_backend.hpp"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/glyph_fallback.hpp"
#include "console/key_map.hpp"
#include "console/palette.hpp"
#include "console/render_diff.hpp"
#include "console/signals.hpp"
#include "console/size_guard.hpp"
#include "console/terminal_writer.hpp"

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

// A terminfo string capability without its padding marks ("$<5>"), empty when absent.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(static_cast<std::intptr_t>(-1))) {
    return {};
  }
  std::string text;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    text += *p;
  }
  return text;
}

std::string Parameterised(const std::string& format, int first, int second = 0) {
  if (format.empty()) return {};
  const char* text = tiparm(format.c_str(), first, second);
  return text != nullptr ? text : "";
}

// With the keypad switched to application mode (as keypad() does), many terminals send the
// numeric keypad's keys as escape sequences that no terminfo entry names; they are the same
// characters to the user ("+" and "-" turn the schedule pages, digits are typed at prompts).
struct KeypadKey {
  const char* sequence;
  int character;
};
constexpr KeypadKey kKeypadKeys[] = {
    {"\033Ok", '+'}, {"\033Om", '-'}, {"\033Oj", '*'}, {"\033Oo", '/'}, {"\033On", '.'},
    {"\033Ol", ','}, {"\033OX", '='}, {"\033Op", '0'}, {"\033Oq", '1'}, {"\033Or", '2'},
    {"\033Os", '3'}, {"\033Ot", '4'}, {"\033Ou", '5'}, {"\033Ov", '6'}, {"\033Ow", '7'},
    {"\033Ox", '8'}, {"\033Oy", '9'},
};

void DefineKeypadCharacters() {
  for (const KeypadKey& key : kKeypadKeys) {
    // A sequence the terminal's entry already names keeps its meaning.
    if (key_defined(key.sequence) == 0) define_key(key.sequence, key.character);
  }
}

// A one-parameter code, worked out once per value: the writer weighs several ways for every
// cursor move and colour change, and tiparm reads the format anew at every call.
std::function<std::string(int)> Memoised(std::string format) {
  auto known = std::make_shared<std::vector<std::optional<std::string>>>();
  return [format = std::move(format), known](int value) {
    if (value < 0 || value > 1024) return Parameterised(format, value);
    const auto index = static_cast<std::size_t>(value);
    if (index >= known->size()) known->resize(index + 1);
    auto& text = (*known)[index];
    if (!text) text = Parameterised(format, value);
    return *text;
  };
}

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace

TerminalCodes TerminfoCodes(std::function<std::string(char32_t)> glyph, int output_fd) {
  TerminalCodes codes;
  const std::string cup = Capability("cup");
  const std::string setaf = Capability("setaf");
  const std::string setab = Capability("setab");
  codes.move_to = [cup](int row, int column) { return Parameterised(cup, row, column); };
  codes.column = Memoised(Capability("hpa"));
  codes.row = Memoised(Capability("vpa"));
  codes.right = Memoised(Capability("cuf"));
  codes.left = Memoised(Capability("cub"));
  codes.up = Memoised(Capability("cuu"));
  codes.lower = Memoised(Capability("cud"));
  codes.foreground = Memoised(setaf);
  codes.background = Memoised(setab);
  codes.glyph = std::move(glyph);
  codes.reset = Capability("sgr0");
  codes.bold = Capability("bold");
  codes.blink = Capability("blink");
  codes.reverse = Capability("rev");
  codes.hide_cursor = Capability("civis");
  codes.show_cursor = Capability("cnorm");
  codes.clear = Capability("clear");
  codes.carriage_return = Capability("cr");
  codes.down = Capability("cud1");
  codes.backspace = Capability("cub1");
  // A line feed moves straight down only where the terminal says so (cud1) and the line
  // discipline does not add a carriage return to it.
  termios modes{};
  if (codes.down == "\n" && tcgetattr(output_fd, &modes) == 0 &&
      ((modes.c_oflag & OPOST) == 0 || (modes.c_oflag & ONLCR) == 0)) {
    codes.line_feed = codes.down;
  }
  codes.clear_line_end = Capability("el");
  codes.clear_screen_end = Capability("ed");
  codes.erase_characters = Memoised(Capability("ech"));
  // Only ASCII is repeated: some terminals (tmux 3.3a) repeat no UTF-8 character.
  const std::string rep = Capability("rep");
  if (!rep.empty()) {
    codes.repeat = [rep](char32_t ch, int count) {
      if (ch < U' ' || ch >= 0x7F) return std::string();
      return Parameterised(rep, static_cast<int>(ch), count);
    };
  }
  codes.clear_keeps_background = tigetflag("bce") > 0;
  codes.automatic_margins = tigetflag("am") > 0;
  codes.newline_glitch = tigetflag("xenl") > 0;
  codes.last_cell_scrolls = codes.automatic_margins && !codes.newline_glitch;
  return codes;
}

struct TerminalBackend::State {
  FILE* tty = nullptr;  // /dev/tty, opened when standard input or output is not the terminal
  int output_fd = STDOUT_FILENO;
  SCREEN* terminal = nullptr;
  bool utf8 = false;
  ColourDepth depth = ColourDepth::kNone;
  std::optional<TerminalWriter> writer;
  bool too_small = false;
  bool ended = false;
  int lines = -1;  // terminal size at the last drawing
  int columns = -1;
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

  std::string GlyphBytes(char32_t ch) const {
    if (!utf8) return std::string(1, AsciiFallback(ch));
    return EncodeUtf8(static_cast<char32_t>(Glyph(ch)));
  }

  // Writes straight to the terminal, after what curses has already sent.
  void Emit(const std::string& bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t put = write(output_fd, bytes.data() + done, bytes.size() - done);
      // A terminal held by flow control waits no longer once the program is asked to end.
      if (put < 0 && errno == EINTR && TerminationSignals::Pending() == 0) continue;
      if (put <= 0) return;  // the terminal is gone, or the program ends: nothing left to show
      done += static_cast<std::size_t>(put);
    }
  }

  TerminalCodes Codes() const {
    return TerminfoCodes([this](char32_t ch) { return GlyphBytes(ch); }, output_fd);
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
    wnoutrefresh(stdscr);
    doupdate();
    Emit(writer->HideCursor());
  }

  // Draws what changed since the last picture. Returns false when the terminal is too small,
  // in which case the size message is on the screen instead of the model.
  bool Render(const Screen& screen) {
    if (ended) {
      // Back from Restore: curses resumes at the next update, with its contents unknown.
      ended = false;
      writer->Invalidate(LINES, COLS);
      clearok(curscr, TRUE);
    }
    if (SizeChanged()) {
      lines = LINES;
      columns = COLS;
      writer->Invalidate(LINES, COLS);
      too_small = false;
      werase(stdscr);
      clearok(curscr, TRUE);
    }
    if (!FitsScreen(COLS, LINES)) {
      if (!too_small) {
        // Curses draws the message; it must find the terminal in its plain state.
        Emit(writer->Release());
        clearok(curscr, TRUE);
        ShowSizeMessage();
      }
      too_small = true;
      return false;
    }
    if (too_small) {
      werase(stdscr);
      too_small = false;
    }
    // Curses first sends what it still owes (the clear after a resize or a stop), so that it
    // has nothing left to draw while the picture is written past it.
    wnoutrefresh(stdscr);
    doupdate();
    Emit(writer->Update(Capture(screen), std::clamp(screen.CursorRow(), 1, kRows) - 1,
                        std::clamp(screen.CursorColumn(), 1, kColumns) - 1,
                        screen.CursorVisible()));
    return true;
  }
};

TerminalBackend::TerminalBackend() : state_(std::make_unique<State>()) {
  FILE* output = stdout;
  FILE* input = stdin;
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    state_->tty = std::fopen("/dev/tty", "r+");
    if (state_->tty == nullptr) {
      throw std::runtime_error("nessun terminale: il programma va avviato da un terminale");
    }
    output = input = state_->tty;
  }
  Start(output, input);
}

TerminalBackend::TerminalBackend(std::FILE* terminal) : state_(std::make_unique<State>()) {
  Start(terminal, terminal);
}

void TerminalBackend::Start(std::FILE* output, std::FILE* input) {
  std::setlocale(LC_ALL, "");
  // The number formats and the number reader expect the decimal point of the C locale.
  std::setlocale(LC_NUMERIC, "C");
  state_->utf8 = LocaleIsUtf8();
  state_->output_fd = fileno(output);
  state_->terminal = newterm(nullptr, output, input);
  if (state_->terminal == nullptr) {
    const char* name = std::getenv("TERM");
    throw std::runtime_error(std::string("tipo di terminale non utilizzabile: TERM=") +
                             (name != nullptr ? name : ""));
  }
  set_term(state_->terminal);
  // Every picture is placed cell by cell: a terminal that cannot move its cursor would show a
  // jumble of the screens.
  if (Capability("cup").empty()) {
    endwin();
    delscreen(state_->terminal);
    state_->terminal = nullptr;
    const char* name = std::getenv("TERM");
    throw std::runtime_error(std::string("tipo di terminale non utilizzabile: TERM=") +
                             (name != nullptr ? name : "") + " non sa spostare il cursore");
  }
  cbreak();  // Ctrl-C still raises SIGINT
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  DefineKeypadCharacters();
  set_escdelay(kEscapeDelayMilliseconds);
  wtimeout(stdscr, kPollMilliseconds);
  leaveok(stdscr, FALSE);
  if (has_colors()) {
    start_color();
    use_default_colors();  // the size message is shown in the terminal's own colours
  }
  state_->depth = DepthFor(has_colors(), COLORS);
  state_->writer.emplace(state_->Codes(), state_->depth);
  state_->lines = LINES;
  state_->columns = COLS;
  state_->writer->Invalidate(LINES, COLS);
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
      return KeyFromFunctionCode(static_cast<int>(ch), KEY_F(1), KEY_UP, KEY_DOWN);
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
  state.Emit(state.writer->Release());
  endwin();
  std::fflush(stdout);
  state.ended = true;
}

}  // namespace quorva::console
