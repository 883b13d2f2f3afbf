/*
 * Derives keyBytes bytes from a password and salt with PBKDF2 over HMAC-SHA-256. Each 32-byte
 * block is the XOR of `iterations` chained MACs seeded with the salt and a big-endian block
 * counter. The last block is truncated to fit. Non-positive iterations or key length give an empty
 * result.
 */
#include "pbkdf2.h"

#include <QMessageAuthenticationCode>
#include <QtEndian>

namespace common {

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int keyBytes)
{
    if (iterations <= 0 || keyBytes <= 0)
        return {};
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray key;
    key.reserve(keyBytes);
    for (quint32 block = 1; key.size() < keyBytes; ++block) {
        // U1 = HMAC(P, S || INT(block)), Ui = HMAC(P, Ui-1); T = U1 ^ ... ^ Uc.
        char index[4];
        qToBigEndian(block, index);
        // reset starts a fresh MAC under the same password key; without it, the new data would be
        // appended to the previous message.
        mac.reset();
        mac.addData(salt);
        mac.addData(index, sizeof index);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int round = 1; round < iterations; ++round) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype i = 0; i < t.size(); ++i)
                t[i] = char(t[i] ^ u[i]);
        }
        // Only as many bytes as are still missing are taken, so the key ends at exactly keyBytes.
        key += t.left(keyBytes - key.size());
    }
    return key;
}

}  // namespace common
