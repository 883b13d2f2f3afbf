#include "amountcapitals.h"

#include <algorithm>
#include <optional>

namespace abacus {
namespace {

constexpr int kMaxIntegerDigits = 16;
// The amount is read as an exact decimal of this many significant digits.
constexpr int kSignificantDigits = 28;

const QString kCapitalDigits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
// Units of the places 1..16 (units place first); a blank means no unit.
const QString kPlaceUnits = QStringLiteral(" 拾佰仟 拾佰仟 拾佰仟 拾佰仟");
// Units of the groups of four places: none, 万, 亿, 兆.
const QString kGroupUnits = QStringLiteral(" 万亿兆");

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QString capital(QChar digit) { return kCapitalDigits.at(digit.digitValue()); }

// A unit of the tables above; the blank stands for no unit.
QString unit(const QString& table, qsizetype index)
{
    const QChar c = table.at(index);
    return c == u' ' ? QString() : QString(c);
}

// The digits of a number (point removed) and how many of them stand before
// the point; a negative count means that many zeros after the point.
struct DecimalDigits {
    QString digits;
    qint64 integerCount = 0;
};

// After the mantissa: nothing, or E (e), an optional "+" and digits.
// Gives where the exponent ends, nothing when the text does not fit.
std::optional<qsizetype> readExponent(const QString& text, qsizetype at, qint64& exponent)
{
    if (at == text.size())
        return at;
    if (text.at(at) != u'E' && text.at(at) != u'e')
        return std::nullopt;
    if (++at < text.size() && text.at(at) == u'+')
        ++at;
    const qsizetype start = at;
    for (; at < text.size() && isDigit(text.at(at)); ++at)  // saturates far beyond any amount
        exponent = std::min<qint64>(exponent * 10 + text.at(at).digitValue(), 1'000'000'000);
    return at > start ? std::optional(at) : std::nullopt;
}

std::optional<DecimalDigits> readNumber(const QString& amount)
{
    const QString text = amount.trimmed();
    qsizetype at = !text.isEmpty() && text.at(0) == u'+' ? 1 : 0;
    DecimalDigits number;
    bool point = false;
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (isDigit(c)) {
            number.digits += c;
            number.integerCount += point ? 0 : 1;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    qint64 exponent = 0;
    if (number.digits.isEmpty() || readExponent(text, at, exponent) != text.size())
        return std::nullopt;
    number.integerCount += exponent;
    return number;
}

void dropLeadingZeros(DecimalDigits& number)
{
    qsizetype zeros = 0;
    while (zeros < number.digits.size() && number.digits.at(zeros) == u'0')
        ++zeros;
    number.digits.remove(0, zeros);
    number.integerCount -= zeros;
    if (number.digits.isEmpty())
        number = {QStringLiteral("0"), 1};
}

// Expects no leading zeros.
void roundHalfEvenToSignificant(DecimalDigits& number)
{
    QString& digits = number.digits;
    if (digits.size() <= kSignificantDigits)
        return;
    const int next = digits.at(kSignificantDigits).digitValue();
    const bool restNonZero = std::any_of(digits.cbegin() + kSignificantDigits + 1, digits.cend(),
                                         [](QChar c) { return c != u'0'; });
    digits.truncate(kSignificantDigits);
    const bool lastOdd = digits.back().digitValue() % 2 == 1;
    if (next < 5 || (next == 5 && !restNonZero && !lastOdd))
        return;
    qsizetype k = digits.size() - 1;
    for (; k >= 0 && digits.at(k) == u'9'; --k)
        digits[k] = u'0';
    if (k < 0) {
        digits.prepend(u'1');
        ++number.integerCount;
    } else {
        digits[k] = QChar(u'0' + digits.at(k).digitValue() + 1);
    }
}

// The integer digits (no leading zeros, "0" for none) in capitals: a run of
// zeros inside a group gives one 零, a group of four zeros drops its unit.
QString integerCapitals(const QString& t)
{
    const qsizetype n = t.size();
    QString text;
    for (qsizetype j = 1; j <= n; ++j) {
        const qsizetype p = n - j + 1;  // the digit's place, 1 for units
        QString d = capital(t.at(j - 1));
        if (t.at(j - 1) != u'0' || n == 1)
            d += unit(kPlaceUnits, p - 1);
        else if (p % 4 == 1 || t.at(j) == u'0')
            d.clear();
        if (p % 4 == 1 && !(j > 3 && t.mid(j - 4, 4) == QLatin1String("0000")))
            d += unit(kGroupUnits, p / 4);
        text += d;
    }
    return text;
}

// 角 and 分 of at most two decimal digits without trailing zeros.
QString fractionCapitals(const QString& fraction)
{
    if (fraction.isEmpty())
        return QStringLiteral("元整");
    if (fraction.at(0) == u'0')
        return QStringLiteral("元零") + capital(fraction.at(1)) + u'分';
    if (fraction.size() == 1)
        return u'元' + capital(fraction.at(0)) + QStringLiteral("角整");
    return u'元' + capital(fraction.at(0)) + u'角' + capital(fraction.at(1)) + u'分';
}

}  // namespace

AmountCapitals amountToCapitals(const QString& amount)
{
    std::optional<DecimalDigits> number;
    if (!amount.contains(u'-'))
        number = readNumber(amount);
    if (!number)
        return {{}, AmountCapitals::Refusal::InvalidNumber};
    dropLeadingZeros(*number);
    roundHalfEvenToSignificant(*number);
    const qint64 integerCount = number->integerCount;
    if (integerCount > kMaxIntegerDigits)
        return {{}, AmountCapitals::Refusal::TooLarge};

    const QString& digits = number->digits;
    const QString integer = integerCount <= 0 ? QStringLiteral("0")
                                              : digits.left(integerCount).leftJustified(integerCount, u'0');
    QString fraction = integerCount >= 0 ? digits.mid(integerCount) : QString(-integerCount, u'0') + digits;
    fraction.truncate(2);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return {integerCapitals(integer) + fractionCapitals(fraction), AmountCapitals::Refusal::None};
}

}  // namespace abacus
