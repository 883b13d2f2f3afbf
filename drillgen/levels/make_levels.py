#!/usr/bin/env python3
"""Writes install/等级标准.ini, the shipped grade levels, from the table below.

The level file is GBK with CR LF line ends, one level per line, 74 fields
separated by "," (counted from 0):

  0       name
  1       addition/subtraction items          2   rows per item
  3       leading whole-number items           4   leading addition-only items
  5       most minus signs per mixed item
  6..25   digits of rows 1..20 (rows beyond field 2 only enlarge the digit pool)
  26      multiplication items                 27  leading whole items
  28/29   most two-decimal items rounding down / up
  30..49  slot sizes "a.b": a-digit by b-digit (0: no item)
  50..53  the same for division                54..73 slots "a.b": a-digit divisor, b-digit quotient

Run:  python3 drillgen/levels/make_levels.py   (from the repository root)
"""

import pathlib

# Rows of the ordinary levels (普通十级 .. 普通一级): rows per item, most minus
# rows, and how many rows have 4, 3, 2 and 1 digits. Every item has 6 addition-
# only items of 10; all numbers are whole.
ORDINARY = {
    # level: (rows, minus, (4-digit, 3-digit, 2-digit, 1-digit rows))
    10: (3, 1, (0, 0, 0, 3)),
    9: (4, 1, (0, 0, 1, 3)),
    8: (5, 2, (0, 0, 2, 3)),
    7: (6, 2, (0, 1, 2, 3)),
    6: (7, 3, (0, 1, 3, 3)),
    5: (7, 3, (0, 2, 3, 2)),
    4: (8, 3, (1, 2, 3, 2)),
    3: (8, 3, (2, 2, 2, 2)),
    2: (10, 3, (2, 3, 3, 2)),
    1: (10, 3, (3, 4, 3, 0)),
}

# Multiplication and division of levels 1 to 6: ten items each, slots in item
# order (the sheet shows them in random order). The last `decimals` slots are
# two-decimal items, one rounding down and one rounding up.
MULDIV = {
    1: (["2.2", "2.2", "2.3", "2.3", "2.3", "3.2", "3.2", "3.2", "2.3", "3.2"], 2),
    2: (["2.2", "2.2", "2.2", "2.2", "3.1", "1.3", "3.2", "2.3", "3.2", "2.3"], 2),
    3: (["3.1", "3.1", "1.3", "1.3", "1.3", "2.2", "2.2", "3.1", "2.2", "2.2"], 2),
    4: (["2.1", "2.1", "1.2", "1.2", "2.2", "2.2", "2.2", "2.2", "2.2", "2.2"], 2),
    5: (["2.2", "2.2", "2.1", "2.1", "2.1", "2.1", "1.2", "1.2", "1.2", "1.2"], 0),
    6: (["2.1", "2.1", "1.2", "1.2", "1.2", "1.1", "1.1", "1.1", "1.1", "1.1"], 0),
}

CHINESE = "一二三四五六七八九十"

# Digits of the rows beyond field 2: with ten items each digit here adds ten
# digits to the pool, so the pool never runs short near its end and the cuts
# stay cheap, while the pool stays balanced.
SLACK = 4


def section(slots, decimals, quota_down, quota_up):
    slots = list(slots) + ["0"] * (20 - len(slots))
    count = sum(1 for s in slots if s != "0")
    return [str(count), str(count - decimals), str(quota_down), str(quota_up)] + slots


def level_line(name, items, rows, whole, pure, minus, row_digits, mul, div):
    digits = list(row_digits) + [SLACK] + [0] * (19 - len(row_digits))
    fields = [name, str(items), str(rows), str(whole), str(pure), str(minus)]
    fields += [str(d) for d in digits[:20]]
    fields += mul + div
    assert len(fields) == 74, (name, len(fields))
    return ",".join(fields)


def ordinary_levels():
    for level in range(10, 0, -1):
        rows, minus, (four, three, two, one) = ORDINARY[level]
        row_digits = [4] * four + [3] * three + [2] * two + [1] * one
        assert len(row_digits) == rows
        if level in MULDIV:
            slots, decimals = MULDIV[level]
            quota = 1 if decimals else 0
            mul = section(slots, decimals, quota, quota)
            div = section(slots, decimals, quota, quota)
        else:
            mul = div = section([], 0, 0, 0)
        yield level_line("普通" + CHINESE[level - 1] + "级", 10, rows, 10, 6, minus, row_digits, mul, div)


# The expert levels (能手级): longer rows, five two-decimal items (items 6 to
# 10), bigger factors and four two-decimal multiplication and division items
# (two rounding down, two up).
EXPERT = [
    ("能手三级", 3, [5, 5, 4, 4, 4, 4, 3, 3, 3, 3],
     ["3.2", "2.3", "3.3", "3.3", "4.2", "2.4", "3.3", "4.2", "2.4", "3.2"],
     ["2.3", "2.3", "3.2", "3.2", "2.4", "3.3", "2.3", "3.2", "2.4", "3.3"]),
    ("能手二级", 4, [6, 6, 5, 5, 5, 4, 4, 4, 3, 3],
     ["3.3", "3.3", "4.2", "2.4", "4.3", "3.4", "4.3", "3.4", "3.3", "4.2"],
     ["2.4", "2.4", "3.3", "3.3", "4.2", "3.4", "2.4", "3.3", "4.2", "3.4"]),
    ("能手一级", 4, [7, 7, 6, 6, 6, 5, 5, 4, 4, 3],
     ["4.3", "3.4", "4.4", "4.4", "5.3", "3.5", "4.4", "5.3", "3.5", "4.3"],
     ["3.4", "3.4", "4.3", "4.3", "2.5", "4.4", "3.4", "4.3", "2.5", "4.4"]),
]


def expert_levels():
    for name, minus, row_digits, mul_slots, div_slots in EXPERT:
        yield level_line(name, 10, len(row_digits), 5, 4, minus, row_digits,
                         section(mul_slots, 4, 2, 2), section(div_slots, 4, 2, 2))


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    lines = list(ordinary_levels()) + list(expert_levels())
    data = "".join(line + "\r\n" for line in lines).encode("gbk")
    (root / "install" / "等级标准.ini").write_bytes(data)
    print(f"{len(lines)} levels written")


if __name__ == "__main__":
    main()
