#pragma once

#include "exampaper.h"

#include "common/textfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>

#include <utility>

namespace drillgen {

// The exam paper as a word-processor document (.docx): a minimal Office Open
// XML package built in memory, so a file is only ever replaced by a complete one.

using PackagePart = std::pair<QString, QByteArray>;  // name inside the package, bytes

// The package's parts in their order: content types, relationships, the
// document, styles, settings, the font table and core properties; then,
// when the install folder has the numeral font, the font embedded as an
// obfuscated part word/fonts/font1.odttf, so the digits look as designed
// wherever the document is opened. A document gets a key of its own.
QList<PackagePart> docxParts(const ExamPaper& paper, const ExportProgress& progress = {},
                             const QUuid& fontKey = QUuid::createUuid());

// An embedded font as the package stores it: its first 32 bytes XORed with
// the key's bytes in reverse order (twice over); the same call undoes it.
QByteArray obfuscatedFont(QByteArray font, const QUuid& key);

// "{0F1E2D3C-...}": the key as the font table writes it.
QString fontKeyText(const QUuid& key);

// A zip archive of the parts (deflated); empty with a reason on failure.
QByteArray zipArchive(const QList<PackagePart>& parts, QString* error = nullptr);

// Writes the document through a save file; a failure comes back with a
// message naming the file and leaves an old file as it was.
common::TextFileResult writeDocx(const QString& path, const ExamPaper& paper, const ExportProgress& progress = {});

}  // namespace drillgen
