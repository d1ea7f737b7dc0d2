#include "numeric/ln_exp.hpp"

#include <array>
#include <cstdint>
#include <optional>

#include "numeric/ln_exp_detail.hpp"
#include "numeric/ln_exp_tables.hpp"
#include "numeric/wide_fixed.hpp"
#include "numeric/x87_rounding.hpp"

// Ln and Exp are computed in fixed point of W words (W = 2, then 4 and 8 when needed), with
// an error bound E in units of the last word bit, and rounded once. The exact value lies within
// E of the approximation A; when A - E and A + E round to the same extended value, so does the
// exact one (rounding is monotonic), otherwise the next precision is tried. Ln and Exp of an
// extended value are transcendental (Lindemann) except Ln(1) and Exp(0), which are handled
// apart, so they never fall on a halfway point and the retry ends. With 2 words the bound is
// under 2^-99 relative for Ln and Exp, 34 bits or more past the rounding bit, so the retry is
// rare (none in 4 million random arguments; the power's own bound is looser); with 8 words it
// is about 2^-480, far beyond the hardest cases a 64-bit significand is expected to have (runs
// of some 64 + 20 equal bits after the rounding bit). The powers can fall on a halfway point
// (3^40 has 64 bits, (2^32 + 1)^2 has 65): one that 8 words still cannot decide is that point,
// and takes the even neighbour.
//
// Error bounds, in units u = 2^-F, F = 64 W - 16 (each truncation costs at most 1 u):
// - Ln near 1 (|x - 1| < 2^-9): t = x - 1 is exact, ln(1 + t) = t Q(t) with
//   Q = sum (-t)^k / (k + 1) by Horner; each step costs 2 u (coefficient and product), damped
//   by |t|, and the series is cut where |t|^K < 2^-(F+2): |Q error| < 3 u, relative.
// - Ln elsewhere: x = 2^e m, m r1 = 1 + t1, (1 + t1) r2 = 1 + t2 and (1 + t2) r3 = 1 + t3
//   exactly in 128 bits (r1, r2, r3 of 10, 20 and 30 bits from the tables, rounded up so that
//   every t >= 0; t3 < 2^-17.99), t3 then truncated to W words (1 u); ln x = e ln 2 - ln r1 -
//   ln r2 - ln r3 + t3 Q(t3): 1 u for each table value, 1 u for e ln 2 (ln 2 with one word
//   more), 1 u for the product, < 1 u for Q: < 7 u, bound 8 u. |ln x| > 2^-9.01 there.
// - Exp: x = N ln2/2^18 + s, 0 <= s < ln2/2^18 < 2^-18.5, exp x = 2^(N div 2^18) 2^(j1/64)
//   2^(j2/2^12) 2^(j3/2^18) exp(s) with N mod 2^18 = 2^12 j1 + 2^6 j2 + j3: s costs the
//   argument's error a plus 1 u; the series (cut where s^K/K! < 2^-(F+3)) 2.8 u; exp(s) < 1.000003
//   carries the error of s; the three table values (< 2, < 1.011, < 1.0002) 1 u each and their
//   two products 1 u each, 5.1 u in all; the last product 1 u: < 12.9 u + 2.03 a, bound
//   16 u + 3 a, relative to a value >= 1.
// - The Horner steps of the high terms run in one word (OneWordFrom): under half a unit more,
//   inside the bounds above.
namespace quorva::numeric {

namespace detail {
namespace {

constexpr int kBias = 16383;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

template <std::size_t W>
using Words = std::array<std::uint64_t, W + 1>;

// The tables at each working precision.
template <std::size_t W>
constexpr auto kInverseAt = Converted<W>(kInverse);
template <std::size_t W>
constexpr auto kInverseFactorialAt = Converted<W>(kInverseFactorial);
template <std::size_t W>
constexpr auto kNegLnR1At = Converted<W>(kNegLnR1);
template <std::size_t W>
constexpr auto kNegLnR2At = Converted<W>(kNegLnR2);
template <std::size_t W>
constexpr auto kNegLnR3At = Converted<W>(kNegLnR3);
template <std::size_t W>
constexpr auto kExp2CoarseAt = Converted<W>(kExp2Coarse);
template <std::size_t W>
constexpr auto kExp2FinestAt = Converted<W>(kExp2Finest);
template <std::size_t W>
constexpr Fixed<W> kLn2At = FromTable<W>(kLn2);
template <std::size_t W>
constexpr Fixed<W> kReductionStepAt = FromTable<W>(kLn2Over2To18);
template <std::size_t W>
constexpr auto kExp2FineAt = Converted<W>(kExp2Fine);

// The top 64 fraction bits of a table constant below 1.
constexpr std::uint64_t Top64(const TableConstant& c) {
  return c.fraction[0];
}
template <std::size_t N>
constexpr std::array<std::uint64_t, N> Top64Table(const TableConstant (&table)[N]) {
  std::array<std::uint64_t, N> out{};
  for (std::size_t i = 0; i < N; ++i)
    out[i] = Top64(table[i]);
  return out;
}
constexpr auto kInverse64 = Top64Table(kInverse);
constexpr auto kInverseFactorial64 = Top64Table(kInverseFactorial);

// An approximation (magnitude + error bound, both in units of 2^scale) of a signed value.
template <std::size_t W>
struct Approximation {
  bool negative = false;
  Words<W> magnitude{};
  int scale = 0;
  std::uint64_t error = 0;
};

// A finite nonzero value as significand (top bit set) * 2^(exponent - 63).
struct Normalized {
  bool negative = false;
  std::uint64_t significand = 0;
  int exponent = 0;
};

Normalized Normalize(X87Bits x) {
  Normalized n{x.negative, x.significand, x.exponent == 0 ? 1 - kBias : x.exponent - kBias};
  const int shift = __builtin_clzll(n.significand);
  n.significand <<= shift;
  n.exponent -= shift;
  return n;
}

template <std::size_t N>
std::array<std::uint64_t, N> AddWord(std::array<std::uint64_t, N> m, std::uint64_t v) {
  for (std::size_t i = 0; i < N && v != 0; ++i) {
    m[i] += v;
    v = m[i] < v ? 1 : 0;
  }
  return m;
}

template <std::size_t N>
std::array<std::uint64_t, N> SubWord(std::array<std::uint64_t, N> m, std::uint64_t v) {
  for (std::size_t i = 0; i < N && v != 0; ++i) {
    const std::uint64_t before = m[i];
    m[i] -= v;
    v = before < v ? 1 : 0;
  }
  return m;
}

struct Bounds {
  X87Bits low;
  X87Bits high;
};

template <std::size_t W>
Bounds RoundBounds(const Approximation<W>& a) {
  return {RoundToX87(a.negative, SubWord(a.magnitude, a.error), a.scale, false),
          RoundToX87(a.negative, AddWord(a.magnitude, a.error), a.scale, false)};
}

// The 64 bits of m from bit i up (0 <= i, i + 64 <= 64 (W + 1)).
template <std::size_t W>
std::uint64_t BitsAt(const Words<W>& m, int i) {
  const auto w = static_cast<std::size_t>(i / 64);
  const int shift = i % 64;
  const std::uint64_t next = w + 1 <= W ? m[w + 1] : 0;
  return shift == 0 ? m[w] : (m[w] >> shift) | (next << (64 - shift));
}

// The rounding when no halfway point lies within the error bound, for a normal result with
// 32 bits or more below its last kept bit (the usual case); empty otherwise, and the bounds
// are then rounded one by one.
template <std::size_t W>
std::optional<X87Bits> QuickRound(const Approximation<W>& a) {
  int length = 0;
  for (std::size_t i = W + 1; i-- > 0;) {
    if (a.magnitude[i] != 0) {
      length = static_cast<int>(i) * 64 + 64 - __builtin_clzll(a.magnitude[i]);
      break;
    }
  }
  int top = length - 1 + a.scale;
  if (top < 1 - kBias || top > kBias) return std::nullopt;
  // Up to 64 bits just below the last kept bit, the rounding bit first, moved to the top.
  const int ulp = length - 64;
  const int count = ulp < 64 ? ulp : 64;
  if (count < 32 || a.error >= std::uint64_t{1} << 62) return std::nullopt;
  const int low = ulp - count;
  const std::uint64_t g = BitsAt<W>(a.magnitude, low) << (64 - count);
  // The error in the same units, rounded up.
  const std::uint64_t units = (low >= 64 ? 0 : a.error >> low) + 1;
  if (units >= std::uint64_t{1} << (count - 2)) return std::nullopt;
  const std::uint64_t e = units << (64 - count);
  const std::uint64_t distance = g >= kTop ? g - kTop : kTop - g;
  if (distance <= e) return std::nullopt;
  std::uint64_t significand = BitsAt<W>(a.magnitude, ulp);
  if (g > kTop) {
    ++significand;
    if (significand == 0) {
      significand = kTop;
      ++top;
      if (top > kBias) return Infinity(a.negative);
    }
  }
  return X87Bits{a.negative, static_cast<std::uint16_t>(top + kBias), significand};
}

template <std::size_t W>
std::optional<X87Bits> Decide(const Approximation<W>& a) {
  if (const std::optional<X87Bits> r = QuickRound(a)) return r;
  const Bounds b = RoundBounds(a);
  if (b.low == b.high) return b.low;
  return std::nullopt;
}

// The neighbour with the even significand, for a value that sits on the halfway point
// between the two roundings of its bounds.
template <std::size_t W>
X87Bits EvenNeighbour(const Approximation<W>& a) {
  const Bounds b = RoundBounds(a);
  return (b.low.significand & 1U) == 0 ? b.low : b.high;
}

template <std::size_t W>
Words<W> Widen(const Fixed<W>& f) {
  Words<W> out{};
  for (std::size_t i = 0; i < W; ++i)
    out[i] = f.word[i];
  return out;
}

// f * k exactly, one word more.
template <std::size_t W>
Words<W> MulWide(const Fixed<W>& f, std::uint64_t k) {
  Words<W> out{};
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < W; ++i) {
    const Uint128 t = Uint128{f.word[i]} * k + carry;
    out[i] = static_cast<std::uint64_t>(t);
    carry = static_cast<std::uint64_t>(t >> 64);
  }
  out[W] = carry;
  return out;
}

// The W upper words of a (W + 1)-word value: truncation to one word less of fraction.
template <std::size_t W>
Fixed<W> Narrow(const Fixed<W + 1>& f) {
  Fixed<W> out;
  for (std::size_t i = 0; i < W; ++i)
    out.word[i] = f.word[i + 1];
  return out;
}

// Terms of sum (-t)^k / (k + 1) for |t| < 2^-bits: |t|^K < 2^-(F + 2).
constexpr int LogTerms(int fraction_bits, int bits) {
  return (fraction_bits + 2 + bits - 1) / bits;
}

// Terms of sum s^k / k! for s < 2^-18.5: s^K / K! < 2^-(F + 3).
constexpr int ExpTerms(int fraction_bits) {
  int twice_bits = 0;
  int k = 0;
  while (twice_bits < 2 * (fraction_bits + 3)) {
    ++k;
    int log2k = 0;
    while ((2 << log2k) <= k)
      ++log2k;
    twice_bits += 37 + 2 * log2k;
  }
  return k;
}

// The Horner steps from this term up run in one word (64 fraction bits): their error, a few
// 2^-64, reaches the sum multiplied by |t|^split < 2^-(F - 61), under half a unit.
constexpr int OneWordFrom(int fraction_bits, int bits) {
  const int split = (fraction_bits - 61 + bits - 1) / bits;
  return split < 2 ? 2 : split;
}

// sum of c_k (+-t)^k for k < Terms by Horner, the high terms in one word. `alternating`: the
// signs alternate (t >= 0, every partial sum stays in [0, c_k]); otherwise all terms add.
template <std::size_t W, int Terms, int Split, std::size_t N>
Fixed<W> Series(const Fixed<W>& t, bool alternating, const std::array<Fixed<W>, N>& c,
                const std::array<std::uint64_t, N>& c64) {
  static_assert(Terms <= static_cast<int>(N) && Split >= 2);
  // Where the one-word part is empty (8 words), every step runs in W words.
  constexpr int kFull = Split < Terms ? Split : Terms - 1;
  Fixed<W> v = c[static_cast<std::size_t>(Terms - 1)];
  if constexpr (Split < Terms) {
    // t < 1: its top 64 fraction bits.
    const std::uint64_t t64 = (t.word[W - 1] << 16) | (t.word[W - 2] >> 48);
    std::uint64_t v64 = c64[Terms - 1];
    for (int k = Terms - 2; k >= Split; --k) {
      const auto tv = static_cast<std::uint64_t>((Uint128{t64} * v64) >> 64);
      const std::uint64_t ck = c64[static_cast<std::size_t>(k)];
      v64 = alternating ? ck - tv : ck + tv;
    }
    v = FromScaled<W>(v64, 64);
  }
  for (int k = kFull - 1; k >= 0; --k) {
    const Fixed<W>& ck = c[static_cast<std::size_t>(k)];
    const Fixed<W> tv = Mul(t, v);
    v = alternating ? Sub(ck, tv) : Add(ck, tv);
  }
  return v;
}

// Q(t) = sum (-t)^k / (k + 1) for t = +-magnitude, |t| < 2^-bits.
template <std::size_t W, int Bits>
Fixed<W> LogSeries(const Fixed<W>& t, bool t_negative) {
  constexpr int F = Fixed<W>::kFractionBits;
  return Series<W, LogTerms(F, Bits), OneWordFrom(F, Bits)>(t, !t_negative, kInverseAt<W>,
                                                            kInverse64);
}

template <std::size_t W>
Approximation<W> LnApproximation(const Normalized& x) {
  constexpr int F = Fixed<W>::kFractionBits;
  Approximation<W> out;
  const std::uint64_t s = x.significand;
  // Near 1: x in [1 - 2^-9, 1 + 2^-9).
  if ((x.exponent == 0 && s < kTop + (kTop >> 9)) ||
      (x.exponent == -1 && s >= 0 - (std::uint64_t{1} << 55))) {
    const bool below = x.exponent == -1;
    const std::uint64_t t = below ? 0 - s : s - kTop;  // |x - 1| * 2^(63 or 64)
    const int t_shift = below ? 64 : 63;
    const Fixed<W> q = LogSeries<W, 9>(FromScaled<W>(t, t_shift), below);
    out.negative = below;
    out.magnitude = MulWide(q, t);
    out.scale = -t_shift - F;
    out.error = 3 * t;
    return out;
  }
  const unsigned j1 = static_cast<unsigned>(s >> 57) & 63U;
  const Uint128 one1 = Uint128{1} << (63 + kR1Bits);
  const Uint128 t1 = Uint128{s} * kR1[j1] - one1;
  const auto j2 = static_cast<unsigned>(t1 >> (63 + kR1Bits - 12));
  const Uint128 one2 = Uint128{1} << (63 + kR1Bits + kR2Bits);
  const Uint128 t2 = (one1 + t1) * kR2[j2] - one2;
  constexpr int kShift2 = 63 + kR1Bits + kR2Bits;
  const auto j3 = static_cast<unsigned>(t2 >> (kShift2 - 18));
  const Uint128 one3 = Uint128{1} << (kShift2 + kR3Bits);
  const Uint128 t3 = (one2 + t2) * kR3[j3] - one3;
  const Fixed<W> t = FromScaled<W>(t3, kShift2 + kR3Bits);
  const Fixed<W> series = Mul(t, LogSeries<W, 17>(t, false));
  const Fixed<W> ln_m =
      Add(Add(Add(kNegLnR1At<W>[j1], kNegLnR2At<W>[j2]), kNegLnR3At<W>[j3]), series);
  const auto e = static_cast<std::uint64_t>(x.exponent < 0 ? -x.exponent : x.exponent);
  const Fixed<W> e_ln2 = Narrow<W>(MulSmall(kLn2At<W + 1>, e));
  out.negative = x.exponent < 0;
  out.magnitude = Widen(out.negative ? Sub(e_ln2, ln_m) : Add(e_ln2, ln_m));
  out.scale = -F;
  out.error = 8;
  return out;
}

// exp(+-x) for x < 2^14 known within `argument_error` units.
template <std::size_t W>
Approximation<W> ExpApproximation(bool negative, const Fixed<W>& x, std::uint64_t argument_error) {
  constexpr int F = Fixed<W>::kFractionBits;
  const Fixed<W + 1>& step = kReductionStepAt<W + 1>;
  Fixed<W + 1> wide_x;
  for (std::size_t i = 0; i < W; ++i)
    wide_x.word[i + 1] = x.word[i];
  // |x| * 2^18 / ln 2, from |x| to 2^-32, within a few units.
  const std::uint64_t head = x.word[W - 1] >> 16;
  std::int64_t m = static_cast<std::int64_t>((Uint128{head} * kReductionScaled) >> 64);
  // s = x - N ln2/2^18 in [0, ln2/2^18): N = m for x >= 0, N = -m for x < 0.
  Fixed<W + 1> s;
  if (!negative) {
    Fixed<W + 1> multiple = MulSmall(step, static_cast<std::uint64_t>(m));
    while (Less(wide_x, multiple)) {
      --m;
      multiple = Sub(multiple, step);
    }
    s = Sub(wide_x, multiple);
    while (!Less(s, step)) {
      ++m;
      s = Sub(s, step);
    }
  } else {
    ++m;
    Fixed<W + 1> multiple = MulSmall(step, static_cast<std::uint64_t>(m));
    while (Less(multiple, wide_x)) {
      ++m;
      multiple = Add(multiple, step);
    }
    s = Sub(multiple, wide_x);
    while (!Less(s, step)) {
      --m;
      s = Sub(s, step);
    }
    m = -m;
  }
  const Fixed<W> r = Narrow<W>(s);
  const Fixed<W> series = Series<W, ExpTerms(F), OneWordFrom(F, 18)>(
      r, false, kInverseFactorialAt<W>, kInverseFactorial64);
  constexpr std::int64_t kSteps = std::int64_t{1} << 18;
  const std::int64_t q = m >= 0 ? m / kSteps : -((-m + kSteps - 1) / kSteps);
  const auto j = static_cast<std::size_t>(m - q * kSteps);
  const Fixed<W> table = Mul(Mul(kExp2CoarseAt<W>[j >> 12], kExp2FineAt<W>[(j >> 6) & 63U]),
                             kExp2FinestAt<W>[j & 63U]);
  Approximation<W> out;
  out.magnitude = Widen(Mul(table, series));
  out.scale = static_cast<int>(q) - F;
  const std::uint64_t limit = std::uint64_t{1} << 60;
  out.error = argument_error >= limit / 4 ? limit : 16 + 3 * argument_error;
  return out;
}

// |x| < 2^14 (exponent below 14) in W words, one unit of truncation error at most.
template <std::size_t W>
Fixed<W> ExpArgument(const Normalized& x) {
  return FromScaled<W>(x.significand, 63 - x.exponent);
}

template <std::size_t W>
std::optional<X87Bits> LnAt(const Normalized& x) {
  return Decide(LnApproximation<W>(x));
}

template <std::size_t W>
std::optional<X87Bits> ExpAt(const Normalized& x) {
  return Decide(ExpApproximation<W>(x.negative, ExpArgument<W>(x), 1));
}

// y ln(b) as the argument of Exp, with its error in units.
template <std::size_t W>
struct PowArgument {
  bool negative = false;
  bool out_of_range = false;  // |y ln b| >= 2^14
  Fixed<W> magnitude;
  std::uint64_t error = 0;
};

template <std::size_t W>
PowArgument<W> ProductArgument(const Normalized& base, const Normalized& y) {
  constexpr int F = Fixed<W>::kFractionBits;
  const Approximation<W> l = LnApproximation<W>(base);
  // The product l * y significand: W + 2 words.
  std::array<std::uint64_t, W + 2> p{};
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i <= W; ++i) {
    const Uint128 t = Uint128{l.magnitude[i]} * y.significand + carry;
    p[i] = static_cast<std::uint64_t>(t);
    carry = static_cast<std::uint64_t>(t >> 64);
  }
  p[W + 1] = carry;
  const int scale = l.scale + y.exponent - 63;
  PowArgument<W> out;
  out.negative = l.negative != y.negative;
  int length = 0;
  for (std::size_t i = W + 2; i-- > 0;) {
    if (p[i] != 0) {
      length = static_cast<int>(i) * 64 + 64 - __builtin_clzll(p[i]);
      break;
    }
  }
  if (length + scale > 14) {
    out.out_of_range = true;
    return out;
  }
  // Bit i of p goes to bit i + shift of the fixed value.
  const int shift = scale + F;
  for (std::size_t i = 0; i < W + 2; ++i)
    PlaceBits(out.magnitude, p[i], static_cast<int>(i) * 64 + shift);
  const Uint128 error = Uint128{l.error} * y.significand;
  const Uint128 limit = Uint128{1} << 60;
  Uint128 scaled = 0;
  if (shift >= 0) {
    scaled = shift >= 60 || (error << shift) >> shift != error ? limit : error << shift;
  } else {
    scaled = -shift >= 128 ? 0 : error >> -shift;
  }
  // One unit for the truncated value, one for the truncated bound.
  out.error = static_cast<std::uint64_t>(scaled > limit ? limit : scaled) + 2;
  return out;
}

template <std::size_t W>
std::optional<Approximation<W>> PowApproximation(const Normalized& base, const Normalized& y,
                                                 X87Bits& out_of_range) {
  const PowArgument<W> a = ProductArgument<W>(base, y);
  if (a.out_of_range) {
    out_of_range = a.negative ? Zero(false) : Infinity(false);
    return std::nullopt;
  }
  return ExpApproximation<W>(a.negative, a.magnitude, a.error);
}

template <std::size_t W>
std::optional<X87Bits> PowAt(const Normalized& base, const Normalized& y, X87Bits& result) {
  const std::optional<Approximation<W>> a = PowApproximation<W>(base, y, result);
  if (!a) return result;
  return Decide(*a);
}

bool IsOne(X87Bits x) {
  return !x.negative && x.exponent == kBias && x.significand == kTop;
}

bool IsZero(X87Bits x) {
  return x.exponent == 0 && x.significand == 0;
}

constexpr X87Bits kOne{false, kBias, kTop};

// Whether the finite nonzero y is an integer, and if so whether it is odd.
struct IntegerTest {
  bool integer = false;
  bool odd = false;
};

IntegerTest TestInteger(const Normalized& y) {
  if (y.exponent >= 64) return {true, false};
  if (y.exponent < 0) return {false, false};
  const int fraction_bits = 63 - y.exponent;
  if (fraction_bits > 0 && (y.significand << (64 - fraction_bits)) != 0) return {false, false};
  return {true, ((y.significand >> fraction_bits) & 1U) != 0};
}

}  // namespace

X87Bits LnBits(X87Bits x) {
  if (IsUnsupported(x)) return DefaultNaN();
  if (IsNaN(x)) return Quieted(x);
  if (IsZero(x)) return Infinity(true);
  if (x.negative) return DefaultNaN();
  if (IsInfinite(x)) return x;
  if (IsOne(x)) return Zero(false);
  const Normalized n = Normalize(x);
  if (const auto r = LnAt<2>(n)) return *r;
  if (const auto r = LnAt<4>(n)) return *r;
  return EvenNeighbour(LnApproximation<8>(n));
}

X87Bits ExpBits(X87Bits x) {
  if (IsUnsupported(x)) return DefaultNaN();
  if (IsNaN(x)) return Quieted(x);
  if (IsInfinite(x)) return x.negative ? Zero(false) : x;
  if (IsZero(x)) return kOne;
  const Normalized n = Normalize(x);
  if (n.exponent >= 14) return n.negative ? Zero(false) : Infinity(false);
  // |exp(x) - 1| < 2^-79: 1 is nearer than the halfway points 1 - 2^-65 and 1 + 2^-64.
  if (n.exponent < -80) return kOne;
  if (const auto r = ExpAt<2>(n)) return *r;
  if (const auto r = ExpAt<4>(n)) return *r;
  return EvenNeighbour(ExpApproximation<8>(n.negative, ExpArgument<8>(n), 1));
}

X87Bits PowBits(X87Bits base, X87Bits y) {
  if (IsUnsupported(base) || IsUnsupported(y)) return DefaultNaN();
  if (IsZero(y) || IsOne(base)) return kOne;
  if (IsNaN(base)) return Quieted(base);
  if (IsNaN(y)) return Quieted(y);
  const bool y_negative = y.negative;
  if (IsInfinite(y)) {
    X87Bits magnitude = base;
    magnitude.negative = false;
    if (IsOne(magnitude)) return kOne;
    const bool above_one = magnitude.exponent >= kBias;
    return above_one != y_negative ? Infinity(false) : Zero(false);
  }
  const Normalized ny = Normalize(y);
  const IntegerTest integer = TestInteger(ny);
  const bool negative_result = base.negative && integer.odd;
  if (IsZero(base) || IsInfinite(base)) {
    const bool large = IsInfinite(base);
    return large != y_negative ? Infinity(negative_result) : Zero(negative_result);
  }
  if (base.negative && !integer.integer) return DefaultNaN();
  X87Bits magnitude = base;
  magnitude.negative = false;
  if (IsOne(magnitude)) return kOne;
  if (IsOne(y)) return base;  // exact, and the rate search asks it for one payment
  const Normalized nb = Normalize(magnitude);
  X87Bits r = kOne;
  std::optional<X87Bits> decided = PowAt<2>(nb, ny, r);
  if (!decided) decided = PowAt<4>(nb, ny, r);
  if (!decided) {
    const std::optional<Approximation<8>> a = PowApproximation<8>(nb, ny, r);
    decided = a ? EvenNeighbour(*a) : r;
  }
  X87Bits out = *decided;
  out.negative = negative_result;
  return out;
}

std::optional<X87Bits> LnAttempt(X87Bits x, int words) {
  const Normalized n = Normalize(x);
  if (words == 2) return LnAt<2>(n);
  if (words == 4) return LnAt<4>(n);
  return LnAt<8>(n);
}

std::optional<X87Bits> ExpAttempt(X87Bits x, int words) {
  const Normalized n = Normalize(x);
  if (words == 2) return ExpAt<2>(n);
  if (words == 4) return ExpAt<4>(n);
  return ExpAt<8>(n);
}

}  // namespace detail

Extended Ln(Extended x) {
  return FromBits(detail::LnBits(ToBits(x)));
}

Extended Exp(Extended x) {
  return FromBits(detail::ExpBits(ToBits(x)));
}

}  // namespace quorva::numeric
