#include "textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {
namespace {

constexpr char kGbkName[] = "GB18030";

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr char kUtf16LeBom[] = "\xFF\xFE";
constexpr char kUtf16BeBom[] = "\xFE\xFF";

bool hasNonAscii(const QByteArray& bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

// The characters besides ASCII that this program's texts hold: general
// punctuation “ ” — … and symbols (× ÷ √ ∑, ①, box drawing, arrows, ★),
// CJK punctuation and ideographs, full-width forms, emoji, and a few Latin-1
// signs (no-break space § ° ± ² ³ · ½ × ÷).
bool isExpectedNonAscii(char32_t c)
{
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kRanges[] = {
        {0x2000, 0x2BFF},   {0x3000, 0x9FFF},   {0xF900, 0xFAFF},   {0xFE10, 0xFE6F},
        {0xFF00, 0xFFEF},   {0x1F000, 0x1FAFF}, {0x20000, 0x3134F},
    };
    static constexpr char32_t kLatin1[] = {0x00A0, 0x00A7, 0x00B0, 0x00B1, 0x00B2,
                                           0x00B3, 0x00B7, 0x00BD, 0x00D7, 0x00F7};
    for (const Range& r : kRanges)
        if (c >= r.first && c <= r.last)
            return true;
    for (char32_t latin : kLatin1)
        if (c == latin)
            return true;
    return false;
}

// The bytes as UTF-8 when they are valid UTF-8 holding only the expected characters.
std::optional<QString> expectedUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        if (c < 0x80)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i).unicode(), text.at(i + 1).unicode());
            ++i;
        }
        if (!isExpectedNonAscii(c))
            return std::nullopt;
    }
    return text;
}

QString normalisedLineBreaks(const QString& text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    result.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return result;
}

}  // namespace

bool isUtf8Text(const QByteArray& bytes)
{
    return bytes.startsWith(kUtf8Bom) || expectedUtf8(bytes).has_value();
}

QString decodeText(const QByteArray& bytes)
{
    if (bytes.startsWith(kUtf8Bom))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith(kUtf16LeBom) || bytes.startsWith(kUtf16BeBom)) {
        QStringDecoder decoder(bytes.startsWith(kUtf16LeBom) ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return decoder.decode(QByteArrayView(bytes).sliced(2));
    }
    if (!hasNonAscii(bytes))
        return QString::fromLatin1(bytes);
    if (std::optional<QString> utf8 = expectedUtf8(bytes))
        return *std::move(utf8);
    QStringDecoder decoder(kGbkName);
    if (!decoder.isValid())
        return QString::fromLocal8Bit(bytes);
    return decoder.decode(bytes);
}

bool looksLikeText(const QString& text)
{
    qsizetype controls = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0)
            return false;
        if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n' && u != 0x0C && u != 0x1A) || u == 0x7F)
            ++controls;
    }
    // A tenth is far more than any text has; binary data has that and more.
    return controls * 10 <= text.size();
}

QByteArray encodeGbk(const QString& text)
{
    QStringEncoder encoder(kGbkName);
    const QString normalised = normalisedLineBreaks(text);
    if (!encoder.isValid())
        return normalised.toUtf8();
    return encoder.encode(normalised);
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

namespace {

TextFileResult readFailure(ReadFailure failure, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    switch (failure) {
    case ReadFailure::Missing: return {false, {}, QStringLiteral("找不到文件 %1").arg(name), failure};
    case ReadFailure::NotRegularFile:
        return {false, {}, QStringLiteral("%1 不是普通文件，没有读取").arg(name), failure};
    case ReadFailure::TooLarge: return {false, {}, QStringLiteral("文件 %1 太大，没有读取").arg(name), failure};
    case ReadFailure::NotText: return {false, {}, QStringLiteral("%1 不是文本文件，没有读取").arg(name), failure};
    case ReadFailure::Unreadable:
    case ReadFailure::None: break;
    }
    return {false, {}, QStringLiteral("无法读取文件 %1").arg(name), ReadFailure::Unreadable};
}

}  // namespace

// Opening a FIFO for reading waits for a writer, and a device never ends:
// what is not a regular file is refused before it is opened, and opened
// without waiting in case it was swapped in between.
TextFileResult readTextFile(const QString& path, qint64 largestBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    if (::stat(name.constData(), &before) != 0)
        return readFailure(errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable, path);
    if (!S_ISREG(before.st_mode))
        return readFailure(ReadFailure::NotRegularFile, path);
    if (before.st_size > largestBytes)
        return readFailure(ReadFailure::TooLarge, path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return readFailure(ReadFailure::Unreadable, path);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return readFailure(ReadFailure::Unreadable, path);
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
        return readFailure(ReadFailure::NotRegularFile, path);
    // The file may have grown since: never more than the limit is read.
    const QByteArray bytes = file.read(qMin<qint64>(opened.st_size, largestBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return readFailure(ReadFailure::Unreadable, path);
    if (bytes.size() > largestBytes)
        return readFailure(ReadFailure::TooLarge, path);
    QString text = decodeText(bytes);
    if (!looksLikeText(text))
        return readFailure(ReadFailure::NotText, path);
    return {true, std::move(text), {}, ReadFailure::None};
}

TextFileResult writeFileBytes(const QString& path, const QByteArray& bytes)
{
    const QString failed = QStringLiteral("无法保存文件 %1").arg(QFileInfo(path).fileName());
    // Unbuffered, so that a full disk fails the write itself. A buffered
    // QSaveFile whose last flush fails still renames its short file over the
    // old one in commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, {}, failed};
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();  // the temporary file goes; the old file stays
        return {false, {}, failed};
    }
    if (!file.commit())
        return {false, {}, failed};
    return {true, {}, {}};
}

TextFileResult writeTextFile(const QString& path, const QString& text)
{
    return writeFileBytes(path, encodeGbk(text));
}

TextFileResult writeTextLines(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return writeTextFile(path, text);
}

}  // namespace common
