/*
 * Runs the three bead commands without a window: working one question from a list of bead clicks,
 * generating questions aimed at given or weakest rhymes, and printing a pupil's rhyme statistics.
 * A command that involves a pupil opens a results store from --results-db or the saved address. It
 * then checks the pupil by exact name and reads that pupil's bead-practice sessions and items.
 * Each helper prints its own message to stderr and returns nothing, so the run functions only turn
 * a failure into exit status 2.
 */
#include "headless_beads.h"

#include "headless_questions.h"

#include "abacus/beads/beadrecord.h"
#include "abacus/beads/beadtranscript.h"
#include "abacus/beads/beadcourse.h"
#include "abacus/beads/rhymetable.h"
#include "abacus/beads/targetedquestions.h"
#include "abacus/questions/generator.h"
#include "common/console.h"
#include "results/rhymestats.h"
#include "results/storesettings.h"

#include <QRegularExpression>

namespace abacus {
namespace {

const QString kBeadPractice = QStringLiteral("--bead-practice");
const QString kTargeted = QStringLiteral("--targeted-questions");
const QString kRhymeStats = QStringLiteral("--rhyme-stats");
const QString kPupil = QStringLiteral("--pupil");
const QString kDatabase = QStringLiteral("--results-db");

// The store for --results-db, else the saved choice, opened; nothing (and a
// message on stderr) when the address is malformed or the store cannot open.
std::unique_ptr<results::OutboxStore> openStore(const QStringList& arguments)
{
    // The presence of --results-db decides; only when the option is absent is the saved address
    // used. makeStore's callback sends store messages to stderr, and its error out-parameter is
    // printed when no store is made.
    const QString address = arguments.contains(kDatabase) ? common::optionValue(arguments, kDatabase)
                                                          : results::savedServerAddress();
    QString error;
    auto store = results::makeStore(address, [](const QString& message) { common::printError(message); }, &error);
    if (!store) {
        common::printError(error);
        return nullptr;
    }
    if (!store->open()) {
        common::printError(store->lastError());
        return nullptr;
    }
    return store;
}

// The statistics of a pupil over every stored bead practice session;
// nothing (and a message) when the pupil is unknown or the store fails.
std::optional<QList<results::RhymeStat>> pupilRhymeStats(results::ResultsStore& store, const QString& pupil)
{
    const auto pupils = store.pupils();
    if (!pupils) {
        common::printError(store.lastError());
        return std::nullopt;
    }
    // Names are compared exactly, so the trimmed --pupil text must match the stored spelling.
    if (std::none_of(pupils->begin(), pupils->end(), [&](const results::Pupil& p) { return p.name == pupil; })) {
        common::printError(QStringLiteral("没有学员“%1”").arg(pupil));
        return std::nullopt;
    }
    // Sessions and items share one query limited to this pupil's bead practice. Both reads must
    // succeed before any use events are built from them.
    const results::SessionQuery query{.pupil = pupil, .activities = {results::Activity::BeadPractice}};
    const auto sessions = store.sessions(query);
    const auto items = store.items(query);
    if (!sessions || !items) {
        common::printError(store.lastError());
        return std::nullopt;
    }
    return results::rhymeStatistics(allRhymes(), results::rhymeUseEvents(*sessions, *items));
}

// The pupil of --pupil; nothing (and a message) when the option has no name.
std::optional<QString> pupilOption(const QStringList& arguments)
{
    const QString pupil = common::optionValue(arguments, kPupil).trimmed();
    if (pupil.isEmpty())
        common::printError(QStringLiteral("--pupil 后应为学员的姓名"));
    return pupil.isEmpty() ? std::nullopt : std::optional<QString>(pupil);
}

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
    std::optional<QString> pupil;
    std::unique_ptr<results::OutboxStore> store;
    // Short-circuit order: pupilOption runs first, and openStore runs only for a valid name. Both
    // happen before any clicks are worked, so a blank name or a store that fails stops the run
    // before a transcript is printed.
    if (arguments.contains(kPupil) && (!(pupil = pupilOption(arguments)) || !(store = openStore(arguments))))
        return 2;
    const BeadTranscript transcript = workBeadClicks(*outcome.plan, *clicks);
    common::printOut(transcript.lines.join(u'\n'));
    // The transcript is printed before it is recorded, so a failed record still leaves the output
    // on stdout but exits 2.
    if (store && !store->record(transcript.session(*pupil))) {
        common::printError(store->lastError());
        return 2;
    }
    return 0;
}

// The rhymes of --rhymes "R1,R2,..." (ASCII or full-width commas).
QStringList rhymesOption(const QStringList& arguments)
{
    QStringList rhymes;
    // The separator class also accepts the ideographic enumeration comma 、. Each piece is trimmed
    // and blank pieces are dropped, so "a, ,b，" gives a and b.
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
    QStringList rhymes = rhymesOption(arguments);
    // An explicit --rhymes list wins over --pupil. Each step runs only when the one before
    // produced a value, and every failure has already printed its message. With neither option,
    // the empty list goes to targetedRhymesRefusal.
    if (!arguments.contains(QStringLiteral("--rhymes")) && arguments.contains(kPupil)) {
        const auto pupil = pupilOption(arguments);
        const auto store = pupil ? openStore(arguments) : nullptr;
        const auto stats = store ? pupilRhymeStats(*store, *pupil) : std::nullopt;
        if (!stats)
            return 2;
        rhymes = results::weakestRhymes(*stats, BeadCourse::kTargetRhymes);
    }
    if (const QString refusal = targetedRhymesRefusal(rhymes); !refusal.isEmpty()) {
        common::printError(refusal);
        return 2;
    }
    // random is an optional holding a unique_ptr, hence the double dereference.
    const QStringList lines = targetedQuestions(rhymes, *count, *digits, **random);
    if (!lines.isEmpty())
        common::printOut(lines.join(u'\n'));
    return 0;
}

// The 52 rows: rhyme, uses, errors, median seconds ("-" when unseen), standing.
int runRhymeStats(const QStringList& arguments)
{
    const auto pupil = pupilOption(arguments);
    const auto store = pupil ? openStore(arguments) : nullptr;
    const auto stats = store ? pupilRhymeStats(*store, *pupil) : std::nullopt;
    if (!stats)
        return 2;
    QStringList lines;
    for (const results::RhymeStat& stat : *stats)
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(stat.rhyme)
                     .arg(stat.uses)
                     .arg(stat.errors)
                     .arg(stat.uses ? results::tenthsOfSecondsText(stat.medianMilliseconds) : QStringLiteral("-"))
                     .arg(results::standingKey(stat.standing));
    common::printOut(lines.join(u'\n'));
    return 0;
}

}  // namespace

bool isBeadCommand(const QStringList& arguments)
{
    return arguments.contains(kBeadPractice) || arguments.contains(kTargeted) || arguments.contains(kRhymeStats);
}

int runBeadCommand(const QStringList& arguments)
{
    // When several options are given, --targeted-questions wins over --rhyme-stats, which wins
    // over --bead-practice.
    if (arguments.contains(kTargeted))
        return runTargetedQuestions(arguments);
    if (arguments.contains(kRhymeStats))
        return runRhymeStats(arguments);
    return runBeadPractice(arguments);
}

}  // namespace abacus
