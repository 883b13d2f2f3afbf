#pragma once

#include "abacus/questions/generator.h"

#include <QString>
#include <QStringList>

namespace abacus {

// The sizes of generated × and ÷ questions that the 15 rods take: the
// largest 整数位数 d (1..10) such that every question with 1..d integer
// digits and `decimals` 小数位数 is worked to its exact value by each of the
// three methods of its operation; 0 when none is. Computed by working the
// questions of the extreme shapes through the demonstrator, so the limits
// follow the placement rules as they are; remembered once computed.
int largestMulDivDigits(QuestionKind kind, int decimals);

// The extreme questions of one size: operands of all nines and of a 1 with
// zeros and a final 1, in each combination (for ÷ the quotient and divisor
// of those shapes).
QStringList extremeQuestions(QuestionKind kind, int digits, int decimals);

// Whether the demonstrator works the question to `exact` with every method
// of its operation, as `--demo` would.
bool workedExactlyByEveryMethod(const QString& question, const QString& exact);

// The exact value of a generated × or ÷ question (a×b=, or a÷b= that comes out even).
QString exactValue(const QString& question);

}  // namespace abacus
