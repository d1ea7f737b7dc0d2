/*
 * Drives the parameter dialogue with keys queued in advance, then inspects the screen and the
 * values it filled in. The capital comes first, then a single key chooses between effective and
 * nominal rate, and the remaining lines depend on that choice. A run yields true once the dialogue
 * has accepted its values and false when the script ends while it still waits for a key, which is
 * how the tests stop at an error message. Refused input sends the dialogue back to the capital, so
 * scripts that continue must answer every prompt again.
 */
#include "amortization/plan_parameters.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_run.hpp"

namespace quorva::amortization {
namespace {

using testing::ScriptedRun;

// Types the capital, the rate-kind key and the remaining lines.
void TypeDialogue(ScriptedRun& run, const char* capital, console::Key kind,
                  const std::vector<const char*>& lines) {
  // The order must match the prompts. The rate kind is a single key press, not a line, so it takes
  // no closing Enter.
  run.keys().TypeLine(capital);
  run.keys().Press(kind);
  for (const char* line : lines)
    run.keys().TypeLine(line);
}

// The caller's values are filled through the reference, so they can be checked after the run.
bool RunDialogue(ScriptedRun& run, Plan plan, PlanParameters& values) {
  return run.Run([&](shell::Session& s) { EnterPlanParameters(s.console, plan, values); });
}

TEST(PlanParameters, EffectivePathOfBothPlans) {
  struct Case {
    Plan plan;
    std::vector<std::string> rows;  // rows 1 to 16
    int effective_row;
  };
  const Case cases[] = {
      {Plan::French,
       {"", "                       PIANI DI AMMORTAMENTO \"FRANCESI\"", "",
        "  Inserire il capitale (max. 1'000'000):  1000", "",
        "        Se il tasso è nominale premere \"N\"",
        "        Altrimenti premere un tasto qualsiasi", "", "",
        "            Operazione con tasso EFFETTIVO", "",
        "  Inserire la durata in periodi (intero, max. 1200):  10", "",
        "  Inserire il tasso di interesse periodico",
        "  (usare il punto come separatore decimale, max. 60):  1", ""},
       10},
      {Plan::Italian,
       {"", "                       PIANI DI AMMORTAMENTO \"ITALIANI\"", "",
        "  Inserire il capitale (max. 1'000'000):  1000", "",
        "        Se il tasso è nominale premere \"N\"",
        "        Altrimenti premere un tasto qualsiasi", "", "",
        "            Operazione con tasso EFFETTIVO", "", "",
        "  Inserire la durata in periodi (intero, max. 1200):  10",
        "  Inserire il tasso di interesse periodico",
        "  (usare il punto come separatore decimale, max. 60):  1", ""},
       10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows[1]);
    ScriptedRun run;
    PlanParameters values;
    // Recognisable values set beforehand show whether the effective path leaves the nominal fields
    // alone.
    values.periods_per_year = 7;
    values.nominal_rate_percent = 3.0L;
    TypeDialogue(run, "1000", console::kEnter, {"10", "1"});
    ASSERT_TRUE(RunDialogue(run, c.plan, values));
    for (int row = 1; row <= 16; ++row)
      EXPECT_EQ(run.Row(row), c.rows[static_cast<std::size_t>(row - 1)]) << row;
    // ColourAt takes the column first, then the row, both counted from 1. Column 24 is the first
    // letter of the title.
    EXPECT_EQ(run.ColourAt(24, 2), 12);
    // Column 34 is where the word EFFETTIVO starts and column 13 where its sentence starts, so the
    // two checks prove that the word has a colour of its own.
    EXPECT_EQ(run.ColourAt(34, c.effective_row), 14);
    EXPECT_EQ(run.ColourAt(13, c.effective_row), 2);
    EXPECT_FALSE(run.screen().CursorVisible());
    EXPECT_EQ(values.capital, 1000.0L);
    EXPECT_EQ(values.payments, 10);
    EXPECT_EQ(values.rate_percent, 1.0L);
    // The nominal-path values are neither asked nor changed.
    EXPECT_EQ(values.periods_per_year, 7);
    EXPECT_EQ(values.nominal_rate_percent, 3.0L);
  }
}

TEST(PlanParameters, NominalPathOfBothPlans) {
  struct Case {
    Plan plan;
    const char* payments_prompt;
    int rate_line_row;  // the Italian copy has an empty line before it
  };
  const Case cases[] = {
      {Plan::French, "  Quante sono le rate in tutto? (intero, max. 1200):  24", 15},
      {Plan::Italian, "  Quante sono le rate in tutto? (Intero, max. 1200):  24", 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payments_prompt);
    ScriptedRun run;
    PlanParameters values;
    // After 'n' the lines are collections per year, number of payments and yearly rate, in that
    // order.
    TypeDialogue(run, "5000", 'n', {"12", "24", "60"});
    ASSERT_TRUE(RunDialogue(run, c.plan, values));
    // The nominal path announces itself on row 11, one below the effective path, so row 10 must
    // stay empty.
    EXPECT_EQ(run.Row(10), "");
    EXPECT_EQ(run.Row(11), "            Operazione con tasso NOMINALE");
    EXPECT_EQ(run.ColourAt(34, 11), 14);
    EXPECT_EQ(run.Row(12), "");
    EXPECT_EQ(run.Row(13), "  Quante volte è riscuotibile annualmente? (intero, max. 365):  12");
    EXPECT_EQ(run.Row(14), c.payments_prompt);
    EXPECT_EQ(run.Row(c.rate_line_row), "  Quale è il tasso NOMINALE percentuale annuo?");
    EXPECT_EQ(run.Row(c.rate_line_row + 1),
              "  (usare il punto come separatore decimale, max. 60):  60");
    EXPECT_EQ(values.periods_per_year, 12);
    EXPECT_EQ(values.payments, 24);
    EXPECT_EQ(values.nominal_rate_percent, 60.0L);
    // The periodic rate is derived from the yearly one: 60 / 12 = 5.
    EXPECT_EQ(values.rate_percent, 5.0L);
  }
}

TEST(PlanParameters, TheNominalRateIsDividedInExtended) {
  ScriptedRun run;
  PlanParameters values;
  TypeDialogue(run, "1000", 'N', {"365", "1200", "7"});
  ASSERT_TRUE(RunDialogue(run, Plan::French, values));
  // The comparison is exact, so a quotient rounded to a shorter type on the way would not match.
  // The capital 'N' also shows that both letter cases choose the nominal rate.
  EXPECT_EQ(values.rate_percent, 7.0L / 365.0L);
}

TEST(PlanParameters, LimitsAcceptTheBoundAndRestartOtherwise) {
  struct Case {
    console::Key kind;
    std::vector<const char*> lines;  // capital first, up to the refused value
    const char* message;             // empty when every value is accepted
  };
  // The first two cases put every value exactly on its upper bound; the others end in one refused
  // value. 70000 does not fit a 16-bit integer and must still get the limit message, while a
  // fraction in a whole-number prompt or a decimal comma counts as a wrong character.
  const Case cases[] = {
      {console::kEnter, {"1000000", "1200", "60"}, nullptr},
      {'n', {"1000000", "365", "1200", "60"}, nullptr},
      {console::kEnter, {"1000000.01"}, " Inserire un numero entro il limite ammesso "},
      {console::kEnter, {"0"}, " Inserire un numero > 0 "},
      {console::kEnter, {"-5"}, " Inserire un numero > 0 "},
      {console::kEnter, {"1e40"}, " Inserire un numero entro il limite ammesso "},
      {'n', {"1000", "366"}, " Inserire un numero entro il limite ammesso "},
      {'n', {"1000", "0"}, " Inserire un numero > 0 "},
      {'n', {"1000", "12", "1201"}, " Inserire un numero entro il limite ammesso "},
      {'n', {"1000", "12", "40", "60.001"}, " Inserire un numero entro il limite ammesso "},
      {console::kEnter, {"1000", "1201"}, " Inserire un numero entro il limite ammesso "},
      {console::kEnter, {"1000", "70000"}, " Inserire un numero entro il limite ammesso "},
      {console::kEnter,
       {"1000", "10", "60.0000001"},
       " Inserire un numero entro il limite ammesso "},
      {console::kEnter, {"1000", "10", "0"}, " Inserire un numero > 0 "},
      {console::kEnter, {"1000", "10.5"}, "          Hai inserito caratteri non ammessi"},
      {console::kEnter, {"1000", "10", "1,5"}, "          Hai inserito caratteri non ammessi"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    const auto type = [&c](ScriptedRun& run) {
      run.keys().TypeLine(c.lines.front());
      // When the capital itself is refused, the rate-kind question is never reached. A key queued
      // for it would dismiss the message before the screen is read.
      if (c.lines.size() > 1) run.keys().Press(c.kind);
      for (std::size_t i = 1; i < c.lines.size(); ++i)
        run.keys().TypeLine(c.lines[i]);
    };
    ScriptedRun run;
    PlanParameters values;
    type(run);
    if (c.message == nullptr) {
      EXPECT_TRUE(RunDialogue(run, Plan::Italian, values));
      continue;
    }
    EXPECT_FALSE(RunDialogue(run, Plan::Italian, values));
    // The message is shown eight columns in. Its trailing spaces are cut below because Row returns
    // the text without them.
    const std::string shown = "        " + std::string(c.message);
    bool found = false;
    // The row of the message depends on which prompt failed, so the whole screen is searched.
    for (int row = 1; row <= 25; ++row)
      found = found || run.Row(row) == shown.substr(0, shown.find_last_not_of(' ') + 1);
    EXPECT_TRUE(found);

    // Dismissed with a key, the dialogue starts over from the capital.
    ScriptedRun again;
    type(again);
    again.keys().Press('x');
    // Still false: the key only dismisses the message, and the restarted dialogue finds no capital
    // in the script.
    EXPECT_FALSE(RunDialogue(again, Plan::Italian, values));
    EXPECT_EQ(again.Row(4), "  Inserire il capitale (max. 1'000'000):");
    // The rate-kind question belongs on this row. Empty, it shows that the old screen was cleared
    // and that the dialogue waits at the capital.
    EXPECT_EQ(again.Row(6), "");
    EXPECT_TRUE(again.screen().CursorVisible());
  }
}

TEST(PlanParameters, ARateTooSmallForTheFrenchPaymentsIsRefused) {
  // Both paths must refuse on the periodic rate: the effective one gets 1e-12 directly, the
  // nominal one 1e-9 / 365, about 2.7e-12.
  for (console::Key kind : {console::kEnter, console::Key{'n'}}) {
    ScriptedRun run;
    PlanParameters values;
    if (kind == console::kEnter) {
      TypeDialogue(run, "1000", kind, {"12", "1e-12"});
    } else {
      TypeDialogue(run, "1000", kind, {"365", "12", "1e-9"});
    }
    EXPECT_FALSE(RunDialogue(run, Plan::French, values));
    // The nominal path has one more prompt, which moves the message down a row.
    const int row = kind == console::kEnter ? 17 : 18;
    EXPECT_EQ(run.Row(row), "         Tasso troppo piccolo: la rata non è calcolabile");
    EXPECT_EQ(run.ColourAt(10, row), 11 + console::kBlink);
    EXPECT_EQ(run.Row(row + 2), "        Premere <Invio> e reinserire i dati");
  }
  // Then the dialogue starts over and a sound rate is taken.
  ScriptedRun run;
  PlanParameters values;
  // Both passes are queued before the run, with the Enter between them to dismiss the message. The
  // second rate, 1e-10, is small but still gives a payment, so the refusal depends on the
  // computation and not on a coarse lower limit.
  TypeDialogue(run, "1000", 'x', {"12", "1e-12"});
  run.keys().Press(console::kEnter);
  TypeDialogue(run, "2000", 'x', {"12", "1e-10"});
  EXPECT_TRUE(RunDialogue(run, Plan::French, values));
  EXPECT_EQ(run.Row(4), "  Inserire il capitale (max. 1'000'000):  2000");
  EXPECT_EQ(values.rate_percent, 1e-10L);
  {}
}

TEST(PlanParameters, TheItalianPlanTakesAnyPositiveRate) {
  ScriptedRun run;
  PlanParameters values;
  // The same payments and rate that the French plan refuses, which ties that refusal to the plan
  // and not to the rate prompt.
  TypeDialogue(run, "1000", console::kEnter, {"12", "1e-12"});
  EXPECT_TRUE(RunDialogue(run, Plan::Italian, values));
  EXPECT_EQ(values.rate_percent, 1e-12L);
}

TEST(PlanParameters, AFormatErrorInTheLastPromptRestartsFromTheCapital) {
  ScriptedRun run;
  PlanParameters values;
  // The capital and the number of payments are valid here and only the rate fails, yet both are
  // asked again. The second pass uses different numbers so that leftovers from the first would be
  // noticed.
  TypeDialogue(run, "1000", 'x', {"10", "abc"});
  run.keys().Press('M');
  TypeDialogue(run, "2000", 'x', {"20", "2"});
  EXPECT_TRUE(RunDialogue(run, Plan::French, values));
  EXPECT_EQ(run.Row(4), "  Inserire il capitale (max. 1'000'000):  2000");
  EXPECT_EQ(values.capital, 2000.0L);
  EXPECT_EQ(values.payments, 20);
}

}  // namespace
}  // namespace quorva::amortization
