#pragma once

#include "reportdata.h"
#include "resultsstore.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace results {

// A pupil's report: the sessions within the filter.
struct PupilReport {
    QString pupil;
    QString classText;
    ReportFilter filter;
    QList<SessionRecord> sessions;
    QList<ItemRecord> flashItems;  // the flash and listening runs, for the grades they reached
    QDateTime made;                // when the report was made, printed in its heading
};

// The class table of one class for the week ending `weekEnd`.
struct ClassReport {
    QString classText;
    QDate weekEnd;
    QList<ClassRow> rows;
};

// What a pupil report's tables hold: the days, then the sessions.
QList<ReportTable> pupilReportTables(const PupilReport& report);
ReportTable classReportTableOf(const ClassReport& report);
// The class text, or "未分班" for pupils without one.
QString classTitle(const QString& classText);
// "2026-01-01 至 2026-12-13，全部项目"
QString filterText(const ReportFilter& filter);

// "共 12 次，240 题，答对 228 题，正确率 95.0%，每题平均 3.4 秒"
QString summaryText(const QList<SessionRecord>& sessions);

// Reads what the history shows from the store. A failure gives nothing and
// leaves the store's message in lastError().
class History {
public:
    explicit History(ResultsStore& store) : m_store(store) {}

    // Every pupil, ordered by class text, then name.
    std::optional<QList<Pupil>> pupils();
    std::optional<PupilReport> pupilReport(const QString& pupil, const ReportFilter& filter);
    // The class tables of the given class texts (every class when empty) for
    // the week ending on the filter's last day (today when open), taking the
    // filter's activity.
    std::optional<QList<ClassReport>> classReports(const QStringList& classTexts, const ReportFilter& filter);
    std::optional<QList<ItemRecord>> items(const QString& sessionUuid);

    QString lastError() const { return m_store.lastError(); }

private:
    ResultsStore& m_store;
};

}  // namespace results
