#pragma once

#include "reportdata.h"
#include "reportformat.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace results {

// The tables as a CSV file for spreadsheet programs: UTF-8 with a byte-order
// mark, CR LF line ends. A table with a title starts with that title on a
// line of its own; tables are separated by an empty line.
QByteArray csvFileBytes(const QList<ReportTable>& tables);

// The tables as an .xlsx workbook, one worksheet each (named after the
// title, or 表1, 表2, …): a bold header row, counts as numbers, shares as
// formulas over the counts so the spreadsheet keeps them exact.
// Empty bytes when libxlsxwriter fails.
QByteArray workbookBytes(const QList<ReportTable>& tables);

// Writes a whole file; the old file is replaced only by a complete new one.
// Empty on success, otherwise a message naming the file.
QString saveReportFile(const QString& path, const QByteArray& bytes);

}  // namespace results
