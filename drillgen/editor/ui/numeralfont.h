#pragma once

#include <QString>

namespace drillgen {

// Registers the numeral font file for this program only (nothing is copied
// into system folders). Gives its family, "CNumFont", or an empty text when
// the file is missing or no font; the controls then keep their design font.
QString registerNumeralFont(const QString& fontPath);

}  // namespace drillgen
