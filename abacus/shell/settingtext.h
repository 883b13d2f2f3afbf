#pragma once

#include <QString>

namespace abacus {

// How the settings store keeps a tick: "True" or "False".
inline QString settingBoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// "True"/"False" in any case, or a number (0 is false), as the store's
// readers have always accepted; anything else gives `fallback`.
inline bool readSettingBool(const QString& text, bool fallback)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("false"))
        return false;
    bool ok = false;
    const double number = t.toDouble(&ok);
    return ok ? number != 0 : fallback;
}

}  // namespace abacus
