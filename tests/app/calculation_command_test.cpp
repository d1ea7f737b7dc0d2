/*
 * Runs the calculation command inside the test process, with temporary files standing in for its
 * streams and a temporary folder for its binders, and checks the exit code, both output texts and
 * the files left behind. RunCommand drives most tests: it feeds the input, calls the command, then
 * collects what was written through ReadBack. Expected values come from tables of known digits,
 * from OnScreen, which plays the same values through the screen program, and from the calculation
 * functions called directly. Binders are appended to, so a test that compares a binder's content
 * needs a folder to which nothing else has been saved.
 */
#include "app/calculation_command.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "amortization/french_plan.hpp"
#include "amortization/italian_plan.hpp"
#include "amortization/plan_chart.hpp"
#include "amortization/plan_chart_svg.hpp"
#include "amortization/plan_parameters.hpp"
#include "app/problems.hpp"
#include "shell/messages.hpp"
#include "shell/problem.hpp"
#include "tests/support/problem_results.hpp"
#include "tests/support/scripted_run.hpp"

namespace quorva::app {
namespace {

using testing::ScriptedRun;
using testing::TempDir;

// What one call left behind. The exit code starts at -1 and is replaced by the command's own
// return value.
struct CommandRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Takes over the stream: it is closed here, so it can be read back once and must not be used
// afterwards. The flush and rewind come first because a C stream that was just written must be
// repositioned before it is read.
std::string ReadBack(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    text.append(chunk, got);
  std::fclose(file);
  return text;
}

// Plays one command line with `input` as its standard input. The binders go to `dir`, which the
// caller keeps, so a later call with the same folder sees the files of an earlier one.
CommandRun RunCommand(const TempDir& dir, const std::vector<std::string>& arguments,
                      const std::string& input = "") {
  std::FILE* in = std::tmpfile();
  // Written by length, not as a C string, so the input may hold any byte. Without the rewind the
  // command would start reading at the end of the file and find nothing.
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  // The order is input, output, errors, then the folder for the binders.
  CommandStreams streams{in, std::tmpfile(), std::tmpfile(), dir.path()};
  CommandRun run;
  run.exit_code = RunCalculationCommand(arguments, streams);
  // The input is closed here; the other two streams are closed by ReadBack.
  std::fclose(in);
  run.out = ReadBack(streams.out);
  run.err = ReadBack(streams.err);
  return run;
}

// Puts the options before the code, because a word after the code counts as one of its values.
std::vector<std::string> Args(const std::vector<std::string>& options, std::string_view code,
                              const std::vector<std::string>& values) {
  std::vector<std::string> args = options;
  args.emplace_back(code);
  args.insert(args.end(), values.begin(), values.end());
  return args;
}

// A final newline adds no empty last line: "a\nb\n" gives two lines. A carriage return would stay
// in the line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Plain cutting with no notion of quotes, so it suits rows whose fields hold no separator. An
// empty field at the very end is dropped: "a,b," gives two fields.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(text);
  while (std::getline(in, field, separator))
    fields.push_back(field);
  return fields;
}

// The (testo, valore) pairs of a JSON text, in order, from `from` onwards.
std::vector<std::pair<std::string, std::string>> JsonNumbers(const std::string& json,
                                                             std::string_view from) {
  // Pairs before `from` are left out, so the caller's count covers one section. If `from` is
  // missing the test is marked failed, but the search goes on over the whole text instead of
  // throwing.
  const auto start = json.find(from);
  EXPECT_NE(start, std::string::npos) << from;
  const std::string rest = json.substr(start == std::string::npos ? 0 : start);
  // Group 1 is the quoted text as shown, group 2 the bare number. The number must follow its text
  // directly, so a change in the order or spacing of the two keys gives no match.
  static const std::regex pair("\"testo\": \"([^\"]*)\", \"valore\": ([-+.0-9eE]+)");
  std::vector<std::pair<std::string, std::string>> found;
  // The iterator points into `rest`, which therefore has to be a named string that outlives the
  // loop.
  for (auto it = std::sregex_iterator(rest.begin(), rest.end(), pair); it != std::sregex_iterator();
       ++it)
    found.emplace_back((*it)[1], (*it)[2]);
  return found;
}

// Compares the bit patterns, so a number printed with too few digits to restore the computed value
// fails even when the difference is in the last bit.
bool SameExtended(const std::string& text, numeric::Extended value) {
  // The C library's reading, rounded to the extended format where long double is wider.
  const auto read = static_cast<numeric::Extended>(std::strtold(text.c_str(), nullptr));
  return numeric::ToBits(read) == numeric::ToBits(value);
}

// The whole program on the screen with the same values: the text its print hands to the
// spooler (key "s") and the binder its save appends to (key "f").
struct ScreenOutput {
  std::string printed;
  std::string binder;
};

// Plays the program twice from the start, once per action key, because printing and saving are
// checked separately. For a plan, values[1] must be exactly "N" to be taken as nominal; other
// words count as effective.
ScreenOutput OnScreen(std::string_view code, const std::vector<std::string>& values) {
  ScreenOutput output;
  const bool plan = code[0] == 'A';
  for (const char action : {'s', 'f'}) {
    ScriptedRun run;
    run.keys().Press(' ');
    run.keys().Type(code);  // the menu letters are the code's
    for (std::size_t k = 0; k < values.size(); ++k) {
      // The choice between nominal and effective is a single key without Enter, unlike the other
      // values, which are typed as lines.
      if (plan && k == 1) {
        run.keys().Press(values[k] == "N" ? 'n' : 'x');
      } else {
        run.keys().TypeLine(values[k]);
      }
    }
    if (plan) {
      // The number of payments is the last value but one in both orders: A N m n j% and A E n i%.
      const int payments = std::atoi(values[values.size() - 2].c_str());
      // One Enter for each page of up to 15 rows, rounded up: 10 payments take (10 + 14) / 15 = 1
      // key and 40 take 54 / 15 = 3. With a wrong count the action key below would reach the wrong
      // prompt.
      for (int page = 0; page < (payments + 14) / 15; ++page)
        run.keys().Press(console::kEnter);
    }
    run.keys().Press(static_cast<console::Key>(action));
    EXPECT_FALSE(run.RunProgram());
    if (action == 's') {
      // The size check does not stop the function, so the index is guarded separately; with
      // nothing printed the text stays empty and the caller's comparison fails too.
      EXPECT_EQ(run.printer().printed.size(), 1u) << code;
      if (!run.printer().printed.empty()) output.printed = run.printer().printed[0];
    } else {
      // Plans are saved to listato.txt, single results to uscita.txt.
      output.binder = run.dir().Read(plan ? "listato.txt" : "uscita.txt");
    }
  }
  return output;
}

// One calculation that gives single results. The length of `digits` is also the number of results
// expected in CSV and JSON.
struct ResultCase {
  std::string code;
  std::vector<std::string> values;
  std::vector<std::string> digits;  // every result as the screen tests know it
};

// The first SM row is 1000 * 1.05^10 = 1628.89462677. Rows with results near 1E+44 cover the
// switch to exponent notation. In the second SI row M / C = 1e-9 is raised to 1 / n = 1e4000,
// which gives 0 and so a rate of -100 %. RN has five results: n, the whole number of payments and
// its increase, then the number of the extra payment and its amount.
const ResultCase kResults[] = {
    {"SM", {"1000", "5", "10"}, {"1628.89462677"}},
    {"SM", {"100000000", "40", "250"}, {"3.40415181069235438E+0044"}},
    {"SN", {"1000", "5", "2000"}, {"14.20669908"}},
    {"SC", {"1000000", "5", "10"}, {"613913.25354475"}},
    {"SI", {"1000", "2000", "10"}, {"7.17734625"}},
    {"SI", {"1000000000", "1", "1e-4000"}, {"-100.00000000"}},
    {"SA", {"12", "1"}, {"12.68250301", "12.00000000"}},
    {"SP", {"12", "12"}, {"0.94887929", "11.38655152"}},
    {"SE", {"12", "12"}, {"12.68250301"}},
    {"RS", {"100", "5", "10"}, {"1257.78925353"}},
    {"RS", {"1000000", "40", "260"}, {"2.46166689371320768E+0044"}},
    {"RN", {"1000", "10", "200"}, {"7.2725", "7", "51.2829", "8", "56.4112"}},
    {"RA", {"100", "5", "10"}, {"772.173493"}},
    {"RR", {"1000", "1", "10"}, {"105.58207655", "104.53670946"}},
    {"RI", {"1000", "100", "12", "12"}, {"41.2998985"}},
};

// The same values go through the screen once and through the command four times. The --faldone run
// is the only one that writes to the folder, so its binder holds a single report and can be
// compared whole.
TEST(CalculationCommand, EveryResultHasTheScreensDigitsInEveryFormat) {
  for (const ResultCase& c : kResults) {
    SCOPED_TRACE(c.code + " " + c.values[0]);
    const ScreenOutput screen = OnScreen(c.code, c.values);
    TempDir dir;

    // The report exactly as the screen's print hands it to the spooler.
    const CommandRun text = RunCommand(dir, Args({}, c.code, c.values));
    EXPECT_EQ(text.exit_code, 0);
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out, screen.printed);
    for (const auto& digits : c.digits)
      EXPECT_NE(text.out.find(digits), std::string::npos) << digits;

    // CSV: a header and one row; the results are its last fields.
    const auto csv = Lines(RunCommand(dir, Args({"--csv"}, c.code, c.values)).out);
    // These checks stop the test, since the lines below index and step back into the rows by the
    // same counts.
    ASSERT_EQ(csv.size(), 2u);
    const auto header = Split(csv[0], ',');
    const auto row = Split(csv[1], ',');
    ASSERT_EQ(row.size(), header.size());
    // The row holds the input values and then the results: RN has 3 + 5 = 8 fields.
    ASSERT_EQ(row.size(), c.values.size() + c.digits.size());
    EXPECT_EQ(std::vector<std::string>(row.end() - static_cast<long>(c.digits.size()), row.end()),
              c.digits);

    // JSON: each result as shown and as a number that reads back to the computed value.
    const std::string json = RunCommand(dir, Args({"--json"}, c.code, c.values)).out;
    EXPECT_NE(json.find("\"codice\": \"" + c.code + "\""), std::string::npos);
    const auto numbers = JsonNumbers(json, "\"risultati\"");
    ASSERT_EQ(numbers.size(), c.digits.size());
    const shell::Problem& problem = *FindProblem(c.code);
    // Computed directly, without the command, so the JSON number is compared with the full value
    // and not with its rounded digits.
    const shell::Solution solution = testing::CaseOf(problem, c.values).solution;
    for (std::size_t k = 0; k < c.digits.size(); ++k) {
      EXPECT_EQ(numbers[k].first, c.digits[k]);
      EXPECT_TRUE(SameExtended(numbers[k].second, solution.results[k])) << numbers[k].second;
    }

    // The binder gets what F appends on the screen, and standard output nothing.
    const CommandRun saved = RunCommand(dir, Args({"--faldone"}, c.code, c.values));
    EXPECT_EQ(saved.exit_code, 0);
    EXPECT_EQ(saved.out, "");
    EXPECT_EQ(dir.Read("uscita.txt"), screen.binder);
    EXPECT_FALSE(dir.Exists("listato.txt"));
  }
}

// One plan as typed, with its first row in the column order of the CSV.
struct PlanCase {
  std::string code;
  std::vector<std::string> values;
  std::string first_row;  // k,RP,QK,QI,DR as the screen tests know row 1
};

// The two AF rows share their first line because 12 % nominal over 12 periods a year is 1 % per
// period. In the last row the capital share is 50000 / 40 = 1250, the interest 50000 * 0.75 % =
// 375, the payment their sum 1625, and 48750 remains. Small letters in codes and in the N/E choice
// check that the command takes either case.
const PlanCase kPlans[] = {
    {"AF", {"1000", "E", "10", "1"}, "1,105.5821,95.5821,10.0000,904.4179"},
    {"AF", {"1000", "n", "12", "10", "12"}, "1,105.5821,95.5821,10.0000,904.4179"},
    {"AI", {"1000", "N", "12", "10", "12"}, "1,110.0000,100.0000,10.0000,900.0000"},
    {"ai", {"50000", "e", "40", "0.75"}, "1,1625.0000,1250.0000,375.0000,48750.0000"},
};

// The listing and the binder must equal the screen's, and the CSV must repeat the listing's
// numbers row by row.
TEST(CalculationCommand, PlansGiveTheListingItsRowsAndTheBinderAsTheScreen) {
  for (const PlanCase& c : kPlans) {
    SCOPED_TRACE(c.code + " " + c.values[1]);
    std::string code = c.code;
    // The command gets the code as written in the table; the capital form is for OnScreen, which
    // looks for a capital A, and for the comparisons with "AF" below.
    for (char& letter : code)
      letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    std::vector<std::string> typed = c.values;
    // OnScreen recognises only the capital N, so the choice is normalised before it is typed
    // there.
    typed[1] = typed[1] == "n" || typed[1] == "N" ? "N" : "E";
    const ScreenOutput screen = OnScreen(code, typed);
    const int payments = std::atoi(c.values[c.values.size() - 2].c_str());
    TempDir dir;

    const CommandRun listing = RunCommand(dir, Args({}, c.code, c.values));
    EXPECT_EQ(listing.exit_code, 0);
    EXPECT_EQ(listing.err, "");
    EXPECT_EQ(listing.out, screen.printed);

    // One CSV row per period with the numbers of the listing's row, in the order k,RP,QK,QI,DR.
    const auto csv = Lines(RunCommand(dir, Args({"--csv"}, c.code, c.values)).out);
    ASSERT_EQ(csv.size(), static_cast<std::size_t>(payments) + 1);
    EXPECT_EQ(csv[0], "k,RP,QK,QI,DR");
    EXPECT_EQ(csv[1], c.first_row);
    const auto listed = Lines(listing.out);
    for (int k = 1; k <= payments; ++k) {
      const auto fields = Split(csv[static_cast<std::size_t>(k)], ',');
      ASSERT_EQ(fields.size(), 5u);
      // Row k stands after the banner, the summary and the headings.
      const auto& line = listed.at(static_cast<std::size_t>(k) + (code == "AF" ? 11 : 8));
      // Splits on runs of blanks, so the column widths of the listing do not matter. A row has six
      // words; the sixth has no CSV column and is not compared.
      std::istringstream words(line);
      std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
      ASSERT_EQ(w.size(), 6u) << line;
      // The French listing already has the CSV order. The Italian one runs k, QK, QI, RP, DR, so
      // its payment is word 3: "1 100 10 110 900" becomes 1, 110, 100, 10, 900.
      const std::vector<std::string> in_csv_order =
          code == "AF" ? std::vector<std::string>{w[0], w[1], w[2], w[3], w[4]}
                       : std::vector<std::string>{w[0], w[3], w[1], w[2], w[4]};
      EXPECT_EQ(fields, in_csv_order) << line;
    }

    const std::string json = RunCommand(dir, Args({"--json"}, c.code, c.values)).out;
    const auto row_numbers = JsonNumbers(json, "\"righe\"");
    // Four pairs per period, RP, QK, QI and DR; k is a bare number without a text and is not
    // matched. Ten periods give 40 pairs.
    ASSERT_EQ(row_numbers.size(), static_cast<std::size_t>(payments) * 4);
    EXPECT_EQ(row_numbers[0].first, Split(c.first_row, ',')[1]);
    // The last period must be present under its own number.
    EXPECT_NE(json.find("{\"k\": " + std::to_string(payments) + ", \"RP\""), std::string::npos);

    const CommandRun saved = RunCommand(dir, Args({"--faldone"}, c.code, c.values));
    EXPECT_EQ(saved.exit_code, 0);
    EXPECT_EQ(dir.Read("listato.txt"), screen.binder);
    EXPECT_FALSE(dir.Exists("uscita.txt"));
  }
}

// The chart of the plan the screen's dialogue would build from the same words, computed
// without the command: A, then N m n j% or E n i%.
std::string ExpectedSvg(const std::string& code, const std::vector<std::string>& words) {
  const bool nominal = words[1] == "N" || words[1] == "n";
  // The values in the order the dialogue asks for them, without the N/E word, which is a choice
  // and not a number.
  const std::vector<shell::Value> order = amortization::DialogueValues(nominal);
  std::vector<numeric::Extended> v;
  // words[1] is skipped: A is word 0 and value k is word k + 1 from then on, so for E the words
  // used are 0, 2 and 3.
  for (std::size_t k = 0; k < order.size(); ++k)
    v.push_back(*shell::ReadValue(order[k], words[k == 0 ? 0 : k + 1]));
  const numeric::Extended capital = v[0];
  const auto payments = static_cast<std::int16_t>(nominal ? v[2] : v[1]);
  // A nominal rate is turned into the rate of one period with m = v[1]; an effective one is used
  // as typed. The positions of n and the rate therefore differ between the two orders.
  const numeric::Extended rate =
      nominal ? amortization::PeriodicRateFromNominal(v[3], static_cast<std::int16_t>(v[1])) : v[2];
  return amortization::PlanChartSvg(
      code == "AF" ? amortization::BuildFrenchChart(
                         amortization::ComputeFrenchPlan(capital, payments, rate).value())
                   : amortization::BuildItalianChart(
                         amortization::ComputeItalianPlan(capital, payments, rate)));
}

// Checks the picture against one built without the command, then that adding --faldone changes
// neither the picture nor the listing saved.
TEST(CalculationCommand, SvgIsThePlansChartAndTheBinderStillGetsTheListing) {
  struct Case {
    std::string code;
    std::vector<std::string> values;
  };
  // One column per period, a nominal rate, and groups of periods (240 and 1200 periods).
  const Case cases[] = {
      {"AF", {"1000", "E", "10", "1"}},       {"af", {"10000", "n", "12", "24", "6"}},
      {"AF", {"100000", "E", "240", "0.5"}},  {"AI", {"1000", "N", "12", "10", "12"}},
      {"ai", {"50000", "e", "1200", "0.75"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code + " " + c.values[0]);
    const std::string code = c.code == "af" || c.code == "AF" ? "AF" : "AI";
    TempDir dir;
    const CommandRun svg = RunCommand(dir, Args({"--svg"}, c.code, c.values));
    EXPECT_EQ(svg.exit_code, 0);
    EXPECT_EQ(svg.err, "");
    EXPECT_EQ(svg.out, ExpectedSvg(code, c.values));
    // Without --faldone nothing may be written to the folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    // With the binder: the same picture, and the listing appended as without --svg.
    const CommandRun both = RunCommand(dir, Args({"--faldone", "--svg"}, c.code, c.values));
    EXPECT_EQ(both.exit_code, 0);
    EXPECT_EQ(both.out, svg.out);
    // A second folder, because saving appends: in `dir` the listing would be added to the one
    // already there.
    TempDir plain;
    RunCommand(plain, Args({"--faldone"}, c.code, c.values));
    EXPECT_EQ(dir.Read("listato.txt"), plain.Read("listato.txt"));
    EXPECT_FALSE(dir.Exists("uscita.txt"));
  }
}

// Takes off the blanks that place a message on the screen. The message needs at least one other
// character: for a blank one `first` is npos and substr throws.
std::string Trimmed(std::string_view message) {
  const auto first = message.find_first_not_of(' ');
  const auto last = message.find_last_not_of(' ');
  return std::string(message.substr(first, last - first + 1));
}

// Each refused line is tried without options and with several option sets. Whatever the format,
// the code, the message and the empty folder must be the same.
TEST(CalculationCommand, RefusalsAreTheScreensOwnAndWriteNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string value;  // how the refused value is named; empty when refused together
    std::string message;
  };
  const Case cases[] = {
      {{"SM", "1000", "41", "10"}, "i% = 41", Trimmed(shell::kAboveLimitMessage)},
      {{"SM", "0", "5", "10"}, "C = 0", Trimmed(shell::kNotPositiveMessage)},
      {{"SM", "-5", "5", "10"}, "C = -5", Trimmed(shell::kNotPositiveMessage)},
      {{"SM", "1000", "5", "10.5"}, "n = 10.5", Trimmed(shell::kFormatErrorMessage)},
      {{"SM", "1,5", "5", "10"}, "C = 1,5", Trimmed(shell::kFormatErrorMessage)},
      {{"SM", "1000", "5", ""}, "n = ", Trimmed(shell::kFormatErrorMessage)},
      // A count beyond 16 bits is out of range, not another number.
      {{"SM", "1000", "5", "65546"}, "n = 65546", Trimmed(shell::kAboveLimitMessage)},
      // The first value the screen would refuse is the one named.
      {{"SM", "1e9", "x", "10"}, "C = 1e9", Trimmed(shell::kAboveLimitMessage)},
      {{"SN", "1000", "5e-18", "2000"},
       "",
       "Tasso troppo piccolo: il numero dei periodi non è calcolabile"},
      {{"SI", "1e-4940", "1000000000", "5000"},
       "",
       "Rapporto M / C fuori dai limiti di calcolo: tasso non calcolabile"},
      {{"RN", "0", "10", "200"}, "A = 0", "Inserire un numero maggiore di 0"},
      {{"RN", "1000", "10", "50"},
       "",
       "Ipotesi assurda. RP deve essere > A*i/100. (Se C=1000 e i=10%, r>100)"},
      {{"RN", "1000", "10", "100"}, "", "Caso di rendita perpetua. Numero di rate infinito"},
      {{"RN", "10000", "0.0000001", "50"}, "", "Tasso troppo piccolo: risultato non calcolabile"},
      {{"RN", "10000", "0.0001", "50"}, "", "Tasso troppo piccolo: risultato non calcolabile"},
      {{"RI", "1000", "10", "12", "12"},
       "",
       "Deve essere A < (n * R), es. se A = 10 e R = 1 allora n > 10"},
      {{"RI", "1000", "2000000", "12", "12"},
       "",
       "Tasso troppo elevato: deve essere R <= 1000 * A"},
      {{"AF", "1000", "E", "10", "1e-30"}, "", "Tasso troppo piccolo: la rata non è calcolabile"},
      {{"AF", "1000", "X", "10", "1"},
       "N/E = X",
       "Scrivere N se il tasso è nominale, E se è effettivo"},
      {{"AF", "2000000", "X", "10", "1"}, "A = 2000000", Trimmed(shell::kAboveLimitMessage)},
      {{"AI", "1000", "N", "366", "10", "12"}, "m = 366", Trimmed(shell::kAboveLimitMessage)},
      {{"AI", "1000", "N", "12", "10", "61"}, "j% = 61", Trimmed(shell::kAboveLimitMessage)},
      {{"AI", "1000", "E", "1201", "1"}, "n = 1201", Trimmed(shell::kAboveLimitMessage)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2]);
    // Sets with --faldone show that a refusal comes before the binder is opened or created.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--csv", "--faldone"}, {"--json"}, {"--svg", "--faldone"}}) {
      // --svg draws plans only; for the other codes it is a wrong command line.
      if (!options.empty() && options[0] == "--svg" && c.args[0][0] != 'A') continue;
      // A new folder for each set, so a file left by one set cannot be blamed on another.
      TempDir dir;
      std::vector<std::string> args = options;
      args.insert(args.end(), c.args.begin(), c.args.end());
      const CommandRun run = RunCommand(dir, args);
      EXPECT_EQ(run.exit_code, kExitRefused);
      EXPECT_EQ(run.out, "");
      std::string expected = "quorva calcola: " + c.args[0] + ": ";
      // A value refused by itself is reported as "SM: i% = 41 (meaning): message"; values refused
      // together have the message right after the code.
      if (!c.value.empty()) {
        EXPECT_EQ(run.err.rfind(expected + c.value + " (", 0), 0u) << run.err;
        // The meaning in brackets is taken from the actual output up to "): " and so is not
        // checked here; the name and value before it and the message after it are. If "): " is
        // missing, the text kept is too short and the comparison below fails.
        expected = run.err.substr(0, run.err.find("): ") + 3);
      }
      EXPECT_EQ(run.err, expected + c.message + "\n");
      EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
  }
}

// The wrong command lines must stop before any calculation, with an explanation on the first line
// and the usage on the next.
TEST(CalculationCommand, AWrongCommandLineGetsAUsageLine) {
  const std::vector<std::string> cases[] = {
      {"SM", "1000", "5"},
      {"SM", "1000", "5", "10", "2"},
      {"XY", "1"},
      {"AF", "1000"},
      {"AF", "1000", "E", "10"},
      {"AF", "1000", "N", "12", "10"},
      // One value too many after a plan's values, as after a result's.
      {"AF", "1000", "E", "10", "1", "5"},
      {"AI", "1000", "N", "12", "10", "12", "1"},
      // After "--" every word is the code or a value.
      {"--", "--csv", "SM", "1000", "5", "10"},
      {},
      {"--csv", "--json", "SM", "1000", "5", "10"},
      {"--pdf", "SM", "1000", "5", "10"},
      {"-", "SM"},
      {"--svg", "--faldone", "SM", "1000", "5", "10"},
      {"--svg", "XY", "1"},
      {"--svg", "AF", "1000"},
      {"--svg", "--json", "AF", "1000", "E", "10", "1"},
      {"--svg", "--faldone", "-"},
  };
  for (const auto& args : cases) {
    TempDir dir;
    // A valid plan line waits on the standard input, so a command that wrongly went on to read it
    // would show up in the output or in the folder.
    const CommandRun run = RunCommand(dir, args, "AF 1000 E 10 1\n");
    EXPECT_EQ(run.exit_code, kExitRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    EXPECT_EQ(run.err.rfind("quorva calcola: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("\nUso: quorva calcola"), std::string::npos) << run.err;
  }
  TempDir dir;
  EXPECT_NE(RunCommand(dir, {"SM"}).err.find("SM richiede 3 valori (C i% n)"), std::string::npos);
  // An unknown code is quoted as typed, not in capitals.
  EXPECT_NE(RunCommand(dir, {"xy"}).err.find("codice sconosciuto: xy"), std::string::npos);
  EXPECT_NE(RunCommand(dir, {"--svg", "sm", "1000", "5", "10"})
                .err.find("--svg disegna il grafico di un piano di ammortamento (AF, AI): sm non "
                          "è un piano\n"),
            std::string::npos);
  // With --svg an unknown code is still reported as unknown, not as a code that is no plan.
  EXPECT_NE(RunCommand(dir, {"--svg", "XY"}).err.find("codice sconosciuto: XY"), std::string::npos);
  EXPECT_NE(RunCommand(dir, {"--svg", "-"}).err.find("non si usa con \"-\""), std::string::npos);
  // An option written after the code is counted as a value: the message says where it goes.
  EXPECT_NE(RunCommand(dir, {"SM", "1000", "5", "10", "--csv"})
                .err.find("SM richiede 3 valori (C i% n); valori scritti: 4 (le opzioni, come "
                          "--csv, vanno scritte prima del codice)\n"),
            std::string::npos);
  // "--" ends the options: what follows is read as without it.
  const CommandRun ended = RunCommand(dir, {"--csv", "--", "SM", "1000", "5", "10"});
  EXPECT_EQ(ended.exit_code, 0);
  EXPECT_EQ(ended.out, RunCommand(dir, {"--csv", "SM", "1000", "5", "10"}).out);
  EXPECT_NE(RunCommand(dir, {"--", "--csv", "SM"}).err.find("codice sconosciuto: --csv"),
            std::string::npos);
}

// A refused word is quoted short and visible, whatever its size or its bytes.
TEST(CalculationCommand, ARefusedWordIsQuotedAsAShortVisibleExcerpt) {
  struct Case {
    std::vector<std::string> args;
    std::string quoted;
  };
  // One mebibyte of digits, far more than a message should repeat.
  const std::string huge(1 << 20, '7');
  // The excerpt keeps 40 characters of the word, counted before escaping: the escape byte and
  // "[31m" are 5, so 35 sevens follow, and "--" with an escape byte leaves 37. Control characters
  // and bytes that are not valid UTF-8 appear as \x and two digits, while "è" stays as it is. The
  // literal with \x9b is split so that the 3 after it is not read as part of the hexadecimal
  // escape.
  const Case cases[] = {
      {{"SM", huge, "5", "10"}, "C = " + std::string(40, '7') + "…"},
      {{"SM", "1\x1b[2J\x07", "5", "10"}, "C = 1\\x1B[2J\\x07"},
      {{"SM",
        "1\xc2\x9b"
        "31m\xff",
        "5", "10"},
       "C = 1\\x9B31m\\xFF"},
      {{"SM", "1000", "5", "1\tè"}, "n = 1\\x09è"},
      {{"AF", "1000", "\x1b]0;x\x07", "10", "1"}, "N/E = \\x1B]0;x\\x07"},
      {{"\x1b[31m" + huge}, "codice sconosciuto: \\x1B[31m" + std::string(35, '7') + "…"},
      {{"--\x1b" + huge}, "opzione sconosciuta: --\\x1B" + std::string(37, '7') + "…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quoted);
    TempDir dir;
    const CommandRun run = RunCommand(dir, c.args);
    EXPECT_EQ(run.exit_code, kExitRefused);
    EXPECT_NE(run.err.find(c.quoted), std::string::npos) << run.err;
    // The bound covers the whole error text, usage included, so the long word cannot come back
    // elsewhere in it.
    EXPECT_LT(run.err.size(), 1000u);
    // No raw escape byte may reach the terminal.
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
  }
}

// Streams that cannot be used: a closed one is named, each has its documented code, and a
// binder that is a FIFO is refused at once instead of waiting for a reader.
TEST(CalculationCommand, StreamsAndBindersThatCannotBeUsedAreSaidInWords) {
  // The three flags choose which stream or binder is made unusable; each case sets one of them.
  struct Case {
    const char* what;
    std::vector<std::string> args;
    bool input_unreadable;
    bool output_unwritable;
    bool binder_fifo;
    int exit_code;
    std::string message;
  };
  const Case cases[] = {
      {"standard input closed",
       {"-"},
       true,
       false,
       false,
       kExitRefused,
       "quorva calcola: lettura dello standard input non riuscita: lo standard input è chiuso\n"},
      {"standard output closed",
       {"SM", "1000", "5", "10"},
       false,
       true,
       false,
       kExitWriteFailure,
       "quorva calcola: scrittura dei risultati non riuscita: lo standard output è chiuso\n"},
      {"help to a closed standard output",
       {"--help"},
       false,
       true,
       false,
       kExitWriteFailure,
       "quorva calcola: scrittura dell'aiuto non riuscita: lo standard output è chiuso\n"},
      {"a binder that is a FIFO",
       {"--faldone", "SM", "1000", "5", "10"},
       false,
       false,
       true,
       kExitWriteFailure,
       "quorva calcola: Salvataggio su uscita.txt non riuscito: non è un file regolare\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    // Gives the file opened below a valid line, so a refusal cannot come from empty input.
    dir.Write("stream", "SM 1000 5 10\n");
    if (c.binder_fifo) {
      ASSERT_EQ(::mkfifo(dir.File("uscita.txt").c_str(), 0600), 0);
    }
    // A stream opened the other way fails as a closed descriptor does (EBADF).
    std::FILE* in = c.input_unreadable ? std::fopen(dir.File("stream").c_str(), "a")
                                       : std::fopen(dir.File("stream").c_str(), "r");
    std::FILE* out =
        c.output_unwritable ? std::fopen(dir.File("stream").c_str(), "r") : std::tmpfile();
    // Built by hand because RunCommand supplies streams that work. The error stream stays usable
    // in all cases, so the message can be read.
    CommandStreams streams{in, out, std::tmpfile(), dir.path()};
    EXPECT_EQ(RunCalculationCommand(c.args, streams), c.exit_code);
    std::fclose(in);
    std::fclose(out);
    EXPECT_EQ(ReadBack(streams.err), c.message);
  }
}

// The codes and values are taken from the program's own table, so a calculation added there
// without help text fails here.
TEST(CalculationCommand, HelpListsEveryCodeWithItsValues) {
  TempDir dir;
  const CommandRun run = RunCommand(dir, {"--help"});
  EXPECT_EQ(run.exit_code, 0);
  for (const shell::Problem* problem : AllProblems()) {
    EXPECT_NE(run.out.find("\n  " + std::string(problem->code) + "  "), std::string::npos)
        << problem->code;
    // Only the first 20 bytes are looked for, which leaves the rest of a meaning free to continue
    // on another line.
    for (const shell::Value& value : problem->values)
      EXPECT_NE(run.out.find(std::string(value.meaning).substr(0, 20)), std::string::npos)
          << problem->code << " " << value.symbol;
  }
  EXPECT_NE(run.out.find("\n      A N m n j% oppure A E n i%\n"), std::string::npos);
  for (const auto& line : Lines(run.out)) {
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped, so "è" is one column although it takes two bytes.
    std::size_t columns = 0;
    for (const char c : line)
      columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_LE(columns, 79u) << line;
  }
}

// One input goes through every format. Refused lines are reported and skipped, and the others give
// what they would give alone.
TEST(CalculationCommand, BatchKeepsTheInputOrderAndReportsRefusedLinesByNumber) {
  const std::string input =
      "SM 1000 5 10\n"
      "\n"
      "sm 1000 41 10\n"
      "SM 2000 5 10\r\n"
      "  RR   1000 1 10\n"
      "ZZ\n"
      "AI 1000 E 2 1\n";
  TempDir dir;
  const CommandRun text = RunCommand(dir, {"-"}, input);
  // One refused line is enough for this code, even though four others were computed.
  EXPECT_EQ(text.exit_code, kExitRefused);
  EXPECT_EQ(text.err,
            "quorva calcola: riga 3: SM: i% = 41 (il tasso di interesse di un periodo, in "
            "percentuale): Inserire un numero entro il limite ammesso\n"
            "quorva calcola: riga 6: codice sconosciuto: ZZ (i codici: SM SN SC SI SA SP SE RS "
            "RN RA RR RI AI AF)\n");
  // The text of each computed line, one after another, as each alone gives it.
  std::string expected;
  for (const std::vector<std::string>& args : {std::vector<std::string>{"SM", "1000", "5", "10"},
                                               {"SM", "2000", "5", "10"},
                                               {"RR", "1000", "1", "10"},
                                               {"AI", "1000", "E", "2", "1"}})
    expected += RunCommand(dir, args).out;
  EXPECT_EQ(text.out, expected);

  // Results of one code share their CSV header; a plan brings its own.
  const auto csv = Lines(RunCommand(dir, {"--csv", "-"}, input).out);
  const std::vector<std::string> heads{csv.at(0), csv.at(3), csv.at(5)};
  EXPECT_EQ(heads, (std::vector<std::string>{"C,i%,n,M", "A,i%,n,RP,RA", "k,RP,QK,QI,DR"}));
  EXPECT_EQ(csv.size(), 8u);
  EXPECT_EQ(csv[2].rfind("2000,5.00,10,3257.789", 0), 0u) << csv[2];
  // After a plan a result brings its header back.
  EXPECT_EQ(
      Lines(RunCommand(dir, {"--csv", "-"}, "SM 1000 5 10\nAF 1000 E 2 1\nSM 1000 5 20\n").out),
      (std::vector<std::string>{"C,i%,n,M", "1000,5.00,10,1628.89462677", "k,RP,QK,QI,DR",
                                "1,507.5124,497.5124,10.0000,502.4876",
                                "2,507.5124,502.4876,5.0249,0.0000", "C,i%,n,M",
                                "1000,5.00,20,2653.29770511"}));

  const std::string json = RunCommand(dir, {"--json", "-"}, input).out;
  EXPECT_EQ(json.front(), '[');
  EXPECT_EQ(json.substr(json.size() - 4), "}\n]\n");
  std::vector<std::string> lines_seen;
  static const std::regex riga("\"riga\": ([0-9]+)");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), riga); it != std::sregex_iterator();
       ++it)
    lines_seen.push_back((*it)[1]);
  // The numbers are those of the input lines, so blank and refused lines leave gaps: 2, 3 and 6
  // are missing.
  EXPECT_EQ(lines_seen, (std::vector<std::string>{"1", "4", "5", "7"}));

  // Every computed line appended, one whole report or listing each.
  const CommandRun saved = RunCommand(dir, {"--faldone", "-"}, input);
  // The first run here to save anything, so the binder counted below holds just this batch.
  EXPECT_EQ(saved.exit_code, kExitRefused);
  EXPECT_EQ(saved.out, "");
  const std::string binder = dir.Read("uscita.txt");
  std::size_t reports = 0;
  for (auto at = binder.find("---SM---SM"); at != std::string::npos;
       at = binder.find("---SM---SM", at + 1))
    ++reports;
  EXPECT_EQ(reports, 2u * 7u);  // two reports, each header seven times "---SM---SM"
  EXPECT_TRUE(dir.Exists("listato.txt"));

  // No line at all: an empty JSON array, nothing else.
  EXPECT_EQ(RunCommand(dir, {"--json", "-"}, "").out, "[]\n");
  // Blank lines are neither computed nor refused, so a batch made up of them succeeds.
  EXPECT_EQ(RunCommand(dir, {"-"}, "\n  \n").exit_code, 0);
}

// Covers a binder that cannot be written, for one calculation and inside a batch.
TEST(CalculationCommand, AFailedBinderIsExit101AndTheBatchGoesOn) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("uscita.txt"));  // a folder where the binder goes
  const CommandRun single = RunCommand(dir, {"--faldone", "--csv", "SM", "1000", "5", "10"});
  EXPECT_EQ(single.exit_code, kExitWriteFailure);
  // The results are not printed in place of the failed save, even with --csv given.
  EXPECT_EQ(single.out, "");
  EXPECT_EQ(single.err, "quorva calcola: Salvataggio su uscita.txt non riuscito: è una cartella\n");

  const CommandRun batch =
      RunCommand(dir, {"--faldone", "-"}, "SM 1000 5 10\nAF 1000 E 2 1\nSM 1000 41 10\n");
  EXPECT_EQ(batch.exit_code, kExitWriteFailure);
  EXPECT_EQ(batch.err.rfind("quorva calcola: riga 1: Salvataggio su uscita.txt non riuscito", 0),
            0u)
      << batch.err;
  EXPECT_NE(batch.err.find("riga 3: SM: i% = 41"), std::string::npos);
  EXPECT_TRUE(dir.Exists("listato.txt"));
}

}  // namespace
}  // namespace quorva::app
