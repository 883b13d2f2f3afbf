#include "shellsettings.h"

#include <QSettings>

namespace abacus {
namespace {

const QString kGroup = QStringLiteral("setting");
const QString kDigitsKey = QStringLiteral("nyd");
const QString kRodsKey = QStringLiteral("spz");
const QString kSkinKey = QStringLiteral("skin");

// "True"/"False" in any case, or a number (0 is false), as the store's
// readers have always accepted.
bool readBool(const QString& text, bool before)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("false"))
        return false;
    bool ok = false;
    const double number = t.toDouble(&ok);
    return ok ? number != 0 : before;
}

int readInt(const QString& text, int before)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? number : before;
}

}  // namespace

StoredSettings designSettings()
{
    StoredSettings settings;
    settings.questionDigits = 0;
    return settings;
}

StoredSettings readSettings(QSettings& store, const StoredSettings& before)
{
    StoredSettings settings = before;
    store.beginGroup(kGroup);
    settings.questionDigits = readInt(store.value(kDigitsKey, QStringLiteral("4")).toString(), before.questionDigits);
    settings.rodsShown = readBool(store.value(kRodsKey, QStringLiteral("True")).toString(), before.rodsShown);
    settings.skin = store.value(kSkinKey, QString()).toString();
    store.endGroup();
    return settings;
}

void writeSettings(QSettings& store, const StoredSettings& settings)
{
    store.beginGroup(kGroup);
    store.setValue(kDigitsKey, QString::number(settings.questionDigits));
    store.setValue(kRodsKey, settings.rodsShown ? QStringLiteral("True") : QStringLiteral("False"));
    store.setValue(kSkinKey, settings.skin);
    store.endGroup();
    store.sync();
}

}  // namespace abacus
