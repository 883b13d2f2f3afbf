#include "numeralfont.h"

#include "common/paths.h"

#include <QFontDatabase>
#include <QStringList>

namespace common {

QString numeralFontFamily()
{
    // Registered once it is found; a file that was missing or no font is
    // looked for again at the next call (a test's install folder, say).
    static QString family;
    if (family.isEmpty()) {
        const int id = QFontDatabase::addApplicationFont(installDir() + QStringLiteral("CNumFont.ttf"));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        family = families.value(0);
    }
    return family;
}

}  // namespace common
