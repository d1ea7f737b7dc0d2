#include "app/problems.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "numeric/number_format.hpp"
#include "output/report.hpp"
#include "tests/support/problem_results.hpp"

namespace quorva::app {
namespace {

TEST(Problems, EveryCodeOnceInMenuOrderWithItsCompute) {
  std::vector<std::string> codes;
  for (const shell::Problem* p : AllProblems()) {
    codes.emplace_back(p->code);
    EXPECT_NE(p->compute, nullptr) << p->code;
    EXPECT_FALSE(p->values.empty()) << p->code;
    EXPECT_FALSE(p->results.empty()) << p->code;
    EXPECT_EQ(FindProblem(p->code), p);
    for (const shell::Value& v : p->values)
      EXPECT_FALSE(v.meaning.empty()) << p->code << " " << v.symbol;
    // A result without a formula of its own (RN's N + 1) is at least not the first.
    EXPECT_FALSE(p->results.front().formula.empty()) << p->code;
    // The plans keep their own dialogue; every other problem has its rows and report.
    const bool plan = p->listing != nullptr;
    EXPECT_EQ(plan, p->rows.empty()) << p->code;
    EXPECT_EQ(plan, p->report.empty()) << p->code;
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"SM", "SN", "SC", "SI", "SA", "SP", "SE", "RS", "RN",
                                             "RA", "RR", "RI", "AI", "AF"}));
  EXPECT_EQ(FindProblem("XX"), nullptr);
}

TEST(Problems, SolveWithoutAScreen) {
  const shell::Problem& sm = *FindProblem("SM");
  // The grammar of each value's reader: a count takes "$" hexadecimal, not a fraction.
  EXPECT_EQ(shell::ReadValue(sm.values[2], "$A"), 10.0L);
  EXPECT_FALSE(shell::ReadValue(sm.values[2], "10.5"));
  EXPECT_FALSE(shell::ReadValue(sm.values[0], "1,5"));

  const shell::Case worked = testing::CaseOf(sm, {"1000", "5", "10"});
  EXPECT_EQ(worked.values, (std::vector<numeric::Extended>{1000.0L, 5.0L, 10.0L}));
  EXPECT_EQ(numeric::FormatReal(worked.solution.results[0], 0, 4), "1628.8946");
  // i, 1 + i, the power through Real6 and the same power without that rounding.
  EXPECT_EQ(worked.solution.working.size(), 4u);
  EXPECT_EQ(shell::LineText(sm.rows[3], worked), "                C =       1000");
  const output::Report report = shell::ReportOf(sm, worked);
  EXPECT_EQ(report.code, "SM");
  EXPECT_EQ(report.lines[2], "       n =         10");

  // A value refused by its reader or its check names the value; a compute refusal comes after
  // all values; the value loop stops at the first refusal.
  struct Refused {
    const char* code;
    std::vector<std::string> words;
    std::string_view message;
    int value;
    bool at_prompt;
  };
  const Refused refusals[] = {
      {"SM", {"1000", "1,5", "10"}, shell::kFormatErrorMessage, 1, false},
      {"SM", {"1000", "41", "x"}, shell::kAboveLimitMessage, 1, false},
      {"SM", {"0", "x", "x"}, shell::kNotPositiveMessage, 0, false},
      {"RN",
       {"1000", "10", "50"},
       "Ipotesi assurda. RP deve essere > A*i/100. (Se C=1000 e i=10%, r>100)",
       shell::Refusal::kAfterValues,
       false},
      // RN's payment prompt is made from A and i%, and refused where its bound overflows,
      // before anything is typed for it.
      {"RN", {"1e4000", "1e4000"}, "Valori troppo grandi: risultato non rappresentabile", 2, true},
  };
  for (const Refused& r : refusals) {
    SCOPED_TRACE(std::string(r.code) + " " + r.words[1]);
    const auto dialogue = testing::SolveTyped(*FindProblem(r.code), r.words);
    ASSERT_TRUE(std::holds_alternative<shell::Refusal>(dialogue));
    const auto& refusal = std::get<shell::Refusal>(dialogue);
    EXPECT_EQ(refusal.message, r.message);
    EXPECT_EQ(refusal.value, r.value);
    EXPECT_EQ(refusal.at_prompt, r.at_prompt);
  }
  // Words that run out: the loop stops at the value without one.
  const auto short_of_words = testing::SolveTyped(sm, {"1000"});
  ASSERT_TRUE(std::holds_alternative<shell::TextRanOut>(short_of_words));
  EXPECT_EQ(std::get<shell::TextRanOut>(short_of_words).value, 1u);
  EXPECT_EQ(std::get<std::string>(shell::PromptOf(*FindProblem("RN"), 2, {1000.0L, 10.0L})),
            "   Inserire la rata periodica posticipata ( > 100.0000):  ");
}

class Lines : public output::LineSink {
 public:
  void Line(std::string_view utf8) override { lines.emplace_back(utf8); }
  std::vector<std::string> lines;
};

TEST(Problems, PlansGiveTheirListing) {
  const shell::Problem& af = *FindProblem("AF");
  const std::vector<std::string> values{"1000", "2", "10"};
  const shell::Case worked = testing::CaseOf(af, values);
  Lines out;
  af.listing(worked, out);
  ASSERT_EQ(out.lines.size(), 11u);
  EXPECT_EQ(out.lines[3], "    Principale =      1000.00");
  EXPECT_EQ(std::get<shell::Refusal>(testing::SolveTyped(af, {"1000", "2", "1e-30"})).message,
            " Tasso troppo piccolo: la rata non è calcolabile ");

  // The Italian plan: constant principal share, the first payment with the interest on A.
  const shell::Problem& ai = *FindProblem("AI");
  const shell::Case italian = testing::CaseOf(ai, values);
  EXPECT_EQ(italian.solution.results, (std::vector<numeric::Extended>{500.0L, 600.0L}));
  Lines rows;
  ai.listing(italian, rows);
  ASSERT_EQ(rows.lines.size(), 8u);
  EXPECT_EQ(rows.lines[6].substr(0, 19), "    1      500.0000");
}

}  // namespace
}  // namespace quorva::app
