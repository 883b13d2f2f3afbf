#pragma once

#include "drillgen/output/sheetexports.h"

#include <QStringList>

namespace drillgen {

// True when the command line asks for a mode without a window.
bool isHeadlessCommand(const QStringList& arguments);

// True when it asks for PDF output, which needs a QGuiApplication (offscreen).
bool wantsPdf(const QStringList& arguments);

// Runs a headless mode (a QCoreApplication exists, a QGuiApplication for PDF
// output, drawn by `pdf`); returns the exit status: 0, or 2 after a message
// on stderr.
int runHeadless(const QStringList& arguments, const PdfWriter& pdf = {});

}  // namespace drillgen
