#include "answers.h"

#include "sheet.h"

#include "common/numbers.h"

#include <QStringView>

#include <optional>

namespace drillgen {
namespace {

// Numbers of the sheet in hundredths. Every number has at most 15 digits and
// two decimals, so a product of two fits with room in 128 bits.
using Hundredths = __int128;

constexpr int kMostDigits = 18;

// "1,234.5" -> 123450; "-12.34" -> -1234. Grouping commas are skipped; more
// than two decimals, a second point or any other character give nothing.
// `written` gets the number of decimals the text has.
std::optional<Hundredths> hundredths(QStringView text, int* written = nullptr)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative)
        text = text.mid(1);
    Hundredths value = 0;
    int digits = 0;
    int decimals = -1;  // -1: no point yet
    for (const QChar c : text) {
        if (c == u',' && decimals < 0)
            continue;
        if (c == u'.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < u'0' || c > u'9' || ++digits > kMostDigits || (decimals >= 0 && ++decimals > 2))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (digits == 0)
        return std::nullopt;
    if (written)
        *written = qMax(decimals, 0);
    for (int d = qMax(decimals, 0); d < 2; ++d)
        value *= 10;
    return negative ? -value : value;
}

constexpr int kAnswerDecimals = 2;  // × and ÷ are rounded to two decimals

// Plain: 123450 -> "1234.5", 5 -> "0.05", 100 -> "1", -250 -> "-2.5".
// Printed with 2 decimals: "1234.50", "0.05", "1.00", "-2.50"; with 1: "1234.5".
// The value has no more decimals than are printed.
QString hundredthsText(Hundredths value, AnswerForm form, int decimals)
{
    if (form == AnswerForm::Plain)
        return common::exactDecimalText(value, 2);
    const QString whole = common::exactDecimalText(value / 100, 0);
    const bool negativeBelowOne = value < 0 && value > -100;
    const int cents = int(value < 0 ? -(value % 100) : value % 100);
    const QString text = (negativeBelowOne ? QStringLiteral("-") : QString()) + whole;
    if (decimals <= 0)
        return text;
    return text + u'.' + QStringLiteral("%1").arg(cents, 2, 10, QChar(u'0')).left(decimals);
}

// Half up, away from zero for negative values.
Hundredths roundedQuotient(Hundredths numerator, Hundredths denominator)
{
    const bool negative = (numerator < 0) != (denominator < 0);
    if (numerator < 0)
        numerator = -numerator;
    if (denominator < 0)
        denominator = -denominator;
    const Hundredths rounded = (2 * numerator + denominator) / (2 * denominator);
    return negative ? -rounded : rounded;
}

// The two numbers of "a×b=" or "x÷v=" around `sign`.
std::optional<std::pair<Hundredths, Hundredths>> operands(const QString& item, QChar sign)
{
    QStringView text(item);
    text = text.trimmed();
    if (text.endsWith(u'='))
        text.chop(1);
    const qsizetype at = text.indexOf(sign);
    if (at < 0)
        return std::nullopt;
    const std::optional<Hundredths> left = hundredths(text.left(at));
    const std::optional<Hundredths> right = hundredths(text.mid(at + 1));
    if (!left || !right)
        return std::nullopt;
    return std::pair{*left, *right};
}

}  // namespace

QString addSubAnswer(const QString& item, AnswerForm form)
{
    Hundredths sum = 0;
    bool any = false;
    int mostDecimals = 0;
    for (const QStringView line : QStringView(item).split(u'\n')) {
        if (line.trimmed().isEmpty())
            continue;
        int decimals = 0;
        const std::optional<Hundredths> number = hundredths(line, &decimals);
        if (!number)
            return {};
        sum += *number;
        mostDecimals = qMax(mostDecimals, decimals);
        any = true;
    }
    return any ? hundredthsText(sum, form, mostDecimals) : QString();
}

QString mulAnswer(const QString& item, AnswerForm form)
{
    const auto factors = operands(item, u'×');
    if (!factors)
        return {};
    // The product of two hundredths is in ten-thousandths.
    return hundredthsText(roundedQuotient(factors->first * factors->second, 100), form, kAnswerDecimals);
}

QString divAnswer(const QString& item, AnswerForm form)
{
    const auto terms = operands(item, u'÷');
    if (!terms || terms->second == 0)
        return {};
    return hundredthsText(roundedQuotient(terms->first * 100, terms->second), form, kAnswerDecimals);
}

SheetAnswers sheetAnswers(const Sheet& sheet, AnswerForm form)
{
    SheetAnswers answers;
    for (const QString& item : sheet.addSubItems)
        answers.addSub << addSubAnswer(item, form);
    for (const QString& item : sheet.mulItems)
        answers.mul << mulAnswer(item, form);
    for (const QString& item : sheet.divItems)
        answers.div << divAnswer(item, form);
    return answers;
}

}  // namespace drillgen
