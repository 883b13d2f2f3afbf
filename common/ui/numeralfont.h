#pragma once

#include <QString>

namespace common {

// The numeral font (CNumFont.ttf in the install folder), registered for this
// program only, once it is found (nothing is copied into system folders). Gives its
// family, "CNumFont", or an empty text when the file is missing or no font;
// the controls then keep their design font.
// Adding a font to the font database drops every font engine already
// loaded: a window registers it before it measures its first text.
QString numeralFontFamily();

}  // namespace common
