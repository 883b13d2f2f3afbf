#pragma once

#include "uniformsource.h"

#include <QString>
#include <QStringList>

namespace abacus {

// The generation items of the 出题 menu.
enum class QuestionKind { Addition, Subtraction, Multiplication, Division };

inline constexpr int kMaxQuestionDigits = 10;    // 整数位数
inline constexpr int kMaxQuestionDecimals = 12;  // 小数位数
inline constexpr int kDefaultQuestionDigits = 4; // "nyd" when nothing is stored

// One operand of `digits` integer digits: 10^(d−1) + (10^d − 10^(d−1) − 1) × r,
// rounded half to even to `decimals` places.
double drawOperand(UniformSource& random, int digits, int decimals);

// value × multiplier of two operand texts, exactly, written without
// superfluous zeros ("2.5" × "4" is "10").
QString exactProduct(const QString& a, const QString& b);

// One question line of the kind, ending in "=":
// addition a＋b=; subtraction the larger first; multiplication a×b= with b of
// one integer digit fewer (at least one); division a÷b= with a whole divisor
// b of one digit fewer (at least one) and a = quotient × b exactly.
QString generateQuestion(QuestionKind kind, int digits, int decimals, UniformSource& random);

// `count` lines (none for a count of 0 or less).
QStringList generateQuestions(QuestionKind kind, int count, int digits, int decimals, UniformSource& random);

// Why × or ÷ questions with more than `largestDigits` integer digits cannot
// be generated with these 小数位数: the message names the largest 整数位数
// that the 15 rods take with every method (none when it is 0).
QString sizeRefusalMessage(QuestionKind kind, int decimals, int largestDigits);

}  // namespace abacus
