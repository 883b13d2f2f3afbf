#include "flashsettings.h"

#include "abacus/shell/settingtext.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace abacus {
namespace {

const QString kGroup = QStringLiteral("setting");
const QString kDigitsKey = QStringLiteral("flashDigits");
const QString kTermsKey = QStringLiteral("flashTerms");
const QString kSecondsKey = QStringLiteral("flashSeconds");
const QString kSubtractKey = QStringLiteral("flashSubtract");
const QString kBeadsKey = QStringLiteral("flashBeads");
const QString kVoiceKey = QStringLiteral("flashVoice");

bool readBool(const QSettings& store, const QString& key, bool fallback)
{
    return readSettingBool(store.value(key).toString(), fallback);
}

double readNumber(const QSettings& store, const QString& key, double fallback)
{
    bool ok = false;
    const double value = store.value(key).toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

}  // namespace

FlashSettings FlashSettings::clamped() const
{
    FlashSettings result = *this;
    result.digits = std::clamp(digits, kMinDigits, kMaxDigits);
    result.terms = std::clamp(terms, kMinTerms, kMaxTerms);
    const double tenths = std::round(std::isfinite(seconds) ? seconds * 10 : kMinSeconds * 10);
    result.seconds = std::clamp(tenths / 10, kMinSeconds, kMaxSeconds);
    return result;
}

const QList<FlashPreset>& flashPresets()
{
    static const QList<FlashPreset> presets = {
        {QStringLiteral("十级"), 1, 4, 4},   {QStringLiteral("九级"), 1, 5, 5},   {QStringLiteral("八级"), 1, 7, 7},
        {QStringLiteral("七级"), 1, 10, 10}, {QStringLiteral("六级"), 2, 4, 4},   {QStringLiteral("五级"), 2, 5, 5},
        {QStringLiteral("四级"), 2, 7, 7},   {QStringLiteral("三级"), 2, 10, 10}, {QStringLiteral("二级"), 2, 15, 10},
        {QStringLiteral("一级"), 3, 5, 5},   {QStringLiteral("初段"), 3, 10, 8},  {QStringLiteral("十段"), 3, 15, 3},
    };
    return presets;
}

int matchingPreset(const FlashSettings& settings)
{
    const QList<FlashPreset>& presets = flashPresets();
    for (int i = 0; i < presets.size(); ++i) {
        const FlashPreset& p = presets[i];
        if (p.digits == settings.digits && p.terms == settings.terms && p.seconds == settings.seconds)
            return i;
    }
    return -1;
}

FlashSettings withPreset(FlashSettings settings, int presetIndex)
{
    if (presetIndex < 0 || presetIndex >= flashPresets().size())
        return settings;
    const FlashPreset& preset = flashPresets()[presetIndex];
    settings.digits = preset.digits;
    settings.terms = preset.terms;
    settings.seconds = preset.seconds;
    return settings;
}

FlashSettings readFlashSettings(QSettings& store)
{
    const FlashSettings first;
    FlashSettings settings;
    store.beginGroup(kGroup);
    settings.digits = int(std::clamp(readNumber(store, kDigitsKey, first.digits), -1e6, 1e6));
    settings.terms = int(std::clamp(readNumber(store, kTermsKey, first.terms), -1e6, 1e6));
    settings.seconds = readNumber(store, kSecondsKey, first.seconds);
    settings.subtract = readBool(store, kSubtractKey, first.subtract);
    settings.display = readBool(store, kBeadsKey, false) ? FlashSettings::Display::Beads
                                                          : FlashSettings::Display::Digits;
    settings.voice = readBool(store, kVoiceKey, first.voice);
    store.endGroup();
    return settings.clamped();
}

void writeFlashSettings(QSettings& store, const FlashSettings& settings)
{
    store.beginGroup(kGroup);
    store.setValue(kDigitsKey, QString::number(settings.digits));
    store.setValue(kTermsKey, QString::number(settings.terms));
    store.setValue(kSecondsKey, QString::number(settings.seconds));
    store.setValue(kSubtractKey, settingBoolText(settings.subtract));
    store.setValue(kBeadsKey, settingBoolText(settings.display == FlashSettings::Display::Beads));
    store.setValue(kVoiceKey, settingBoolText(settings.voice));
    store.endGroup();
    store.sync();
}

}  // namespace abacus
