#pragma once

#include "common/textfile.h"

#include <QString>

namespace drillgen {

// The text question bank of a sheet: the editor text with every double line
// break collapsed to one (scanning from the start, not overlapping) and one
// more CR LF at the end, so a fresh sheet gives one item per line. Line
// breaks of any kind (the editor gives LF) count as CR LF.
QString textBankText(const QString& editorText);

// Writes the text question bank as GB18030 through a save file: a failed
// write leaves an old file as it was and comes back with a message.
common::TextFileResult writeTextBank(const QString& path, const QString& editorText);

}  // namespace drillgen
