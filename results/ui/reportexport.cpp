/*
 * Turns reports into file bytes by the format the path's ending names, then saves them. CSV and
 * XLSX are built from report tables and PDF from the painters in reportpdf; save turns empty bytes
 * into a failure message before anything is written. writeResultsFile reads its own data through a
 * History over the given store, always with an empty filter.
 */
#include "reportexport.h"

#include "reportpdf.h"

#include "results/reportfiles.h"

#include <QDir>

namespace results {
namespace {

QList<ReportTable> classTables(const QList<ClassReport>& reports)
{
    QList<ReportTable> tables;
    for (const ClassReport& report : reports)
        tables << classReportTableOf(report);
    return tables;
}

QString failedDrawingMessage(const QString& path)
{
    return QStringLiteral("无法生成文件“%1”。").arg(QDir::toNativeSeparators(path));
}

QString save(const QString& path, const QByteArray& bytes)
{
    // Empty bytes count as a failed drawing, and no file is written.
    return bytes.isEmpty() ? failedDrawingMessage(path) : saveReportFile(path, bytes);
}

}  // namespace

QString exportPupilReport(const QString& path, const PupilReport& report)
{
    switch (reportFormat(path)) {
    case ReportFormat::Csv:
        return save(path, csvFileBytes(pupilReportTables(report)));
    case ReportFormat::Xlsx:
        return save(path, workbookBytes(pupilReportTables(report)));
    case ReportFormat::Pdf:
        return save(path, pupilReportPdf(report));
    case ReportFormat::Unknown:
        // Unknown leaves the switch, so the message after it is returned.
        break;
    }
    return unknownReportFormatMessage(path);
}

QString exportClassReports(const QString& path, const QList<ClassReport>& reports)
{
    switch (reportFormat(path)) {
    case ReportFormat::Csv:
        return save(path, csvFileBytes(classTables(reports)));
    case ReportFormat::Xlsx:
        return save(path, workbookBytes(classTables(reports)));
    case ReportFormat::Pdf:
        return save(path, classReportsPdf(reports));
    case ReportFormat::Unknown:
        break;
    }
    return unknownReportFormatMessage(path);
}

QString writeResultsFile(ResultsStore& store, const QString& pupil, const QString& path)
{
    const ReportFormat format = reportFormat(path);
    // The format is checked before any read, so a wrong ending costs no query.
    if (format == ReportFormat::Unknown)
        return unknownReportFormatMessage(path);
    History history(store);
    const auto sessions = store.sessions(ReportFilter{}.query(pupil));
    if (!sessions)
        return store.lastError();
    ReportTable list = resultsListTable(*sessions);
    list.name = QStringLiteral("成绩");
    if (format == ReportFormat::Csv)
        return save(path, csvFileBytes({list}));
    if (!pupil.isEmpty()) {
        auto report = history.pupilReport(pupil, ReportFilter{});
        if (!report)
            return history.lastError();
        if (format == ReportFormat::Pdf)
            return save(path, pupilReportPdf(*report));
        // mid(0, 1) adds at most the first of the pupil's tables after the list, and none when
        // there are none.
        return save(path, workbookBytes(QList<ReportTable>{list} + pupilReportTables(*report).mid(0, 1)));
    }
    const auto classes = history.classReports({}, ReportFilter{});
    if (!classes)
        return history.lastError();
    if (format == ReportFormat::Pdf)
        return save(path, classReportsPdf(*classes));
    // Without a pupil the workbook holds the list followed by one sheet per class table.
    return save(path, workbookBytes(QList<ReportTable>{list} + classTables(*classes)));
}

}  // namespace results
