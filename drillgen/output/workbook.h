#pragma once

#include "exampaper.h"

#include "common/textfile.h"

#include <QString>

namespace drillgen {

struct Sheet;

// The sheet as a spreadsheet exam paper (.xlsx): the first ten addition/
// subtraction items one number per cell, the multiplication and division
// items as numbered rows with an answer column, on the sheet "book1" of three.
struct WorkbookPaper {
    QString levelName;
    const Sheet& sheet;
    bool answers = false;
};

// Writes the workbook to a temporary file in the target folder and renames it
// over the target once it is complete; a failure comes back with a message
// naming the file and leaves nothing behind. Progress: item by item, out of
// 10 for the addition/subtraction blocks, M + 2 for the multiplication and
// V + 2 for the division rows.
common::TextFileResult writeWorkbook(const QString& path, const WorkbookPaper& paper,
                                     const ExportProgress& progress = {});

}  // namespace drillgen
