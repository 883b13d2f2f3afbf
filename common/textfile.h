#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace common {

// Text files: read as UTF-8 when isUtf8Text says so, otherwise as GB18030
// (which reads GBK). Written as GB18030 with CR LF line ends, atomically, so
// that a failed write leaves the old file as it was.

// Whether a file's bytes are UTF-8 rather than GBK: a UTF-8 byte-order mark, or
// valid UTF-8 whose every non-ASCII character is one this program's texts use
// (× ÷ √ ∑, box drawing, CJK punctuation and ideographs, full-width forms).
// Short GBK texts are often valid UTF-8 by accident (专业一 reads as רҵһ), but
// then decode to letters of other scripts.
bool isUtf8Text(const QByteArray& bytes);

QString decodeText(const QByteArray& bytes);

// GB18030 bytes of a text whose line breaks (CR LF, CR or LF) all become CR LF.
QByteArray encodeGbk(const QString& text);

// Splits at CR LF, CR and LF. A final line break ends the last line and does
// not start an empty one; an empty text has no lines.
QStringList splitLines(const QString& text);

struct TextFileResult {
    bool ok = false;
    QString text;   // the decoded text (reading)
    QString error;  // a Chinese message for the user when !ok
};

TextFileResult readTextFile(const QString& path);

// Writes text (line breaks normalised to CR LF) as GB18030.
TextFileResult writeTextFile(const QString& path, const QString& text);

// Writes each line followed by CR LF as GB18030.
TextFileResult writeTextLines(const QString& path, const QStringList& lines);

}  // namespace common
