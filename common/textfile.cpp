#include "textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace common {
namespace {

constexpr char kGbkName[] = "GB18030";

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

bool hasNonAscii(const QByteArray& bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

bool isExpectedNonAscii(char16_t c)
{
    struct Range {
        char16_t first, last;
    };
    static constexpr Range kRanges[] = {
        {0x00D7, 0x00D7},  // ×
        {0x00F7, 0x00F7},  // ÷
        {0x2211, 0x2211},  // ∑
        {0x221A, 0x221A},  // √
        {0x2500, 0x257F},  // box drawing of the record
        {0x3000, 0x303F},  // CJK punctuation
        {0x3400, 0x4DBF},  // CJK ideographs, extension A
        {0x4E00, 0x9FFF},  // CJK ideographs
        {0xFF00, 0xFFEF},  // full-width forms (＋ －)
    };
    for (const Range& r : kRanges)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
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
    if (bytes.startsWith(kUtf8Bom))
        return true;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    for (QChar c : text)
        if (c.unicode() >= 0x80 && !isExpectedNonAscii(c.unicode()))
            return false;
    return true;
}

QString decodeText(const QByteArray& bytes)
{
    if (bytes.startsWith(kUtf8Bom))
        return QString::fromUtf8(bytes.mid(3));
    if (!hasNonAscii(bytes))
        return QString::fromLatin1(bytes);
    if (isUtf8Text(bytes))
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(kGbkName);
    if (!decoder.isValid())
        return QString::fromLocal8Bit(bytes);
    return decoder.decode(bytes);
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

TextFileResult readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString reason = QFileInfo::exists(path) ? QStringLiteral("无法读取") : QStringLiteral("找不到");
        return {false, {}, QStringLiteral("%1文件 %2").arg(reason, QFileInfo(path).fileName())};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {false, {}, QStringLiteral("读取文件 %1 时出错").arg(QFileInfo(path).fileName())};
    return {true, decodeText(bytes), {}};
}

TextFileResult writeTextFile(const QString& path, const QString& text)
{
    QSaveFile file(path);
    const QString failed = QStringLiteral("无法保存文件 %1").arg(QFileInfo(path).fileName());
    if (!file.open(QIODevice::WriteOnly))
        return {false, {}, failed};
    const QByteArray bytes = encodeGbk(text);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return {false, {}, failed};
    return {true, {}, {}};
}

TextFileResult writeTextLines(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return writeTextFile(path, text);
}

}  // namespace common
