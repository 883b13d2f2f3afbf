#pragma once

#include "exampaper.h"

#include "common/textfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace drillgen {

// The exam paper as a word-processor document (.docx): a minimal Office Open
// XML package built in memory, so a file is only ever replaced by a complete one.

using PackagePart = std::pair<QString, QByteArray>;  // name inside the package, bytes

// The package's parts in their order: content types, relationships, the
// document, styles, settings and core properties.
QList<PackagePart> docxParts(const ExamPaper& paper, const ExportProgress& progress = {});

// A zip archive of the parts (deflated); empty with a reason on failure.
QByteArray zipArchive(const QList<PackagePart>& parts, QString* error = nullptr);

// Writes the document through a save file; a failure comes back with a
// message naming the file and leaves an old file as it was.
common::TextFileResult writeDocx(const QString& path, const ExamPaper& paper, const ExportProgress& progress = {});

}  // namespace drillgen
