#pragma once

#include "records.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace results {

// One rhyme applied in a guided bead practice step, as recorded: an item of
// an Activity::BeadPractice session whose question is the rhyme, right when
// its step had no error counted against the rhyme, its time the step's, and
// detail {"errors":N} (N on the step's first use of the rhyme only);
// {"unfinished":true} marks errors of a step the pupil did not finish, which
// count as errors but not as a use.
struct RhymeUseEvent {
    QString rhyme;
    qint64 milliseconds = 0;
    bool withError = false;
    int errors = 0;
    bool use = true;
    QDateTime at;
};

enum class RhymeStanding { Unseen, Weak, Mastered };

struct RhymeStat {
    QString rhyme;
    int uses = 0;
    int errors = 0;             // wrong clicks counted against the rhyme
    int usesWithoutError = 0;
    qint64 medianMilliseconds = 0;  // 0 when unseen
    QDateTime lastSeen;
    RhymeStanding standing = RhymeStanding::Unseen;
    // The share of uses made without an error, in whole per cent (rounded down).
    int accuracyPercent() const { return uses ? usesWithoutError * 100 / uses : 0; }
};

inline constexpr int kMasteredUses = 10;
inline constexpr int kMasteredPercent = 85;
inline constexpr int kMasteredCleanTail = 5;

// The events of the bead practice items of these sessions (the sessions give
// the time), oldest first.
QList<RhymeUseEvent> rhymeUseEvents(const QList<SessionRecord>& sessions, const QList<ItemRecord>& items);

// One row per rhyme of `order` (the events of other rhymes are ignored).
// Unseen: no use. Mastered: at least 10 uses, an accuracy of at least 85 %
// and the last 5 uses without error. Weak otherwise.
QList<RhymeStat> rhymeStatistics(const QStringList& order, const QList<RhymeUseEvent>& events);

// The weak rhymes, weakest first (lowest accuracy, then the slowest median),
// then the unseen ones in table order; mastered ones only when nothing else
// is left. At most `count`.
QStringList weakestRhymes(const QList<RhymeStat>& stats, int count);

// "mastered", "weak", "unseen"; and 掌握, 薄弱, 未练 for people.
QString standingKey(RhymeStanding standing);
QString standingName(RhymeStanding standing);
// Whole milliseconds as seconds with one decimal, rounded half up: 2450 → "2.5".
QString tenthsOfSecondsText(qint64 milliseconds);

}  // namespace results
