/*
 * Tests the figures that reports are built from. The tests cover rounded percentages and seconds
 * per question, totals per local day and activity, whole-day filtering with the matching
 * SessionQuery, and flash grade ranks reached per day. They also cover the class table that
 * compares this week with the week before, the per-session table, and the lookups of classes and
 * their pupils. session() builds records at local times and stores them in UTC, so day boundaries
 * follow the local zone.
 */
#include "results/reportdata.h"

#include <gtest/gtest.h>

namespace results {
namespace {

QDate day(int d)
{
    return QDate(2026, 12, d);
}

// A session started at a local time on a December day.
SessionRecord session(const QString& pupil, Activity activity, int d, int items, int right, qint64 ms,
                      const QString& detail = {}, QTime at = QTime(10, 0))
{
    SessionRecord s;
    // The uuid is built from the pupil, the day and the activity key; the grade test below looks
    // sessions up by it.
    s.uuid = pupil + QString::number(d) + activityKey(activity);
    s.pupil = pupil;
    s.activity = activity;
    // Stored times are UTC, so the local wall time has to be converted.
    s.started = QDateTime(day(d), at).toUTC();
    s.itemCount = items;
    s.rightCount = right;
    s.milliseconds = ms;
    s.detail = detail;
    return s;
}

TEST(ReportFigures, SharesAndTimesAreRoundedHalfUpFromIntegers)
{
    const struct {
        qint64 part, whole;
        const char* text;
    } shares[] = {{0, 0, "—"},      {1, 3, "33.3%"}, {2, 3, "66.7%"},        {1, 8, "12.5%"},   {1, 16, "6.3%"},
                  {7, 7, "100.0%"}, {0, 5, "0.0%"},  {1999, 2000, "100.0%"}, {1, 2000, "0.1%"}, {1, 2001, "0.0%"}};
    // One decimal, rounded half up. For example 1/16 = 6.25% gives 6.3%, 1999/2000 = 99.95% gives
    // 100.0%, 1/2001 ≈ 0.05% gives 0.0%, and a whole of 0 gives a dash.
    for (const auto& c : shares)
        EXPECT_EQ(percentText(c.part, c.whole), QString::fromUtf8(c.text)) << c.part << "/" << c.whole;
    const struct {
        qint64 ms, questions;
        const char* text;
    } times[] = {{10000, 3, "3.3"}, {2500, 1, "2.5"}, {250, 1, "0.3"},     {249, 1, "0.2"},
                 {0, 5, "0.0"},     {5, 0, "—"},      {123456, 10, "12.3"}};
    // Milliseconds over questions, in seconds to one decimal: 250 ms gives 0.3 and 249 ms gives
    // 0.2, 10000 over 3 gives 3.3, and no questions gives a dash.
    for (const auto& c : times)
        EXPECT_EQ(secondsPerQuestionText(c.ms, c.questions), QString::fromUtf8(c.text)) << c.ms << "/" << c.questions;
}

TEST(ReportFigures, DaysAreLocalDaysAddedUpPerActivityInTheActivitiesOrder)
{
    const QList<SessionRecord> sessions{
        session(u"甲"_qs, Activity::Flash, 1, 10, 9, 40000),
        session(u"甲"_qs, Activity::Practice, 1, 20, 18, 60000, {}, QTime(8, 0)),
        session(u"甲"_qs, Activity::Practice, 1, 10, 10, 20000, {}, QTime(23, 59)),
        session(u"甲"_qs, Activity::Practice, 2, 10, 5, 10000, {}, QTime(0, 1)),
    };
    // The 08:00 and 23:59 practices fall on local day 1 and the 00:01 one on day 2; there is one
    // group per activity.
    const QList<ActivityDays> days = dailyTotals(sessions);
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days.at(0).activity, Activity::Practice);  // 测试 first, then 练习, then 闪电心算
    ASSERT_EQ(days.at(0).days.size(), 2);
    const DayPoint first = days.at(0).days.at(0);
    EXPECT_EQ(first.day, day(1));
    EXPECT_EQ(first.sessions, 2);
    EXPECT_EQ(first.items, 30);
    EXPECT_EQ(first.right, 28);
    // The two day-1 practices add up to 60000 + 20000 ms.
    EXPECT_EQ(first.milliseconds, 80000);
    EXPECT_EQ(days.at(0).days.at(1).day, day(2));
    EXPECT_EQ(days.at(1).activity, Activity::Flash);

    const ReportTable table = dailyTable(days);
    // One row for each day of each activity: two practice days and one flash day.
    ASSERT_EQ(table.rows.size(), 3);
    EXPECT_EQ(table.rows.at(0).at(5).text, u"93.3%"_qs);  // 28 of 30
    // 80000 ms over 30 questions is 2666.7 ms, which rounds to 2.7 s.
    EXPECT_EQ(table.rows.at(0).at(6).text, u"2.7"_qs);    // 80 s for 30
}

TEST(ReportFigures, FilterTakesWholeLocalDaysAndOneActivity)
{
    const QList<SessionRecord> sessions{
        session(u"甲"_qs, Activity::Practice, 1, 1, 1, 0, {}, QTime(23, 59)),
        session(u"甲"_qs, Activity::Practice, 2, 1, 1, 0, {}, QTime(0, 0)),
        session(u"甲"_qs, Activity::Test, 3, 1, 1, 0),
        session(u"甲"_qs, Activity::Practice, 4, 1, 1, 0),
    };
    // Both ends are whole days: the practice at 00:00 on day 2 and the test on day 3 are in.
    EXPECT_EQ(filtered(sessions, ReportFilter{day(2), day(3), {}}).size(), 2);
    // With no start, only the end and the activity limit the result: the practices on days 1 and
    // 2.
    EXPECT_EQ(filtered(sessions, ReportFilter{{}, day(3), Activity::Practice}).size(), 2);
    EXPECT_EQ(filtered(sessions, ReportFilter{day(2), {}, Activity::Practice}).size(), 2);
    EXPECT_EQ(filtered(sessions, ReportFilter{}).size(), 4);

    const SessionQuery query = ReportFilter{day(2), day(3), Activity::Test}.query(u"甲"_qs);
    EXPECT_EQ(query.pupil, u"甲"_qs);
    EXPECT_EQ(query.from, QDateTime(day(2), QTime(0, 0)));
    EXPECT_EQ(query.until, QDateTime(day(4), QTime(0, 0)));  // the whole last day
    EXPECT_EQ(query.activities, QList<Activity>{Activity::Test});
}

TEST(ReportFigures, FlashGradeReachedPerDayFromPassedExamsAndRightRuns)
{
    // The ladder runs from 十级 (rank 1) through 一级 (10) and 初段 (11) to 十段 (20); a grade not on it
    // ranks 0.
    EXPECT_EQ(flashGradeLadder().size(), 20);
    EXPECT_EQ(flashGradeRank(u"十级"_qs), 1);
    EXPECT_EQ(flashGradeRank(u"一级"_qs), 10);
    EXPECT_EQ(flashGradeRank(u"初段"_qs), 11);
    EXPECT_EQ(flashGradeRank(u"二段"_qs), 12);
    EXPECT_EQ(flashGradeRank(u"十段"_qs), 20);
    EXPECT_EQ(flashGradeRank(u"自定"_qs), 0);

    const QList<SessionRecord> sessions{
        // day 1: a passed 检定 at 八级, a failed one at 七级, a right run at 六级
        session(u"甲"_qs, Activity::Flash, 1, 10, 8, 0, uR"({"grade":"八级","exam":true,"passed":true})"_qs),
        session(u"甲"_qs, Activity::Flash, 1, 10, 3, 0, uR"({"grade":"七级","exam":true,"passed":false})"_qs),
        session(u"甲"_qs, Activity::Listening, 1, 1, 1, 0, uR"({"grade":"六级"})"_qs),
        // day 2: own settings, a wrong run, a broken detail: nothing reached
        session(u"甲"_qs, Activity::Flash, 2, 3, 3, 0, uR"({"grade":""})"_qs),
        session(u"甲"_qs, Activity::Flash, 2, 1, 0, 0, uR"({"grade":"一级"})"_qs),
        session(u"甲"_qs, Activity::Flash, 2, 1, 1, 0, u"{grade"_qs),
        // day 3: practice sessions never count
        session(u"甲"_qs, Activity::Practice, 3, 1, 1, 0, uR"({"grade":"十段"})"_qs),
    };
    const QList<GradeDay> days = flashGradeDays(sessions);
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days.at(0).day, day(1));
    // Only the passed exam counts toward examRank, so 八级 gives 3 and the failed 七级 does not. The
    // all-right 听心算 run at 六级 gives runRank 5. Day 2 brings no rank, so it is left out.
    EXPECT_EQ(days.at(0).examRank, 3);
    EXPECT_EQ(days.at(0).runRank, 5);

    // With the runs' own grades: the right ones count, whatever the session says.
    const auto run = [](const QString& session, const char* grade, bool right) {
        ItemRecord item;
        item.sessionUuid = session;
        item.right = right;
        item.detail = QStringLiteral(R"({"grade":"%1","digits":"1"})").arg(QString::fromUtf8(grade));
        return item;
    };
    const QString mixed = sessions.at(4).uuid;  // day 2, session detail 一级, no right run there
    const QList<GradeDay> withRuns =
        flashGradeDays(sessions, {run(mixed, "五级", true), run(mixed, "初段", false), run(mixed, "四级", true),
                                  run(sessions.at(2).uuid, "九级", true), run(sessions.at(1).uuid, "", true)});
    ASSERT_EQ(withRuns.size(), 2);
    // day 1: runs of the failed 检定 at 七级 were right (its items name no grade: the session's counts)
    EXPECT_EQ(withRuns.at(0).runRank, 4);
    EXPECT_EQ(withRuns.at(0).examRank, 3);
    EXPECT_EQ(withRuns.at(1).day, day(2));
    // On day 2 the right items are 五级 (6) and 四级 (7); the wrong 初段 item does not count, so 7 wins.
    EXPECT_EQ(withRuns.at(1).runRank, 7);  // 四级, the higher of the right runs
    EXPECT_EQ(withRuns.at(1).examRank, 0);
}

TEST(ReportFigures, ClassTableComparesTheLastWeekWithTheWeekBefore)
{
    const QDate today = day(14);
    const QList<SessionRecord> sessions{
        // 甲: 练习 up from 6/10 to 8/10 (today and six days ago count as this week)
        session(u"甲"_qs, Activity::Practice, 14, 5, 4, 0),
        session(u"甲"_qs, Activity::Practice, 8, 5, 4, 0),
        session(u"甲"_qs, Activity::Practice, 7, 10, 6, 0),
        // 甲: 测试 only the week before: no row
        session(u"甲"_qs, Activity::Test, 2, 10, 10, 0),
        // 乙: 练习 level at one half, 闪电心算 new this week, down in 听心算
        session(u"乙"_qs, Activity::Practice, 10, 10, 5, 0),
        session(u"乙"_qs, Activity::Practice, 1, 4, 2, 0),
        session(u"乙"_qs, Activity::Flash, 9, 2, 1, 0),
        session(u"乙"_qs, Activity::Listening, 12, 3, 2, 0),
        session(u"乙"_qs, Activity::Listening, 5, 4, 3, 0),
        // 丙: only the week before and a day not yet come: a row without an activity
        session(u"丙"_qs, Activity::Practice, 1, 10, 10, 0, {}, QTime(23, 59, 59)),
        session(u"丙"_qs, Activity::Practice, 15, 10, 10, 0),
    };
    // With today on day 14, this week is days 8–14 and the week before is days 1–7. 甲's practice
    // goes from 6/10 to 8/10, up. 乙's practice stays at 50%, flat. 乙's flash has no earlier week,
    // so no arrow. 乙's 听心算 goes from 75% to 66.7%, down. 丙 has nothing this week, so one empty
    // row.
    const QList<ClassRow> rows = classTable({u"甲"_qs, u"乙"_qs, u"丙"_qs}, sessions, today);
    const struct {
        const char* pupil;
        std::optional<Activity> activity;
        qint64 sessions, items, right;
        const char* arrow;
    } expected[] = {
        {"甲", Activity::Practice, 2, 10, 8, "↑"}, {"乙", Activity::Practice, 1, 10, 5, "→"},
        {"乙", Activity::Flash, 1, 2, 1, ""},      {"乙", Activity::Listening, 1, 3, 2, "↓"},
        {"丙", std::nullopt, 0, 0, 0, ""},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows.at(i).pupil, QString::fromUtf8(expected[i].pupil));
        EXPECT_EQ(rows.at(i).activity, expected[i].activity);
        EXPECT_EQ(rows.at(i).sessions, expected[i].sessions);
        EXPECT_EQ(rows.at(i).items, expected[i].items);
        EXPECT_EQ(rows.at(i).right, expected[i].right);
        EXPECT_EQ(trendArrow(rows.at(i).trend), QString::fromUtf8(expected[i].arrow));
    }
    const ReportTable table = classReportTable(rows);
    // Row 4 is 丙's row with no activity, which shows a dash in the activity column.
    EXPECT_EQ(table.rows.at(4).at(1).text, u"—"_qs);
    // 甲's week is 8 right of 10.
    EXPECT_EQ(table.rows.at(0).at(5).text, u"80.0%"_qs);
    EXPECT_EQ(table.rows.at(0).at(6).text, u"↑"_qs);
}

TEST(ReportFigures, SessionTableAndClassesOfPupils)
{
    // 19/20 gives 95.0%, and 95500 ms over 20 questions is 4.775 s, which rounds to 4.8.
    SessionRecord s = session(u"王小明"_qs, Activity::Test, 3, 20, 19, 95500, {}, QTime(9, 5, 7));
    const ReportTable table = sessionTable({s});
    EXPECT_EQ(table.headers.join(u','), u"时间,学员,项目,题数,答对,正确率,用时秒,每题秒,编号"_qs);
    QStringList texts;
    for (const ReportCell& cell : table.rows.at(0))
        texts << cell.text;
    EXPECT_EQ(texts.join(u','), u"2026-12-03T09:05:07,王小明,测试,20,19,95.0%,95.5,4.8,"_qs + s.uuid);

    const QList<Pupil> pupils{{u"甲"_qs, u"一班"_qs}, {u"乙"_qs, {}}, {u"丙"_qs, u"一班"_qs}};
    // Each class text appears once, in the order first met; a pupil with no class gives an empty
    // entry.
    EXPECT_EQ(classTexts(pupils), (QStringList{u"一班"_qs, QString()}));
    EXPECT_EQ(pupilsOfClass(pupils, u"一班"_qs), (QStringList{u"甲"_qs, u"丙"_qs}));
    // Asking for the empty class gives the pupils who have no class.
    EXPECT_EQ(pupilsOfClass(pupils, QString()), QStringList{u"乙"_qs});
}

}  // namespace
}  // namespace results
