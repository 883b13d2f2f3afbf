/*
 * Derives per-rhyme statistics from recorded bead practice sessions. rhymeUseEvents turns the
 * items of those sessions into time-stamped events. rhymeStatistics groups the events per rhyme,
 * counting uses, errors and the median time, and assigns each rhyme a standing. weakestRhymes
 * ranks those rows to pick the rhymes to practise next.
 */
#include "rhymestats.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace results {

QList<RhymeUseEvent> rhymeUseEvents(const QList<SessionRecord>& sessions, const QList<ItemRecord>& items)
{
    // Only BeadPractice sessions enter the map. Items of any other session, or of a session
    // missing from `sessions`, are skipped below.
    QHash<QString, QDateTime> started;
    for (const SessionRecord& session : sessions) {
        if (session.activity == Activity::BeadPractice)
            started.insert(session.uuid, session.started);
    }
    QList<RhymeUseEvent> events;
    for (const ItemRecord& item : items) {
        const auto at = started.constFind(item.sessionUuid);
        if (at == started.cend())
            continue;
        // A detail that is not a JSON object yields an empty object, which reads as 0 errors and a
        // finished step.
        const QJsonObject detail = QJsonDocument::fromJson(item.detail.toUtf8()).object();
        events.append({item.question, item.milliseconds, !item.right, detail.value(QStringLiteral("errors")).toInt(),
                       !detail.value(QStringLiteral("unfinished")).toBool(), *at});
    }
    // Every item of a session carries the session's start time. The stable sort keeps the items'
    // given order within a session and among sessions that started at the same time.
    std::stable_sort(events.begin(), events.end(),
                     [](const RhymeUseEvent& a, const RhymeUseEvent& b) { return a.at < b.at; });
    return events;
}

namespace {

qint64 median(QList<qint64> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    // An even count averages the two middle values, rounded down: 1000, 1500, 2000 and 2600 give
    // 1750.
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

RhymeStanding standingOf(const RhymeStat& stat, const QList<bool>& errorFlags)
{
    if (stat.uses == 0)
        return RhymeStanding::Unseen;
    // errorFlags are in event order, so the tail checked here is the most recent uses.
    const bool cleanTail = errorFlags.size() >= kMasteredCleanTail &&
                           std::none_of(errorFlags.end() - kMasteredCleanTail, errorFlags.end(), [](bool e) { return e; });
    // Accuracy is compared by cross multiplying, with no rounding: 17 clean uses of 20 give 1700 ≥
    // 1700, exactly 85 %.
    const bool accurate = stat.usesWithoutError * 100 >= kMasteredPercent * stat.uses;
    return stat.uses >= kMasteredUses && accurate && cleanTail ? RhymeStanding::Mastered : RhymeStanding::Weak;
}

// a is weaker than b: lower accuracy (compared exactly), then slower.
bool weaker(const RhymeStat& a, const RhymeStat& b)
{
    // The shares are compared as 64-bit cross products. With a at 3 of 4 and b at 5 of 7, the
    // products are 21 against 20, so a is not weaker.
    const qint64 left = qint64(a.usesWithoutError) * b.uses;
    const qint64 right = qint64(b.usesWithoutError) * a.uses;
    if (left != right)
        return left < right;
    return a.medianMilliseconds > b.medianMilliseconds;
}

}  // namespace

QList<RhymeStat> rhymeStatistics(const QStringList& order, const QList<RhymeUseEvent>& events)
{
    QList<RhymeStat> stats;
    for (const QString& rhyme : order) {
        RhymeStat stat;
        stat.rhyme = rhyme;
        QList<qint64> times;
        QList<bool> errorFlags;
        for (const RhymeUseEvent& event : events) {
            if (event.rhyme != rhyme)
                continue;
            // Errors are summed over every event, unfinished steps included. Only uses add to the
            // use count, the times and the error flags.
            stat.errors += event.errors;
            if (!event.use)
                continue;
            ++stat.uses;
            stat.usesWithoutError += !event.withError;
            times << event.milliseconds;
            errorFlags << event.withError;
            if (!stat.lastSeen.isValid() || event.at > stat.lastSeen)
                stat.lastSeen = event.at;
        }
        stat.medianMilliseconds = median(times);
        stat.standing = standingOf(stat, errorFlags);
        stats << stat;
    }
    return stats;
}

QStringList weakestRhymes(const QList<RhymeStat>& stats, int count)
{
    QList<RhymeStat> weak, unseen, mastered;
    for (const RhymeStat& stat : stats) {
        if (stat.standing == RhymeStanding::Weak)
            weak << stat;
        else if (stat.standing == RhymeStanding::Unseen)
            unseen << stat;
        else
            mastered << stat;
    }
    std::stable_sort(weak.begin(), weak.end(), weaker);
    std::stable_sort(mastered.begin(), mastered.end(), weaker);
    QStringList rhymes;
    for (const QList<RhymeStat>* group : {&weak, &unseen, &mastered}) {
        for (const RhymeStat& stat : *group) {
            // The groups are drained in the order weak, unseen, mastered until `count` names are
            // taken; a count of zero or less gives an empty list.
            if (rhymes.size() < count)
                rhymes << stat.rhyme;
        }
    }
    return rhymes;
}

QString standingKey(RhymeStanding standing)
{
    switch (standing) {
    case RhymeStanding::Mastered: return QStringLiteral("mastered");
    case RhymeStanding::Weak: return QStringLiteral("weak");
    case RhymeStanding::Unseen: break;
    }
    return QStringLiteral("unseen");
}

QString standingName(RhymeStanding standing)
{
    switch (standing) {
    case RhymeStanding::Mastered: return QStringLiteral("掌握");
    case RhymeStanding::Weak: return QStringLiteral("薄弱");
    case RhymeStanding::Unseen: break;
    }
    return QStringLiteral("未练");
}

QString tenthsOfSecondsText(qint64 milliseconds)
{
    // Adding 50 rounds half up to tenths: 2449 gives 24 and "2.4", and 95250 gives 953 and "95.3".
    const qint64 tenths = (milliseconds + 50) / 100;
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

}  // namespace results
