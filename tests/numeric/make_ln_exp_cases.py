#!/usr/bin/env python3
"""Writes tests/numeric/ln_exp_cases.inc: arguments of Ln, Exp and the power with their
results correctly rounded to the x87 extended format (64-bit significand, ties to even,
subnormals), from Python's decimal module at 120 significant digits. Hard cases (results within
2^-100 of a halfway point, near 1, at the ends of the range) and a seeded sample.
Run from the repository root: python3 tests/numeric/make_ln_exp_cases.py"""
import decimal
import random
from decimal import Decimal

decimal.getcontext().prec = 120
BIAS = 16383
TWO = Decimal(2)


def value(bits):
    """The exact Decimal of (negative, field, significand)."""
    negative, field, significand = bits
    e = (1 if field == 0 else field) - BIAS - 63
    v = Decimal(significand) * TWO ** e
    return -v if negative else v


def make(negative, exponent, significand):
    """x = significand * 2^(exponent - 63), significand with its top bit set, as fields."""
    field = exponent + BIAS
    if field >= 1:
        return (negative, field, significand)
    shift = 1 - field
    assert significand % (1 << shift) == 0
    return (negative, 0, significand >> shift)


def round_x87(y):
    """(fields, hardness): the extended value nearest to the Decimal y, and how many bits after
    the rounding bit equal it (the distance to the halfway point)."""
    negative = y < 0
    a = -y if negative else y
    k = int((a.ln() / TWO.ln()).to_integral_value(rounding=decimal.ROUND_FLOOR))
    while TWO ** k > a:
        k -= 1
    while TWO ** (k + 1) <= a:
        k += 1
    ulp = k - 63 if k >= 1 - BIAS else 1 - BIAS - 63
    scaled = a / TWO ** ulp
    q = int(scaled.to_integral_value(rounding=decimal.ROUND_FLOOR))
    fraction = scaled - q
    distance = abs(fraction - Decimal("0.5"))
    assert distance > Decimal(10) ** -80, ("too close to decide", y)
    hardness = int(-(distance.ln() / TWO.ln())) if distance > 0 else 999
    if fraction > Decimal("0.5"):
        q += 1
    field = ulp + 63 + BIAS if k >= 1 - BIAS else 0
    if q == 1 << 64:
        q >>= 1
        field += 1
    if field == 0 and q >= 1 << 63:
        field = 1
    if field >= 0x7FFF:
        return (negative, 0x7FFF, 1 << 63), 0
    return (negative, field, q), hardness


def ln_of(bits):
    if bits == (False, BIAS, 1 << 63):
        return (False, 0, 0), 999
    assert value(bits) != 1, bits
    return round_x87(value(bits).ln())


def exp_of(bits):
    return round_x87(value(bits).exp())


def random_significand(rng):
    return rng.getrandbits(63) | (1 << 63)


def ln_arguments(rng):
    hard = []
    # Near 1: ln(1 + t) = t - t^2/2 + ... leaves long runs after the rounding bit.
    for k in range(20, 64):
        for c in (1, 3, 5, 7, 255):
            t = c << (63 - k) if k <= 63 else 0
            if t and t < 1 << 63:
                hard.append(make(False, 0, (1 << 63) + t))
        for c in (1, 3, 5):
            t = c << (64 - k) if k <= 64 else 0
            if t and t < 1 << 63:
                hard.append(make(False, -1, (1 << 64) - t))
    for c in range(1, 40):
        hard.append(make(False, 0, (1 << 63) + c))
        hard.append(make(False, -1, (1 << 64) - c))
    # Powers of two, the ends of the range, the table's joints.
    for e in (-16445, -16382, -1000, -64, -2, -1, 1, 2, 63, 64, 1000, 16383):
        if e >= 1 - BIAS:
            hard.append(make(False, e, 1 << 63))
    hard.append((False, 0, 1))
    hard.append((False, 0x7FFE, (1 << 64) - 1))
    for j in range(64):
        for delta in (-1, 0, 1):
            s = (1 << 63) + (j << 57) + delta
            if s >> 63:
                hard.append(make(False, 0, s))
    sample = []
    for _ in range(1500):  # where the program works: bases 1 + i, amounts, ratios
        sample.append(make(False, rng.randint(-8, 8), random_significand(rng)))
    for _ in range(400):
        sample.append(make(False, rng.randint(-16382, 16383), random_significand(rng)))
    for _ in range(100):
        sample.append((False, 0, rng.getrandbits(rng.randint(1, 63)) | 1))
    return hard, sample


def exp_arguments(rng):
    hard = []
    # exp(+-2^-k) = 1 +- 2^-k + 2^-(2k+1) ...: long runs for k around 64.
    for k in range(20, 81):
        for c in (1, 3, 5, 255):
            for negative in (False, True):
                hard.append(make(negative, -k, c << (63 - (c.bit_length() - 1))))
    # Around overflow (ln of the largest value is 11356.523...) and underflow to subnormals
    # and zero (ln 2^-16445 is -11398.805...).
    for centre in ("11356.5234062941439488", "-11355.1375", "-11398.8053", "-11399.4985",
                   "-11399.5", "-11390", "-11360"):
        c = Decimal(centre)
        e = int((abs(c).ln() / TWO.ln()).to_integral_value(rounding=decimal.ROUND_FLOOR))
        s = int((abs(c) / TWO ** (e - 63)).to_integral_value())
        for delta in range(-3, 4):
            hard.append(make(c < 0, e, s + delta))
    for _ in range(300):  # subnormal and zero results
        hard.append(make(True, 13, int(rng.uniform(11355, 11402) * 2**50)))
    sample = []
    for _ in range(1500):  # n ln(1 + i) and its kin
        sample.append(make(rng.random() < 0.5, rng.randint(-12, 9), random_significand(rng)))
    for _ in range(300):
        sample.append(make(rng.random() < 0.5, rng.randint(-80, 13), random_significand(rng)))
    return hard, sample


def pow_cases(rng):
    """(base, exponent, result, hardness) for bases and exponents as the working uses them."""
    out = []

    def add(base, y):
        bv, yv = value(base), value(y)
        exact = None
        if yv == int(yv) and 0 < yv <= 64 and bv == int(bv):
            exact = Decimal(int(bv) ** int(yv))
        if exact is not None:
            # Exactly representable or on a halfway point: ties to even.
            r, h = round_exact(int(bv) ** int(yv))
        else:
            r, h = round_x87((yv * bv.ln()).exp())
        out.append((base, y, r, h))

    for b, n in ((2, 10), (3, 40), (4294967297, 2), (10, 19), (10, 20), (5, 28), (7, 23)):
        add(make(False, b.bit_length() - 1, b << (64 - b.bit_length())),
            make(False, n.bit_length() - 1, n << (64 - n.bit_length())))
    for _ in range(300):
        base = make(False, 0, (1 << 63) + (rng.getrandbits(63) >> rng.randint(2, 40)))
        n = rng.randint(1, 1200)
        y = make(rng.random() < 0.3, n.bit_length() - 1, n << (64 - n.bit_length()))
        add(base, y)
    for _ in range(100):
        base = make(False, rng.randint(-1, 0), random_significand(rng))
        y = make(rng.random() < 0.5, rng.randint(-9, 3), random_significand(rng))
        add(base, y)
    return out


def round_exact(n):
    """An integer n > 0 rounded to 64 bits, ties to even."""
    length = n.bit_length()
    if length <= 64:
        return (False, BIAS + length - 1, n << (64 - length)), 999
    drop = length - 64
    q, r = divmod(n, 1 << drop)
    half = 1 << (drop - 1)
    if r > half or (r == half and q & 1):
        q += 1
    field = BIAS + length - 1
    if q == 1 << 64:
        q >>= 1
        field += 1
    return (False, field, q), (999 if r == half else 0)


def fields(bits):
    negative, field, significand = bits
    return "{0x%04x, 0x%016xULL}" % (field | (0x8000 if negative else 0), significand)


def main():
    rng = random.Random(19)
    lines = ["// Generated by tests/numeric/make_ln_exp_cases.py; do not edit.",
             "// {argument}, {correctly rounded result}, bits equal to the halfway point after",
             "// the rounding bit (999: exact or on it).", "// clang-format off"]
    for name, (hard, sample), function in (("kLnCases", ln_arguments(rng), ln_of),
                                           ("kExpCases", exp_arguments(rng), exp_of)):
        seen = set()
        rows = []
        for x in hard + sample:
            if x in seen:
                continue
            seen.add(x)
            r, h = function(x)
            rows.append("    {%s, %s, %d}," % (fields(x), fields(r), h))
        lines.append("inline constexpr UnaryCase %s[] = {" % name)
        lines += rows
        lines.append("};")
    lines.append("inline constexpr PowerCase kPowerCases[] = {")
    for base, y, r, h in pow_cases(rng):
        lines.append("    {%s, %s, %s, %d}," % (fields(base), fields(y), fields(r), h))
    lines.append("};")
    lines.append("// clang-format on")
    with open("tests/numeric/ln_exp_cases.inc", "w") as f:
        f.write("\n".join(lines) + "\n")


main()
