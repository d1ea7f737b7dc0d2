#!/usr/bin/env python3
"""Prints a seeded table of calculations for `quorva calcola -`, one a line.

The same seed gives the same lines on every machine (Python's own generator, no floating-point
formatting of the machine's): the table is run by the program built for each processor and the
outputs compared byte for byte. It holds the cases where processors were seen to disagree, every
code with values spread over their whole range (typed as a user types them: few decimals, many
decimals, the limits themselves), a share of values the screens refuse, and plans of 1200 rows.

  seeded_calculations.py [--seed N] [--per-code N] [--long-plans N]
"""

import argparse
import math
import random

# The cases that gave other digits on other processors when the arithmetic was the machine's,
# and results near the top of the extended range.
KNOWN_CASES = [
    "SM 2181575.57 22.523335 201",
    "RS 3457.84 8.70 254",
    "AI 118590.77 N 238 1200 2.41",
    "SI 1 1000000000 0.00183",
    "SI 0.01 1000000000 0.00167",
    "SM 100000000 40 250",
    "RS 1000000 40 260",
    "SN 0.01 0.0001 100000000000",
]


def decimal(rng, low, high, places=None):
    """A number between low and high written with a few decimals (or `places`), spread
    logarithmically where the range spans decades."""
    if low > 0 and high / low > 100:
        value = math.exp(rng.uniform(math.log(low), math.log(high)))
    else:
        value = rng.uniform(low, high)
    if places is None:
        places = rng.choice([0, 0, 1, 2, 2, 2, 3, 4, 6, 9])
    text = f"{value:.{places}f}"
    # The limits themselves and a value just inside them now and then.
    pick = rng.random()
    if pick < 0.02:
        text = repr(high) if high != int(high) else str(int(high))
    elif pick < 0.03:
        text = f"{high - 10 ** -places:.{places}f}" if places else str(int(high) - 1)
    if float(text) <= 0:  # too small for the decimals drawn: four significant digits
        text = f"{max(value, low):.4g}"
    return text


def count(rng, high, low=1):
    pick = rng.random()
    if pick < 0.03:
        return str(high)
    if pick < 0.06:
        return str(low)
    if high > 50 and pick < 0.5:
        return str(rng.randint(low, min(high, 60)))
    return str(rng.randint(low, high))


def refused(rng):
    """A word the screens refuse: zero, negative, over a limit, not a number."""
    return rng.choice(["0", "-5", "1e999", "99999999999999", "abc", "1,5", ".", "2e-3x"])


def periodic_rate(rng, high):
    return decimal(rng, 0.001, high)


def payment_for(rng, principal, rate, periods):
    """A payment near the one that repays `principal` in `periods` at `rate` per cent."""
    i = rate / 100
    exact = principal * i / (1 - (1 + i) ** -periods) if i > 0 else principal / periods
    return exact * rng.uniform(0.9, 1.2)


def plan(rng, code, periods_high):
    amount = decimal(rng, 1, 1_000_000, rng.choice([0, 2, 2, 3]))
    periods = count(rng, periods_high)
    if rng.random() < 0.5:
        per_year = count(rng, 365)
        return f"{code} {amount} N {per_year} {periods} {decimal(rng, 0.01, 60)}"
    return f"{code} {amount} E {periods} {decimal(rng, 0.001, 60)}"


def one(rng, code):
    if code == "SM":
        return f"SM {decimal(rng, 0.01, 100_000_000)} {periodic_rate(rng, 40)} {count(rng, 250)}"
    if code == "SN":
        principal = float(decimal(rng, 0.01, 100_000_000))
        final = principal * math.exp(rng.uniform(0.001, 8))
        final_text = f"{min(final, 1e11):.{rng.choice([0, 2, 4])}f}"
        return f"SN {principal} {periodic_rate(rng, 100)} {final_text}"
    if code == "SC":
        return f"SC {decimal(rng, 0.01, 1_000_000_000)} {periodic_rate(rng, 50)} {count(rng, 200)}"
    if code == "SI":
        # Fractions of a period too, where the rate runs up to the extended range's top.
        principal = float(decimal(rng, 0.01, 1_000_000_000))
        final = min(principal * math.exp(rng.uniform(0.001, 12)), 1e9)
        periods = decimal(rng, 0.0005, 5000, rng.choice([0, 1, 3, 5]))
        return f"SI {principal} {final:.{rng.choice([0, 2, 5])}f} {periods}"
    if code == "SA":
        return f"SA {count(rng, 120)} {periodic_rate(rng, 100)}"
    if code == "SP":
        return f"SP {count(rng, 365)} {decimal(rng, 0.001, 1000)}"
    if code == "SE":
        return f"SE {decimal(rng, 0.001, 1000)} {count(rng, 365)}"
    if code == "RS":
        return f"RS {decimal(rng, 0.01, 1_000_000)} {periodic_rate(rng, 40)} {count(rng, 260)}"
    if code == "RN":
        principal = float(decimal(rng, 1, 10_000_000))
        # Below about 0.04 % a long settlement is refused (its 6-byte powers cannot settle it):
        # a few such rates, most above.
        rate = float(decimal(rng, 0.02, 30))
        payment = principal * rate / 100 * rng.uniform(1.0001, 5)
        return f"RN {principal} {rate} {payment:.{rng.choice([2, 4, 7])}f}"
    if code == "RA":
        return f"RA {decimal(rng, 0.01, 1_000_000_000)} {periodic_rate(rng, 50)} {count(rng, 600)}"
    if code == "RR":
        return f"RR {decimal(rng, 0.01, 1_000_000_000)} {periodic_rate(rng, 50)} {count(rng, 600)}"
    if code == "RI":
        principal = float(decimal(rng, 1, 1_000_000_000, rng.choice([0, 2])))
        periods = int(count(rng, 1200))
        per_year = count(rng, 365)
        rate = rng.uniform(0.01, 8)
        payment = payment_for(rng, principal, rate, periods)
        return f"RI {principal} {payment:.{rng.choice([2, 4])}f} {periods} {per_year}"
    if code == "AF":
        return plan(rng, "AF", 240)
    if code == "AI":
        return plan(rng, "AI", 240)
    raise ValueError(code)


CODES = "SM SN SC SI SA SP SE RS RN RA RR RI AF AI".split()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=19)
    parser.add_argument("--per-code", type=int, default=160)
    parser.add_argument("--long-plans", type=int, default=4)
    options = parser.parse_args()
    rng = random.Random(options.seed)
    lines = list(KNOWN_CASES)
    for _ in range(options.per_code):
        for code in CODES:
            line = one(rng, code)
            if rng.random() < 0.04:
                words = line.split()
                at = rng.randrange(1, len(words))
                words[at] = refused(rng)
                line = " ".join(words)
            lines.append(line)
    # Whole plans of 1200 rows, both kinds of rate, both plans.
    for k in range(options.long_plans):
        code = "AF" if k % 2 == 0 else "AI"
        amount = decimal(rng, 1000, 1_000_000, 2)
        if k % 4 < 2:
            lines.append(f"{code} {amount} E 1200 {decimal(rng, 0.01, 3, 4)}")
        else:
            lines.append(f"{code} {amount} N {count(rng, 52)} 1200 {decimal(rng, 0.5, 20, 3)}")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
