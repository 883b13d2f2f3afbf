#include "textbank.h"

namespace drillgen {

QString textBankText(const QString& editorText)
{
    QString text = editorText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // QString::replace works left to right without overlaps: three breaks
    // become two, four become two.
    text.replace(QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n"));
    return text + QStringLiteral("\r\n");
}

common::TextFileResult writeTextBank(const QString& path, const QString& editorText)
{
    return common::writeTextFile(path, textBankText(editorText));
}

}  // namespace drillgen
