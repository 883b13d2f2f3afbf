/*
 * Keeps the results server address and the last pupil in per-user QSettings, and builds the store
 * that goes with an address text.
 */
#include "storesettings.h"

#include <QSettings>

namespace results {
namespace {

const QString kAddressKey = QStringLiteral("results/database");
const QString kPupilKey = QStringLiteral("results/pupil");

QString readSetting(const QString& key)
{
    // Each read and each write opens its own QSettings under organization and application
    // "abacus"; no settings object is kept between calls.
    QSettings settings(QStringLiteral("abacus"), QStringLiteral("abacus"));
    return settings.value(key).toString();
}

void writeSetting(const QString& key, const QString& value)
{
    QSettings settings(QStringLiteral("abacus"), QStringLiteral("abacus"));
    settings.setValue(key, value);
}

}  // namespace

QString savedServerAddress() { return readSetting(kAddressKey); }
void saveServerAddress(const QString& address) { writeSetting(kAddressKey, address); }
QString savedPupil() { return readSetting(kPupilKey); }
void savePupil(const QString& name) { writeSetting(kPupilKey, name); }

std::unique_ptr<OutboxStore> makeStore(const QString& serverAddress, std::function<void(const QString&)> notify,
                                       QString* error)
{
    std::optional<ServerAddress> server;
    if (!serverAddress.isEmpty()) {
        ParsedAddress parsed = parseServerAddress(serverAddress);
        // An invalid address text fills `error` and returns null, so `error` must not be null
        // whenever the text is non-empty. An empty text leaves `server` unset.
        if (!parsed.address) {
            *error = parsed.error;
            return nullptr;
        }
        server = parsed.address;
    }
    return std::make_unique<OutboxStore>(OutboxStore::defaultLocalPath(), server, std::move(notify));
}

}  // namespace results
