#include "headless_flash.h"

#include "abacus/flash/flashsettings.h"
#include "abacus/flash/mandarinreading.h"
#include "abacus/flash/numberrun.h"
#include "common/console.h"

#include <algorithm>
#include <optional>

namespace abacus {
namespace {

const QString kFlashUsage =
    QStringLiteral("用法: abacus --flash-numbers --digits 位数 --terms 口数 [--subtract] [--seed 种子]");

bool isPlainDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The whole number after `option`, which must lie in low..high.
std::optional<int> rangeOption(const QStringList& arguments, const QString& option, int low, int high,
                               const QString& what)
{
    if (!arguments.contains(option)) {
        common::printError(QStringLiteral("缺少 %1。%2").arg(option, kFlashUsage));
        return std::nullopt;
    }
    const QString text = common::optionValue(arguments, option);
    bool ok = false;
    const int value = isPlainDigits(text) && text.size() <= 9 ? text.toInt(&ok) : 0;
    if (!ok || value < low || value > high) {
        common::printError(QStringLiteral("%1应为 %2 到 %3 的整数。").arg(what).arg(low).arg(high));
        return std::nullopt;
    }
    return value;
}

std::optional<quint64> seedOption(const QStringList& arguments)
{
    if (!arguments.contains(QStringLiteral("--seed")))
        return SeededFlashRandom::clockSeed();
    const QString text = common::optionValue(arguments, QStringLiteral("--seed"));
    bool ok = false;
    const quint64 seed = isPlainDigits(text) ? text.toULongLong(&ok) : 0;
    if (!ok) {
        common::printError(QStringLiteral("种子应为 0 到 18446744073709551615 的整数。"));
        return std::nullopt;
    }
    return seed;
}

}  // namespace

int runFlashNumbers(const QStringList& arguments)
{
    const auto digits = rangeOption(arguments, QStringLiteral("--digits"), FlashSettings::kMinDigits,
                                    FlashSettings::kMaxDigits, QStringLiteral("位数"));
    if (!digits)
        return 2;
    const auto terms = rangeOption(arguments, QStringLiteral("--terms"), FlashSettings::kMinTerms,
                                   FlashSettings::kMaxTerms, QStringLiteral("口数"));
    if (!terms)
        return 2;
    const auto seed = seedOption(arguments);
    if (!seed)
        return 2;
    SeededFlashRandom random(*seed);
    const QList<FlashTerm> run =
        makeNumberRun({*digits, *terms, arguments.contains(QStringLiteral("--subtract"))}, random);
    QStringList lines;
    for (const FlashTerm& term : run)
        lines << QString::number(term.signedValue());
    lines << QStringLiteral("=") + QString::number(runSum(run));
    common::printOut(lines.join(u'\n'));
    return 0;
}

int runSay(const QStringList& arguments)
{
    const QString text = common::optionValue(arguments, QStringLiteral("--say"));
    // Leading zeros aside, at most eight digits: below 100 000 000.
    qsizetype first = 0;
    while (first + 1 < text.size() && text.at(first) == u'0')
        ++first;
    const bool readable = isPlainDigits(text) && text.size() - first <= 8;
    if (!readable) {
        common::printError(QStringLiteral("--say 后应为 0 到 99999999 的整数。"));
        return 2;
    }
    common::printOut(mandarinReading(text.toLongLong()));
    return 0;
}

}  // namespace abacus
