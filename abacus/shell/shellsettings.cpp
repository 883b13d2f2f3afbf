/*
 * Reads and writes the three stored values in group "setting" as text: the digit count as a
 * decimal number, the rods tick as "True" or "False", and the skin as a file name.
 */
#include "shellsettings.h"

#include "settingtext.h"

#include <QSettings>

namespace abacus {
namespace {

const QString kGroup = QStringLiteral("setting");
const QString kDigitsKey = QStringLiteral("nyd");
const QString kRodsKey = QStringLiteral("spz");
const QString kSkinKey = QStringLiteral("skin");

// Text that is not an integer after trimming keeps `before`, for example "abc" or "4.5".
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
    // A missing key reads as "4", so a first start gets 4 digits.
    settings.questionDigits = readInt(store.value(kDigitsKey, QStringLiteral("4")).toString(), before.questionDigits);
    settings.rodsShown = readSettingBool(store.value(kRodsKey, QStringLiteral("True")).toString(), before.rodsShown);
    // The skin is taken as stored; an empty name leaves the choice to SkinList::startIndex.
    settings.skin = store.value(kSkinKey, QString()).toString();
    store.endGroup();
    return settings;
}

void writeSettings(QSettings& store, const StoredSettings& settings)
{
    store.beginGroup(kGroup);
    store.setValue(kDigitsKey, QString::number(settings.questionDigits));
    store.setValue(kRodsKey, settingBoolText(settings.rodsShown));
    store.setValue(kSkinKey, settings.skin);
    store.endGroup();
    // Synced at once, so the values are on disk before the program goes on.
    store.sync();
}

}  // namespace abacus
