/*
 * Writes an integer's decimal digits as Chinese numerals, with 0 left as "0". Two-character
 * results use 十: 10 gives "十", 20 gives "二十" and 15 gives "十五".
 */
#include "chinesenumeral.h"

namespace common {

QString chineseNumeral(int n)
{
    static const QString numerals = QStringLiteral("0一二三四五六七八九");
    QString text;
    for (QChar c : QString::number(n))
        text += c.isDigit() ? numerals.at(c.digitValue()) : c;
    if (text.size() != 2)
        return text;
    if (text == QStringLiteral("一0"))
        return QStringLiteral("十");
    if (text == QStringLiteral("二0"))
        return QStringLiteral("二十");
    if (text.startsWith(u'一'))
        return u'十' + text.mid(1);
    return text;
}

}  // namespace common
