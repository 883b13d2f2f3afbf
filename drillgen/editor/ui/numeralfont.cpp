/*
 * Registers a font file in the application font database and keeps its first family; once a family
 * is known, later calls return it and ignore fontPath, while a failure leaves it empty so a later
 * call tries again.
 */
#include "numeralfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace drillgen {

QString registerNumeralFont(const QString& fontPath)
{
    static QString registered;  // a font file is registered once per program
    if (!registered.isEmpty())
        return registered;
    const int id = QFontDatabase::addApplicationFont(fontPath);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        registered = families.first();
    return registered;
}

}  // namespace drillgen
