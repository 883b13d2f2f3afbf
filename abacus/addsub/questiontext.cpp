/*
 * Reads operand and question text. The helpers map ASCII operators to full-width ones, check and
 * normalise operands, and place each operand digit on a rod relative to the unit rod.
 * parseQuestion splits a question into first operand, operator, second operand and the rest of the
 * chain. nextChainLink takes that rest apart one link per call.
 */
#include "questiontext.h"

#include "common/numbers.h"

#include <algorithm>

namespace abacus {

bool isOperator(QChar c) { return c == kPlus || c == kMinus || c == kTimes || c == kDivide; }

// Any other character comes back unchanged, so a caller detects an operator key by comparing the
// result with its input.
QChar operatorFromAscii(QChar c)
{
    switch (c.unicode()) {
    case u'+': return kPlus;
    case u'-': return kMinus;
    case u'*': return kTimes;
    case u'/': return kDivide;
    default: return c;
    }
}

QString operatorSound(QChar op)
{
    if (op == kPlus)
        return QStringLiteral("加.wav");
    if (op == kMinus)
        return QStringLiteral("减.wav");
    if (op == kTimes)
        return QStringLiteral("乘.wav");
    // Any character that is not one of the first three operators gets the division sound.
    return QStringLiteral("除.wav");
}

int fractionDigits(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    // For "12.50", the point is at index 2 and the size is 5, giving 2; trailing zeros count.
    return point < 0 ? 0 : int(text.size() - point - 1);
}

bool isOperandNumber(const QString& text)
{
    int points = 0;
    int digits = 0;
    for (QChar c : text) {
        if (c == u'.')
            ++points;
        else if (c >= u'0' && c <= u'9')
            ++digits;
        else
            return false;
    }
    // "" and "." fail for lack of a digit, and "1.2.3" fails; "12." and ".5" pass.
    return digits > 0 && points <= 1;
}

bool isOperandNumberOrEmpty(const QString& text) { return text.isEmpty() || isOperandNumber(text); }

bool isZeroOperand(const QString& text)
{
    // "0.00" is zero, while "." is not, because it is no number.
    return isOperandNumber(text) && std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'0' || c == u'.'; });
}

QString normalizeOperand(const QString& text)
{
    // Text that is no operand is rebuilt from its leading number instead.
    if (!isOperandNumber(text))
        return common::numberText(common::leadingNumber(text));
    // Exact on the digits: a long operand must keep every digit so that the
    // fit check sees it as it is.
    QString whole = text.section(u'.', 0, 0);
    QString fraction = text.section(u'.', 1);
    // "007.50" becomes whole "7" and fraction "5", giving "7.5"; "0.0" ends with an empty whole,
    // which becomes "0".
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return fraction.isEmpty() ? whole : whole + u'.' + fraction;
}

int rodOfOperandCharacter(const QString& operand, int index, int unitRod)
{
    const int f = fractionDigits(operand);
    const int integerDigits = f > 0 ? int(operand.size()) - f - 1 : int(operand.size());
    if (index < integerDigits)
        return unitRod + integerDigits - 1 - index;
    return unitRod - (index - integerDigits);  // the point sits at integerDigits
}

bool operandFitsBoard(const QString& operand, int unitRod)
{
    for (int i = 0; i < operand.size(); ++i) {
        if (operand.at(i) == u'.')
            continue;
        const int rod = rodOfOperandCharacter(operand, i, unitRod);
        // Only rods 0 to 14 exist; a digit below the last rod or above the first one does not fit.
        if (rod < 0 || rod > 14)
            return false;
    }
    return true;
}

QString withoutDigitGrouping(const QString& text)
{
    const auto isAsciiDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A comma is dropped only between two digits, so "1,234" becomes "1234" while "a,1" keeps
        // it.
        if (c == u',' && !result.isEmpty() && isAsciiDigit(result.back()) && i + 1 < text.size() &&
            isAsciiDigit(text.at(i + 1)))
            continue;
        result += c;
    }
    return result;
}

QString normalizeQuestionText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (c != u' ')
            result += operatorFromAscii(c);
    }
    return withoutDigitGrouping(result);
}

namespace {

// Collects from `from` up to and including the character whose successor
// satisfies `stopBefore`; nothing when the text ends first.
template <typename Stop>
std::optional<qsizetype> scanTo(const QString& text, qsizetype from, Stop stopBefore)
{
    for (qsizetype k = from; k < text.size(); ++k) {
        // The character at `from` is never tested, so a leading "－" stays in the operand: "－5＋3"
        // gives first "－5".
        if (k + 1 < text.size() && stopBefore(text.at(k + 1)))
            return k;
    }
    return std::nullopt;
}

}  // namespace

QuestionParts parseQuestion(const QString& rawText)
{
    const QString text = normalizeQuestionText(rawText);
    QuestionParts parts;
    qsizetype secondStart = 0;
    // With "128＋79＝", end is 2, so op is "＋", first is "128" and the second operand starts at 4.
    if (const auto end = scanTo(text, 0, isOperator)) {
        parts.op = text.at(*end + 1);
        parts.first = text.left(*end + 1);
        secondStart = *end + 2;
    }
    // The second scan ends before an operator or "=": "1＋2－3＝" gives second "2" and chain "－3＝".
    const auto end = scanTo(text, secondStart, [](QChar c) { return isOperator(c) || c == u'='; });
    if (!end)
        return parts;  // the second operand and the chain stay as they were
    parts.second = text.mid(secondStart, *end + 1 - secondStart);
    parts.endsAfterSecond = text.at(*end + 1) == u'=';
    parts.chain = parts.endsAfterSecond ? QString() : text.mid(*end + 1);
    return parts;
}

std::optional<ChainLink> nextChainLink(const QString& chain)
{
    if (chain.isEmpty())
        return std::nullopt;
    ChainLink link;
    link.op = chain.at(0);
    // A lone operator yields a link without an operand, which continueWithChain treats as the end
    // of the chain.
    if (chain.size() < 2)
        return link;
    const auto isDigitOrPoint = [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; };
    const auto end = scanTo(chain, 1, [&](QChar c) { return !isDigitOrPoint(c); });
    if (!end)
        return link;
    // The scan starts at 1, so its end index is also the operand's length: "－3＝" gives "3" and
    // last = true.
    link.operand = chain.mid(1, *end);
    link.last = chain.at(*end + 1) == u'=';
    if (!link.last)
        link.rest = chain.mid(*end + 1);
    return link;
}

}  // namespace abacus
