/*
 * Reads, splits and writes question bank files. readBank loads the text through the common reader,
 * bankLines keeps the lines that start with a digit, and writeBank and bankFileName serve the
 * export. Failures come back as messages that name the file.
 */
#include "questionbank.h"

#include "abacus/addsub/questiontext.h"
#include "common/textfile.h"
#include "marking.h"

#include <QDir>
#include <QFileInfo>

namespace abacus {

BankLines bankLines(const QString& text)
{
    BankLines bank;
    // Line by line without a list of every line: a bank of 16 MB holds
    // hundreds of thousands of them.
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        const QStringView line = QStringView(text).mid(start, end - start);
        // Only a line starting with an ASCII digit is a question; a line longer than
        // kLongestBankLine is counted instead of kept.
        if (!line.isEmpty() && line.front() >= u'0' && line.front() <= u'9') {
            if (line.size() > kLongestBankLine)
                ++bank.skippedLongLines;
            else
                bank.questions << withoutDigitGrouping(line.trimmed().toString());
        }
        // CR LF is one break, and a lone CR or LF is another: "1\r\n2\n" gives the lines "1" and
        // "2".
        start = end + (end + 1 < n && text.at(end) == u'\r' && text.at(end + 1) == u'\n' ? 2 : 1);
    }
    return bank;
}

QStringList bankQuestionLines(const QString& text) { return bankLines(text).questions; }

namespace {

QString bankReadMessage(const QString& path, common::ReadFailure failure)
{
    const QString name = QDir::toNativeSeparators(path);
    switch (failure) {
    case common::ReadFailure::NotRegularFile:
    case common::ReadFailure::NotText: return QStringLiteral("    %1 不是题库文件，没有导入!     ").arg(name);
    case common::ReadFailure::TooLarge:
        return QStringLiteral("    题库文件太大（超过16MB），没有导入: %1     ").arg(name);
    default: break;
    }
    return QStringLiteral("    无法读取题库文件 %1 ，请检查文件是否存在、能否打开!     ").arg(name);
}

}  // namespace

QString skippedLinesMessage(int skipped)
{
    return QStringLiteral("    题库中有%1行超过%2个字符，不是题目，已跳过。     ").arg(skipped).arg(kLongestBankLine);
}

BankRead readBank(const QString& path)
{
    common::TextFileResult file = common::readTextFile(path, common::kLargestTextFile);
    if (!file.ok)
        return {false, {}, bankReadMessage(path, file.failure)};
    BankLines bank = bankLines(file.text);
    // The whole text is dropped before the result is built, so the text and the list are not held
    // together any longer.
    file.text.clear();
    return {true, std::move(bank.questions), {}, bank.skippedLongLines};
}

std::optional<QString> writeBank(const QString& path, const QStringList& lines)
{
    if (common::writeTextLines(path, lines).ok)
        return std::nullopt;
    return QStringLiteral("    题库未能保存到 %1 ，请换一个文件夹或文件名再试!     ").arg(QDir::toNativeSeparators(path));
}

QString bankFileName(const QString& chosen)
{
    // A name ending in a dot gets "txt" and a name with no suffix gets ".txt": "a." and "a" both
    // give "a.txt", while "a.csv" stays.
    if (chosen.endsWith(u'.'))
        return chosen + QStringLiteral("txt");
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".txt") : chosen;
}

}  // namespace abacus
