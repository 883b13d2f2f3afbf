/*
 * Factorises a natural number typed as an answer, and computes greatest common divisors and least
 * common multiples. The answer text is checked against a number pattern, converted, and accepted
 * only within 1..kLargestFactorised. factorisationText then finds the factors by trial division,
 * stopping once the divisor's square passes what is left.
 */
#include "numbertheory.h"

#include "common/numbers.h"

#include <QRegularExpression>

#include <cstdlib>

namespace abacus {
namespace {

// n as a signed number text: a blank where a minus would stand.
QString signedText(qint64 n)
{
    // Non-negative numbers get a leading blank, so every number takes the width a minus sign would
    // give it.
    return n < 0 ? QString::number(n) : u' ' + QString::number(n);
}

}  // namespace

std::optional<qint32> naturalNumberToFactorise(const QString& answer)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([Ee][+-]?[0-9]+)?$"));
    const QString text = answer.trimmed();
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const std::optional<qint32> n = common::toInt32HalfEven(common::leadingNumber(text));
    // Rejects a failed conversion as well as any value outside 1..kLargestFactorised.
    if (!n || *n < 1 || *n > kLargestFactorised)
        return std::nullopt;
    return n;
}

QString factorisationText(qint32 n)
{
    QString text = signedText(n) + u'=';
    qint64 rest = n;
    bool found = false;
    for (qint64 divisor = 2; rest > 1; ++divisor) {
        for (; rest % divisor == 0; rest /= divisor, found = true)
            text += (found ? QStringLiteral("×") : QString()) + signedText(divisor);
        // For 360, the 2s leave 45 and the 3s leave 5; then 4×4 > 5 appends "× 5". For 7, 3×3 > 7
        // with nothing found gives "(prime)". For 2, rest reaches 1 and the loop ends with " 2=
        // 2".
        if (rest > 1 && divisor * divisor > rest) {
            // No divisor up to √rest is left: rest is prime.
            text += found ? QStringLiteral("×") + signedText(rest) : QStringLiteral("(prime)");
            break;
        }
    }
    return text;
}

qint64 greatestCommonDivisor(qint64 a, qint64 b)
{
    a = std::llabs(a);
    b = std::llabs(b);
    while (b != 0) {
        const qint64 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

qint64 leastCommonMultiple(qint64 a, qint64 b)
{
    if (a == 0 || b == 0)
        return 0;
    // Dividing before multiplying keeps the intermediate value no larger than the result: 4 and 6
    // give 4/2×6 = 12.
    return std::llabs(a) / greatestCommonDivisor(a, b) * std::llabs(b);
}

}  // namespace abacus
