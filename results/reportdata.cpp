/*
 * Turns session and item records into report figures and display tables. Filtering works on local
 * calendar days, and dailyTotals, classTable and flashGradeDays group sessions by day, pupil or
 * activity and add up their counts. Shares and per-question times are rounded from integers only.
 * Each ReportCell keeps its raw integers next to its text. The table builders map each record or
 * group to one row of cells under fixed Chinese headers.
 */
#include "reportdata.h"

#include "sessioncsv.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>

namespace results {
namespace {

// Shown in place of a share or rate that cannot be computed, and as the activity of a class row
// that has none.
const QString kNone = QStringLiteral("—");

// `numerator / denominator` rounded half up, both non-negative, denominator > 0.
qint64 roundedQuotient(qint64 numerator, qint64 denominator)
{
    // Adding half the denominator before dividing rounds halves up: 7/2 gives (14+2)/4 = 4, and
    // 5/3 gives (10+3)/6 = 2.
    return (2 * numerator + denominator) / (2 * denominator);
}

// A count of tenths as "12.3".
QString tenthsText(qint64 tenths)
{
    // Expects a non-negative count: 123 gives "12" + "." + "3", that is "12.3", and 5 gives "0.5".
    return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
}

int activityIndex(Activity activity)
{
    // The activity's position in kAllActivities, used as a map key so that groups come out in that
    // order.
    return int(std::find(std::begin(kAllActivities), std::end(kAllActivities), activity) - std::begin(kAllActivities));
}

// Compares part1/whole1 with part2/whole2 exactly (wholes > 0).
Trend compareShares(qint64 part1, qint64 whole1, qint64 part2, qint64 whole2)
{
    // Cross-multiplying avoids division: with positive wholes, a/b > c/d exactly when a·d > c·b,
    // and a 128-bit product of two 64-bit factors cannot overflow; 3/4 against 2/3 gives 9 > 8, so
    // Up.
    const __int128 later = __int128(part1) * whole2;
    const __int128 earlier = __int128(part2) * whole1;
    return later > earlier ? Trend::Up : later < earlier ? Trend::Down : Trend::Level;
}

ReportTable tableWith(const QString& title, const QStringList& headers)
{
    ReportTable table;
    table.title = title;
    table.headers = headers;
    return table;
}

}  // namespace

QString percentText(qint64 part, qint64 whole)
{
    // A share in tenths of a percent is part·1000/whole: 7 of 8 gives roundedQuotient(7000, 8) =
    // 875, shown as "87.5%".
    if (whole <= 0 || part < 0)
        return kNone;
    return tenthsText(roundedQuotient(part * 1000, whole)) + u'%';
}

QString secondsPerQuestionText(qint64 milliseconds, qint64 questions)
{
    if (questions <= 0 || milliseconds < 0)
        return kNone;
    // Tenths of a second per question is ms/(questions·100): 9500 ms over 3 questions gives
    // roundedQuotient(9500, 300) = 32, shown as "3.2".
    return tenthsText(roundedQuotient(milliseconds, questions * 100));
}

bool ReportFilter::takes(const SessionRecord& session) const
{
    // An invalid from or to leaves that end open; the day compared is the session's local date.
    const QDate day = sessionDay(session);
    return (!from.isValid() || day >= from) && (!to.isValid() || day <= to) &&
           (!activity || session.activity == *activity);
}

SessionQuery ReportFilter::query(const QString& pupil, const QString& classText) const
{
    SessionQuery query;
    query.pupil = pupil;
    query.classText = classText;
    // Day bounds become local start-of-day times, matching sessionDay's use of local time.
    if (from.isValid())
        query.from = from.startOfDay();
    if (to.isValid())
        query.until = to.addDays(1).startOfDay();
    if (activity)
        query.activities << *activity;
    return query;
}

QList<SessionRecord> filtered(const QList<SessionRecord>& sessions, const ReportFilter& filter)
{
    QList<SessionRecord> taken;
    for (const SessionRecord& session : sessions)
        if (filter.takes(session))
            taken << session;
    return taken;
}

QDate sessionDay(const SessionRecord& session)
{
    return session.started.toLocalTime().date();
}

QList<ActivityDays> dailyTotals(const QList<SessionRecord>& sessions)
{
    // QMap keeps both levels sorted, activities in kAllActivities order and days oldest first, and
    // that becomes the output order.
    QMap<int, QMap<QDate, DayPoint>> byActivity;  // activity order → day → totals
    for (const SessionRecord& session : sessions) {
        const int index = activityIndex(session.activity);
        DayPoint& point = byActivity[index][sessionDay(session)];
        point.day = sessionDay(session);
        ++point.sessions;
        point.items += session.itemCount;
        point.right += session.rightCount;
        point.milliseconds += session.milliseconds;
    }
    QList<ActivityDays> totals;
    for (auto activity = byActivity.cbegin(); activity != byActivity.cend(); ++activity)
        totals << ActivityDays{kAllActivities[activity.key()], activity.value().values()};
    return totals;
}

const QStringList& flashGradeLadder()
{
    // Built once on the first call: ten 级 from 十 down to 一, then 初段, then 二段 up to 十段, 20 entries
    // in all.
    static const QStringList ladder = [] {
        QStringList grades;
        const QStringList numerals{QStringLiteral("十"), QStringLiteral("九"), QStringLiteral("八"),
                                   QStringLiteral("七"), QStringLiteral("六"), QStringLiteral("五"),
                                   QStringLiteral("四"), QStringLiteral("三"), QStringLiteral("二"),
                                   QStringLiteral("一")};
        for (const QString& numeral : numerals)
            grades << numeral + QStringLiteral("级");
        grades << QStringLiteral("初段");
        // Walking the numerals backwards from the second gives 二 through 十; 一 is skipped, so no 一段
        // appears.
        for (auto numeral = numerals.crbegin() + 1; numeral != numerals.crend(); ++numeral)
            grades << *numeral + QStringLiteral("段");
        return grades;
    }();
    return ladder;
}

int flashGradeRank(const QString& grade)
{
    // indexOf gives -1 for an unknown name, so adding 1 makes it 0; 十级 sits at index 0 and ranks
    // 1.
    return int(flashGradeLadder().indexOf(grade)) + 1;
}

QList<GradeDay> flashGradeDays(const QList<SessionRecord>& sessions, const QList<ItemRecord>& flashItems)
{
    // A missing or non-string grade reads as an empty string, which ranks 0.
    const auto detailGrade = [](const QJsonObject& detail) {
        return flashGradeRank(detail.value(QStringLiteral("grade")).toString());
    };
    // Session → highest grade of a right run among its items that name a grade.
    QHash<QString, int> rightRunRank;
    for (const ItemRecord& item : flashItems) {
        // An item detail that is not a JSON object gives an empty object, and so grade 0, and the
        // item is skipped.
        const int grade = detailGrade(QJsonDocument::fromJson(item.detail.toUtf8()).object());
        if (grade == 0)
            continue;
        // The entry is made even for a wrong answer, so a session with graded items but no right
        // one maps to 0 and does not fall back to its own grade below.
        int& rank = rightRunRank[item.sessionUuid];
        if (item.right)
            rank = std::max(rank, grade);
    }
    QMap<QDate, GradeDay> days;
    for (const SessionRecord& session : sessions) {
        // Only flash and listening sessions count toward grades.
        if (session.activity != Activity::Flash && session.activity != Activity::Listening)
            continue;
        const QJsonObject detail = QJsonDocument::fromJson(session.detail.toUtf8()).object();
        const int rank = detailGrade(detail);
        // A day entry is made for every such session, even one without a grade, and dropped at the
        // end if both ranks stay 0.
        GradeDay& day = days[sessionDay(session)];
        day.day = sessionDay(session);
        // An exam rank needs a ladder grade, with both exam and passed true in the session's
        // detail.
        if (rank > 0 && detail.value(QStringLiteral("exam")).toBool() &&
            detail.value(QStringLiteral("passed")).toBool())
            day.examRank = std::max(day.examRank, rank);
        const auto runs = rightRunRank.constFind(session.uuid);
        if (runs != rightRunRank.cend())
            day.runRank = std::max(day.runRank, *runs);
        else if (session.rightCount > 0)
            day.runRank = std::max(day.runRank, rank);
    }
    QList<GradeDay> reached;
    for (const GradeDay& day : days)
        if (day.examRank > 0 || day.runRank > 0)
            reached << day;
    return reached;
}

QString trendArrow(Trend trend)
{
    // Unknown falls out of the switch and gets the empty text.
    switch (trend) {
    case Trend::Up:
        return QStringLiteral("↑");
    case Trend::Down:
        return QStringLiteral("↓");
    case Trend::Level:
        return QStringLiteral("→");
    case Trend::Unknown:
        break;
    }
    return {};
}

QList<ClassRow> classTable(const QStringList& pupils, const QList<SessionRecord>& sessions, const QDate& today)
{
    struct Weeks {
        ClassRow last;
        qint64 earlierItems = 0, earlierRight = 0;
    };
    // Two seven-day windows ending today: the last week runs today-6 to today, the week before
    // runs today-13 to today-7; with today on the 14th, that is the 8th to the 14th and the 1st to
    // the 7th.
    const QDate lastWeekFrom = today.addDays(-6), earlierFrom = today.addDays(-13);
    QHash<QString, QMap<int, Weeks>> byPupil;  // pupil → activity order → weeks
    for (const SessionRecord& session : sessions) {
        const QDate day = sessionDay(session);
        if (day < earlierFrom || day > today)
            continue;
        Weeks& weeks = byPupil[session.pupil][activityIndex(session.activity)];
        // pupil and activity are set even for a session in the earlier week only, but such an
        // entry keeps sessions at 0 and is skipped below.
        weeks.last.pupil = session.pupil;
        weeks.last.activity = session.activity;
        if (day >= lastWeekFrom) {
            ++weeks.last.sessions;
            weeks.last.items += session.itemCount;
            weeks.last.right += session.rightCount;
        } else {
            weeks.earlierItems += session.itemCount;
            weeks.earlierRight += session.rightCount;
        }
    }
    QList<ClassRow> rows;
    // Rows follow the given pupil order, and within one pupil the kAllActivities order of the
    // inner QMap; sessions of pupils not in the list are ignored.
    for (const QString& pupil : pupils) {
        const qsizetype before = rows.size();
        for (const Weeks& weeks : byPupil.value(pupil)) {
            if (weeks.last.sessions == 0)
                continue;  // only the week before: nothing to show for this week
            ClassRow row = weeks.last;
            // The trend stays Unknown unless both weeks have items; otherwise it compares the two
            // weeks' right/items shares.
            if (row.items > 0 && weeks.earlierItems > 0)
                row.trend = compareShares(row.right, row.items, weeks.earlierRight, weeks.earlierItems);
            rows << row;
        }
        // A pupil who gained no row gets a placeholder with no activity and zero counts.
        if (rows.size() == before)
            rows << ClassRow{pupil, {}, 0, 0, 0, Trend::Unknown};
    }
    return rows;
}

ReportCell ReportCell::plain(const QString& text)
{
    ReportCell cell;
    cell.text = text;
    return cell;
}

ReportCell ReportCell::integer(qint64 value)
{
    // Each builder starts from plain() and then sets the kind and the raw numbers that match its
    // text.
    ReportCell cell = plain(QString::number(value));
    cell.kind = Kind::Integer;
    cell.value = value;
    return cell;
}

ReportCell ReportCell::seconds(qint64 milliseconds)
{
    ReportCell cell = plain(secondsText(milliseconds));
    cell.kind = Kind::Seconds;
    cell.value = milliseconds;
    return cell;
}

ReportCell ReportCell::percent(qint64 part, qint64 whole)
{
    ReportCell cell = plain(percentText(part, whole));
    cell.kind = Kind::Percent;
    // When whole is 0 the text is "—", but value and whole are still kept as given.
    cell.value = part;
    cell.whole = whole;
    return cell;
}

ReportCell ReportCell::secondsPerQuestion(qint64 milliseconds, qint64 questions)
{
    ReportCell cell = plain(secondsPerQuestionText(milliseconds, questions));
    cell.kind = Kind::SecondsPerQuestion;
    cell.value = milliseconds;
    cell.whole = questions;
    return cell;
}

ReportCell ReportCell::dateTime(const QDateTime& when)
{
    ReportCell cell = plain(startText(when));
    cell.kind = Kind::DateTime;
    cell.when = when;
    return cell;
}

ReportTable sessionTable(const QList<SessionRecord>& sessions, const QString& title)
{
    // Cells follow the header order; the share and per-question cells show "—" for a session with
    // no items.
    ReportTable table = tableWith(title, {QStringLiteral("时间"), QStringLiteral("学员"), QStringLiteral("项目"),
                                          QStringLiteral("题数"), QStringLiteral("答对"), QStringLiteral("正确率"),
                                          QStringLiteral("用时秒"), QStringLiteral("每题秒"), QStringLiteral("编号")});
    for (const SessionRecord& s : sessions)
        table.rows << QList<ReportCell>{ReportCell::dateTime(s.started),
                                        ReportCell::plain(s.pupil),
                                        ReportCell::plain(activityName(s.activity)),
                                        ReportCell::integer(s.itemCount),
                                        ReportCell::integer(s.rightCount),
                                        ReportCell::percent(s.rightCount, s.itemCount),
                                        ReportCell::seconds(s.milliseconds),
                                        ReportCell::secondsPerQuestion(s.milliseconds, s.itemCount),
                                        ReportCell::plain(s.uuid)};
    return table;
}

ReportTable resultsListTable(const QList<SessionRecord>& sessions)
{
    // Has no title; its rows are those of sessionTable without the share and per-question columns.
    ReportTable table = tableWith(QString(), {QStringLiteral("时间"), QStringLiteral("学员"), QStringLiteral("项目"),
                                              QStringLiteral("题数"), QStringLiteral("答对"), QStringLiteral("用时秒"),
                                              QStringLiteral("编号")});
    for (const SessionRecord& s : sessions)
        table.rows << QList<ReportCell>{ReportCell::dateTime(s.started),
                                        ReportCell::plain(s.pupil),
                                        ReportCell::plain(activityName(s.activity)),
                                        ReportCell::integer(s.itemCount),
                                        ReportCell::integer(s.rightCount),
                                        ReportCell::seconds(s.milliseconds),
                                        ReportCell::plain(s.uuid)};
    return table;
}

ReportTable dailyTable(const QList<ActivityDays>& days, const QString& title)
{
    ReportTable table = tableWith(title, {QStringLiteral("项目"), QStringLiteral("日期"), QStringLiteral("次数"),
                                          QStringLiteral("题数"), QStringLiteral("答对"), QStringLiteral("正确率"),
                                          QStringLiteral("每题秒")});
    // One row per activity and day, with activities on the outer loop, in the order dailyTotals
    // gives.
    for (const ActivityDays& activity : days)
        for (const DayPoint& day : activity.days)
            table.rows << QList<ReportCell>{ReportCell::plain(activityName(activity.activity)),
                                            ReportCell::plain(day.day.toString(Qt::ISODate)),
                                            ReportCell::integer(day.sessions),
                                            ReportCell::integer(day.items),
                                            ReportCell::integer(day.right),
                                            ReportCell::percent(day.right, day.items),
                                            ReportCell::secondsPerQuestion(day.milliseconds, day.items)};
    return table;
}

ReportTable classReportTable(const QList<ClassRow>& rows, const QString& title)
{
    ReportTable table = tableWith(title, {QStringLiteral("学员"), QStringLiteral("项目"), QStringLiteral("近7天次数"),
                                          QStringLiteral("题数"), QStringLiteral("答对"), QStringLiteral("正确率"),
                                          QStringLiteral("趋势")});
    // A placeholder row shows "—" as its activity and as its share, and an empty trend.
    for (const ClassRow& row : rows)
        table.rows << QList<ReportCell>{ReportCell::plain(row.pupil),
                                        ReportCell::plain(row.activity ? activityName(*row.activity) : kNone),
                                        ReportCell::integer(row.sessions),
                                        ReportCell::integer(row.items),
                                        ReportCell::integer(row.right),
                                        ReportCell::percent(row.right, row.items),
                                        ReportCell::plain(trendArrow(row.trend))};
    return table;
}

ReportTable itemTable(const QList<ItemRecord>& items, const QString& title)
{
    ReportTable table = tableWith(title, {QStringLiteral("序号"), QStringLiteral("题目"), QStringLiteral("答案"),
                                          QStringLiteral("对错"), QStringLiteral("用时秒")});
    int number = 0;
    // Numbers start at 1 in list order, not from the items' position; each item's time goes
    // through the per-question format with one question, so it is shown to a tenth of a second.
    for (const ItemRecord& item : items)
        table.rows << QList<ReportCell>{ReportCell::integer(++number), ReportCell::plain(item.question),
                                        ReportCell::plain(item.answer),
                                        ReportCell::plain(item.right ? QStringLiteral("✓") : QStringLiteral("✗")),
                                        ReportCell::secondsPerQuestion(item.milliseconds, 1)};
    return table;
}

QStringList classTexts(const QList<Pupil>& pupils)
{
    QStringList texts;
    for (const Pupil& pupil : pupils)
        if (!texts.contains(pupil.classText))
            texts << pupil.classText;
    return texts;
}

QStringList pupilsOfClass(const QList<Pupil>& pupils, const QString& classText)
{
    QStringList names;
    for (const Pupil& pupil : pupils)
        if (pupil.classText == classText)
            names << pupil.name;
    return names;
}

}  // namespace results
