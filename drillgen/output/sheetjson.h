#pragma once

#include "common/textfile.h"
#include "drillgen/generator/sheet.h"

#include <QByteArray>
#include <QStringList>

namespace drillgen {

// A sheet as JSON (UTF-8), keys in this order: "level" (field 0),
// "levelParams" (every field as text), "addSubItems", "mulItems", "divItems"
// (the texts exactly as the sheet holds them), "addSubAnswers", "mulAnswers",
// "divAnswers" (the exact answers, item for item) and "editorText".
QByteArray sheetJson(const QStringList& levelParams, const Sheet& sheet);

// Writes it through a save file; a failed write comes back with a message.
common::TextFileResult writeSheetJson(const QString& path, const QStringList& levelParams, const Sheet& sheet);

}  // namespace drillgen
