#pragma once

#include "results/history.h"
#include "results/reportformat.h"

#include <QString>
#include <QStringList>

namespace results {

// Writes what the history shows into a file of the kind its name ends in:
// .csv (the tables, UTF-8 with a byte-order mark), .xlsx (a worksheet per
// table) or .pdf (the report with its charts, A4). Empty on success,
// otherwise a message for the user; an old file is replaced only by a
// complete new one.
QString exportPupilReport(const QString& path, const PupilReport& report);
QString exportClassReports(const QString& path, const QList<ClassReport>& reports);

// The results list as a file: one pupil's (with `pupil`) or everyone's.
// .csv holds the list as the results command prints it; .xlsx the list and
// the pupil's days or the class tables; .pdf the pupil's report with its
// charts or the class tables. PDF needs a QApplication.
QString writeResultsFile(ResultsStore& store, const QString& pupil, const QString& path);

}  // namespace results
