#include "results/rhymestats.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace results;

namespace {

const QDateTime kDay = QDateTime(QDate(2026, 12, 1), QTime(9, 0), QTimeZone::utc());

// uses of one rhyme, oldest first: 'o' without error, 'x' with one; seconds 1, 2, 3, ...
QList<RhymeUseEvent> usesOf(const QString& rhyme, const char* pattern)
{
    QList<RhymeUseEvent> events;
    for (int i = 0; pattern[i]; ++i) {
        const bool error = pattern[i] == 'x';
        events.append({rhyme, 1000 * (i + 1), error, error ? 1 : 0, true, kDay.addSecs(i)});
    }
    return events;
}

TEST(RhymeStats, StandingFromUsesAccuracyAndTheLastFive)
{
    const struct {
        const char* pattern;
        RhymeStanding standing;
    } cases[] = {
        {"", RhymeStanding::Unseen},
        {"ooooooooo", RhymeStanding::Weak},              // 9 uses
        {"oooooooooo", RhymeStanding::Mastered},         // 10 clean
        {"xooooooooo", RhymeStanding::Mastered},         // 90 %, last 5 clean
        {"xxoooooooo", RhymeStanding::Weak},             // 80 %
        {"oooooooooooooooooxoo", RhymeStanding::Weak},   // 95 % but an error in the last 5
        {"xxxooooooooooooooooo", RhymeStanding::Mastered},  // 85 % exactly
    };
    for (const auto& c : cases) {
        const QList<RhymeStat> stats = rhymeStatistics({"三上三"}, usesOf("三上三", c.pattern));
        ASSERT_EQ(stats.size(), 1);
        EXPECT_EQ(stats[0].standing, c.standing) << c.pattern;
    }
}

TEST(RhymeStats, CountsMedianAndLastSeen)
{
    QList<RhymeUseEvent> events = usesOf("一上一", "oxoo");  // 1, 2, 3, 4 s
    events.append({"一上一", 0, true, 2, false, kDay.addDays(1)});  // errors of an unfinished step
    events.append({"二上二", 5000, false, 0, true, kDay});
    const QList<RhymeStat> stats = rhymeStatistics({"一上一", "二上二", "三上三"}, events);
    EXPECT_EQ(stats[0].uses, 4);
    EXPECT_EQ(stats[0].errors, 3);
    EXPECT_EQ(stats[0].usesWithoutError, 3);
    EXPECT_EQ(stats[0].accuracyPercent(), 75);
    EXPECT_EQ(stats[0].medianMilliseconds, 2500);
    EXPECT_EQ(stats[0].lastSeen, kDay.addSecs(3));
    EXPECT_EQ(stats[1].medianMilliseconds, 5000);
    EXPECT_EQ(stats[2].standing, RhymeStanding::Unseen);
    EXPECT_EQ(tenthsOfSecondsText(2450), "2.5");
    EXPECT_EQ(tenthsOfSecondsText(999), "1.0");
    EXPECT_EQ(tenthsOfSecondsText(0), "0.0");
}

TEST(RhymeStats, WeakestFirstThenUnseenInTableOrder)
{
    QList<RhymeUseEvent> events;
    events += usesOf("A", "xxoo");      // 50 %
    events += usesOf("B", "xooo");      // 75 %, median 2.5 s
    events += usesOf("C", "oooxooo");   // 85.7 %... weak (7 uses)
    events += usesOf("D", "oooooooooo");  // mastered
    events += usesOf("E", "oxoo");      // 75 %, median 2.5 s: same as B, table order
    events.append({"F", 9000, true, 1, true, kDay});  // 0 %, one slow use
    const QStringList order = {"U1", "A", "B", "C", "D", "E", "F", "U2"};
    const QList<RhymeStat> stats = rhymeStatistics(order, events);
    EXPECT_EQ(weakestRhymes(stats, 3), (QStringList{"F", "A", "B"}));
    EXPECT_EQ(weakestRhymes(stats, 8), (QStringList{"F", "A", "B", "E", "C", "U1", "U2", "D"}));
}

TEST(RhymeStats, EventsFromStoredBeadSessions)
{
    SessionRecord beads = SessionRecord::begin(Activity::BeadPractice, "小明");
    beads.addItem("七上二去五进一", "6＋7=", false, 4200, R"({"errors":2})");
    beads.addItem("一上一", "6＋7=", true, 4200, R"({"errors":0})");
    beads.addItem("一上一", "6＋7=", false, 0, R"({"errors":1,"unfinished":true})");
    SessionRecord practice = SessionRecord::begin(Activity::Practice, "小明");
    practice.addItem("七上二去五进一", "13", true, 1000);
    QList<ItemRecord> items = beads.items + practice.items;
    for (ItemRecord& item : items)
        item.sessionUuid = beads.items.contains(item) ? beads.uuid : practice.uuid;
    const QList<RhymeUseEvent> events = rhymeUseEvents({beads, practice}, items);
    ASSERT_EQ(events.size(), 3);
    const QList<RhymeStat> stats = rhymeStatistics({"七上二去五进一", "一上一"}, events);
    EXPECT_EQ(stats[0].uses, 1);
    EXPECT_EQ(stats[0].errors, 2);
    EXPECT_EQ(stats[0].accuracyPercent(), 0);
    EXPECT_EQ(stats[1].uses, 1);
    EXPECT_EQ(stats[1].errors, 1);
    EXPECT_EQ(stats[1].lastSeen, beads.started);
}

}  // namespace
