#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace abacus {

// The exit password as it is kept: a salted PBKDF2-SHA256 hash, never the
// password itself.
struct PasswordDigest {
    static constexpr int kIterations = 100000;
    static constexpr int kSaltBytes = 16;
    static constexpr int kHashBytes = 32;

    QByteArray salt;
    QByteArray hash;

    // A fresh random salt and the hash of `password` with it.
    static PasswordDigest of(const QString& password);
    bool matches(const QString& password) const;
    bool isValid() const { return salt.size() == kSaltBytes && hash.size() == kHashBytes; }
};

// What a running test keeps on disk, so that stopping the program from
// outside neither ends the test nor loses the answers handed in.
struct RecoveredTest {
    QStringList lines;     // the question list with the answers handed in so far
    int selectedRow = -1;  // -1: none
    QDateTime started;     // UTC
    int wrongTries = 0;    // wrong exit passwords so far
    QDateTime lastWrongTry;  // UTC; invalid when none
    PasswordDigest password;

    // Question lines that carry an answer after their "=".
    int handedIn() const;
};

// The recovery file of the test mode in the user's data folder. Written
// atomically: a reader sees the old state or the new one, never half.
class TestRecoveryFile {
public:
    static const QString kFileName;  // "abacus-test.json"

    explicit TestRecoveryFile(QString folder) : m_folder(std::move(folder)) {}

    QString path() const;
    bool exists() const;

    // Empty on success, else a message for the user.
    QString write(const RecoveredTest& test) const;

    struct Read {
        enum class Status { None, Ok, Refused };
        Status status = Status::None;
        RecoveredTest test;
        QString reason;  // why a file was refused
    };
    // Reads and checks the file; one that is damaged, of another program or
    // not a plain file is refused.
    Read read() const;

    // Moves a refused file out of the way; returns its new path (empty when
    // it could not be moved).
    QString setAside() const;
    bool remove() const;

private:
    QString m_folder;
};

// The folder of the recovery file and the locks:
// the user's data folder + "/tallyon".
QString testDataFolder();

}  // namespace abacus
