/*
 * Builds random arithmetic question lines, one per generateQuestion call, from operands drawn by
 * drawOperand on the caller's UniformSource in the order each line is built. Division dividends
 * come from exactProduct, a digit-string multiplication, so every generated division comes out
 * exactly. sizeRefusalMessage only words the refusal that a caller decides on.
 */
#include "generator.h"

#include "abacus/addsub/questiontext.h"
#include "common/numbers.h"

#include <cmath>
#include <vector>

namespace abacus {

double drawOperand(UniformSource& random, int digits, int decimals)
{
    // The operand spans low to high−1. For 3 digits, r = 0.5 gives 100 + 899 × 0.5 = 549.5, which
    // rounds half to even to 550 with 0 decimals.
    const double low = std::pow(10.0, digits - 1);
    const double high = std::pow(10.0, digits);
    const double r = random.next();
    return common::roundHalfEven(low + (high - low - 1) * r, decimals);
}

QString exactProduct(const QString& a, const QString& b)
{
    const QString x = normalizeOperand(a);
    const QString y = normalizeOperand(b);
    const int decimals = fractionDigits(x) + fractionDigits(y);
    QString digitsX = x, digitsY = y;
    digitsX.remove(u'.');
    digitsY.remove(u'.');
    // This is long multiplication on the digit strings with the decimal points removed. The
    // product of an n-digit and an m-digit number has at most n + m digits, which is the size of
    // this buffer.
    std::vector<int> product(size_t(digitsX.size() + digitsY.size()), 0);
    for (qsizetype i = digitsX.size() - 1; i >= 0; --i) {
        for (qsizetype j = digitsY.size() - 1; j >= 0; --j) {
            const size_t at = size_t(i + j + 1);
            product[at] += digitsX.at(i).digitValue() * digitsY.at(j).digitValue();
            product[at - 1] += product[at] / 10;
            product[at] %= 10;
        }
    }
    QString text;
    // The point goes before the last `decimals` digits: "2.5" × "4" gives cells 1,0,0 with one
    // decimal, so "10.0". With zero decimals k never reaches the end, so no point is written.
    for (size_t k = 0; k < product.size(); ++k) {
        if (k == product.size() - size_t(decimals))
            text += u'.';
        text += QChar(u'0' + product[k]);
    }
    return normalizeOperand(text);
}

QString generateQuestion(QuestionKind kind, int digits, int decimals, UniformSource& random)
{
    const auto operand = [&](int d, int k) { return common::numberText(drawOperand(random, d, k)); };
    const int shorter = std::max(1, digits - 1);
    switch (kind) {
    case QuestionKind::Addition: {
        // Naming the first operand fixes the order of the two random draws, which the operands of
        // a single + expression would leave unspecified.
        const QString a = operand(digits, decimals);
        return a + kPlus + operand(digits, decimals) + u'=';
    }
    case QuestionKind::Subtraction: {
        const double a = drawOperand(random, digits, decimals);
        const double b = drawOperand(random, digits, decimals);
        const QString larger = common::numberText(a > b ? a : b);
        return larger + kMinus + common::numberText(a > b ? b : a) + u'=';
    }
    case QuestionKind::Multiplication: {
        const QString a = operand(digits, decimals);
        return a + kTimes + operand(shorter, decimals) + u'=';
    }
    case QuestionKind::Division: {
        const QString quotient = operand(digits, decimals);
        const QString divisor = operand(shorter, 0);
        return exactProduct(quotient, divisor) + kDivide + divisor + u'=';
    }
    }
    return {};
}

QStringList generateQuestions(QuestionKind kind, int count, int digits, int decimals, UniformSource& random)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << generateQuestion(kind, digits, decimals, random);
    return lines;
}

QString sizeRefusalMessage(QuestionKind kind, int decimals, int largestDigits)
{
    const QString name = kind == QuestionKind::Division ? QStringLiteral("除法题") : QStringLiteral("乘法题");
    if (largestDigits < 1)
        return QStringLiteral("    小数位数为%1位时，算盘的15档放不下%2，请减少小数位数!     ").arg(decimals).arg(name);
    return QStringLiteral("    小数位数为%1位时，%2的整数位数最多为%3位，否则算盘的15档放不下，请重新设置整数位数!     ")
        .arg(decimals)
        .arg(name)
        .arg(largestDigits);
}

}  // namespace abacus
