/*
 * Pins down what typed numbers are accepted. FirstWord cuts the first word out of a line, and
 * ParseReal and ParseWhole each turn one word into a value or into nothing. The tables pair a word
 * with an optional, so refusals and values go through the same comparison.
 */
#include "shell/number_reader.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quorva::shell {
namespace {

TEST(FirstWord, TakesTheFirstRunAboveBlank) {
  EXPECT_EQ(FirstWord("1000 2000").value(), "1000");
  EXPECT_EQ(FirstWord("  \t 5 %").value(), "5");
  EXPECT_EQ(FirstWord("abc 5").value(), "abc");
  EXPECT_FALSE(FirstWord("").has_value());
  EXPECT_FALSE(FirstWord("   \t ").has_value());
}

struct RealCase {
  const char* word;
  std::optional<numeric::Extended> value;
};

TEST(ParseReal, AcceptsTheGrammarAndNothingElse) {
  // The upper limit lies between 1e4932 and 1e4933: a well-formed word beyond it gives no value
  // instead of infinity.
  const RealCase cases[] = {
      {"5", 5.0L},
      {"+5", 5.0L},
      {"5.", 5.0L},
      {".5", 0.5L},
      {"5e0", 5.0L},
      {"5E+0", 5.0L},
      {"-2.5e1", -25.0L},
      {"1e-45", 1e-45L},
      {"0", 0.0L},
      {"1e4932", 1e4932L},
      {"1,5", std::nullopt},
      {".", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"5e", std::nullopt},
      {"5e+", std::nullopt},
      {"e5", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x10", std::nullopt},
      {"1e4999", std::nullopt},
      {"1e5000", std::nullopt},
      {"1e4933", std::nullopt},
      {"5..", std::nullopt},
      {"--5", std::nullopt},
      {"5%", std::nullopt},
      {"1.5.2", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(ParseReal(c.word), c.value);
  }
}

TEST(ParseReal, ConvertsToTheNearestExtendedValue) {
  EXPECT_EQ(ParseReal("0.1").value(), 0.1L);
  EXPECT_EQ(ParseReal("100000000").value(), 100000000.0L);
  // The excess of 1e-18 is less than half the spacing of extended values near 40, which is about
  // 3.5e-18, so the word rounds to exactly 40.
  EXPECT_EQ(ParseReal("40.000000000000000001").value(), 40.0L);
}

TEST(ParseReal, WordsLongerThan64CharactersAreFormatErrors) {
  const std::string sixty_four(64, '1');
  EXPECT_TRUE(ParseReal(sixty_four).has_value());
  EXPECT_FALSE(ParseReal(sixty_four + "1").has_value());
  // Two characters and 62 zeros make exactly 64: the limit counts characters, whatever they add to
  // the value.
  EXPECT_TRUE(ParseReal("0." + std::string(62, '0')).has_value());
}

struct WholeCase {
  const char* word;
  std::optional<std::int32_t> value;
};

TEST(ParseWhole, DecimalAndHexadecimalInThe32BitRange) {
  // The sign stands before the $, so -$10 is -16. The range is lopsided: -2147483648 fits while
  // 2147483648 does not, and $80000000 is refused instead of wrapping to a negative number.
  const WholeCase cases[] = {
      {"250", 250},
      {"+7", 7},
      {"-3", -3},
      {"$FA", 250},
      {"$fa", 250},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$7FFFFFFF", 2147483647},
      {"2147483648", std::nullopt},
      {"$80000000", std::nullopt},
      {"10.5", std::nullopt},
      {"1e2", std::nullopt},
      {"$", std::nullopt},
      {"$G", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(ParseWhole(c.word), c.value);
  }
}

TEST(ParseWhole, WordsLongerThan32CharactersAreFormatErrors) {
  // 31 zeros and a 7 make 32 characters and still give 7; one more zero is refused although the
  // value would be unchanged.
  EXPECT_EQ(ParseWhole(std::string(31, '0') + "7").value(), 7);
  EXPECT_FALSE(ParseWhole(std::string(32, '0') + "7").has_value());
}

}  // namespace
}  // namespace quorva::shell
