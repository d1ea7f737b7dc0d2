#include "tests/reliability/soak.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "app/program.hpp"
#include "console/backend.hpp"
#include "console/console.hpp"
#include "console/key_map.hpp"
#include "output/output_files.hpp"
#include "output/printer.hpp"
#include "output/report.hpp"
#include "output/runtime_error.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::testing {
namespace {

using console::Key;
using console::Screen;

constexpr std::array<std::string_view, 14> kCodes = {"SM", "SN", "SC", "SI", "SA", "SP", "SE",
                                                     "RN", "RR", "RA", "RS", "RI", "AF", "AI"};

// Non-ASCII characters a user may well type: accented letters, the sigma, the euro, a CJK
// character (two columns wide on a terminal) and an emoji (outside the 16-bit plane).
constexpr std::array<char32_t, 12> kWideWorld = {U'è', U'ù', U'à',  U'ò', U'ì', U'é',
                                                 U'Σ', U'€', U'漢', U'😀', U'ß', U'ñ'};

// Binder growths are read in full at every change; past this size a binder is started afresh
// at the next program start so that a long soak stays fast.
constexpr std::uintmax_t kBinderRestartSize = 1 << 17;

struct SoakFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SoakFinished {};

// The letters of a text (ASCII), split into words: a result that went wrong shows as "inf",
// "nan" or "infinity" on its own, while Italian words such as "finanziaria" must pass.
bool HasInfOrNan(std::u32string_view text) {
  std::array<char, 9> word{};
  std::size_t length = 0;  // past 8 letters a word can be none of them
  auto bad = [&word, &length] {
    const std::string_view w(word.data(), length > 8 ? 0 : length);
    length = 0;
    return w == "inf" || w == "nan" || w == "infinity";
  };
  for (const char32_t ch : text) {
    if ((ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z')) {
      if (length < 8) word[length] = static_cast<char>(ch | 0x20);
      ++length;
    } else if (length != 0 && bad()) {
      return true;
    }
  }
  return length != 0 && bad();
}

bool HasInfOrNanBytes(std::string_view bytes) {
  std::u32string text;
  text.reserve(bytes.size());
  for (const char c : bytes)
    text.push_back(static_cast<unsigned char>(c));
  return HasInfOrNan(text);
}

// The first line of a text and the rest after its line end; `eol` is "\r\n" or "\n".
bool SplitLine(std::string_view text, std::string_view eol, std::string_view& line,
               std::string_view& rest) {
  const auto end = text.find(eol);
  if (end == std::string_view::npos) return false;
  line = text.substr(0, end);
  rest = text.substr(end + eol.size());
  return true;
}

// The code of a report header or a listing banner, or empty when the line is neither.
std::string FrameCode(std::string_view line) {
  for (const auto code : kCodes) {
    if (line == output::ReportHeader(code) || line == output::ListingBanner(code)) {
      return std::string(code);
    }
  }
  return {};
}

// One whole report or listing: an empty line, the header or banner, lines, each ended by
// `eol`, no other line end inside. Returns the code, or empty with `why` set.
std::string CheckFramed(std::string_view text, std::string_view eol, std::string& why) {
  std::string_view first, second, rest;
  if (!SplitLine(text, eol, first, rest) || !first.empty()) {
    why = "does not start with an empty line";
    return {};
  }
  if (!SplitLine(rest, eol, second, rest)) {
    why = "has no header line";
    return {};
  }
  std::string code = FrameCode(second);
  if (code.empty()) {
    why = "second line is no report header or listing banner: '" + std::string(second) + "'";
    return {};
  }
  if (text.size() < eol.size() || text.substr(text.size() - eol.size()) != eol) {
    why = "does not end with a line end";
    return {};
  }
  if (eol == "\r\n") {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool lf_alone = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
      const bool cr_alone = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
      if (lf_alone || cr_alone) {
        why = "holds a line end that is not CR LF at byte " + std::to_string(i);
        return {};
      }
    }
  } else if (text.find('\r') != std::string_view::npos) {
    why = "holds a carriage return";
    return {};
  }
  if (HasInfOrNanBytes(text)) {
    why = "shows inf or nan";
    return {};
  }
  return code;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A binder that may only ever grow by whole reports or listings, the earlier bytes unchanged.
class BinderWatch {
 public:
  explicit BinderWatch(std::string path) : path_(std::move(path)) {}

  // Returns the code of the report or listing just appended, or empty when nothing changed.
  std::string Check() {
    struct stat now {};
    if (::stat(path_.c_str(), &now) != 0) {
      if (!bytes_.empty()) throw SoakFailure(path_ + " disappeared");
      return {};
    }
    const auto size = static_cast<std::uintmax_t>(now.st_size);
    const bool touched = now.st_mtim.tv_sec != mtime_.tv_sec ||
                         now.st_mtim.tv_nsec != mtime_.tv_nsec || size != bytes_.size();
    if (!touched) return {};
    mtime_ = now.st_mtim;
    std::string grown = ReadFile(path_);
    if (grown.size() == bytes_.size() && grown == bytes_) return {};
    if (grown.size() < bytes_.size()) throw SoakFailure(path_ + " shrank");
    if (grown.compare(0, bytes_.size(), bytes_) != 0) {
      throw SoakFailure(path_ + ": earlier bytes changed");
    }
    std::string why;
    std::string code = CheckFramed(std::string_view(grown).substr(bytes_.size()), "\r\n", why);
    if (code.empty()) throw SoakFailure(path_ + ": the appended text " + why);
    bytes_ = std::move(grown);
    return code;
  }

  // Starts the binder afresh when it has grown large (between two runs of the program).
  void TrimIfLarge() {
    if (bytes_.size() < kBinderRestartSize) return;
    std::filesystem::remove(path_);
    bytes_.clear();
    mtime_ = {};
  }

 private:
  std::string path_;
  std::string bytes_;
  timespec mtime_{};
};

// The printer of the soak: checks every text it is given and refuses some on purpose.
class SoakPrinter : public output::Printer {
 public:
  SoakPrinter(std::uint64_t seed, SoakFigures& figures)
      : rng_(seed ^ 0x9E3779B97F4A7C15ULL), figures_(figures) {}

  std::optional<std::string> Print(std::string_view utf8_text) override {
    std::string why;
    if (CheckFramed(utf8_text, "\n", why).empty()) {
      throw SoakFailure("printed text " + why + ": '" + std::string(utf8_text.substr(0, 200)) +
                        "'");
    }
    if (rng_() % 6 == 0) {
      ++figures_.failed_prints;
      return "Stampa non riuscita: stampante spenta (prova)";
    }
    ++figures_.prints;
    return std::nullopt;
  }

 private:
  std::mt19937_64 rng_;
  SoakFigures& figures_;
};

enum class Context {
  kPressAnyKey,
  kMainMenu,
  kCompoundMenu,
  kAnnuityMenu,
  kAmortizationMenu,
  kResultActions,
  kInputError,
  kLineInput,
  kOther,
};

bool Shows(const std::string& text, std::string_view what) {
  return text.find(what) != std::string::npos;
}

Context Classify(const Screen& screen, const std::string& text) {
  const bool parked =
      screen.CursorColumn() == console::kColumns && screen.CursorRow() == console::kRows;
  if (parked && Shows(text, "Premere <Invio> e reinserire i dati")) return Context::kInputError;
  if (parked && Shows(text, "per salvare su Faldone")) return Context::kResultActions;
  if (Shows(text, "Premere un tasto") || Shows(text, "Premi un tasto")) {
    return Context::kPressAnyKey;
  }
  if (Shows(text, "MENU PRINCIPALE")) return Context::kMainMenu;
  if (Shows(text, "OPERAZIONI FINANZIARIE SEMPLICI")) return Context::kCompoundMenu;
  if (Shows(text, "PROBLEMI SULLE RENDITE COSTANTI")) return Context::kAnnuityMenu;
  // The plan screens carry the same words in their titles: the menu is told by its choices.
  if (Shows(text, "per i piani di ammortamento \"Francesi\"")) return Context::kAmortizationMenu;
  if (screen.CursorVisible() && !parked) return Context::kLineInput;
  return Context::kOther;
}

// A schedule page's footer or a plan's action line on row 24.
bool ShowsPlan(const Screen& screen) {
  const std::string footer = screen.RowText(console::kRows - 1);
  return Shows(footer, "per schermata") || Shows(footer, "per il men") ||
         Shows(footer, " stampa, ");
}

// The keys of the soak: mostly what a user means (menu letters, plausible numbers near the
// limit the prompt states), with a steady share of everything else a keyboard can send.
class KeyPlanner {
 public:
  explicit KeyPlanner(std::uint64_t seed) : rng_(seed) {}

  void Plan(Context context, const Screen& screen, std::deque<Key>& out) {
    switch (context) {
      case Context::kPressAnyKey:
      case Context::kInputError:
        out.push_back(AnyKey());
        return;
      case Context::kMainMenu:
        out.push_back(Pick({{'S', 30}, {'R', 25}, {'A', 25}, {'X', 10}}, 10));
        return;
      case Context::kCompoundMenu:
        out.push_back(Pick(
            {{'M', 13}, {'N', 12}, {'C', 12}, {'I', 12}, {'A', 12}, {'P', 12}, {'E', 12}, {'S', 8}},
            7));
        return;
      case Context::kAnnuityMenu:
        out.push_back(Pick({{'S', 17}, {'N', 17}, {'A', 17}, {'R', 17}, {'I', 17}, {'M', 8}}, 7));
        return;
      case Context::kAmortizationMenu:
        out.push_back(Pick({{'F', 43}, {'I', 42}, {'M', 8}}, 7));
        return;
      case Context::kResultActions:
        out.push_back(Pick({{'F', 30}, {'S', 20}, {'M', 25}}, 25));
        return;
      case Context::kLineInput:
        TypeLine(screen, out);
        return;
      case Context::kOther:
        // Now and then the chart of the plan from its pages and its action line.
        if (ShowsPlan(screen) && Chance(3)) {
          out.push_back(console::kF2);
          return;
        }
        // A schedule page, a message or a screen of its own: paging keys, result letters.
        out.push_back(Pick({{console::kEnter, 35},
                            {'+', 15},
                            {'-', 10},
                            {'F', 6},
                            {'S', 6},
                            {'M', 8},
                            {'N', 2},
                            {'X', 1}},
                           17));
        return;
    }
  }

 private:
  std::uint64_t Below(std::uint64_t n) { return rng_() % n; }
  bool Chance(std::uint64_t percent) { return Below(100) < percent; }

  Key Letter(Key upper) { return Chance(50) ? upper : upper + 32; }

  struct Weighted {
    Key key;
    std::uint64_t weight;
  };

  // One of the keys by weight (letters in either case), or any key at all with `other`.
  Key Pick(std::initializer_list<Weighted> keys, std::uint64_t other) {
    std::uint64_t total = other;
    for (const auto& k : keys)
      total += k.weight;
    std::uint64_t roll = Below(total);
    for (const auto& k : keys) {
      if (roll < k.weight) return (k.key >= 'A' && k.key <= 'Z') ? Letter(k.key) : k.key;
      roll -= k.weight;
    }
    return AnyKey();
  }

  // Anything a terminal can deliver, as the terminal back end delivers it.
  Key AnyKey() {
    const std::uint64_t kind = Below(100);
    if (kind < 40) return static_cast<Key>(32 + Below(95));
    if (kind < 50) return static_cast<Key>('0' + Below(10));
    if (kind < 62) return console::KeyFromCharacter(static_cast<char32_t>(Below(32)));
    if (kind < 65) return console::KeyFromCharacter(127);
    if (kind < 75) return console::kNoCharacter;
    if (kind < 90) return kWideWorld[Below(kWideWorld.size())];
    return console::KeyFromCharacter(static_cast<char32_t>(0x80 + Below(0x10FFFF - 0x80)));
  }

  // The limit a prompt states ("(max 100'000'000)", "(max. 40)", "(Intero, max 250)"), looked
  // for on the cursor row and the rows above it, where an empty line may have moved it.
  static std::optional<double> StatedLimit(const Screen& screen, bool& whole) {
    for (int row = screen.CursorRow(); row >= 1 && row > screen.CursorRow() - 4; --row) {
      const std::string text = screen.RowText(row);
      const auto at = text.find("max");
      if (at == std::string::npos) continue;
      whole = Shows(text, "Intero") || Shows(text, "intero");
      std::string digits;
      for (std::size_t i = at + 3; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
          digits.push_back(c);
        } else if (c == '.' && !digits.empty()) {
          digits.push_back(c);
        } else if (c == '\'' || ((c == '.' || c == ' ') && digits.empty())) {
          continue;
        } else {
          break;
        }
      }
      if (!digits.empty() && digits.back() == '.') digits.pop_back();
      if (!digits.empty()) return std::strtod(digits.c_str(), nullptr);
    }
    return std::nullopt;
  }

  std::string Plausible(const Screen& screen) {
    bool whole = false;
    const double limit = StatedLimit(screen, whole).value_or(1000.0);
    const auto top = static_cast<std::uint64_t>(limit < 1.0 ? 1.0 : limit);
    const std::uint64_t kind = Below(100);
    const std::uint64_t n = 1 + Below(Chance(60) && top > 100 ? 100 : top);
    if (kind < 55 || whole) {
      if (whole && Chance(5)) {
        std::array<char, 24> hex{};
        std::snprintf(hex.data(), hex.size(), "$%llX", static_cast<unsigned long long>(n));
        return hex.data();
      }
      if (Chance(5)) return "+" + std::to_string(n);
      return std::to_string(n);
    }
    if (kind < 85) {
      const std::uint64_t cents = Below(100);
      const std::uint64_t units = n > 1 ? n - 1 : 0;
      return std::to_string(units) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
    }
    if (kind < 92) return std::to_string(1 + Below(9)) + "e" + std::to_string(Below(3));
    static constexpr std::array<std::string_view, 6> kForms = {".5",    "5.",     "1E+0",
                                                               "0.001", "2.5e-1", "1e-45"};
    return std::string(kForms[Below(kForms.size())]);
  }

  std::string Boundary(const Screen& screen) {
    bool whole = false;
    const double limit = StatedLimit(screen, whole).value_or(1000.0);
    std::array<char, 64> text{};
    switch (Below(4)) {
      case 0:
        std::snprintf(text.data(), text.size(), "%.0f", limit);
        return text.data();
      case 1:
        std::snprintf(text.data(), text.size(), "%.6f", limit + 0.000001);
        return text.data();
      default:
        break;
    }
    static constexpr std::array<std::string_view, 20> kEdges = {
        "0",          "-1",        "-0",        "0.0",         "1e4998",
        "1e-4998",    "1e4999",    "9e4932",    "1e38",        "1e39",
        "32767",      "32768",     "-32769",    "65536",       "2147483647",
        "2147483648", "$7FFFFFFF", "$80000000", "99999999999", "1.7976931348623157e308"};
    return std::string(kEdges[Below(kEdges.size())]);
  }

  std::string Junk(std::size_t length) {
    static constexpr std::string_view kAscii =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ,.;:-+$%'\"!?/()eE";
    for (;;) {
      std::u32string junk;
      for (std::size_t i = 0; i < length; ++i) {
        junk.push_back(Chance(85) ? static_cast<char32_t>(kAscii[Below(kAscii.size())])
                                  : kWideWorld[Below(kWideWorld.size())]);
      }
      // Typed on the screen, these would be taken for a computation gone wrong.
      std::string lower;
      for (const char32_t ch : junk)
        lower.push_back(ch < 128 ? static_cast<char>(ch | 0x20) : '_');
      if (lower.find("inf") == std::string::npos && lower.find("nan") == std::string::npos) {
        return console::EncodeUtf8(junk);
      }
    }
  }

  void Type(std::string_view utf8, std::deque<Key>& out) {
    for (const char32_t ch : console::DecodeUtf8(utf8))
      out.push_back(ch);
  }

  Key Control() {
    switch (Below(5)) {
      case 0:
        return console::kNoCharacter;
      case 1:
        return console::kTab;
      case 2:
        return 10 + 0x110000;  // stays a key without a character
      default: {
        Key key = static_cast<Key>(1 + Below(31));
        if (key == console::kBackspace || key == console::kEnter || key == console::kEscape ||
            key == 10) {
          key = 1;
        }
        return key;
      }
    }
  }

  void TypeLine(const Screen& screen, std::deque<Key>& out) {
    const std::uint64_t kind = Below(100);
    if (kind < 72) {
      Type(Plausible(screen), out);
      if (Chance(10)) Type(" " + Junk(1 + Below(6)), out);  // the rest of the line is dropped
    } else if (kind < 80) {
      Type(Boundary(screen), out);
    } else if (kind < 87) {
      Type(Junk(1 + Below(12)), out);
    } else if (kind < 90) {
      // Far more than the 126 characters a line takes.
      Type(Chance(50) ? std::string(127 + Below(80), '7') : Junk(127 + Below(80)), out);
    } else if (kind < 95) {
      // Typed, taken back and typed again.
      const std::string wrong = Junk(1 + Below(8));
      Type(wrong, out);
      if (Chance(40)) {
        out.push_back(console::kEscape);
      } else {
        for (std::uint64_t i = 0, n = 1 + Below(12); i < n; ++i)
          out.push_back(console::kBackspace);
      }
      Type(Plausible(screen), out);
    } else if (kind < 98) {
      // Control keys and keys without a character in the middle of a number are ignored.
      for (const char32_t ch : console::DecodeUtf8(Plausible(screen))) {
        if (Chance(40)) out.push_back(Control());
        out.push_back(ch);
      }
    } else if (kind < 99) {
      // A line typed earlier at this prompt brought back (Up, or Up Up Down when the line is
      // started on an odd column), drawing no random number so that the seeds keep their paths
      // up to here.
      out.push_back(console::kUp);
      if (screen.CursorColumn() % 2 == 1) {
        out.push_back(console::kUp);
        out.push_back(console::kDown);
      }
    }
    // else: Enter alone, which the reader skips
    out.push_back(console::kEnter);
  }

  std::mt19937_64 rng_;
};

std::string DescribeKey(Key key) {
  if (key == console::kEnter) return "Enter";
  if (key == console::kEscape) return "Esc";
  if (key == console::kBackspace) return "Backspace";
  if (key == console::kTab) return "Tab";
  if (key == console::kUp) return "Up";
  if (key == console::kDown) return "Down";
  if (key == console::kF1) return "F1";
  if (key == console::kF3) return "F3";
  if (console::HasNoCharacter(key)) return "NoChar";
  if (key < 32) return "Ctrl-" + std::string(1, static_cast<char>('@' + key));
  if (key == ' ') return "Space";
  return console::EncodeUtf8(key);
}

// A key wait must come within the allowed time of the previous one, or the program hangs.
class Watchdog {
 public:
  Watchdog(int seconds, std::uint64_t seed) : seconds_(seconds), seed_(seed) {
    Kick(0);
    thread_ = std::thread([this] { Watch(); });
  }
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void Kick(std::uint64_t keys) {
    keys_ = keys;
    last_ = std::chrono::steady_clock::now().time_since_epoch().count();
  }

 private:
  void Watch() {
    using std::chrono::steady_clock;
    while (!done_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const auto since =
          steady_clock::now() - steady_clock::time_point(steady_clock::duration(last_));
      if (since > std::chrono::seconds(seconds_)) {
        std::fprintf(stderr,
                     "soak: HANG: no key asked for in %d s after key %llu (seed %llu); replay "
                     "with quorva-soak --seed %llu --keys %llu\n",
                     seconds_, static_cast<unsigned long long>(keys_.load()),
                     static_cast<unsigned long long>(seed_), static_cast<unsigned long long>(seed_),
                     static_cast<unsigned long long>(keys_.load()));
        std::_Exit(3);
      }
    }
  }

  int seconds_;
  std::uint64_t seed_;
  std::atomic<bool> done_{false};
  std::atomic<std::uint64_t> keys_{0};
  std::atomic<std::chrono::steady_clock::rep> last_{0};
  std::thread thread_;
};

// The help keys of the soak, from a stream of their own: now and then F1 or F3 at any wait
// (in the middle of a typed line too), then paging keys and a key that closes the help. The
// help gives the screen back exactly and discards the closing key, so the planned keys meet
// the very screens they would meet without it, and so does every check.
class HelpKeys {
 public:
  explicit HelpKeys(std::uint64_t seed) : rng_(seed ^ 0xD1B54A32D192ED03ULL) {}

  bool Now() { return rng_() % 100 == 0; }
  console::Key Open() { return rng_() % 2 == 0 ? console::kF1 : console::kF3; }
  // On a help page: the next or the previous page, Enter, or any other key, which closes it.
  console::Key OnPage() {
    switch (rng_() % 6) {
      case 0:
        return '+';
      case 1:
        return '-';
      case 2:
        return console::kEnter;
      case 3:
        return console::kF1;
      default:
        return static_cast<console::Key>(32 + rng_() % 95);
    }
  }

 private:
  std::mt19937_64 rng_;
};

// A help page stands over the whole screen with its title on row 1 and the cursor parked.
bool IsHelpPage(const Screen& screen) {
  return !screen.CursorVisible() && screen.CursorColumn() == console::kColumns &&
         screen.CursorRow() == console::kRows && screen.RowText(1).starts_with(" Aiuto");
}

// The keyboard and the watcher of the soak: at every key wait it checks the screen and the
// binders, counts what the program has reached, and answers with the next planned key.
class SoakBackend : public console::Backend {
 public:
  SoakBackend(const SoakOptions& options, SoakFigures& figures, const std::string& dir)
      : options_(options),
        figures_(figures),
        planner_(options.seed),
        help_keys_(options.seed),
        reports_(dir + "/uscita.txt"),
        listings_(dir + "/listato.txt"),
        watchdog_(options.watchdog_seconds, options.seed) {}

  Key WaitKey(const Screen& screen) override {
    watchdog_.Kick(figures_.keys);
    const std::string text = CheckScreen(screen);
    CheckBinders();
    // The help keys do not count among the keys asked for, so the planned keys run as they
    // would without them.
    if (IsHelpPage(screen)) {
      ++figures_.help_pages;
      return Remember(help_keys_.OnPage());
    }
    if (figures_.keys >= options_.keys) throw SoakFinished{};
    if (help_keys_.Now()) return Remember(help_keys_.Open());
    const Context context = Classify(screen, text);
    Count(context, screen, text);
    if (pending_.empty()) planner_.Plan(context, screen, pending_);
    const Key key = pending_.front();
    pending_.pop_front();
    ++figures_.keys;
    last_key_ = key;
    return Remember(key);
  }

  Key Remember(Key key) {
    last_keys_.push_back(key);
    if (last_keys_.size() > kKeptKeys) last_keys_.pop_front();
    return key;
  }

  void Present(const Screen& screen) override { static_cast<void>(CheckScreen(screen)); }
  void Bell() override {}

  // Between two runs of the program: a fresh keyboard queue, binders kept (or started afresh
  // when large).
  void NewRun() {
    pending_.clear();
    reports_.TrimIfLarge();
    listings_.TrimIfLarge();
  }

  void CheckBinders() {
    for (BinderWatch* binder : {&reports_, &listings_}) {
      const std::string code = binder->Check();
      if (!code.empty()) ++figures_.saved[code];
    }
  }

  std::string Replay() const {
    std::string keys;
    for (const Key key : last_keys_)
      keys += DescribeKey(key) + " ";
    return "seed " + std::to_string(options_.seed) + ", after key " +
           std::to_string(figures_.keys) + " (replay: quorva-soak --seed " +
           std::to_string(options_.seed) + " --keys " + std::to_string(figures_.keys) +
           ")\nlast keys: " + keys;
  }

 private:
  static constexpr std::size_t kKeptKeys = 80;

  // Checks the cursor and every cell in one pass and returns the screen's text, rows joined
  // by line ends, trailing blanks kept, characters beyond ASCII as '~' (the texts looked for
  // are ASCII).
  static std::string CheckScreen(const Screen& screen) {
    const int column = screen.CursorColumn();
    const int row = screen.CursorRow();
    if (column < 1 || column > console::kColumns || row < 1 || row > console::kRows) {
      throw SoakFailure("cursor outside the screen at column " + std::to_string(column) + ", row " +
                        std::to_string(row));
    }
    std::string text;
    text.reserve((console::kColumns + 1) * console::kRows);
    std::u32string row_text;
    row_text.reserve(console::kColumns);
    for (int r = 1; r <= console::kRows; ++r) {
      row_text.clear();
      for (int c = 1; c <= console::kColumns; ++c) {
        const console::Cell& cell = screen.At(c, r);
        if (cell.ch < 32 || cell.ch == 127 || cell.ch > 0x10FFFF ||
            (cell.ch >= 0xD800 && cell.ch <= 0xDFFF)) {
          throw SoakFailure("a control character or no character at column " + std::to_string(c) +
                            ", row " + std::to_string(r));
        }
        if (cell.foreground > 15 || cell.background > 15) {
          throw SoakFailure("a colour outside the palette at column " + std::to_string(c) +
                            ", row " + std::to_string(r));
        }
        row_text.push_back(cell.ch);
        text.push_back(cell.ch < 128 ? static_cast<char>(cell.ch) : '~');
      }
      if (HasInfOrNan(row_text)) throw SoakFailure("inf or nan on row " + std::to_string(r));
      text.push_back('\n');
    }
    return text;
  }

  void Count(Context context, const Screen& screen, const std::string& text) {
    if (context == Context::kResultActions) ++figures_.results;
    if (context == Context::kInputError) ++figures_.input_errors;
    if (console::UpperAscii(last_key_) == 'F' &&
        screen.RowText(console::kRows).starts_with("Salvataggio su")) {
      ++figures_.failed_saves;
    }
    // The screen's title: its first row with text, counted when it is all capitals.
    const auto begin = text.find_first_not_of(" \n");
    if (begin == std::string::npos) return;
    std::string title = text.substr(begin, text.find('\n', begin) - begin);
    title.erase(title.find_last_not_of(' ') + 1);
    bool capitals = title.size() > 3;
    for (const char c : title)
      capitals = capitals && ((c >= 'A' && c <= 'Z') || c == ' ' || c == '\'');
    if (capitals) ++figures_.titles[title];
  }

  const SoakOptions& options_;
  SoakFigures& figures_;
  KeyPlanner planner_;
  HelpKeys help_keys_;
  BinderWatch reports_;
  BinderWatch listings_;
  Watchdog watchdog_;
  std::deque<Key> pending_;
  std::deque<Key> last_keys_;
  Key last_key_ = 0;
};

// Another program on the same TEMP, with its binders in a folder of its own: all through a run
// it rewrites, saves and prints a report whose code no screen has, so that one of its reports
// in this program's binders or prints (whose checks know only the screens' codes), or anything
// but its own whole reports in its binder, is a fault that shows.
class NeighbourProgram {
 public:
  NeighbourProgram(const std::string& temp, std::string folder, SoakFigures& figures)
      : folder_(std::move(folder)), figures_(figures), thread_([this, temp] { Run(temp); }) {}
  ~NeighbourProgram() { Join(); }
  NeighbourProgram(const NeighbourProgram&) = delete;
  NeighbourProgram& operator=(const NeighbourProgram&) = delete;

  // Ends it (its farewell erases the temporary files); empty, or what went wrong.
  std::string Stop() {
    Join();
    if (!failure_.empty()) return failure_;
    std::string expected;
    for (std::uint64_t i = 0; i < saves_; ++i)
      expected += kSaved;
    const std::string binder = ReadFile(folder_ + "/uscita.txt");
    if (binder != expected) {
      return "the other program's uscita.txt is not its " + std::to_string(saves_) +
             " reports: " + std::to_string(binder.size()) + " bytes";
    }
    figures_.neighbour_saves += saves_;
    figures_.neighbour_prints += prints_;
    return {};
  }

 private:
  static constexpr std::string_view kSaved =
      "\r\n       ---ZZ---ZZ---ZZ---ZZ---ZZ---ZZ---ZZ---ZZ\r\n       Z = 1\r\n";
  static constexpr std::string_view kPrinted =
      "\n       ---ZZ---ZZ---ZZ---ZZ---ZZ---ZZ---ZZ---ZZ\n       Z = 1\n";
  static constexpr std::uint64_t kMostTurns = 3000;

  class Recorder : public output::Printer {
   public:
    std::optional<std::string> Print(std::string_view text) override {
      if (text != kPrinted) wrong = std::string(text.substr(0, 200));
      return std::nullopt;
    }
    std::string wrong;
  };

  void Run(const std::string& temp) {
    try {
      Recorder printer;
      output::OutputFiles files(temp, folder_, printer);
      for (std::uint64_t turn = 0; !stop_ && turn < kMostTurns; ++turn) {
        files.WriteReport(output::Report{"ZZ", {"       Z = 1"}});
        const bool save = turn % 2 == 0;
        const auto failure = save ? files.SaveReport() : files.PrintReport();
        // Only a file held all the patience by the program under test may refuse it.
        if (failure && failure->find("in uso") == std::string::npos) {
          failure_ = "the other program on TEMP: " + *failure;
          return;
        }
        if (!printer.wrong.empty()) {
          failure_ = "the other program printed another's text: '" + printer.wrong + "'";
          return;
        }
        if (!failure) ++(save ? saves_ : prints_);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      files.EraseTemporaries();
    } catch (const std::exception& error) {
      failure_ = std::string("the other program on TEMP ended: ") + error.what();
    }
  }

  void Join() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  std::string folder_;
  SoakFigures& figures_;
  std::atomic<bool> stop_ = false;
  std::string failure_;
  std::uint64_t saves_ = 0;
  std::uint64_t prints_ = 0;
  std::thread thread_;  // last: it starts once the rest is made
};

}  // namespace

std::string RunSoak(const SoakOptions& options, SoakFigures& figures) {
  TempDir dir;
  // A regular file where a folder should be: the binders of some runs cannot be written.
  const std::string blocked = dir.File("not-a-folder");
  dir.Write("not-a-folder", "");
  SoakPrinter printer(options.seed, figures);
  SoakBackend backend(options, figures, dir.path());
  std::mt19937_64 runs(options.seed + 1);
  for (;;) {
    backend.NewRun();
    const bool blocked_binders = runs() % 5 == 0;
    output::OutputFiles files(dir.path() + "/", blocked_binders ? blocked : dir.path(), printer);
    console::Console console(backend);
    shell::Session session{console, files};
    ++figures.runs;
    // One run in four shares TEMP with another program.
    std::optional<NeighbourProgram> neighbour;
    if (figures.runs % 4 == 2) {
      ++figures.shared_runs;
      const std::string folder = dir.File("neighbour-" + std::to_string(figures.runs));
      std::filesystem::create_directory(folder);
      neighbour.emplace(dir.path() + "/", folder, figures);
    }
    try {
      app::RunProgram(session);
      if (neighbour) {
        if (const std::string failure = neighbour->Stop(); !failure.empty()) {
          return failure + "\n" + backend.Replay();
        }
      }
    } catch (const SoakFinished&) {
      if (neighbour) {
        if (const std::string failure = neighbour->Stop(); !failure.empty()) {
          return failure + "\n" + backend.Replay();
        }
      }
      return {};
    } catch (const SoakFailure& failure) {
      return std::string(failure.what()) + "\n" + backend.Replay() + "\nscreen:\n" +
             console.screen().Text();
    } catch (const std::exception& error) {
      return std::string("the program ended with an exception: ") + error.what() + "\n" +
             backend.Replay() + "\nscreen:\n" + console.screen().Text();
    }
    // The farewell: both temporary files are gone, the binders are whole.
    for (const char* name : {"stampa.tmp", "listato.tmp"}) {
      if (dir.Exists(name)) {
        return std::string(name) + " left behind after the farewell\n" + backend.Replay();
      }
    }
    try {
      backend.CheckBinders();
    } catch (const SoakFailure& failure) {
      return std::string(failure.what()) + "\n" + backend.Replay();
    }
  }
}

}  // namespace quorva::testing
