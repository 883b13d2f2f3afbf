#pragma once

#include "outboxstore.h"

#include <QString>

#include <functional>
#include <memory>

namespace results {

// What both programs keep about results in the per-user settings (group
// "results"): the server address (empty: this computer only) and the last
// pupil. Never a password.
QString savedServerAddress();
void saveServerAddress(const QString& address);
QString savedPupil();
void savePupil(const QString& name);

// The store for a server address text (empty: the local file only). A text
// that is no valid address gives nothing and the message in `error`.
std::unique_ptr<OutboxStore> makeStore(const QString& serverAddress, std::function<void(const QString&)> notify,
                                       QString* error);

}  // namespace results
