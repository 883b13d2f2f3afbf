#include "questionbank.h"

#include "abacus/addsub/questiontext.h"
#include "common/textfile.h"
#include "marking.h"

#include <QDir>
#include <QFileInfo>

namespace abacus {

QStringList bankQuestionLines(const QString& text)
{
    QStringList questions;
    for (const QString& line : common::splitLines(text)) {
        if (isQuestionLine(line))
            questions << withoutDigitGrouping(line.trimmed());
    }
    return questions;
}

BankRead readBank(const QString& path)
{
    const common::TextFileResult file = common::readTextFile(path);
    if (!file.ok)
        return {false, {}, QStringLiteral("    无法读取题库文件 %1 ，请检查文件是否存在、能否打开!     ")
                               .arg(QDir::toNativeSeparators(path))};
    return {true, bankQuestionLines(file.text), {}};
}

std::optional<QString> writeBank(const QString& path, const QStringList& lines)
{
    if (common::writeTextLines(path, lines).ok)
        return std::nullopt;
    return QStringLiteral("    题库未能保存到 %1 ，请换一个文件夹或文件名再试!     ").arg(QDir::toNativeSeparators(path));
}

QString bankFileName(const QString& chosen)
{
    if (chosen.endsWith(u'.'))
        return chosen + QStringLiteral("txt");
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".txt") : chosen;
}

}  // namespace abacus
