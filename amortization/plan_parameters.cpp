/*
 * Runs the console dialogue that fills a PlanParameters, and describes the same inputs as lists of
 * shell::Value. EnterPlanParameters picks texts and title by plan and repeats AskParameters until
 * a pass succeeds. A pass asks the capital, then one key sends it down the nominal or the
 * effective path; both leave the payments and the periodic rate set. A refused answer travels up
 * as false and restarts the pass from the title, not from the failed question. Dialogue and lists
 * take their limits from the same constants, so the two accept the same ranges.
 */
#include "amortization/plan_parameters.hpp"

#include <string_view>
#include <vector>

#include "amortization/french_plan.hpp"
#include "amortization/italian_plan.hpp"
#include "amortization/plan_help.hpp"
#include "help/help.hpp"
#include "shell/entry.hpp"
#include "shell/problem_screen.hpp"

namespace quorva::amortization {
namespace {

// The prompts and the Value lists spell these limits out as text ("max. 1'000'000", "max. 1200"),
// so a changed constant needs its strings changed too.
constexpr Extended kMaxCapital = 1000000.0L;
constexpr std::int16_t kMaxPeriodsPerYear = 365;
constexpr std::int16_t kMaxPayments = 1200;
// Bounds whichever rate is typed, j% or i%, since both questions use kRatePrompt.
constexpr Extended kMaxRatePercent = 60.0L;

constexpr int kStressColour = 14;

// The texts and blank lines in which the two plans' dialogues differ.
struct DialogueTexts {
  std::string_view nominal_question;
  std::string_view nominal_payments_prompt;
  bool empty_line_before_nominal_rate;
  bool effective_line_ends_in_stress_colour;  // and is then followed by two empty lines
  bool empty_line_before_effective_rate;
  std::string_view effective_rate_line;
  bool payments_need_discount;  // the French payments come from powers of v
};

// Filled by position: the members must stay in the order of the struct, because two swapped bools
// would still compile.
constexpr DialogueTexts kFrenchDialogue{
    "        Se il tasso è nominale premere \"N\"",
    "  Quante sono le rate in tutto? (intero, max. 1200):  ",
    false,
    false,
    true,
    "  Inserire il tasso di interesse periodico ",
    true,
};

constexpr DialogueTexts kItalianDialogue{
    "        Se il tasso è nominale premere \"N\" ",
    "  Quante sono le rate in tutto? (Intero, max. 1200):  ",
    true,
    true,
    false,
    "  Inserire il tasso di interesse periodico",
    false,
};

constexpr std::string_view kRatePrompt = "  (usare il punto come separatore decimale, max. 60):  ";

// Leaves the cursor on the line and the stress colour on; the caller has to end the line and set
// colour 2 again.
void RateKindLine(console::Console& console, std::string_view kind) {
  console.Write("            Operazione con tasso ");
  console.TextColor(kStressColour);
  console.Write(kind);
}

// The nominal path: m, n and j%, then i% = j% / m. False when the dialogue must start over.
bool AskNominal(console::Console& console, const DialogueTexts& texts, PlanParameters& values) {
  console.WriteLn();
  RateKindLine(console, "NOMINALE");
  console.TextColor(2);
  console.WriteLn();
  console.WriteLn();

  console.Write("  Quante volte è riscuotibile annualmente? (intero, max. 365):  ");
  // The order m, n, j% is repeated by DialogueValues(true) and has to change together with it.
  const auto periods_per_year =
      shell::AskCount(console, kMaxPeriodsPerYear, PeriodsPerYearMeaning());
  if (!periods_per_year) return false;
  // Answers go straight into the caller's struct, so a pass that fails later leaves it partly
  // updated until the next pass overwrites it.
  values.periods_per_year = *periods_per_year;

  console.Write(texts.nominal_payments_prompt);
  const auto payments = shell::AskCount(console, kMaxPayments, PaymentsMeaning());
  if (!payments) return false;
  values.payments = *payments;

  if (texts.empty_line_before_nominal_rate) console.WriteLn();
  console.WriteLn("  Quale è il tasso NOMINALE percentuale annuo? ");
  console.Write(kRatePrompt);
  const auto nominal = shell::AskReal(console, kMaxRatePercent, NominalRateMeaning());
  if (!nominal) return false;
  values.nominal_rate_percent = *nominal;

  // The division comes after both answers are accepted: j% = 6 with m = 12 stores i% = 0.5. From
  // here on the rest of the plan can use i% without knowing the path.
  values.rate_percent =
      PeriodicRateFromNominal(values.nominal_rate_percent, values.periods_per_year);
  values.nominal_rate = true;
  return true;
}

// The effective path: n and i%. False when the dialogue must start over.
bool AskEffective(console::Console& console, const DialogueTexts& texts, PlanParameters& values) {
  RateKindLine(console, "EFFETTIVO");
  // The Italian line is ended while the stress colour is still active and gets two empty lines;
  // the French one returns to colour 2 first and gets one.
  if (texts.effective_line_ends_in_stress_colour) {
    console.WriteLn();
    console.TextColor(2);
    console.WriteLn();
    console.WriteLn();
  } else {
    console.TextColor(2);
    console.WriteLn();
    console.WriteLn();
  }

  console.Write("  Inserire la durata in periodi (intero, max. 1200):  ");
  const auto payments = shell::AskCount(console, kMaxPayments, PaymentsMeaning());
  if (!payments) return false;
  values.payments = *payments;

  if (texts.empty_line_before_effective_rate) console.WriteLn();
  console.WriteLn(texts.effective_rate_line);
  console.Write(kRatePrompt);
  const auto rate = shell::AskReal(console, kMaxRatePercent, PeriodicRateMeaning());
  if (!rate) return false;
  values.rate_percent = *rate;
  // Needed when the struct was filled by an earlier nominal pass: m and j% keep their old values
  // here, and this flag tells readers such as the working to ignore them.
  values.nominal_rate = false;
  return true;
}

// One pass of the dialogue; false when it must start over.
bool AskParameters(console::Console& console, const shell::Title& title, const DialogueTexts& texts,
                   PlanParameters& values) {
  shell::WriteTitle(console, title);

  console.Write("  Inserire il capitale (max. 1'000'000):  ");
  const auto capital = shell::AskReal(console, kMaxCapital, CapitalMeaning());
  if (!capital) return false;
  values.capital = *capital;

  console.WriteLn();
  console.WriteLn(texts.nominal_question);
  console.WriteLn("        Altrimenti premere un tasto qualsiasi");
  console.WriteLn();
  console.WriteLn();
  // The lambda limits the life of the help scope to this one key, so the help on the rate kind is
  // gone before the next question. Upper-casing lets "n" count as "N"; any other key means the
  // effective path.
  const bool nominal = [&console] {
    const help::HelpScope help(console, RateKindHelp);
    return console::UpperAscii(console.ReadKey()) == 'N';
  }();

  // Exactly one path runs, and i% is set only if it succeeds, so the check below never sees a rate
  // from an abandoned pass.
  if (!(nominal ? AskNominal(console, texts, values) : AskEffective(console, texts, values))) {
    return false;
  }
  // A rate too small for the discount factor to differ from 1 in Real6 leaves the French
  // payments without a value: refused like any other value out of range.
  if (texts.payments_need_discount && !FrenchPaymentsHaveValue(values.rate_percent)) {
    shell::InputError(console, kRateTooSmallMessage, {std::nullopt, kRateTooSmallReason});
    return false;
  }
  return true;
}

}  // namespace

void EnterPlanParameters(console::Console& console, Plan plan, PlanParameters& values) {
  const DialogueTexts& texts = plan == Plan::French ? kFrenchDialogue : kItalianDialogue;
  const shell::Title& title = (plan == Plan::French ? ProblemAF() : ProblemAI()).title;
  // All the work is in the condition. The cursor is hidden only after a pass has succeeded, as the
  // questions come before it.
  while (!AskParameters(console, title, texts, values)) {
  }
  console.HideCursor();
}

// The order A, n, i% is relied on by position: DialogueValues picks the entries 0 and 1, and the
// computes of DialogueProblem return their results in this order.
std::vector<shell::Value> PlanValues() {
  return {
      {.symbol = "A",
       .prompt = "  Inserire il capitale (max. 1'000'000):  ",
       .limit = kMaxCapital,
       .meaning = "il capitale da ammortizzare"},
      {.symbol = "n",
       .prompt = "  Inserire la durata in periodi (intero, max. 1200):  ",
       .reader = shell::Reader::kCount,
       .limit = kMaxPayments,
       .meaning = "il numero delle rate"},
      {.symbol = "i%",
       .prompt = kRatePrompt,
       .limit = kMaxRatePercent,
       .meaning = "il tasso di interesse effettivo di un periodo, in percentuale; da un "
                  "tasso nominale annuo j% convertibile m volte l'anno, i% = j% / m"},
  };
}

std::vector<shell::Value> NominalRateValues() {
  return {
      {.symbol = "m",
       .prompt = "  Quante volte è riscuotibile annualmente? (intero, max. 365):  ",
       .reader = shell::Reader::kCount,
       .limit = kMaxPeriodsPerYear,
       .meaning = "quante volte in un anno il tasso nominale è convertibile"},
      {.symbol = "j%",
       .prompt = kRatePrompt,
       .limit = kMaxRatePercent,
       .meaning = "il tasso nominale annuo, in percentuale"},
  };
}

std::vector<shell::Value> DialogueValues(bool nominal_rate) {
  const std::vector<shell::Value> plan = PlanValues();
  if (!nominal_rate) return plan;
  const std::vector<shell::Value> nominal = NominalRateValues();
  // i% (plan[2]) is left out because it is derived. The resulting positions, m at 1, n at 2 and j%
  // at 3, are the ones FromNominalRate reads.
  return {plan[0], nominal[0], plan[1], nominal[1]};
}

// Used by the dialogue and by DialogueProblem's compute, so both get the same i% from the same
// answers. Expects m of at least 1; nothing is rounded to Real6 here.
Extended PeriodicRateFromNominal(Extended nominal_rate_percent, std::int16_t periods_per_year) {
  return nominal_rate_percent / static_cast<Extended>(periods_per_year);
}

}  // namespace quorva::amortization
