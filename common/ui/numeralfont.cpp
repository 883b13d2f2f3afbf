#include "numeralfont.h"

#include "common/paths.h"

#include <QFontDatabase>
#include <QStringList>

namespace common {

QString numeralFontFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(installDir() + QStringLiteral("CNumFont.ttf"));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

}  // namespace common
