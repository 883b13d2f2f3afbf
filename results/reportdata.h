#pragma once

#include "records.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace results {

// "87.5%": right of all to a tenth of a percent, halves rounded up, from
// integers only; "—" when there is nothing to share.
QString percentText(qint64 part, qint64 whole);
// Seconds per question to a tenth ("3.2"), halves rounded up; "—" without questions.
QString secondsPerQuestionText(qint64 milliseconds, qint64 questions);

// Which sessions a report takes: local calendar days (either end may be
// open) and one activity (none: every activity).
struct ReportFilter {
    QDate from;
    QDate to;
    std::optional<Activity> activity;

    bool takes(const SessionRecord& session) const;
    // The store query for one pupil or one class within the filter.
    SessionQuery query(const QString& pupil, const QString& classText = {}) const;
};
QList<SessionRecord> filtered(const QList<SessionRecord>& sessions, const ReportFilter& filter);

// The local calendar day a session started on.
QDate sessionDay(const SessionRecord& session);

// One day of one activity: its sessions' items, right items and time added up.
struct DayPoint {
    QDate day;
    qint64 sessions = 0;
    qint64 items = 0;
    qint64 right = 0;
    qint64 milliseconds = 0;
};
struct ActivityDays {
    Activity activity;
    QList<DayPoint> days;  // oldest first, only days with a session
};
// Per activity (in the order of kAllActivities), the days of the sessions.
QList<ActivityDays> dailyTotals(const QList<SessionRecord>& sessions);

// The flash grades from the lowest up: 十级 … 一级, 初段, 二段 … 十段.
const QStringList& flashGradeLadder();
// 1 for 十级 up to 20 for 十段; 0 for a name not on the ladder.
int flashGradeRank(const QString& grade);

// The highest flash grade reached on each day with flash or listening
// sessions: the highest grade of a passed 检定 (from the sessions' detail)
// and the highest grade at which a run was answered right (from the items'
// detail; a session without such items counts by its own detail's grade).
// Ranks, 0 for none.
struct GradeDay {
    QDate day;
    int examRank = 0;
    int runRank = 0;
};
QList<GradeDay> flashGradeDays(const QList<SessionRecord>& sessions, const QList<ItemRecord>& flashItems = {});

// How the last week compares with the week before it.
enum class Trend { Unknown, Up, Down, Level };
QString trendArrow(Trend trend);  // ↑ ↓ → and "" when there is no week to compare with

// One row of the class table: one pupil and one activity over the last
// seven days (ending `today`). A pupil without any session in that week has
// one row with an empty activity, so nobody drops out of the table.
struct ClassRow {
    QString pupil;
    std::optional<Activity> activity;
    qint64 sessions = 0;
    qint64 items = 0;
    qint64 right = 0;
    Trend trend = Trend::Unknown;
};
QList<ClassRow> classTable(const QStringList& pupils, const QList<SessionRecord>& sessions, const QDate& today);

// A table as shown and exported: every cell is a text; numeric cells also
// keep their integers so a spreadsheet gets numbers, never rounded shares.
struct ReportCell {
    enum class Kind { Text, Integer, Seconds, Percent, SecondsPerQuestion, DateTime };
    Kind kind = Kind::Text;
    QString text;
    qint64 value =
        0;  // Integer: the number; Seconds: milliseconds; Percent: the part; SecondsPerQuestion: milliseconds
    qint64 whole = 0;  // Percent: the whole; SecondsPerQuestion: the questions
    QDateTime when;    // DateTime

    static ReportCell plain(const QString& text);
    static ReportCell integer(qint64 value);
    static ReportCell seconds(qint64 milliseconds);  // exact: "95.25"
    static ReportCell percent(qint64 part, qint64 whole);
    static ReportCell secondsPerQuestion(qint64 milliseconds, qint64 questions);
    static ReportCell dateTime(const QDateTime& when);
};
struct ReportTable {
    QString title;
    QStringList headers;
    QList<QList<ReportCell>> rows;
    QString name;  // short, for a worksheet's tab
};

// The sessions as the history lists them: 时间, 学员, 项目, 题数, 答对, 正确率, 用时秒, 每题秒, 编号.
ReportTable sessionTable(const QList<SessionRecord>& sessions, const QString& title = {});
// The sessions as the results list prints them: 时间,学员,项目,题数,答对,用时秒,编号.
ReportTable resultsListTable(const QList<SessionRecord>& sessions);
// Per activity and day: 项目, 日期, 次数, 题数, 答对, 正确率, 每题秒.
ReportTable dailyTable(const QList<ActivityDays>& days, const QString& title = {});
// 学员, 项目, 近7天次数, 题数, 答对, 正确率, 趋势.
ReportTable classReportTable(const QList<ClassRow>& rows, const QString& title = {});

// One session's items: 序号, 题目, 答案, 对错, 用时秒.
ReportTable itemTable(const QList<ItemRecord>& items, const QString& title = {});

// The class texts of the pupils, each once, in the order given.
QStringList classTexts(const QList<Pupil>& pupils);
// The names of one class's pupils, in the order given.
QStringList pupilsOfClass(const QList<Pupil>& pupils, const QString& classText);

}  // namespace results
