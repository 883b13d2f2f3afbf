#pragma once

#include <QString>

#include <optional>

namespace abacus {

// The largest number 分解自然数 factorises; trial division stays below 10^4 steps.
inline constexpr qint32 kLargestFactorised = 99'999'999;

// The answer of the factorisation dialog as the number it factorises: a
// number text (blanks around it, an optional sign, digits with at most one
// ".", an optional exponent) rounded half to even, when it lies in
// 1..kLargestFactorised.
std::optional<qint32> naturalNumberToFactorise(const QString& answer);

// n written with a leading blank, "=", then its prime factors in ascending
// order, each with a leading blank and "×" from the second on:
// " 360= 2× 2× 2× 3× 3× 5". A prime other than 2 reads " 7=(prime)", 1 reads " 1=".
QString factorisationText(qint32 n);

// Euclid's algorithm on the absolute values; 0 when both are 0.
qint64 greatestCommonDivisor(qint64 a, qint64 b);
// Of the absolute values; 0 when either is 0. Exact for every pair of 32-bit operands.
qint64 leastCommonMultiple(qint64 a, qint64 b);

}  // namespace abacus
