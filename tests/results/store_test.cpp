/*
 * Tests run once on a new SQLite file and once on a new PostgreSQL database through the StoreTest
 * fixture. They check that sessions and items round-trip whatever the names, that a repeated
 * session uuid is stored once, and that pupil add, rename, class and remove behave, with remove
 * deleting results. They also cover session and item queries filtered by pupil, class, date range
 * and activity.
 */
#include "storefixture.h"

#include <QDateTime>

namespace resultstest {
namespace {

using results::Activity;
using results::Pupil;
using results::SessionQuery;
using results::SessionRecord;

// Every item is right except item 1, whose answer is 4 instead of 3. So a 2-item session has 1
// right, and every session lasts 61500 ms.
SessionRecord sessionOf(const QString& pupil, Activity activity, const QDateTime& started, int items)
{
    SessionRecord s = SessionRecord::begin(activity, pupil);
    s.started = started;
    s.milliseconds = 61500;
    s.detail = QStringLiteral("{\"seed\":7}");
    for (int i = 0; i < items; ++i)
        s.addItem(QStringLiteral("%1×3=").arg(i), QString::number(i * 3 + (i == 1)), i != 1, 900 + i,
                  QStringLiteral("第%1题").arg(i));
    return s;
}

// Noon is not used: sessions start at 09:00 UTC on the given December day unless another hour is
// passed.
QDateTime at(int day, int hour = 9) { return QDateTime(QDate(2026, 12, day), QTime(hour, 0), Qt::UTC); }

// Names a pupil or a teacher may type, stored and read back exactly.
const QStringList kNames = {QStringLiteral("王小明"), QStringLiteral("O'Brien \"Bob\""),
                            QStringLiteral("Robert'); DROP TABLE pupils;--"), QStringLiteral("SELECT * FROM items"),
                            QStringLiteral("小红😀🧮"), QStringLiteral("a,b\r\nc"), QStringLiteral("%_\\?")};

TEST_P(StoreTest, SessionsAndItemsComeBackAsRecordedWhateverTheNames)
{
    QList<SessionRecord> recorded;
    int day = 1;
    for (const QString& name : kNames) {
        // Each name gets a later day, so the oldest-first listing comes back in the order
        // recorded.
        recorded << sessionOf(name, Activity::Flash, at(day++), 3);
        // The awkward name is also put in the session detail and in the first answer, so every
        // stored text column sees it.
        recorded.last().detail = name;
        recorded.last().items[0].answer = name;
        ASSERT_TRUE(store().record(recorded.last())) << store().lastError().toStdString();
    }
    const auto sessions = store().sessions({});
    ASSERT_TRUE(sessions);
    ASSERT_EQ(sessions->size(), kNames.size());
    for (qsizetype n = 0; n < kNames.size(); ++n) {
        SessionRecord expected = recorded.at(n);
        const QList<results::ItemRecord> items = expected.items;
        // sessions() gives records without items, so the expected copy drops its items; they are
        // compared separately by uuid.
        expected.items.clear();
        EXPECT_EQ(sessions->at(n), expected) << kNames.at(n).toStdString();
        EXPECT_EQ(store().items(expected.uuid), items);
    }
    const auto pupils = store().pupils();
    ASSERT_TRUE(pupils);
    QStringList names;
    for (const Pupil& p : *pupils)
        names << p.name;
    // The test assumes no order for pupils(), so both lists are sorted before comparing.
    QStringList sorted = kNames;
    sorted.sort();
    names.sort();
    EXPECT_EQ(names, sorted);
}

TEST_P(StoreTest, AKnownSessionIsStoredOnce)
{
    const SessionRecord s = sessionOf(QStringLiteral("李雷"), Activity::Test, at(3), 4);
    ASSERT_TRUE(store().record(s));
    SessionRecord again = s;
    // The same uuid comes back with a fifth item. The store keeps the first copy, so the item
    // count stays at 4.
    again.items.append(again.items.first());
    again.items.last().uuid = results::newUuid();
    ASSERT_TRUE(store().record(again));
    EXPECT_EQ(store().sessions({})->size(), 1);
    EXPECT_EQ(store().items(s.uuid)->size(), 4);
}

TEST_P(StoreTest, PupilsAreAddedRenamedGroupedAndRemovedWithTheirResults)
{
    results::ResultsStore& s = store();
    EXPECT_TRUE(s.addPupil({QStringLiteral("王小明"), QStringLiteral("三年级一班")}));
    // A duplicate name fails, and lastError names the pupil.
    EXPECT_FALSE(s.addPupil({QStringLiteral("王小明"), QString()}));
    EXPECT_EQ(s.lastError(), QStringLiteral("已有学员“王小明”"));
    // A name of only spaces is refused.
    EXPECT_FALSE(s.addPupil({QStringLiteral("  "), QString()}));
    // ensurePupil succeeds for a pupil who already exists.
    EXPECT_TRUE(s.ensurePupil(QStringLiteral("王小明")));
    EXPECT_TRUE(s.addPupil({QStringLiteral("张三"), QStringLiteral("三年级一班")}));
    ASSERT_TRUE(s.record(sessionOf(QStringLiteral("王小明"), Activity::Practice, at(1), 2)));
    ASSERT_TRUE(s.record(sessionOf(QStringLiteral("王小明"), Activity::Test, at(2), 2)));

    // Renaming onto another existing pupil's name fails and changes nothing.
    EXPECT_FALSE(s.renamePupil(QStringLiteral("王小明"), QStringLiteral("张三")));
    EXPECT_TRUE(s.renamePupil(QStringLiteral("王小明"), QStringLiteral("王晓明")));
    EXPECT_TRUE(s.setPupilClass(QStringLiteral("张三"), QStringLiteral("四年级")));
    EXPECT_EQ(*s.pupils(), (QList<Pupil>{{QStringLiteral("王晓明"), QStringLiteral("三年级一班")},
                                         {QStringLiteral("张三"), QStringLiteral("四年级")}}));
    // Sessions follow the pupil through the rename.
    EXPECT_EQ(s.sessionCount(QStringLiteral("王晓明")), 2);
    EXPECT_EQ(s.sessions({})->first().pupil, QStringLiteral("王晓明"));

    // Removing a pupil deletes their sessions and items; a second remove fails because the pupil
    // is gone.
    EXPECT_TRUE(s.removePupil(QStringLiteral("王晓明")));
    EXPECT_FALSE(s.removePupil(QStringLiteral("王晓明")));
    EXPECT_EQ(s.sessionCount(QStringLiteral("王晓明")), 0);
    EXPECT_TRUE(s.sessions({})->isEmpty());
    EXPECT_TRUE(s.items(SessionQuery{})->isEmpty());
    EXPECT_EQ(s.pupils()->size(), 1);
}

TEST_P(StoreTest, QueriesSelectByPupilClassDateAndActivity)
{
    results::ResultsStore& s = store();
    s.addPupil({QStringLiteral("甲"), QStringLiteral("一班")});
    s.addPupil({QStringLiteral("乙"), QStringLiteral("一班")});
    s.addPupil({QStringLiteral("丙"), QStringLiteral("二班")});
    ASSERT_TRUE(s.record(sessionOf(QStringLiteral("乙"), Activity::Flash, at(5), 1)));
    ASSERT_TRUE(s.record(sessionOf(QStringLiteral("甲"), Activity::Practice, at(2), 2)));
    ASSERT_TRUE(s.record(sessionOf(QStringLiteral("甲"), Activity::Test, at(3), 3)));
    ASSERT_TRUE(s.record(sessionOf(QStringLiteral("丙"), Activity::Practice, at(4), 4)));

    const auto countOf = [&](const SessionQuery& q) {
        QStringList seen;
        const auto found = s.sessions(q);
        for (const SessionRecord& r : *found)
            seen << r.pupil + QString::number(r.itemCount);
        return seen.join(u' ');
    };
    // Ordered by start time: day 2, 3, 4, then 5, whatever the order recorded.
    EXPECT_EQ(countOf({}), QStringLiteral("甲2 甲3 丙4 乙1"));  // oldest first
    EXPECT_EQ(countOf({.pupil = QStringLiteral("甲")}), QStringLiteral("甲2 甲3"));
    EXPECT_EQ(countOf({.classText = QStringLiteral("一班")}), QStringLiteral("甲2 甲3 乙1"));
    // from is inclusive and until is exclusive: 乙 starts at exactly at(5) and is left out.
    EXPECT_EQ(countOf({.from = at(3), .until = at(5)}), QStringLiteral("甲3 丙4"));
    EXPECT_EQ(countOf({.activities = {Activity::Practice, Activity::Flash}}), QStringLiteral("甲2 丙4 乙1"));
    // The filters combine with AND; 甲 has no flash session, so nothing matches.
    EXPECT_EQ(countOf({.pupil = QStringLiteral("甲"), .activities = {Activity::Flash}}), QString());

    const auto items = s.items(SessionQuery{.classText = QStringLiteral("一班")});
    ASSERT_TRUE(items);
    // Class 一班 holds 甲's 2 + 3 items and 乙's 1, giving 6.
    ASSERT_EQ(items->size(), 6);
    // Items go by session start and then by position: 甲's practice gives positions 0 and 1, then
    // the test starts again at 0.
    EXPECT_EQ(items->at(1).position, 1);
    EXPECT_EQ(items->at(2).position, 0);
    EXPECT_EQ(items->at(5).question, QStringLiteral("0×3="));  // 乙's flash run comes last
}

// Each StoreTest case runs twice, with names suffixed by kindName.
INSTANTIATE_TEST_SUITE_P(Stores, StoreTest, testing::Values(StoreKind::SQLite, StoreKind::PostgreSQL), kindName);

}  // namespace
}  // namespace resultstest
