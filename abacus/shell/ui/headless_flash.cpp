/*
 * Turns command-line options into FlashSettings and prints either the numbers of one flash run or
 * its timetable; it also prints the Mandarin reading of a single number. Both run modes share the
 * digits, terms, subtract and focus options, and the plan mode adds display, time, gap and speed
 * on top. drawRun checks the settings for a refusal, takes a seed and makes the run.
 * runFlashNumbers prints that run with its sum, and runFlashPlan turns it into timed events. Every
 * parser prints its own message and returns nothing or false, and the run functions then exit 2.
 */
#include "headless_flash.h"

#include "abacus/flash/flashplan.h"
#include "abacus/flash/flashsettings.h"
#include "abacus/flash/mandarinreading.h"
#include "abacus/flash/numberrun.h"
#include "common/console.h"
#include "common/paths.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace abacus {
namespace {

const QString kFlashUsage = QStringLiteral(
    "用法: abacus --flash-numbers --digits 位数[-位数] --terms 口数 [--subtract] [--focus 口诀] [--seed 种子]");
const QString kPlanUsage = QStringLiteral(
    "用法: abacus --flash-plan --digits 位数[-位数] --terms 口数 [--subtract] [--seconds 秒] "
    "--display digits|beads|listen [--voice] [--gap 秒] [--speed slow|mid|fast] [--focus 口诀] [--seed 种子]");

bool isPlainDigits(const QString& text)
{
    // Accepts only ASCII 0-9, so signs, spaces, decimal points and full-width digits are refused,
    // and so is empty text.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void refuse(const QString& message, const QString& usage)
{
    // The usage text is appended directly after the message, with no separator.
    common::printError(usage.isEmpty() ? message : message + usage);
}

// The whole number after `option`, which must lie in low..high.
std::optional<int> rangeOption(const QStringList& arguments, const QString& option, int low, int high,
                               const QString& what, const QString& usage)
{
    if (!arguments.contains(option)) {
        refuse(QStringLiteral("缺少 %1。").arg(option), usage);
        return std::nullopt;
    }
    const QString text = common::optionValue(arguments, option);
    bool ok = false;
    // Nine digits or fewer always fit an int, so toInt cannot overflow. For example, "0007" passes
    // as 7, while a ten-digit value is refused without being parsed.
    const int value = isPlainDigits(text) && text.size() <= 9 ? text.toInt(&ok) : 0;
    if (!ok || value < low || value > high) {
        common::printError(QStringLiteral("%1应为 %2 到 %3 的整数。").arg(what).arg(low).arg(high));
        return std::nullopt;
    }
    return value;
}

// --digits D or D-E (1 <= D <= E <= 5).
bool digitsOption(const QStringList& arguments, FlashSettings& settings, const QString& usage)
{
    if (!arguments.contains(QStringLiteral("--digits"))) {
        refuse(QStringLiteral("缺少 --digits。"), usage);
        return false;
    }
    static const QRegularExpression pattern(QStringLiteral("^([0-9])(?:-([0-9]))?$"));
    const QRegularExpressionMatch match = pattern.match(common::optionValue(arguments, QStringLiteral("--digits")));
    // Accepts one digit, or two digits joined by a hyphen. "3" gives 3..3 and "1-3" gives 1..3.
    // "3-1" fails the low > high test, and "12" does not match at all, leaving 0..0 for the range
    // check.
    const int low = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int high = match.hasMatch() && match.hasCaptured(2) ? match.captured(2).toInt() : low;
    if (low < FlashSettings::kMinDigits || high > FlashSettings::kMaxDigits || low > high) {
        common::printError(QStringLiteral("位数应为 1 到 5 的整数，或由小到大的范围，如 1-3。"));
        return false;
    }
    settings.digits = low;
    settings.digitsMax = high;
    return true;
}

// A number of seconds with at most one decimal, within low..high.
std::optional<double> secondsOption(const QStringList& arguments, const QString& option, double low, double high,
                                    const QString& what)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,4}(\\.[0-9])?$"));
    const QString text = common::optionValue(arguments, option);
    // Allows up to four whole digits and one decimal. "2.5" parses, while "2.55" and ".5" become
    // -1 and go through the same range test.
    const double value = pattern.match(text).hasMatch() ? text.toDouble() : -1;
    if (value < low || value > high) {
        common::printError(QStringLiteral("%1应为 %2 到 %3 秒，最多一位小数。")
                               .arg(what, QString::number(low), QString::number(high)));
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
    // Only plain digits are accepted, and toULongLong leaves ok false above 18446744073709551615,
    // so one more than that is refused. Without --seed, the clock supplies the seed.
    const quint64 seed = isPlainDigits(text) ? text.toULongLong(&ok) : 0;
    if (!ok) {
        common::printError(QStringLiteral("种子应为 0 到 18446744073709551615 的整数。"));
        return std::nullopt;
    }
    return seed;
}

bool focusOption(const QStringList& arguments, FlashSettings& settings)
{
    if (!arguments.contains(QStringLiteral("--focus")))
        return true;
    const auto focus = focusFromKey(common::optionValue(arguments, QStringLiteral("--focus")));
    // A known key that maps to RhymeFocus::None is refused just like an unknown key, so --focus
    // cannot select None.
    if (!focus || *focus == RhymeFocus::None) {
        common::printError(QStringLiteral(
            "口诀应为 direct、five、ten、fiveten、breakfive、borrow 或 borrowfive 之一。"));
        return false;
    }
    settings.focus = *focus;
    return true;
}

// What both modes share: lengths, terms, subtraction and focus.
bool runOptions(const QStringList& arguments, FlashSettings& settings, const QString& usage)
{
    // Stops at the first failure, so only one message is printed: digits first, then terms, then
    // focus. --subtract is a plain flag.
    if (!digitsOption(arguments, settings, usage))
        return false;
    const auto terms = rangeOption(arguments, QStringLiteral("--terms"), FlashSettings::kMinTerms,
                                   FlashSettings::kMaxTerms, QStringLiteral("口数"), usage);
    if (!terms)
        return false;
    settings.terms = *terms;
    settings.subtract = arguments.contains(QStringLiteral("--subtract"));
    return focusOption(arguments, settings);
}

bool displayOptions(const QStringList& arguments, FlashSettings& settings)
{
    const QHash<QString, FlashSettings::Display> displays = {{QStringLiteral("digits"), FlashSettings::Display::Digits},
                                                             {QStringLiteral("beads"), FlashSettings::Display::Beads},
                                                             {QStringLiteral("listen"), FlashSettings::Display::Listen}};
    const QString display = common::optionValue(arguments, QStringLiteral("--display"));
    if (!displays.contains(display)) {
        refuse(QStringLiteral("--display 应为 digits、beads 或 listen。"), kPlanUsage);
        return false;
    }
    settings.display = displays.value(display);
    settings.voice = arguments.contains(QStringLiteral("--voice"));
    // Reads settings.terms, so runOptions must run first. The default is the larger of the term
    // count and shortestSeconds for it; for example, 10 terms give at least 10 seconds. An
    // explicit --seconds replaces that default and is limited only by kMinSeconds..kMaxSeconds.
    settings.seconds = std::max<double>(settings.terms, FlashSettings::shortestSeconds(settings.terms));
    if (arguments.contains(QStringLiteral("--seconds"))) {
        const auto seconds = secondsOption(arguments, QStringLiteral("--seconds"), FlashSettings::kMinSeconds,
                                           FlashSettings::kMaxSeconds, QStringLiteral("时间"));
        if (!seconds)
            return false;
        settings.seconds = *seconds;
    }
    if (arguments.contains(QStringLiteral("--gap"))) {
        const auto gap = secondsOption(arguments, QStringLiteral("--gap"), FlashSettings::kMinGap,
                                       FlashSettings::kMaxGap, QStringLiteral("朗读间隔"));
        if (!gap)
            return false;
        settings.gap = *gap;
    }
    if (arguments.contains(QStringLiteral("--speed"))) {
        const QString speed = common::optionValue(arguments, QStringLiteral("--speed"));
        // The --speed text must equal the speedKey of one entry in kAllSpeeds. When --gap or
        // --speed is absent, the settings keep their own value.
        const auto found = std::find_if(std::begin(kAllSpeeds), std::end(kAllSpeeds),
                                        [&speed](FlashSettings::Speed s) { return speedKey(s) == speed; });
        if (found == std::end(kAllSpeeds)) {
            common::printError(QStringLiteral("--speed 应为 slow、mid 或 fast。"));
            return false;
        }
        settings.speed = *found;
    }
    return true;
}

// The run these settings and the --seed make; nothing when refused (said on stderr).
std::optional<QList<FlashTerm>> drawRun(const QStringList& arguments, const FlashSettings& settings)
{
    // The refusal is checked before the seed, so a refused combination is reported even when
    // --seed is also bad.
    const QString refusal = settings.refusal();
    if (!refusal.isEmpty()) {
        common::printError(refusal);
        return std::nullopt;
    }
    const auto seed = seedOption(arguments);
    if (!seed)
        return std::nullopt;
    SeededFlashRandom random(*seed);
    return makeNumberRun(runShape(settings), random);
}

}  // namespace

int runFlashNumbers(const QStringList& arguments)
{
    FlashSettings settings;
    if (!runOptions(arguments, settings, kFlashUsage))
        return 2;
    const auto run = drawRun(arguments, settings);
    if (!run)
        return 2;
    QStringList lines;
    for (const FlashTerm& term : *run)
        lines << QString::number(term.signedValue());
    // Prints one line per term with its signed value, then the sum. For example, terms 12, -5 and
    // 30 print those three lines followed by "=37".
    lines << QStringLiteral("=") + QString::number(runSum(*run));
    common::printOut(lines.join(u'\n'));
    return 0;
}

int runFlashPlan(const QStringList& arguments)
{
    FlashSettings settings;
    if (!runOptions(arguments, settings, kPlanUsage) || !displayOptions(arguments, settings))
        return 2;
    const auto run = drawRun(arguments, settings);
    if (!run)
        return 2;
    // planRun receives a callback that gives the length in milliseconds of a file in the install
    // directory's wav/ folder.
    const QString wav = common::installDir() + QStringLiteral("wav/");
    const FlashPlan plan =
        planRun(*run, settings, [&wav](const QString& file) { return waveFileLengthMs(wav + file); });
    common::printOut(planLines(plan).join(u'\n'));
    return 0;
}

int runSay(const QStringList& arguments)
{
    const QString text = common::optionValue(arguments, QStringLiteral("--say"));
    // Leading zeros aside, at most eight digits: below 100 000 000.
    qsizetype first = 0;
    // Skips leading zeros but always keeps the last character. "000" counts as one digit, and
    // "00012345678" counts eight and reads as 12345678, while "123456789" has nine and is refused.
    // Empty text skips the loop and then fails isPlainDigits.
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
