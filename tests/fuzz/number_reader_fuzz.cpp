// libFuzzer target: the number reader against a reference reading of the same grammar.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "shell/number_reader.hpp"

namespace {

using quorva::numeric::Extended;

[[noreturn]] void Fault(const char* what, std::string_view input) {
  std::fprintf(stderr, "number reader: %s for '%.*s'\n", what, static_cast<int>(input.size()),
               input.data());
  std::abort();
}

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

int Hex(char c) {
  if (Digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whole numbers: sign, then decimal digits or "$" and hexadecimal digits, at most 32
// characters, inside the 32-bit range. Worked out on wide integers with no early exit.
std::optional<std::int32_t> ReferenceWhole(std::string_view word) {
  if (word.empty() || word.size() > 32) return std::nullopt;
  std::size_t i = 0;
  bool negative = false;
  if (word[0] == '+' || word[0] == '-') {
    negative = word[0] == '-';
    i = 1;
  }
  int base = 10;
  if (i < word.size() && word[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == word.size()) return std::nullopt;
  __int128 value = 0;
  bool big = false;
  for (; i < word.size(); ++i) {
    const int digit = base == 16 ? Hex(word[i]) : (Digit(word[i]) ? word[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    value = value * base + digit;
    if (value > (static_cast<__int128>(1) << 40)) big = true;  // stays small enough to hold
    if (big) value = static_cast<__int128>(1) << 40;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// Real numbers: the same grammar spelled out once more; the value from strtold of the plain
// decimal text.
std::optional<std::string> ReferenceRealText(std::string_view word) {
  if (word.empty() || word.size() > 64) return std::nullopt;
  std::size_t i = 0;
  std::string text;
  if (word[0] == '+' || word[0] == '-') {
    if (word[0] == '-') text += '-';
    i = 1;
  }
  std::size_t before = 0, after = 0;
  while (i < word.size() && Digit(word[i])) {
    text += word[i++];
    ++before;
  }
  if (i < word.size() && word[i] == '.') {
    text += word[i++];
    while (i < word.size() && Digit(word[i])) {
      text += word[i++];
      ++after;
    }
  }
  if (before + after == 0) return std::nullopt;
  if (i < word.size()) {
    if (word[i] != 'e' && word[i] != 'E') return std::nullopt;
    const auto exponent = ReferenceWhole(word.substr(i + 1));
    if (!exponent || *exponent > 4998 || *exponent < -4998) return std::nullopt;
    text += 'e' + std::to_string(*exponent);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  // FirstWord: a run of characters above the blank, with only blanks and controls before it.
  const auto word = quorva::shell::FirstWord(input);
  std::size_t begin = 0;
  while (begin < input.size() && static_cast<unsigned char>(input[begin]) <= 32)
    ++begin;
  if (!word) {
    if (begin != input.size()) Fault("no first word in a line with one", input);
  } else {
    if (word->empty() || word->data() != input.data() + begin) Fault("first word misplaced", input);
    for (const char c : *word) {
      if (static_cast<unsigned char>(c) <= 32) Fault("blank inside the first word", input);
    }
    const std::size_t end = begin + word->size();
    if (end < input.size() && static_cast<unsigned char>(input[end]) > 32) {
      Fault("first word cut short", input);
    }
  }

  // The readers on the whole input and on its first word, as the program calls them.
  for (const std::string_view candidate : {input, word.value_or(std::string_view{})}) {
    const auto whole = quorva::shell::ParseWhole(candidate);
    if (whole != ReferenceWhole(candidate))
      Fault("whole number differs from the reference", candidate);

    const auto real = quorva::shell::ParseReal(candidate);
    const auto text = ReferenceRealText(candidate);
    if (real && !quorva::numeric::IsFinite(*real)) Fault("accepted real not finite", candidate);
    if (real && !text) Fault("accepted real outside the grammar", candidate);
    if (text) {
      const auto expected = static_cast<Extended>(std::strtold(text->c_str(), nullptr));
      if (quorva::numeric::IsFinite(expected) != real.has_value()) {
        Fault("finite value refused or infinite value accepted", candidate);
      }
      if (real && !(*real == expected)) Fault("real value differs from strtold", candidate);
    }
  }
  return 0;
}
