#pragma once

#include "results/history.h"

#include <QByteArray>
#include <QList>

class QPagedPaintDevice;

namespace results {

// Draws the report on A4 pages: heading, the three charts (the same charts
// the window shows), the day table and the session table, a page number
// under every page.
void paintPupilReport(QPagedPaintDevice& device, const PupilReport& report);
// One class per page (or more pages when long).
void paintClassReports(QPagedPaintDevice& device, const QList<ClassReport>& reports);

// The same as a PDF file's bytes (empty when drawing failed).
QByteArray pupilReportPdf(const PupilReport& report);
QByteArray classReportsPdf(const QList<ClassReport>& reports);

}  // namespace results
