/*
 * Keeps a running test in a JSON file. write serialises a RecoveredTest through QSaveFile. read
 * checks the file's kind, size and JSON shape and every field before it returns a test. setAside
 * renames a file that was refused. The exit password is stored only as a PBKDF2-SHA256 digest with
 * a random salt, and the iteration count is written so that a file made with another count is
 * refused.
 */
#include "testrecovery.h"

#include "marking.h"

#include "common/pbkdf2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

namespace abacus {
namespace {

const QString kFormat = QStringLiteral("tallyon-abacus-test");
constexpr int kVersion = 1;
const QString kKdf = QStringLiteral("pbkdf2-sha256");
// Far above any question list; a bigger file is not ours.
constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

QByteArray derive(const QString& password, const QByteArray& salt)
{
    return common::pbkdf2Sha256(password.toUtf8(), salt, PasswordDigest::kIterations, PasswordDigest::kHashBytes);
}

QString timeText(const QDateTime& time)
{
    // An invalid time is written as an empty string, which timeOf reads back as an invalid time
    // where that is allowed.
    return time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QJsonObject toJson(const RecoveredTest& test)
{
    QJsonObject password;
    password[QStringLiteral("kdf")] = kKdf;
    password[QStringLiteral("iterations")] = PasswordDigest::kIterations;
    password[QStringLiteral("salt")] = QString::fromLatin1(test.password.salt.toBase64());
    password[QStringLiteral("hash")] = QString::fromLatin1(test.password.hash.toBase64());
    QJsonObject root;
    root[QStringLiteral("format")] = kFormat;
    root[QStringLiteral("version")] = kVersion;
    root[QStringLiteral("lines")] = QJsonArray::fromStringList(test.lines);
    root[QStringLiteral("selected")] = test.selectedRow;
    root[QStringLiteral("started")] = timeText(test.started);
    root[QStringLiteral("wrongTries")] = test.wrongTries;
    root[QStringLiteral("lastWrongTry")] = timeText(test.lastWrongTry);
    root[QStringLiteral("password")] = password;
    return root;
}

// A JSON number counts as whole only when it equals its int conversion: 3 passes, while 2.5 and
// any string fail.
bool isWhole(const QJsonValue& value) { return value.isDouble() && value.toDouble() == double(value.toInt()); }

std::optional<QDateTime> timeOf(const QJsonValue& value, bool required)
{
    if (!value.isString())
        return std::nullopt;
    // An empty string is allowed only where the time may be unset, such as lastWrongTry before any
    // wrong try; "started" must carry a time.
    if (value.toString().isEmpty())
        return required ? std::nullopt : std::optional<QDateTime>(QDateTime());
    QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    // A time given with an offset is turned to UTC.
    return time.toUTC();
}

std::optional<QByteArray> base64Of(const QJsonValue& value, int bytes)
{
    if (!value.isString())
        return std::nullopt;
    // Decoding is strict and the length must be exact, so a stored salt or hash always has exactly
    // the expected number of bytes.
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != bytes)
        return std::nullopt;
    return decoded.decoded;
}

std::optional<PasswordDigest> passwordOf(const QJsonValue& value)
{
    const QJsonObject password = value.toObject();
    // A missing or non-object password becomes an empty object and fails the kdf check. A
    // different iteration count is refused because derive() uses only PasswordDigest::kIterations.
    if (password.value(QStringLiteral("kdf")).toString() != kKdf ||
        !isWhole(password.value(QStringLiteral("iterations"))) ||
        password.value(QStringLiteral("iterations")).toInt() != PasswordDigest::kIterations)
        return std::nullopt;
    const auto salt = base64Of(password.value(QStringLiteral("salt")), PasswordDigest::kSaltBytes);
    const auto hash = base64Of(password.value(QStringLiteral("hash")), PasswordDigest::kHashBytes);
    if (!salt || !hash)
        return std::nullopt;
    return PasswordDigest{*salt, *hash};
}

std::optional<QStringList> linesOf(const QJsonValue& value)
{
    // An empty list, or any line that is not a string, refuses the whole file.
    if (!value.isArray() || value.toArray().isEmpty())
        return std::nullopt;
    QStringList lines;
    for (const QJsonValue& line : value.toArray()) {
        if (!line.isString())
            return std::nullopt;
        lines << line.toString();
    }
    return lines;
}

// Nothing when the object is not a test of this program.
std::optional<RecoveredTest> fromJson(const QJsonObject& root)
{
    if (root.value(QStringLiteral("format")).toString() != kFormat ||
        root.value(QStringLiteral("version")).toInt(-1) != kVersion)
        return std::nullopt;
    RecoveredTest test;
    const auto lines = linesOf(root.value(QStringLiteral("lines")));
    const auto started = timeOf(root.value(QStringLiteral("started")), true);
    const auto lastWrong = timeOf(root.value(QStringLiteral("lastWrongTry")), false);
    const auto password = passwordOf(root.value(QStringLiteral("password")));
    const QJsonValue selected = root.value(QStringLiteral("selected"));
    const QJsonValue wrongTries = root.value(QStringLiteral("wrongTries"));
    if (!lines || !started || !lastWrong || !password || !isWhole(selected) || !isWhole(wrongTries))
        return std::nullopt;
    test.lines = *lines;
    test.selectedRow = selected.toInt();
    test.started = *started;
    test.wrongTries = wrongTries.toInt();
    test.lastWrongTry = *lastWrong;
    test.password = *password;
    // With 5 lines the selection may be -1 (none) up to 4.
    if (test.selectedRow < -1 || test.selectedRow >= test.lines.size() || test.wrongTries < 0)
        return std::nullopt;
    return test;
}

}  // namespace

PasswordDigest PasswordDigest::of(const QString& password)
{
    QByteArray salt(kSaltBytes, '\0');
    // The salt comes from the operating system's random source, so each test gets a fresh one.
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return {salt, derive(password, salt)};
}

bool PasswordDigest::matches(const QString& password) const
{
    if (!isValid())
        return false;
    // Every byte compared, whatever the first difference.
    const QByteArray typed = derive(password, salt);
    // The typed password is hashed with the stored salt. OR-ing the XOR of each byte pair leaves
    // difference nonzero if any byte differs.
    char difference = 0;
    for (int i = 0; i < kHashBytes; ++i)
        difference |= char(typed.at(i) ^ hash.at(i));
    return difference == 0;
}

int RecoveredTest::handedIn() const
{
    int count = 0;
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        // "3+4= 7" counts as handed in; "3+4=  " and a line without "=" do not.
        if (isQuestionLine(line) && equals >= 0 && !line.mid(equals + 1).trimmed().isEmpty())
            ++count;
    }
    return count;
}

const QString TestRecoveryFile::kFileName = QStringLiteral("abacus-test.json");

QString TestRecoveryFile::path() const { return QDir(m_folder).filePath(kFileName); }

// A dangling symlink counts too, since QFileInfo::exists follows the link.
bool TestRecoveryFile::exists() const { return QFileInfo(path()).exists() || QFileInfo(path()).isSymLink(); }

QString TestRecoveryFile::write(const RecoveredTest& test) const
{
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("无法建立文件夹 %1").arg(QDir::toNativeSeparators(m_folder));
    // QSaveFile writes beside the target and replaces it only on commit(), so a failed write
    // leaves the previous file whole.
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(toJson(test)).toJson(QJsonDocument::Indented)) < 0 || !file.commit())
        return QStringLiteral("无法写入文件 %1：%2").arg(QDir::toNativeSeparators(path()), file.errorString());
    // Empty text means success; otherwise the message names the path and the error.
    return {};
}

TestRecoveryFile::Read TestRecoveryFile::read() const
{
    Read result;
    const QFileInfo info(path());
    if (!info.exists() && !info.isSymLink())
        return result;
    // From here on, every return is a refusal with a reason.
    result.status = Read::Status::Refused;
    // A link or a file that is not a regular file is refused without being opened.
    if (info.isSymLink() || !info.isFile()) {
        result.reason = QStringLiteral("不是普通文件");
        return result;
    }
    // The size is checked before reading, so a file over the limit is never loaded.
    if (info.size() > kMaxBytes) {
        result.reason = QStringLiteral("文件太大");
        return result;
    }
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = QStringLiteral("无法读取");
        return result;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        result.reason = QStringLiteral("文件已损坏");
        return result;
    }
    const std::optional<RecoveredTest> test = fromJson(document.object());
    if (!test) {
        result.reason = QStringLiteral("不是本程序的测试记录");
        return result;
    }
    result.status = Read::Status::Ok;
    result.test = *test;
    return result;
}

QString TestRecoveryFile::setAside() const
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // An earlier refused file of the same second keeps its name.
    for (int n = 1; n < 1000; ++n) {
        const QString aside = path() + QStringLiteral(".refused-%1-%2").arg(stamp).arg(n);
        if (!QFileInfo::exists(aside) && QFile::rename(path(), aside))
            return aside;
    }
    return {};
}

// A file that is already absent counts as removed.
bool TestRecoveryFile::remove() const { return !exists() || QFile::remove(path()); }

QString testDataFolder()
{
    // The folder is not created here; write() and the locks create it with mkpath.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tallyon");
}

}  // namespace abacus
