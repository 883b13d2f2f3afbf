/*
 * Builds a whole sheet by running the three section generators on one random source in turn, so a
 * seed gives the same sheet only while this order stays. Each section's items move into the sheet,
 * and its text is appended to editorText.
 */
#include "sheet.h"

#include "muldiv.h"

namespace drillgen {

Sheet generateSheet(const Level& level, RandomSource& random)
{
    Sheet sheet;
    sheet.level = level;
    AddSubSection addSub = generateAddSub(level, random);
    sheet.addSubItems = std::move(addSub.items);
    sheet.pool = std::move(addSub.pool);
    for (const QString& line : addSub.editorLines)
        sheet.editorText += line + QStringLiteral("\r\n\r\n");

    MulDivResult mul = generateMultiplication(level.mul, random);
    sheet.mulItems = std::move(mul.items);
    sheet.editorText += mul.text;

    MulDivResult div = generateDivision(level.div, random);
    sheet.divItems = std::move(div.items);
    sheet.editorText += div.text;
    return sheet;
}

}  // namespace drillgen
