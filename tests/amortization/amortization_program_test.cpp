#include <gtest/gtest.h>

#include <string>

#include "tests/support/scripted_run.hpp"

namespace quorva::amortization {
namespace {

using testing::ScriptedRun;

TEST(AmortizationProgram, TheKeyDismissingAnErrorIsNoMenuChoice) {
  ScriptedRun run;
  run.keys().Press(' ');  // the splash screen
  run.keys().Type(std::string_view("AF"));
  run.keys().TypeLine("abc");
  run.keys().Press('I');  // dismisses the format error
  run.keys().TypeLine("1000");
  run.keys().Press(console::kEnter);
  run.keys().TypeLine("10");
  run.keys().TypeLine("1");
  run.keys().Type(std::string_view("\rM"));
  EXPECT_FALSE(run.RunProgram());
  // Back at the amortization sub-menu, waiting for a key: the Italian plan has not started.
  EXPECT_EQ(run.Row(6), "                             PIANI DI AMMORTAMENTO");
  EXPECT_EQ(run.Row(9), "                     I  per i piani di ammortamento \"Italiani\"");
  EXPECT_EQ(run.Row(2), "");
  EXPECT_EQ(run.keys().bells(), 0);
}

TEST(AmortizationProgram, BothPlansFromTheSubMenuInEitherCase) {
  ScriptedRun run;
  run.keys().Press(' ');
  run.keys().Type(std::string_view("Ai"));
  run.keys().TypeLine("1000");
  run.keys().Press('n');
  run.keys().TypeLine("12");
  run.keys().TypeLine("10");
  run.keys().TypeLine("12");
  run.keys().Type(std::string_view("\rmf"));
  run.keys().TypeLine("1000");
  run.keys().Press('x');
  run.keys().TypeLine("10");
  run.keys().TypeLine("1");
  run.keys().Type(std::string_view("\rmmx"));
  run.keys().Press(' ');  // the farewell screen's key
  EXPECT_TRUE(run.RunProgram());
  EXPECT_EQ(run.keys().bells(), 0);
}

TEST(AmortizationProgram, TheItalianPlanKeepsTheNominalRateOfItsDialogue) {
  ScriptedRun run;
  run.keys().Press(' ');
  run.keys().Type(std::string_view("AI"));
  run.keys().TypeLine("1000");
  run.keys().Press('N');
  run.keys().TypeLine("12");
  run.keys().TypeLine("10");
  run.keys().TypeLine("12");
  EXPECT_FALSE(run.RunProgram());
  EXPECT_EQ(run.Row(1), " A =      1000.00   n =  10   i =   1.0000000 % effettivo periodico");
  EXPECT_EQ(run.Row(8), "    1      100.0000       10.0000       110.0000       900.0000     1");
}

}  // namespace
}  // namespace quorva::amortization
