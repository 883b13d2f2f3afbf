#pragma once

#include <QString>

#include <optional>

namespace common {

// Value of the decimal number at the start of a text. Blanks, tabs and line
// feeds are skipped wherever they stand; then an optional sign, digits with at
// most one ".", and an optional exponent (E or e, optional sign, digits).
// Reading stops at the first character that does not fit; no number gives 0.
// A number beyond the double range gives an infinity of its sign.
double leadingNumber(const QString& text);

// General text of a number: at most 15 significant digits, no trailing zeros,
// "." as decimal point, "0" before the point between -1 and 1, exponent form
// (1E+15, 1E-16) for whole values of 16 or more digits and for 0 < |x| < 1E-15.
QString numberText(double value);

// The same number written out in plain decimal digits, never in exponent form
// (15 significant digits, trailing zeros dropped).
QString plainNumberText(double value);

// An exact number, value × 10^-decimals, in plain decimal digits: no
// grouping, no trailing zeros, no point for whole values, "0" before the point
// below 1, "-" for negatives (1234500, 4 -> "123.45"; 5, 2 -> "0.05"; 12, -2 -> "1200").
QString exactDecimalText(__int128 value, int decimals);

// numerator / denominator rounded half to even to `decimals` places, exactly
// (no double on the way: 17 / 800 to 4 places is 0.0212), written as
// exactDecimalText writes it. `denominator` > 0, 0 <= `decimals` <= 18.
QString ratioText(qint64 numerator, qint64 denominator, int decimals);

// Round half to even to the given number of decimals (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value, int decimals = 0);

// Round half to even and convert to a 32-bit integer; nothing when the value
// is not finite or lies outside the 32-bit range.
std::optional<qint32> toInt32HalfEven(double value);

}  // namespace common
