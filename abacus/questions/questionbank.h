#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace abacus {

// Question bank files: plain text (UTF-8 or GBK, told apart by the common
// text detection), lines ending at CR LF, CR or LF. A line whose first
// character is an ASCII digit is a question line; every other line is a
// title or a comment. Written as GB18030 with CR LF.

// A line longer than this is no question (no panel shows it, and marking it
// would take long); it is skipped and counted.
inline constexpr int kLongestBankLine = 4096;

// The question lines of a bank text, trimmed of blanks, "," between digits
// dropped ("12,345×67=" is 12345×67=), in file order; question lines longer
// than kLongestBankLine are skipped and counted.
struct BankLines {
    QStringList questions;
    int skippedLongLines = 0;
};
BankLines bankLines(const QString& text);
QStringList bankQuestionLines(const QString& text);

// A bank is read only from a regular file of at most 16 MB that holds text
// (UTF-8, UTF-16 with its byte-order mark, or GBK); a FIFO, a device, a
// folder, a larger or a binary file is refused at once.
struct BankRead {
    bool ok = false;
    QStringList lines;
    QString error;  // a message naming the file when !ok: "不是题库文件", "题库文件太大"
    int skippedLongLines = 0;
};
BankRead readBank(const QString& path);
// "题库中有N行超过4096个字符，不是题目，已跳过。"
QString skippedLinesMessage(int skipped);

// The list lines as they stand, each followed by CR LF; the old file stays
// when the write fails. The error names the file.
std::optional<QString> writeBank(const QString& path, const QStringList& lines);

// A bank name chosen in the save dialog, ".txt" added when it has no suffix.
QString bankFileName(const QString& chosen);

}  // namespace abacus
