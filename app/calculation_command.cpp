#include "app/calculation_command.hpp"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <variant>

#include "app/calculation_codes.hpp"
#include "app/calculation_help.hpp"
#include "app/calculation_output.hpp"
#include "app/word_excerpt.hpp"
#include "output/output_files.hpp"

namespace quorva::app {
namespace {

constexpr const char* kCommandName = "quorva calcola";

// The help's text around the options; the format options' own lines come from FormatOptions.
constexpr const char* kHelpBeforeOptions =
    "\n"
    "Esegue un calcolo del programma senza lo schermo (quorva calc è lo stesso\n"
    "comando), con le cifre e i controlli dei dati dello schermo. CODICE è la\n"
    "sigla che apre il rapporto nel Faldone, in maiuscole o minuscole; i valori\n"
    "seguono nell'ordine in cui lo schermo li chiede, col punto come separatore\n"
    "decimale. Con \"-\" legge dallo standard input un calcolo per riga, scritto\n"
    "allo stesso modo (per esempio: SM 1000 5 10).\n"
    "\n"
    "Senza opzioni scrive il rapporto (per un piano, il listato) come lo riceve\n"
    "la stampante.\n";

constexpr const char* kHelpAfterOptions =
    "  --faldone  aggiunge il rapporto a uscita.txt (il listato a listato.txt)\n"
    "             nella cartella corrente, come il tasto F; da solo non scrive\n"
    "             altro\n"
    "\n"
    "Un valore che lo schermo rifiuta è rifiutato con lo stesso messaggio e il\n"
    "codice di uscita 2 (con \"-\" le altre righe sono calcolate comunque), come\n"
    "uno standard input che non si può leggere; una scrittura non riuscita dà il\n"
    "codice 101.\n"
    "\n"
    "Codici e valori:\n";

// The column where an option's explanation begins.
constexpr std::size_t kOptionColumn = 13;

// "--csv | --json | --svg", the formats a batch takes only where `batch`.
std::string FormatChoices(bool batch) {
  std::string choices;
  for (const FormatOption& format : FormatOptions()) {
    if (batch && !format.with_batch) continue;
    choices += (choices.empty() ? "" : " | ") + std::string(format.option);
  }
  return choices;
}

std::string UsageLines() {
  return "Uso: quorva calcola [" + FormatChoices(false) +
         "] [--faldone] CODICE VALORE...\n"
         "     quorva calcola [" +
         FormatChoices(true) +
         "] [--faldone] -\n"
         "     quorva calcola --help\n";
}

std::string HelpText() {
  std::string text = kHelpBeforeOptions;
  for (const FormatOption& format : FormatOptions()) {
    std::string lead = "  " + std::string(format.option);
    lead.resize(kOptionColumn, ' ');
    for (const std::string_view line : format.help) {
      text += lead + std::string(line) + "\n";
      lead.assign(kOptionColumn, ' ');
    }
  }
  return text + kHelpAfterOptions;
}

// "--csv, --json e --svg"
std::string AllFormats() {
  const auto& formats = FormatOptions();
  std::string all;
  for (std::size_t k = 0; k < formats.size(); ++k) {
    if (k > 0) all += k + 1 == formats.size() ? " e " : ", ";
    all += formats[k].option;
  }
  return all;
}

struct Options {
  std::optional<OutputFormat> format;
  bool binder = false;
  bool batch = false;
  bool help = false;
  std::string code;
  std::vector<std::string_view> values;
};

const FormatOption* FormatOptionOf(std::string_view word) {
  for (const FormatOption& format : FormatOptions()) {
    if (format.option == word) return &format;
  }
  return nullptr;
}

// The options stand before the code: after it every word is a value, "-5" too.
std::variant<Options, UsageError> ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  std::size_t next = 0;
  for (; next < arguments.size(); ++next) {
    const std::string& word = arguments[next];
    std::optional<OutputFormat> format;
    if (word == "--help" || word == "-h") {
      options.help = true;
      return options;
    } else if (const FormatOption* asked = FormatOptionOf(word)) {
      format = asked->format;
    } else if (word == "--faldone") {
      options.binder = true;
    } else if (word == "-") {
      options.batch = true;
    } else if (word == "--") {
      ++next;
      break;
    } else if (word.size() > 1 && word[0] == '-') {
      return UsageError{"opzione sconosciuta: " + Excerpt(word)};
    } else {
      break;
    }
    if (format) {
      if (options.format && *options.format != *format) {
        return UsageError{"scegliere uno solo fra " + AllFormats()};
      }
      options.format = format;
    }
    if (options.batch) {
      ++next;
      break;
    }
  }
  if (options.batch) {
    if (next < arguments.size()) {
      return UsageError{"con \"-\" i calcoli si leggono dallo standard input, uno per riga"};
    }
    // Pictures one after another on one stream would not make one SVG file.
    if (options.format == OutputFormat::kSvg) {
      return UsageError{"--svg disegna il grafico di un solo piano e non si usa con \"-\""};
    }
    return options;
  }
  if (next == arguments.size()) return UsageError{"manca il codice del calcolo"};
  options.code = arguments[next];
  if (options.format == OutputFormat::kSvg && IsResultCode(options.code)) {
    return UsageError{"--svg disegna il grafico di un piano di ammortamento (AF, AI): " +
                      Excerpt(options.code) + " non è un piano"};
  }
  for (++next; next < arguments.size(); ++next)
    options.values.push_back(arguments[next]);
  return options;
}

bool LooksLikeOption(std::string_view word) {
  return word == "-h" || (word.size() > 2 && word.substr(0, 2) == "--");
}

// After the code every word is a value: an option written there is counted as one.
std::string OptionsHint(const std::vector<std::string_view>& values) {
  for (const std::string_view word : values) {
    if (LooksLikeOption(word)) {
      return " (le opzioni, come " + Excerpt(word) + ", vanno scritte prima del codice)";
    }
  }
  return "";
}

// Why standard input or output failed, in words; a closed one is named as such.
std::string StreamFailureReason(int errno_value, std::string_view stream) {
  if (errno_value == EBADF) return "lo " + std::string(stream) + " è chiuso";
  return output::WriteFailureReason(errno_value);
}

// The blanks of a typed line (every character up to code 32) separate its words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ')
      ++i;
    const std::size_t start = i;
    while (i < line.size() && static_cast<unsigned char>(line[i]) > ' ')
      ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Keeps the text a print would hand to the spooler.
class CapturedPrint : public output::Printer {
 public:
  std::optional<std::string> Print(std::string_view utf8_text) override {
    text_ = utf8_text;
    return std::nullopt;
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

class Command {
 public:
  Command(const Options& options, CommandStreams& streams)
      : options_(options),
        streams_(streams),
        files_(output::OutputFiles::InMemory(streams.binder_directory, printer_)),
        output_(options.format.value_or(OutputFormat::kReport), options.batch,
                [this](const Calculation& calculation) { return PrintedText(calculation); }),
        // The binder alone asks for nothing on standard output.
        writes_output_(options.format.has_value() || !options.binder) {}

  int Single() {
    const CalculationOutcome outcome = Calculate(options_.code, options_.values);
    if (const auto* usage = std::get_if<UsageError>(&outcome)) {
      Error("", usage->message + OptionsHint(options_.values));
      std::fputs(UsageLines().c_str(), streams_.err);
      return kExitRefused;
    }
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
      Error("", RefusalText(*refusal));
      return kExitRefused;
    }
    const auto& calculation = std::get<Calculation>(outcome);
    if (!Deliver(calculation, std::nullopt)) return kExitWriteFailure;
    return Finish() ? 0 : kExitWriteFailure;
  }

  int Batch() {
    if (!Emit(output_.Begin())) return kExitWriteFailure;
    bool refused = false;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    int line_number = 0;
    bool failed = false;
    // A binder that cannot be written fails its line and the others go on; when standard
    // output fails nothing more can be given.
    for (ssize_t got; !output_failed_ && (got = ::getline(&buffer, &capacity, streams_.in)) >= 0;) {
      ++line_number;
      const auto words = Words(std::string_view(buffer, static_cast<std::size_t>(got)));
      if (words.empty()) continue;
      const std::vector<std::string_view> values(words.begin() + 1, words.end());
      const CalculationOutcome outcome = Calculate(words.front(), values);
      const std::string where = "riga " + std::to_string(line_number) + ": ";
      if (const auto* usage = std::get_if<UsageError>(&outcome)) {
        Error(where, usage->message);
        refused = true;
      } else if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        Error(where, RefusalText(*refusal));
        refused = true;
      } else if (!Deliver(std::get<Calculation>(outcome), line_number)) {
        failed = true;
      }
    }
    const int read_failure = errno;
    const bool read_failed = !output_failed_ && std::ferror(streams_.in) != 0;
    std::free(buffer);
    // Lines that could not be read are lines not computed, as refused ones.
    if (read_failed) {
      Error("", "lettura dello standard input non riuscita: " +
                    StreamFailureReason(read_failure, "standard input"));
      Finish();
      return kExitRefused;
    }
    if (!Finish() || failed) return kExitWriteFailure;
    return refused ? kExitRefused : 0;
  }

 private:
  static std::string RefusalText(const Refusal& refusal) {
    std::string text = refusal.code + ": ";
    if (!refusal.value.empty()) text += refusal.value + ": ";
    return text + refusal.message;
  }

  void Error(const std::string& where, const std::string& message) {
    // What went before it on standard output stays before it on a shared terminal.
    std::fflush(streams_.out);
    std::fprintf(streams_.err, "%s: %s%s\n", kCommandName, where.c_str(), message.c_str());
  }

  std::string PrintedText(const Calculation& calculation) {
    calculation.write_file(files_);
    // This printer only keeps the text: the print cannot fail.
    calculation.is_plan() ? files_.PrintListing() : files_.PrintReport();
    return printer_.Take();
  }

  // The binder first, as F would, then standard output. False when either cannot be written;
  // after a failed binder standard output does not get the calculation either.
  bool Deliver(const Calculation& calculation, std::optional<int> line) {
    if (options_.binder) {
      calculation.write_file(files_);
      std::optional<std::string> failure;
      try {
        failure = calculation.is_plan() ? files_.SaveListing() : files_.SaveReport();
      } catch (const output::BinderNotRegular& refused) {
        // The screen ends here with runtime error 5; a command says why and gives its code.
        failure = refused.message;
      }
      if (failure) {
        Error(line ? "riga " + std::to_string(*line) + ": " : "", *failure);
        return false;
      }
    }
    if (!writes_output_) return true;
    return Emit(output_.Next(calculation, line));
  }

  bool Emit(const std::string& text) {
    if (!writes_output_ || text.empty()) return true;
    if (std::fwrite(text.data(), 1, text.size(), streams_.out) == text.size()) return true;
    OutputFailed();
    return false;
  }

  bool Finish() {
    if (!Emit(output_.End())) return false;
    if (std::fflush(streams_.out) == 0) return true;
    OutputFailed();
    return false;
  }

  void OutputFailed() {
    if (output_failed_) return;
    output_failed_ = true;
    const int failure = errno;
    // A reader that stopped early (`| head`) is no fault worth a message; the code still says
    // that not everything was written.
    if (failure == EPIPE) return;
    std::fprintf(streams_.err, "%s: scrittura dei risultati non riuscita: %s\n", kCommandName,
                 StreamFailureReason(failure, "standard output").c_str());
  }

  const Options& options_;
  CommandStreams& streams_;
  CapturedPrint printer_;
  output::OutputFiles files_;
  CalculationOutput output_;
  bool writes_output_;
  bool output_failed_ = false;
};

}  // namespace

int RunCalculationCommand(const std::vector<std::string>& arguments, CommandStreams& streams) {
  const auto parsed = ParseOptions(arguments);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    std::fprintf(streams.err, "%s: %s\n%s", kCommandName, usage->message.c_str(),
                 UsageLines().c_str());
    return kExitRefused;
  }
  const auto& options = std::get<Options>(parsed);
  if (options.help) {
    std::fputs(UsageLines().c_str(), streams.out);
    std::fputs(HelpText().c_str(), streams.out);
    std::fputs(CodesHelp().c_str(), streams.out);
    if (std::fflush(streams.out) == 0 && std::ferror(streams.out) == 0) return 0;
    // As for the results: a reader that stopped early is no fault worth a message.
    if (errno != EPIPE) {
      std::fprintf(streams.err, "%s: scrittura dell'aiuto non riuscita: %s\n", kCommandName,
                   StreamFailureReason(errno, "standard output").c_str());
    }
    return kExitWriteFailure;
  }
  Command command(options, streams);
  return options.batch ? command.Batch() : command.Single();
}

}  // namespace quorva::app
