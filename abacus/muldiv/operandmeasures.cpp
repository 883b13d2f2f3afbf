/*
 * Measures operand texts by scanning characters: where the significant digits 1..9 begin and end,
 * and where the point stands. placeCount and the digit extractors read a text directly.
 * scaledOperand removes the point and passes the bare digits to placeDigits, with the decimals
 * subtracted from the shift, so placeDigits alone builds new number text.
 */
#include "operandmeasures.h"

namespace abacus {
namespace {

bool isSignificant(QChar c) { return c >= u'1' && c <= u'9'; }

qsizetype firstSignificant(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isSignificant(text.at(i)))
            return i;
    return -1;
}

qsizetype lastSignificant(const QString& text)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        if (isSignificant(text.at(i)))
            return i;
    return -1;
}

QString withoutPoints(QString text)
{
    text.remove(u'.');
    return text;
}

// At least one character is kept, so "000" becomes "0" and never an empty text.
QString withoutLeadingZeros(QString digits)
{
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    return digits;
}

}  // namespace

int placeCount(const QString& text)
{
    // A bare ".5" is read as "0.5", so the "0." test below applies to it.
    const QString t = text.startsWith(u'.') ? u'0' + text : text;
    const qsizetype point = t.indexOf(u'.');
    if (point < 0)
        return int(t.size());
    // Any number with integer digits counts them up to the point, e.g. "30.5" -> 2.
    if (!(t.startsWith(u'0') && point == 1))
        return int(point);
    // 0.00ddd: minus the zeros between the point and the first significant digit.
    for (qsizetype i = 2; i < t.size(); ++i)
        if (isSignificant(t.at(i)))
            return int(2 - i);
    // No significant digit after the point, as in "0.000", gives 0.
    return 0;
}

QString significantDigits(const QString& text)
{
    const qsizetype first = firstSignificant(text);
    if (first < 0)
        return withoutPoints(text);
    return withoutPoints(text.mid(first, lastSignificant(text) - first + 1));
}

QString strippedDigits(const QString& text)
{
    const qsizetype first = firstSignificant(text);
    if (first < 0)
        return withoutPoints(text);
    return withoutPoints(text.mid(first));
}

QString placeDigits(const QString& digits, int places)
{
    // Digits left of the point; e.g. ("125", -1) gives 2, which takes the middle branch to "12.5".
    const int integerDigits = int(digits.size()) + places;
    QString text;
    if (integerDigits <= 0)
        text = QStringLiteral("0.") + QString(-integerDigits, u'0') + digits;
    else if (integerDigits >= digits.size())
        text = digits + QString(integerDigits - digits.size(), u'0');
    else
        text = digits.left(integerDigits) + u'.' + digits.mid(integerDigits);
    // Trailing zeros are trimmed only after a point, so whole numbers keep theirs.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return withoutLeadingZeros(text);
    return withoutLeadingZeros(text.left(point)) + text.mid(point);
}

QString scaledOperand(const QString& text, int places)
{
    const qsizetype point = text.indexOf(u'.');
    // E.g. ("1.25", 2): two decimals, so "125" is shifted by 2 - 2 = 0 and stays "125".
    const int decimals = point < 0 ? 0 : int(text.size() - point - 1);
    return placeDigits(withoutPoints(text), places - decimals);
}

}  // namespace abacus
