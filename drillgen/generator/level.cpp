/*
 * Turns the 74 comma-separated fields of a level line into a Level and refuses lines that
 * generation could not finish. checkLevel first makes sure the line has 74 fields, because
 * readLevel reads fixed positions with at(). It then runs the addition/subtraction check, the
 * multiplication check and the division check in that order, and returns only the first message,
 * prefixed with the level's name. Integer fields are rounded half to even and held within ±1e9.
 * Multiplication and division slot values are split into whole and tenths by MulDivSection::slot.
 */
#include "level.h"

#include "common/numbers.h"

#include <cmath>
#include <limits>

namespace drillgen {
namespace {

// Integer fields are held well inside the int range, so sums and products of
// a few of them cannot overflow before the checks below refuse them.
constexpr double kFieldLimit = 1e9;

// Used only inside messages; a blank or missing field 0 becomes a placeholder name.
QString levelName(const QStringList& params)
{
    const QString name = params.value(0).trimmed();
    return name.isEmpty() ? QStringLiteral("（无名）") : name;
}

// Gives the field's text as the user wrote it, for quoting in messages. It is empty when the line
// has no such field.
QString fieldValue(const QStringList& params, int field)
{
    return params.value(field).trimmed();
}

// Reads fields firstField..firstField+3 as count, whole, roundDown and roundUp, then the 20 slot
// values that follow. Multiplication (26) thus uses fields 30..49, and division (50) uses fields
// 54..73.
MulDivSection readSection(const QStringList& params, int firstField)
{
    MulDivSection section;
    section.firstField = firstField;
    section.count = integerField(params.at(firstField));
    section.whole = integerField(params.at(firstField + 1));
    section.roundDown = integerField(params.at(firstField + 2));
    section.roundUp = integerField(params.at(firstField + 3));
    for (int k = 0; k < kSlots; ++k)
        section.slotSizes[k] = slotSizeField(params.at(firstField + 4 + k));
    return section;
}

// Requires at least kLevelFieldCount fields, since every read uses at(). Fields 6..25 are the row
// digits.
Level readLevel(const QStringList& params)
{
    Level level;
    level.name = params.at(0);
    level.items = integerField(params.at(1));
    level.rows = integerField(params.at(2));
    level.wholeItems = integerField(params.at(3));
    level.pureAddItems = integerField(params.at(4));
    level.maxMinus = integerField(params.at(5));
    for (int k = 0; k < kMaxRows; ++k)
        level.rowDigits[k] = integerField(params.at(6 + k));
    level.mul = readSection(params, 26);
    level.div = readSection(params, 50);
    return level;
}

QString checkAddSub(const Level& level, const QStringList& params)
{
    if (level.items < 1)
        return QStringLiteral("字段1（加减算题数）至少要 1，现在是“%1”。").arg(fieldValue(params, 1));
    if (level.items > kMaxAddSubItems)
        return QStringLiteral("字段1（加减算题数）最多 %1，现在是“%2”。")
            .arg(kMaxAddSubItems)
            .arg(fieldValue(params, 1));
    if (level.rows < 1 || level.rows > kMaxRows)
        return QStringLiteral("字段2（每道加减算题的行数）应在 1 到 20 之间，现在是“%1”。").arg(fieldValue(params, 2));
    for (int k = 0; k < kMaxRows; ++k) {
        const int field = 6 + k;
        const int digits = level.rowDigits[k];
        if (k < level.rows && (digits < 1 || digits > kMaxNumberDigits))
            return QStringLiteral("字段%1（加减算第 %2 行的位数）应在 1 到 15 之间，现在是“%3”。")
                .arg(field)
                .arg(k + 1)
                .arg(fieldValue(params, field));
        // Rows past field 2 make no numbers, but their digits still count toward the pool size, so
        // 0 is allowed for them.
        if (k >= level.rows && (digits < 0 || digits > kMaxNumberDigits))
            return QStringLiteral("字段%1（第 %2 行不出题，它的位数只用来加大数字池）应在 0 到 15 之间，现在是“%3”。")
                .arg(field)
                .arg(k + 1)
                .arg(fieldValue(params, field));
    }
    // Items numbered above wholeItems are two-decimal items, so this rule applies whenever at
    // least one item is a two-decimal item.
    if (level.wholeItems < level.items) {
        for (int k = 0; k < level.rows; ++k) {
            if (level.rowDigits[k] < 3)
                return QStringLiteral(
                           "字段%1（加减算第 %2 行的位数）是 %3，但从第 %4 道题起是两位小数题（字段3 = %5），"
                           "两位小数题的每一行至少要 3 位。")
                    .arg(6 + k)
                    .arg(k + 1)
                    .arg(level.rowDigits[k])
                    .arg(qMax(level.wholeItems, 0) + 1)
                    .arg(fieldValue(params, 3));
        }
    }
    // In a two-row item, for example, more than 9 one-digit rows cannot occur; in a 12-row item
    // with 10 one-digit rows, no draw could avoid a duplicate.
    int oneDigitRows = 0;
    for (int k = 0; k < level.rows; ++k)
        oneDigitRows += level.rowDigits[k] == 1 ? 1 : 0;
    if (oneDigitRows > 9)
        return QStringLiteral("字段6 到字段%1 中有 %2 行是一位数；一位数只有 1 到 9 这九个，"
                              "一道题里又不能重复，所以每道题最多 9 行一位数。")
            .arg(5 + level.rows)
            .arg(oneDigitRows);
    // poolBlocks adds up all 20 row fields, while digitsDrawn adds up only the used rows. With one
    // item, 3 rows of 15 digits and all other fields at 0, the draw needs 45 digits. The pool gets
    // round-half-even(4.5) = 4 blocks, which is 40 digits, so the level is refused.
    if (qint64(level.poolBlocks()) * 10 < level.digitsDrawn())
        return QStringLiteral("数字池太小：出题要用 %1 个数字（字段1 × 字段6 到字段%2 之和），"
                              "而字段6 到字段25 只备下 %3 个（%4 组，每组 0 到 9 各一个）。"
                              "请加大第 %5 行以后（字段%6 起）的位数。")
            .arg(level.digitsDrawn())
            .arg(5 + level.rows)
            .arg(level.poolBlocks() * 10)
            .arg(level.poolBlocks())
            .arg(level.rows + 1)
            .arg(6 + level.rows);
    return {};
}

// Checks only the used slots among the first count slots. An unused slot (value 0) may hold
// anything.
QString checkSection(const MulDivSection& section, const QStringList& params, bool multiplication)
{
    const int field = section.firstField;
    const QString what = multiplication ? QStringLiteral("乘算") : QStringLiteral("除算");
    if (section.count < 0 || section.count > kSlots)
        return QStringLiteral("字段%1（%2题数）应在 0 到 20 之间，现在是“%3”。")
            .arg(field)
            .arg(what, fieldValue(params, field));
    for (int k = 0; k < section.count; ++k) {
        if (!section.slotUsed(k))
            continue;
        const SlotSize size = section.slot(k);
        // The raw value is tested for being finite because slot() turns infinity or NaN into
        // {0,0}.
        const bool fits = std::isfinite(section.slotSizes[k]) && size.first >= 1 && size.second >= 1 &&
                          size.first <= kMaxNumberDigits && size.second <= kMaxNumberDigits &&
                          size.first + size.second <= kMaxPairDigits;
        if (fits)
            continue;
        const QString shape = multiplication ? QStringLiteral("第一个因数的位数.第二个因数的位数")
                                             : QStringLiteral("除数的位数.商的位数");
        return QStringLiteral("字段%1（第 %2 道%3题的规格）是“%4”：应写成“%5”，如 3.2；"
                              "两个数各 1 到 15 位，合起来不超过 18 位。")
            .arg(field + 4 + k)
            .arg(k + 1)
            .arg(what, fieldValue(params, field + 4 + k), shape);
    }
    // A negative quota counts as 0. During generation each two-decimal item takes one unit from
    // roundDown or roundUp, so more such items than the two quotas together could never all be
    // made.
    const int quota = qMax(section.roundDown, 0) + qMax(section.roundUp, 0);
    if (section.twoDecimalItems() > quota)
        return QStringLiteral("%1有 %2 道两位小数题（字段%3 = %4 之后的题），多于舍去题与进位题的上限之和 %5"
                              "（字段%6 + 字段%7）。")
            .arg(what)
            .arg(section.twoDecimalItems())
            .arg(field + 1)
            .arg(fieldValue(params, field + 1))
            .arg(quota)
            .arg(field + 2)
            .arg(field + 3);
    return {};
}

}  // namespace

double slotSizeField(const QString& text)
{
    return common::leadingNumber(text);
}

// "2.5" becomes 2 and "3.5" becomes 4. A NaN becomes 0. The clamp keeps the cast to int defined
// for huge values.
int integerField(const QString& text)
{
    const double value = common::roundHalfEven(common::leadingNumber(text));
    if (std::isnan(value))
        return 0;
    return int(qBound(-kFieldLimit, value, kFieldLimit));
}

// For 3.2, whole is 3 and the tenths are round((3.2−3)×10) = 2, giving {3,2}. Rounding absorbs
// binary error such as 1.9999. For −1.5 the result is {−2,5}, which checkSection refuses because
// the first number is below 1.
SlotSize MulDivSection::slot(int k) const
{
    const double written = slotSizes[k];
    if (!std::isfinite(written))
        return {};
    const double whole = std::floor(written);
    const double tenths = common::roundHalfEven((written - whole) * 10.0);
    return {int(qBound(-kFieldLimit, whole, kFieldLimit)), int(tenths)};
}

// The qMin keeps a count above kSlots from reading past slotSizes.
int MulDivSection::twoDecimalItems() const
{
    int n = 0;
    for (int k = 0; k < qMin(count, kSlots); ++k)
        n += slotUsed(k) && twoDecimal(k) ? 1 : 0;
    return n;
}

// Examples: 15 rows → 1.5 → 2, 5 rows → 0.5 → 0, 20 rows → 2.
int Level::zeroQuota() const
{
    return int(common::roundHalfEven(rows / 10.0));
}

// With 10 items and rows of 4, 4 and 4 digits, the total is 120/10 = 12 blocks. The division is
// done in double so that half-even rounding applies to halves.
int Level::poolBlocks() const
{
    qint64 digits = 0;
    for (int d : rowDigits)
        digits += d;
    return int(common::roundHalfEven(double(qint64(items) * digits) / 10.0));
}

// The qMin and qint64 keep this defined even for unchecked rows or items values, because
// checkAddSub calls it only after its range checks.
int Level::digitsDrawn() const
{
    qint64 digits = 0;
    for (int k = 0; k < qMin(rows, kMaxRows); ++k)
        digits += rowDigits[k];
    return int(qint64(items) * digits);
}

// The size test must come first: readLevel would otherwise call at() past the end of a short line.
LevelCheck checkLevel(const QStringList& params)
{
    const QString refused = QStringLiteral("等级“%1”不能出题：\n").arg(levelName(params));
    if (params.size() < kLevelFieldCount)
        return {std::nullopt,
                refused + QStringLiteral("这一行只有 %1 个字段，需要 74 个（字段0 到字段73，用英文逗号“,”隔开）。")
                              .arg(params.size())};
    const Level level = readLevel(params);
    QString error = checkAddSub(level, params);
    if (error.isEmpty())
        error = checkSection(level.mul, params, true);
    if (error.isEmpty())
        error = checkSection(level.div, params, false);
    if (!error.isEmpty())
        return {std::nullopt, refused + error};
    return {level, {}};
}

}  // namespace drillgen
