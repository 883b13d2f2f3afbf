#pragma once

#include "exampaper.h"

#include <QByteArray>

namespace drillgen::docx {

// Sizes of the paper in the document's units: twentieths of a point for
// widths, heights and indents, half-points for font sizes.
inline constexpr int kPageWidth = 11906;   // A4 portrait
inline constexpr int kPageHeight = 16838;
inline constexpr int kMarginTopBottom = 1440;  // 2.54 cm
inline constexpr int kMarginLeftRight = 1800;  // 3.17 cm
inline constexpr int kTextWidth = kPageWidth - 2 * kMarginLeftRight;
inline constexpr int kCellMargin = 108;  // 5.4 pt left and right in every cell

// word/document.xml of the paper (UTF-8). Progress: one step per grid item,
// then per multiplication row, then per division row.
QByteArray documentXml(const ExamPaper& paper, const ExportProgress& progress = {});

// word/styles.xml: document defaults (宋体 12 pt) and the bordered table style
// "TableGrid", named "Table Grid".
QByteArray stylesXml();

}  // namespace drillgen::docx
