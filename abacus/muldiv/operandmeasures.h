#pragma once

#include <QString>

namespace abacus {

// Measures of an operand text as the abacus placement methods count them.
// The texts are normalised operands (digits with at most one ".").

// The place count P (位数): integer digits of a number, or minus the zeros
// between the point and the first significant digit (0.5 -> 0, 0.05 -> -1).
int placeCount(const QString& text);

// The digits from the first to the last significant one, points removed:
// 0.0120 -> 12, 1200 -> 12, 30.5 -> 305. Without a digit 1..9 only the points go.
QString significantDigits(const QString& text);

// The digits from the first significant one on, points removed, trailing
// zeros kept: 0.0120 -> 120, 1200 -> 1200, 12.5 -> 125. Without a digit 1..9
// only the points go.
QString strippedDigits(const QString& text);

// A whole number of digits written with its point moved `places` to the
// right (left when negative), in plain decimal form without superfluous
// zeros: ("156", -3) -> "0.156", ("12", 2) -> "1200".
QString placeDigits(const QString& digits, int places);

// The operand text with its value multiplied by 10^places, exactly.
QString scaledOperand(const QString& text, int places);

}  // namespace abacus
