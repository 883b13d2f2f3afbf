/*
 * Builds the data and texts of pupil and class reports from a ResultsStore. The free functions
 * turn a report into titled tables and summary lines. History fetches from the store, and each of
 * its methods gives nullopt as soon as any store call fails, so a report is never built from part
 * of its data.
 */
#include "history.h"

namespace results {

QString classTitle(const QString& classText)
{
    return classText.isEmpty() ? QStringLiteral("未分班") : classText;
}

QString filterText(const ReportFilter& filter)
{
    // An invalid date stands for an open end of the range, shown as 最早 or 今天.
    const QString from = filter.from.isValid() ? filter.from.toString(Qt::ISODate) : QStringLiteral("最早");
    const QString to = filter.to.isValid() ? filter.to.toString(Qt::ISODate) : QStringLiteral("今天");
    return from + QStringLiteral(" 至 ") + to + QStringLiteral("，") +
           (filter.activity ? activityName(*filter.activity) : QStringLiteral("全部项目"));
}

QString summaryText(const QList<SessionRecord>& sessions)
{
    // The totals are summed in qint64, so the milliseconds of many sessions are added without
    // overflowing an int.
    qint64 items = 0, right = 0, milliseconds = 0;
    for (const SessionRecord& session : sessions) {
        items += session.itemCount;
        right += session.rightCount;
        milliseconds += session.milliseconds;
    }
    // The rate and the average come from the totals, not from per-session figures, so a long
    // session weighs more than a short one.
    return QStringLiteral("共 %1 次，%2 题，答对 %3 题，正确率 %4，每题平均 %5 秒")
        .arg(sessions.size())
        .arg(items)
        .arg(right)
        .arg(percentText(right, items), secondsPerQuestionText(milliseconds, items));
}

QList<ReportTable> pupilReportTables(const PupilReport& report)
{
    ReportTable days = dailyTable(dailyTotals(report.sessions), QStringLiteral("每天"));
    days.name = QStringLiteral("每天");
    ReportTable sessions = sessionTable(report.sessions, QStringLiteral("每次"));
    sessions.name = QStringLiteral("每次");
    return {days, sessions};
}

ReportTable classReportTableOf(const ClassReport& report)
{
    // The title names the seven days ending on weekEnd, both ends included: addDays(-6) gives the
    // first of them.
    ReportTable table =
        classReportTable(report.rows, classTitle(report.classText) + QStringLiteral("（近7天：") +
                                          report.weekEnd.addDays(-6).toString(Qt::ISODate) + QStringLiteral(" 至 ") +
                                          report.weekEnd.toString(Qt::ISODate) + QStringLiteral("）"));
    table.name = classTitle(report.classText);
    return table;
}

std::optional<QList<Pupil>> History::pupils()
{
    return m_store.pupils();
}

std::optional<PupilReport> History::pupilReport(const QString& pupil, const ReportFilter& filter)
{
    // The pupil list is read only to find this pupil's class text below, yet its failure still
    // fails the whole report.
    const auto everyone = m_store.pupils();
    if (!everyone)
        return std::nullopt;
    const auto sessions = m_store.sessions(filter.query(pupil));
    if (!sessions)
        return std::nullopt;
    PupilReport report{pupil, {}, filter, *sessions, {}, QDateTime::currentDateTime()};
    // Run items are fetched only when the filter allows flash or listening. With no activity set
    // both are asked for; otherwise only the chosen one.
    if (!filter.activity || *filter.activity == Activity::Flash || *filter.activity == Activity::Listening) {
        SessionQuery runs = filter.query(pupil);
        runs.activities =
            filter.activity ? QList<Activity>{*filter.activity} : QList<Activity>{Activity::Flash, Activity::Listening};
        const auto items = m_store.items(runs);
        if (!items)
            return std::nullopt;
        report.flashItems = *items;
    }
    // The loop does not stop at a match, so with duplicate names the last pupil's class wins. An
    // unknown pupil keeps an empty class text.
    for (const Pupil& known : *everyone)
        if (known.name == pupil)
            report.classText = known.classText;
    return report;
}

std::optional<QList<ClassReport>> History::classReports(const QStringList& classTexts, const ReportFilter& filter)
{
    const auto everyone = m_store.pupils();
    if (!everyone)
        return std::nullopt;
    const QStringList classes = classTexts.isEmpty() ? results::classTexts(*everyone) : classTexts;
    ReportFilter twoWeeks = filter;
    // The query spans fourteen days, to and the thirteen before it, and replaces the filter's
    // from. When the filter leaves to open, it is today.
    twoWeeks.to = filter.to.isValid() ? filter.to : QDate::currentDate();
    twoWeeks.from = twoWeeks.to.addDays(-13);
    // One class of a non-empty text is asked for by its text; anything else
    // takes the fortnight of everyone, sorted out by the pupils' classes.
    const bool oneNamedClass = classes.size() == 1 && !classes.first().isEmpty();
    const auto sessions = m_store.sessions(twoWeeks.query({}, oneNamedClass ? classes.first() : QString()));
    if (!sessions)
        return std::nullopt;
    QList<ClassReport> reports;
    for (const QString& classText : classes) {
        const QStringList names = pupilsOfClass(*everyone, classText);
        QList<SessionRecord> ofClass;
        // A session goes to a class when its pupil is among the names pupilsOfClass gives for that
        // class from the current pupil list.
        for (const SessionRecord& session : *sessions)
            if (names.contains(session.pupil))
                ofClass << session;
        reports << ClassReport{classText, twoWeeks.to, classTable(names, ofClass, twoWeeks.to)};
    }
    return reports;
}

std::optional<QList<ItemRecord>> History::items(const QString& sessionUuid)
{
    return m_store.items(sessionUuid);
}

}  // namespace results
