#pragma once

#include <QByteArray>

namespace common {

// PBKDF2 with HMAC-SHA-256 (RFC 8018): `keyBytes` bytes of key stretched
// from `password` and `salt` over `iterations` rounds. Built on Qt Core's
// HMAC so that the programs need no network or crypto library for it.
// Empty when `iterations` or `keyBytes` is not positive.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int keyBytes);

}  // namespace common
