#pragma once

#include <QString>

namespace common {

// Who made the programs and how to reach them, shown by 关于 and the two
// help items of both programs; kept in one place so that a real address
// replaces the placeholder everywhere at once.
inline const QString kAuthorLines = QStringLiteral(
    "作者：Tallyon 珠心算教学小组\n"
    "网站：https://tallyon.example.org\n"
    "邮箱：tallyon@example.org");
inline const QString kWebSite = QStringLiteral("https://tallyon.example.org");
inline const QString kMailTo = QStringLiteral("mailto:tallyon@example.org");

// The 关于 text: the version line, what the program does, the author lines.
inline QString aboutText(const QString& purpose)
{
    return QStringLiteral("    Tallyon V3.02\n\n") + purpose + QLatin1Char('\n') + kAuthorLines;
}

}  // namespace common
