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
// (general punctuation “ ” — … and symbols × ÷ √ ∑ ① ★, CJK punctuation and
// ideographs, full-width forms, emoji, no-break space § ° ± ² ³ · ½).
// Short GBK texts are often valid UTF-8 by accident (专业一 reads as רҵһ), but
// then decode to letters of other scripts.
bool isUtf8Text(const QByteArray& bytes);

// UTF-8 with its byte-order mark or by isUtf8Text, UTF-16 with its
// byte-order mark (Notepad's "Unicode"), otherwise GB18030.
QString decodeText(const QByteArray& bytes);

// False for what is no text a person wrote: a NUL character, or more than a
// tenth control characters.
bool looksLikeText(const QString& text);

// GB18030 bytes of a text whose line breaks (CR LF, CR or LF) all become CR LF.
QByteArray encodeGbk(const QString& text);

// Splits at CR LF, CR and LF. A final line break ends the last line and does
// not start an empty one; an empty text has no lines.
QStringList splitLines(const QString& text);

enum class ReadFailure { None, Missing, NotRegularFile, TooLarge, Unreadable, NotText };

struct TextFileResult {
    bool ok = false;
    QString text;   // the decoded text (reading)
    QString error;  // a Chinese message for the user when !ok
    ReadFailure failure = ReadFailure::None;  // reading
};

// Banks and level files are small; 16 MB of questions is more than a school
// uses in years.
inline constexpr qint64 kLargestTextFile = 16 * 1024 * 1024;

// Reads a text file the user named. A FIFO, a device or a folder is refused
// at once (never opened so that it could block), as is a file over
// `largestBytes` or one that is no text (looksLikeText).
TextFileResult readTextFile(const QString& path, qint64 largestBytes = kLargestTextFile);

// Every file the programs write for the user goes through here: the bytes
// go to a temporary file beside `path`, each write checked, which replaces
// `path` only when all of it was written. On a full disk or any other failure
// the old file stays as it was, no temporary file is left, and the result
// says so with a message naming the file.
TextFileResult writeFileBytes(const QString& path, const QByteArray& bytes);

// Writes text (line breaks normalised to CR LF) as GB18030.
TextFileResult writeTextFile(const QString& path, const QString& text);

// Writes each line followed by CR LF as GB18030.
TextFileResult writeTextLines(const QString& path, const QStringList& lines);

}  // namespace common
