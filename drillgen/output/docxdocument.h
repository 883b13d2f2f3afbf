#pragma once

#include "exampaper.h"

#include <QByteArray>

namespace drillgen::docx {

// word/document.xml of the paper (UTF-8). Progress: one step per grid item,
// then per multiplication row, then per division row.
QByteArray documentXml(const ExamPaper& paper, const ExportProgress& progress = {});

// word/styles.xml: document defaults (宋体 12 pt) and the bordered table style
// "TableGrid", named "Table Grid".
QByteArray stylesXml();

}  // namespace drillgen::docx
