#include "headless_beads.h"

#include "headless_questions.h"

#include "abacus/beads/beadtranscript.h"
#include "abacus/beads/targetedquestions.h"
#include "abacus/questions/generator.h"
#include "common/console.h"

#include <QRegularExpression>

namespace abacus {
namespace {

const QString kBeadPractice = QStringLiteral("--bead-practice");
const QString kTargeted = QStringLiteral("--targeted-questions");

int runBeadPractice(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(kBeadPractice);
    if (at + 1 >= arguments.size()) {
        common::printError(QStringLiteral("缺少题目: abacus --bead-practice 题目 --clicks \"档,珠 档,珠 ...\""));
        return 2;
    }
    QString bad;
    const auto clicks = parseBeadClicks(common::optionValue(arguments, QStringLiteral("--clicks")), &bad);
    if (!clicks) {
        common::printError(
            QStringLiteral("拨珠“%1”不对：应写成 档,珠 (档 0 到 14，珠 1 到 4 为下珠，5 为上珠)").arg(bad));
        return 2;
    }
    const PlanOutcome outcome = planBeadQuestion(arguments.at(at + 1));
    if (!outcome.plan) {
        common::printError(outcome.message.trimmed());
        return 2;
    }
    const BeadTranscript transcript = workBeadClicks(*outcome.plan, *clicks);
    common::printOut(transcript.lines.join(u'\n'));
    return 0;
}

// The rhymes of --rhymes "R1,R2,..." (ASCII or full-width commas).
QStringList rhymesOption(const QStringList& arguments)
{
    QStringList rhymes;
    for (const QString& rhyme : common::optionValue(arguments, QStringLiteral("--rhymes")).split(QRegularExpression(QStringLiteral("[,，、]"))))
        if (!rhyme.trimmed().isEmpty())
            rhymes << rhyme.trimmed();
    return rhymes;
}

int runTargetedQuestions(const QStringList& arguments)
{
    const auto count = rangeOption(arguments, QStringLiteral("--count"), 0, 32767, 20);
    const auto digits = rangeOption(arguments, QStringLiteral("--digits"), 1, kMaxQuestionDigits, 4);
    auto random = randomOption(arguments);
    if (!count || !digits || !random)
        return 2;
    const QStringList rhymes = rhymesOption(arguments);
    if (const QString refusal = targetedRhymesRefusal(rhymes); !refusal.isEmpty()) {
        common::printError(refusal);
        return 2;
    }
    const QStringList lines = targetedQuestions(rhymes, *count, *digits, **random);
    if (!lines.isEmpty())
        common::printOut(lines.join(u'\n'));
    return 0;
}

}  // namespace

bool isBeadCommand(const QStringList& arguments)
{
    return arguments.contains(kBeadPractice) || arguments.contains(kTargeted);
}

int runBeadCommand(const QStringList& arguments)
{
    if (arguments.contains(kTargeted))
        return runTargetedQuestions(arguments);
    return runBeadPractice(arguments);
}

}  // namespace abacus
