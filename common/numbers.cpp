/*
 * Parses and writes doubles independently of the program's locale, and writes exact decimals from
 * integers. leadingNumber gathers the accepted characters into an ASCII buffer and hands it to
 * strtod_l under a "C" locale. numberText and plainNumberText split a value into 15 significant
 * digits and an exponent with to_chars, then lay these out in exponent or plain form.
 * roundHalfEven rounds in the round-to-nearest mode. ratioText rounds half to even in __int128 and
 * writes the result through exactDecimalText.
 */
#include "numbers.h"

#include <QByteArray>

#include <cfenv>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace common {
namespace {

bool isSkippedBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// strtod in the "C" locale, whatever locale the program runs in.
double parseCDouble(const QByteArray& ascii)
{
    // Created on first call and then reused for every parse.
    static locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(ascii.constData(), nullptr, cLocale);
}

// The 15 significant digits of |value| and its decimal exponent.
struct Decomposed {
    QByteArray digits;  // no trailing zeros, at least one digit
    int exponent = 0;   // value = 0.d1d2d3... * 10^(exponent + 1)
};

Decomposed decompose(double magnitude)
{
    // to_chars ignores the locale: printf would write the user's decimal point,
    // which may be several bytes long.
    char buffer[64];
    // Scientific form with precision 14 gives 15 significant digits. 1234.5 becomes
    // "1.23450000000000e+03", then digits "12345" with exponent 3.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const QByteArray text(buffer, written.ptr - buffer);
    const int e = text.indexOf('e');
    QByteArray digits = text.left(e);
    digits.remove(1, 1);  // the decimal point after the first digit
    // At least one digit is kept, so a digit string of all zeros still leaves "0".
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    return {digits, text.mid(e + 1).toInt()};
}

QString exponentForm(const Decomposed& d, bool negative)
{
    QString text = negative ? QStringLiteral("-") : QString();
    text += QChar(d.digits.at(0));
    if (d.digits.size() > 1)
        text += u'.' + QString::fromLatin1(d.digits.mid(1));
    text += d.exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    // The exponent always has at least two digits: "1E+15", "1E-16", "1.5E+100".
    text += QString::number(std::abs(d.exponent)).rightJustified(2, u'0');
    return text;
}

QString plainForm(const Decomposed& d, bool negative)
{
    const QString digits = QString::fromLatin1(d.digits);
    QString text;
    if (d.exponent < 0) {
        // Exponent -3 with "25" gives "0." plus 2 zeros plus "25", which is "0.0025".
        text = QStringLiteral("0.") + QString(-d.exponent - 1, u'0') + digits;
    } else if (d.exponent + 1 >= digits.size()) {
        // Exponent 4 with "12" pads 3 zeros, giving "12000".
        text = digits + QString(d.exponent + 1 - digits.size(), u'0');
    } else {
        // Exponent 1 with "12345" gives "12.345".
        text = digits.left(d.exponent + 1) + u'.' + digits.mid(d.exponent + 1);
    }
    return negative ? u'-' + text : text;
}

QString nonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

}  // namespace

double leadingNumber(const QString& text)
{
    QByteArray ascii;
    ascii.reserve(32);
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && isSkippedBlank(text.at(i)))
            ++i;
    };
    auto takeDigits = [&] {
        bool any = false;
        // Blanks between digits are skipped, so "1 234" reads as 1234.
        for (skipBlanks(); i < n && isDigit(text.at(i)); skipBlanks()) {
            ascii += char(text.at(i).unicode());
            ++i;
            any = true;
        }
        return any;
    };

    skipBlanks();
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        ascii += char(text.at(i).unicode());
        ++i;
    }
    bool mantissa = takeDigits();
    if (i < n && text.at(i) == u'.') {
        ascii += '.';
        ++i;
        // ".5" and "5." both count as a number.
        mantissa = takeDigits() || mantissa;
    }
    // A sign without digits also gives 0.
    if (!mantissa)
        return 0.0;
    skipBlanks();
    if (i < n && (text.at(i) == u'E' || text.at(i) == u'e')) {
        QByteArray exponent("e");
        // "3E" or "3E+" without exponent digits keeps the value 3, because the exponent text is
        // added only when a digit was found.
        qsizetype j = i + 1;
        while (j < n && isSkippedBlank(text.at(j)))
            ++j;
        if (j < n && (text.at(j) == u'+' || text.at(j) == u'-'))
            exponent += char(text.at(j++).unicode());
        bool anyDigit = false;
        for (; j < n; ++j) {
            const QChar c = text.at(j);
            if (isSkippedBlank(c))
                continue;
            if (!isDigit(c))
                break;
            exponent += char(c.unicode());
            anyDigit = true;
        }
        if (anyDigit)
            ascii += exponent;
    }
    return parseCDouble(ascii);
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0.0)
        return QStringLiteral("0");
    const Decomposed d = decompose(std::fabs(value));
    // Exponent 15 or above means 16 or more whole digits (1e15 gives "1E+15"). Exponent below -15
    // means under 1E-15, while 1e-15 itself stays plain.
    if (d.exponent >= 15 || d.exponent < -15)
        return exponentForm(d, value < 0);
    return plainForm(d, value < 0);
}

QString plainNumberText(double value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0.0)
        return QStringLiteral("0");
    return plainForm(decompose(std::fabs(value)), value < 0);
}

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // When scaling overflows, the value comes back unrounded.
    if (!std::isfinite(scaled))
        return value;
    // The caller's rounding mode is saved and restored. Under FE_TONEAREST, nearbyint sends ties
    // to the even neighbour.
    const int oldMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    std::fesetround(oldMode);
    return decimals == 0 ? rounded : rounded / scale;
}

std::optional<qint32> toInt32HalfEven(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    // The range check keeps the cast within qint32, because converting an out-of-range double is
    // undefined.
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(rounded);
}

QString exactDecimalText(__int128 value, int decimals)
{
    const bool negative = value < 0;
    QString digits;
    do {
        // Each remainder is made positive instead of negating `value` itself, which keeps the
        // smallest __int128 in range. In C++ a negative value's remainder is zero or negative.
        digits.prepend(QChar(u'0' + int(negative ? -(value % 10) : value % 10)));
        value /= 10;
    } while (value != 0);
    if (decimals <= 0)
        return digits == u"0" ? digits : (negative ? u"-" : u"") + digits + QString(-decimals, u'0');
    if (digits.size() <= decimals)
        digits.prepend(QString(decimals - digits.size() + 1, u'0'));
    QString text = digits.left(digits.size() - decimals) + u'.' + digits.right(decimals);
    // 1234500 with 4 decimals gives "123.4500", then "123.45".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return negative && text != u"0" ? u'-' + text : text;
}

QString ratioText(qint64 numerator, qint64 denominator, int decimals)
{
    __int128 scaled = numerator;
    // With decimals at most 18, |numerator| · 10^18 stays below 2^123, so the product fits in
    // __int128.
    for (int i = 0; i < decimals; ++i)
        scaled *= 10;
    const bool negative = scaled < 0;
    const __int128 magnitude = negative ? -scaled : scaled;
    __int128 quotient = magnitude / denominator;
    const __int128 twiceRemainder = 2 * (magnitude % denominator);
    // 17 / 800 to 4 places: 170000 / 800 = 212 remainder 400. Twice the remainder equals the
    // denominator and 212 is even, so the quotient stays 212 and the text is "0.0212".
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 == 1))
        ++quotient;
    return exactDecimalText(negative ? -quotient : quotient, decimals);
}

}  // namespace common
