#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace abacus {

// Question bank files: plain text (UTF-8 or GBK, told apart by the common
// text detection), lines ending at CR LF, CR or LF. A line whose first
// character is an ASCII digit is a question line; every other line is a
// title or a comment. Written as GB18030 with CR LF.

// The question lines of a bank text, trimmed of blanks, "," between digits
// dropped ("12,345×67=" is 12345×67=), in file order.
QStringList bankQuestionLines(const QString& text);

struct BankRead {
    bool ok = false;
    QStringList lines;
    QString error;  // a message naming the file when !ok
};
BankRead readBank(const QString& path);

// The list lines as they stand, each followed by CR LF; the old file stays
// when the write fails. The error names the file.
std::optional<QString> writeBank(const QString& path, const QStringList& lines);

// A bank name chosen in the save dialog, ".txt" added when it has no suffix.
QString bankFileName(const QString& chosen);

}  // namespace abacus
