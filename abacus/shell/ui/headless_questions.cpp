/*
 * Handles the question commands without a window: generating questions as the question menu does,
 * printing a bank file as read, and marking a bank with an optional record of the test. It also
 * defines rangeOption and randomOption, which the bead commands use as well for --count, --digits
 * and --seed. Generation runs through an AbacusModel built on console dialogs and an inert
 * desktop. Every failure prints to stderr and exits 2.
 */
#include "headless_questions.h"
#include "headless_results.h"

#include "abacus/questions/marking.h"
#include "abacus/questions/questionbank.h"
#include "abacus/shell/abacusmodel.h"
#include "common/console.h"

#include <QDir>

#include <memory>
#include <optional>

namespace abacus {

// The whole number after `option` within low..high; `fallback` without the
// option; nothing (and a message) when it is missing, no number or out of range.
std::optional<int> rangeOption(const QStringList& arguments, const QString& option, int low, int high, int fallback)
{
    const qsizetype at = arguments.indexOf(option);
    if (at < 0)
        return fallback;
    bool ok = false;
    // A missing value, or text that toInt rejects, leaves ok false. A value such as "-3" parses
    // and is then refused by the range.
    const int value = at + 1 < arguments.size() ? arguments.at(at + 1).toInt(&ok) : 0;
    if (!ok || value < low || value > high) {
        common::printError(QStringLiteral("%1 后应为 %2 到 %3 的整数").arg(option).arg(low).arg(high));
        return std::nullopt;
    }
    return value;
}

// A seeded source with --seed, else the clock's; nothing when the seed is no number.
std::optional<std::unique_ptr<UniformSource>> randomOption(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--seed"));
    // Wrapped in an optional so that a bad seed (nothing) is distinct from a usable source.
    // Without --seed, a ClockStirredUniform is made.
    if (at < 0)
        return std::make_unique<ClockStirredUniform>();
    bool ok = false;
    const quint64 seed = at + 1 < arguments.size() ? arguments.at(at + 1).toULongLong(&ok) : 0;
    if (!ok) {
        common::printError(QStringLiteral("--seed 后应为不小于 0 的整数"));
        return std::nullopt;
    }
    return std::make_unique<SeededUniform>(seed);
}

namespace {

const QString kGenerate = QStringLiteral("--generate");
const QString kReadBank = QStringLiteral("--read-bank");
const QString kMark = QStringLiteral("--mark");

std::optional<QuestionKind> kindOption(const QString& name)
{
    // Only these exact lowercase names are accepted; any other text gives nothing, and runGenerate
    // then prints the usage line.
    if (name == QStringLiteral("add"))
        return QuestionKind::Addition;
    if (name == QStringLiteral("sub"))
        return QuestionKind::Subtraction;
    if (name == QStringLiteral("mul"))
        return QuestionKind::Multiplication;
    if (name == QStringLiteral("div"))
        return QuestionKind::Division;
    return std::nullopt;
}

int runGenerate(const QStringList& arguments)
{
    const std::optional<QuestionKind> kind = kindOption(common::optionValue(arguments, kGenerate));
    if (!kind) {
        common::printError(QStringLiteral("用法: abacus --generate add|sub|mul|div [--count N] [--digits D] "
                                          "[--decimals K] [--seed S]"));
        return 2;
    }
    const auto count = rangeOption(arguments, QStringLiteral("--count"), 0, 32767, 20);
    // Digits may be 0 here, unlike --targeted-questions, which starts at 1. Digits and decimals
    // are set on the model before generate runs.
    const auto digits = rangeOption(arguments, QStringLiteral("--digits"), 0, kMaxQuestionDigits, 4);
    const auto decimals = rangeOption(arguments, QStringLiteral("--decimals"), 0, kMaxQuestionDecimals, 0);
    auto random = randomOption(arguments);
    if (!count || !digits || !decimals || !random)
        return 2;
    common::ConsoleDialogs dialogs;
    common::InertDesktop desktop;
    AbacusModel model(dialogs, desktop);
    model.mechuti().setQuestionDigits(*digits);
    model.mechuti().setQuestionDecimals(*decimals);
    const QuestionMenu::Generation generated = model.mechuti().generate(*kind, *count, **random);
    if (generated.refusal) {
        common::printError(generated.refusal->trimmed());
        return 2;
    }
    if (!generated.lines.isEmpty())
        common::printOut(generated.lines.join(u'\n'));
    return 0;
}

// The bank named after `option`; nothing (and a message) when it cannot be read.
std::optional<QStringList> bankOption(const QStringList& arguments, const QString& option)
{
    const QString path = common::optionValue(arguments, option);
    if (path.isEmpty()) {
        common::printError(QStringLiteral("缺少题库文件: abacus %1 文件").arg(option));
        return std::nullopt;
    }
    const BankRead bank = readBank(path);
    if (!bank.ok) {
        common::printError(bank.error.trimmed());
        return std::nullopt;
    }
    // Long lines skipped while reading only cause a warning on stderr; the remaining lines are
    // still returned.
    if (bank.skippedLongLines > 0)
        common::printError(skippedLinesMessage(bank.skippedLongLines).trimmed());
    return bank.lines;
}

int runReadBank(const QStringList& arguments)
{
    const std::optional<QStringList> lines = bankOption(arguments, kReadBank);
    if (!lines)
        return 2;
    if (!lines->isEmpty())
        common::printOut(lines->join(u'\n'));
    return 0;
}

int runMark(const QStringList& arguments)
{
    // refuseMarkOptions returns an exit status when it refuses the options, and this check comes
    // before the bank is read.
    if (const auto refused = refuseMarkOptions(arguments))
        return *refused;
    std::optional<QStringList> lines = bankOption(arguments, kMark);
    if (!lines)
        return 2;
    // answered keeps the lines as read, before markTestLines sees them. recordMarkedTest receives
    // that copy, and its result becomes the command's exit status.
    const QStringList answered = *lines;
    const TestScore score = markTestLines(*lines);
    // Counts workable and unworkable questions together, so a bank holding only unworkable ones is
    // still printed and passed on. Zero of both is refused, with the file path shown in native
    // separators.
    if (score.questions + score.cannotBeWorked == 0) {
        common::printError(QStringLiteral("题库文件 %1 中没有题目")
                               .arg(QDir::toNativeSeparators(common::optionValue(arguments, kMark))));
        return 2;
    }
    common::printOut(lines->join(u'\n'));
    common::printOut(score.summary());
    return recordMarkedTest(arguments, answered);
}

}  // namespace

bool isQuestionCommand(const QStringList& arguments)
{
    return arguments.contains(kGenerate) || arguments.contains(kReadBank) || arguments.contains(kMark);
}

int runQuestionCommand(const QStringList& arguments)
{
    // --generate wins over --read-bank, which wins over --mark; --mark is the fall-through.
    if (arguments.contains(kGenerate))
        return runGenerate(arguments);
    if (arguments.contains(kReadBank))
        return runReadBank(arguments);
    return runMark(arguments);
}

}  // namespace abacus
