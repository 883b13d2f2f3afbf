#pragma once

#include "drillgen/generator/sheet.h"

#include <QStringList>

namespace papertest {

// A small hand-made sheet: `items` addition/subtraction items of `rows`
// numbers (item i: "1i", then "-2", then 3i, 4i, ...), and the given
// multiplication and division items.
inline drillgen::Sheet smallSheet(int items, int rows, const QStringList& mul, const QStringList& div)
{
    drillgen::Sheet sheet;
    sheet.level.name = QStringLiteral("测试一级");
    sheet.level.items = items;
    sheet.level.rows = rows;
    for (int i = 1; i <= items; ++i) {
        QStringList numbers{QStringLiteral("1%1").arg(i)};
        for (int r = 1; r < rows; ++r)
            numbers << (r == 1 ? QStringLiteral("-2") : QStringLiteral("%1%2").arg(r + 1).arg(i));
        sheet.addSubItems << numbers.join(QStringLiteral("\r\n"));
    }
    sheet.mulItems = mul;
    sheet.divItems = div;
    return sheet;
}

inline const QStringList kMul{QStringLiteral("12×34="), QStringLiteral("1.23×4.05=")};
inline const QStringList kDiv{QStringLiteral("1,234÷2=")};

}  // namespace papertest
