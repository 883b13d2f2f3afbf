// Property tests: sheets of many seeds for many levels, each checked against
// every rule that can be seen in the finished sheet.

#include "drillgen/generator/levelfile.h"
#include "drillgen/generator/sheet.h"
#include "testlevels.h"

#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

using namespace drillgen;
using testlevels::TestLevel;

namespace {

// Seeds 1 to kSeeds are tried for every level in the property tests.
constexpr quint64 kSeeds = 200;

struct NamedLevel {
    std::string name;
    QStringList fields;
};

// If the file cannot be read, the list is empty, which the ShippedLevels test rejects.
QList<NamedLevel> shippedLevels()
{
    QList<NamedLevel> levels;
    const LevelFileResult read = readLevelFile(QStringLiteral(SOURCE_DIR) + QStringLiteral("/install/等级标准.ini"));
    for (const LevelEntry& entry : read.levels)
        levels.append({entry.caption.toStdString(), splitLevelParams(entry.line)});
    return levels;
}

QList<NamedLevel> edgeLevels()
{
    QList<NamedLevel> levels;
    TestLevel twoDigits;  // every row two digits: one number per item ends in 0
    // The eleventh entry, 4, lies beyond the ten rows and only adds to the pool; with pureAdd 0,
    // any item may subtract.
    twoDigits.rowDigits = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4};
    twoDigits.pureAdd = 0;
    twoDigits.maxMinus = 4;
    levels.append({"two-digit rows", twoDigits.fields()});

    TestLevel fiveRows;  // five rows: no number ends in 0
    fiveRows.rows = 5;
    // Five rows use the first five entries; the sixth, 3, only adds pool digits.
    fiveRows.rowDigits = {3, 3, 2, 2, 1, 3};
    fiveRows.pureAdd = 0;
    levels.append({"five rows", fiveRows.fields()});

    TestLevel decimals;  // every item two-decimal
    decimals.whole = 0;
    decimals.pureAdd = 2;
    // No row is shorter than three digits, since two-digit rows are refused once items are
    // two-decimal.
    decimals.rowDigits = {3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 3};
    levels.append({"two-decimal items", decimals.fields()});

    TestLevel exactPool;  // no spare digits: the pool's end is reached
    // 5 × 2 + 5 × 1 = 15 digits per item, so 10 items draw 150 digits, exactly 15 blocks with none
    // spare.
    exactPool.rowDigits = {2, 2, 2, 2, 2, 1, 1, 1, 1, 1};
    exactPool.pureAdd = 0;
    levels.append({"exact pool", exactPool.fields()});

    TestLevel nineOnes;  // nine one-digit rows from an exact pool: each item is 1..9
    nineOnes.rows = 9;
    // Nine one-digit rows is the most accepted; ten are refused.
    nineOnes.rowDigits = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    nineOnes.pureAdd = 3;
    levels.append({"nine one-digit rows", nineOnes.fields()});

    TestLevel longRows;  // 20 rows of 15 digits, three items, the last two-decimal
    longRows.items = 3;
    longRows.rows = 20;
    longRows.whole = 2;
    longRows.pureAdd = 1;
    longRows.maxMinus = 9;
    // Twenty rows and 15 digits are both the upper bounds of the row checks.
    longRows.rowDigits = std::vector<int>(20, 15);
    levels.append({"twenty rows of 15 digits", longRows.fields()});

    TestLevel tiny;  // one item of one row
    tiny.items = 1;
    tiny.rows = 1;
    // One row is drawn; the 9 after it only adds to the pool.
    tiny.rowDigits = {1, 9};
    levels.append({"one row", tiny.fields()});

    TestLevel big;  // the largest factors, divisors and quotients, and one-digit two-decimal items
    // 9.9 and 15.3 form the largest pair accepted, and the 1.1 slots give one-digit factors.
    big.mul = {6, 2, 2, 2, {"9.9", "15.3", "1.1", "1.1", "2.1", "9.9"}};
    big.div = {6, 2, 3, 1, {"15.3", "3.15", "1.1", "1.1", "1.2", "2.1"}};
    levels.append({"big and small factors", big.fields()});
    return levels;
}

// One line of an item: the text without its sign, the digits without the point, the value of those
// digits (hundredths for a two-decimal number), and whether the row is subtracted.
struct Number {
    QString text;
    QString digits;  // without the decimal point
    qint64 value = 0;
    bool minus = false;
};

// Splits an item at CRLF into one number per line; a leading '-' marks a subtracted row.
QList<Number> itemNumbers(const QString& item)
{
    QList<Number> numbers;
    for (QString line : item.split(QStringLiteral("\r\n"))) {
        Number n;
        n.minus = line.startsWith(u'-');
        n.text = n.minus ? line.mid(1) : line;
        n.digits = QString(n.text).remove(u'.');
        n.value = n.digits.toLongLong();
        numbers.append(n);
    }
    return numbers;
}

// Sorted and comma-joined, so lists compare as multisets: {4,2,3} and {3,4,2} both give "2,3,4".
QString lengthsOf(const QList<int>& lengths)
{
    QList<int> sorted = lengths;
    std::sort(sorted.begin(), sorted.end());
    QStringList parts;
    for (int n : sorted)
        parts << QString::number(n);
    return parts.join(u',');
}

// Decimal digit count of a non-negative value; 0 gives 1.
int digitCount(qint64 value)
{
    return int(QString::number(value).size());
}

// Strips grouping commas and the point: "1,234.56" gives 123456 hundredths.
qint64 groupedValue(const QString& text)
{
    return QString(text).remove(u',').remove(u'.').toLongLong();
}

// Everything checked here is visible in the finished sheet.
class SheetChecker {
public:
    // Holds level and sheet by reference, so both must outlive the checker; where labels every
    // failure message.
    SheetChecker(const Level& level, const Sheet& sheet, std::string where)
        : m_level(level), m_sheet(sheet), m_where(std::move(where))
    {
    }

    // An ASSERT failure returns only from the method that failed, so the later checks still run.
    void checkAll()
    {
        checkAddSub();
        checkPoolBalance();
        checkMultiplication();
        checkDivision();
        checkEditorText();
    }

private:
    void checkAddSub()
    {
        // Whole numbers have no leading zero; two-decimal numbers have exactly two decimals and
        // are never below 1.00.
        static const QRegularExpression whole(QStringLiteral("^[1-9][0-9]*$"));
        static const QRegularExpression twoDecimal(QStringLiteral("^[1-9][0-9]*\\.[0-9]{2}$"));
        ASSERT_EQ(m_sheet.addSubItems.size(), m_level.items) << m_where;
        QList<int> levelLengths;
        for (int k = 0; k < m_level.rows; ++k)
            levelLengths << m_level.rowDigits[k];
        for (int j = 1; j <= m_level.items; ++j) {
            const std::string where = m_where + " item " + std::to_string(j);
            const QList<Number> numbers = itemNumbers(m_sheet.addSubItems[j - 1]);
            ASSERT_EQ(numbers.size(), m_level.rows) << where;
            QList<int> lengths;
            QSet<QString> seen;
            int endingInZero = 0;
            for (const Number& n : numbers) {
                // The format follows the item's 1-based index j.
                const QRegularExpression& format = m_level.twoDecimalItem(j) ? twoDecimal : whole;
                EXPECT_TRUE(format.match(n.text).hasMatch()) << where << ": " << n.text.toStdString();
                lengths << int(n.digits.size());
                // No number may appear twice within one item.
                EXPECT_FALSE(seen.contains(n.text)) << where << ": twice " << n.text.toStdString();
                seen.insert(n.text);
                if (n.text.endsWith(u'0')) {
                    ++endingInZero;
                    if (n.digits.size() >= 3) {  // only when both last digits were 0 in the pool
                        EXPECT_TRUE(n.digits.endsWith(QStringLiteral("00"))) << where << ": " << n.text.toStdString();
                    }
                }
            }
            // Row lengths must match the level's first rows entries as a multiset, in any order.
            EXPECT_EQ(lengthsOf(lengths), lengthsOf(levelLengths)) << where;
            // At most zeroQuota numbers end in 0, for example 1 for 10 rows.
            EXPECT_LE(endingInZero, m_level.zeroQuota()) << where;
            checkSigns(numbers, j, where);
        }
    }

    void checkSigns(const QList<Number>& numbers, int j, const std::string& where)
    {
        EXPECT_FALSE(numbers.first().minus) << where;
        qint64 sum = numbers.first().value;
        int given = 0;
        for (qsizetype i = 1; i < numbers.size(); ++i) {
            const Number& n = numbers[i];
            // A row may be subtracted only when all of these hold: the item is not pure addition,
            // the row is neither the second nor the last, fewer than maxMinus rows were subtracted
            // so far, the row above was added, and the value is below the running sum.
            const bool mayBeMinus = !m_level.pureAddition(j) && i >= 2 && i <= numbers.size() - 2 &&
                                    given < m_level.maxMinus && !numbers[i - 1].minus && n.value < sum;
            // Subtracted exactly where the rules allow it.
            EXPECT_EQ(n.minus, mayBeMinus) << where << " row " << i + 1;
            given += n.minus ? 1 : 0;
            sum += n.minus ? -n.value : n.value;
            // Because a subtracted value is below the sum, every running sum stays positive.
            EXPECT_GT(sum, 0) << where;
        }
        // qMax covers a negative maxMinus, under which no row can be subtracted.
        EXPECT_LE(given, qMax(m_level.maxMinus, 0)) << where;
    }

    // Every digit of the section came from the pool: the pool's blocks (and
    // any fresh ones) hold each digit equally often, and apart from the final
    // 0s of the last item replaced by 1..9, the sheet and the rest of the pool
    // hold exactly those digits.
    void checkPoolBalance()
    {
        QMap<QChar, int> counts;
        for (const QString& item : m_sheet.addSubItems)
            for (const Number& n : itemNumbers(item))
                for (QChar c : n.digits)
                    ++counts[c];
        for (QChar c : m_sheet.pool.left)
            ++counts[c];
        // Worked case: with 16 blocks and 2 zeros replaced, the zeros in the sheet and the
        // leftover pool total 14. Digits 1 to 9 then total 9 × 16 + 2 = 146, each between 16 and
        // 18.
        const int each = m_sheet.pool.blocks + m_sheet.pool.addedBlocks;
        const int replaced = m_sheet.pool.replacedZeros;
        EXPECT_EQ(counts.value(u'0') + replaced, each) << m_where;
        int nonZero = 0;
        for (char c = '1'; c <= '9'; ++c) {
            const int n = counts.value(QChar::fromLatin1(c));
            EXPECT_GE(n, each) << m_where << " digit " << c;
            EXPECT_LE(n, each + replaced) << m_where << " digit " << c;
            nonZero += n;
        }
        EXPECT_EQ(nonZero, 9 * each + replaced) << m_where;
    }

    struct Shape {
        bool twoDecimal;
        int first;
        int second;
        // The defaulted <=> orders by twoDecimal, then first, then second, so sorted lists compare
        // whatever the item order.
        auto operator<=>(const Shape&) const = default;
    };

    // Shapes of the used slots only, sorted, for comparison with what the sheet shows.
    QList<Shape> expectedShapes(const MulDivSection& section) const
    {
        QList<Shape> shapes;
        for (int k = 0; k < section.count; ++k)
            if (section.slotUsed(k))
                shapes.append({section.twoDecimal(k), section.slot(k).first, section.slot(k).second});
        std::sort(shapes.begin(), shapes.end());
        return shapes;
    }

    // The used entries first, then the empty ones of unused slots.
    QStringList usedEntries(const QStringList& items, const MulDivSection& section) const
    {
        // qMax turns a negative count into an expected empty list.
        EXPECT_EQ(items.size(), qMax(section.count, 0)) << m_where;
        const qsizetype used = expectedShapes(section).size();
        for (qsizetype i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].isEmpty(), i >= used) << m_where << " entry " << i;
        return items.mid(0, used);
    }

    void checkMultiplication()
    {
        // Factors use grouping commas; a two-decimal factor below 1 starts with "0.".
        static const QRegularExpression item(QStringLiteral("^(.+)×(.+)=$"));
        static const QRegularExpression whole(QStringLiteral("^[1-9][0-9]{0,2}(,[0-9]{3})*$"));
        static const QRegularExpression twoDecimal(QStringLiteral("^(0|[1-9][0-9]{0,2}(,[0-9]{3})*)\\.[0-9]{2}$"));
        const MulDivSection& section = m_level.mul;
        QList<Shape> shapes;
        int up = 0;
        int down = 0;
        for (const QString& text : usedEntries(m_sheet.mulItems, section)) {
            const QRegularExpressionMatch m = item.match(text);
            ASSERT_TRUE(m.hasMatch()) << m_where << ": " << text.toStdString();
            // An item counts as two-decimal if any '.' appears, since whole factors contain none.
            const bool decimals = text.contains(u'.');
            for (const QString& factor : {m.captured(1), m.captured(2)}) {
                EXPECT_TRUE((decimals ? twoDecimal : whole).match(factor).hasMatch())
                    << m_where << ": " << text.toStdString();
                // No factor ends in 0, whether in its units digit or its second decimal.
                EXPECT_FALSE(factor.endsWith(u'0')) << m_where << ": " << text.toStdString();
            }
            const qint64 a = groupedValue(m.captured(1));
            const qint64 b = groupedValue(m.captured(2));
            // Digit counts come from the values without commas and point, so 12.34 counts 4 digits
            // and 0.05 counts 1.
            shapes.append({decimals, digitCount(a), digitCount(b)});
            // The product of hundredths has four decimals; its last two decide, and 50 or more
            // counts as up. __int128 holds products beyond qint64.
            if (decimals)
                ((__int128(a) * b) % 100 >= 50 ? up : down) += 1;
        }
        std::sort(shapes.begin(), shapes.end());
        EXPECT_TRUE(shapes == expectedShapes(section)) << m_where;
        // Rounding quotas are upper bounds, not exact counts.
        EXPECT_LE(up, section.roundUp) << m_where;
        EXPECT_LE(down, section.roundDown) << m_where;
    }

    void checkDivision()
    {
        // Dividends are grouped and divisors plain; both start with 1 to 9.
        static const QRegularExpression item(QStringLiteral("^([1-9][0-9]{0,2}(,[0-9]{3})*)÷([1-9][0-9]*)=$"));
        const MulDivSection& section = m_level.div;
        QList<Shape> shapes;
        int up = 0;
        int down = 0;
        for (const QString& text : usedEntries(m_sheet.divItems, section)) {
            const QRegularExpressionMatch m = item.match(text);
            ASSERT_TRUE(m.hasMatch()) << m_where << ": " << text.toStdString();
            const qint64 x = groupedValue(m.captured(1));
            const qint64 v = m.captured(3).toLongLong();
            EXPECT_FALSE(m.captured(3).endsWith(u'0')) << m_where << ": " << text.toStdString();
            const qint64 remainder = x % v;
            // A nonzero remainder makes a two-decimal item, and its quotient must need a third
            // decimal.
            const bool decimals = remainder != 0;
            // The third decimal is remainder × 1000 / v mod 10: remainder 1 with v 8 gives 125, so
            // 5 and Up.
            if (decimals) {
                EXPECT_NE(remainder * 100 % v, 0) << m_where << ": fewer than three decimals in " << text.toStdString();
                (remainder * 1000 / v % 10 >= 5 ? up : down) += 1;
            }
            // A division shape is divisor digits, then digits of the whole quotient x / v.
            shapes.append({decimals, digitCount(v), digitCount(x / v)});
        }
        std::sort(shapes.begin(), shapes.end());
        EXPECT_TRUE(shapes == expectedShapes(section)) << m_where;
        EXPECT_LE(up, section.roundUp) << m_where;
        EXPECT_LE(down, section.roundDown) << m_where;
    }

    void checkEditorText()
    {
        // Rebuilt with '+' before each later added row and '-' before each subtracted one, on one
        // line ended by "=" and a blank line.
        QString expected;
        for (const QString& item : m_sheet.addSubItems) {
            const QList<Number> numbers = itemNumbers(item);
            for (qsizetype i = 0; i < numbers.size(); ++i)
                expected += (i == 0 ? QString() : QString(numbers[i].minus ? u'-' : u'+')) + numbers[i].text;
            expected += QStringLiteral("=\r\n\r\n");
        }
        // Multiplication entries come before division ones; the empty entries of unused slots add
        // nothing.
        for (const QString& item : m_sheet.mulItems + m_sheet.divItems)
            if (!item.isEmpty())
                expected += item + QStringLiteral("\r\n\r\n");
        EXPECT_EQ(m_sheet.editorText, expected) << m_where;
    }

    const Level& m_level;
    const Sheet& m_sheet;
    std::string m_where;
};

// A refused level fails at once; otherwise each seed builds a sheet from its own SeededRandom.
void checkManySeeds(const NamedLevel& named)
{
    const LevelCheck check = checkLevel(named.fields);
    ASSERT_TRUE(check.level) << named.name << ": " << check.error.toStdString();
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        SeededRandom random(seed);
        const Sheet sheet = generateSheet(*check.level, random);
        SheetChecker(*check.level, sheet, named.name + " seed " + std::to_string(seed)).checkAll();
        // HasFailure also sees earlier levels' failures in the same test, so after one failure
        // each later level stops after its first seed.
        if (::testing::Test::HasFailure())
            return;  // one seed's failures are enough to read
    }
}

}  // namespace

TEST(SheetProperties, ShippedLevels)
{
    const QList<NamedLevel> levels = shippedLevels();
    ASSERT_FALSE(levels.isEmpty());
    for (const NamedLevel& level : levels)
        checkManySeeds(level);
}

TEST(SheetProperties, EdgeLevels)
{
    for (const NamedLevel& level : edgeLevels())
        checkManySeeds(level);
}

TEST(SheetProperties, TwoDigitRowsOfTenGetTheirNumberEndingInZero)
{
    // Edge level 0 is the two-digit rows level.
    const NamedLevel named = edgeLevels().at(0);
    const Level level = testlevels::checked(named.fields);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        SeededRandom random(seed);
        // The pattern counts a 0 just before a line end or the item's end, that is, numbers ending
        // in 0; each item has exactly its quota of one.
        const Sheet sheet = generateSheet(level, random);
        for (const QString& item : sheet.addSubItems)
            EXPECT_EQ(item.count(QRegularExpression(QStringLiteral("0(\r|$)"))), 1)
                << seed << ": " << item.toStdString();
    }
}

TEST(SheetProperties, RowsAreShuffledOutOfTheLevelOrder)
{
    const Level level = testlevels::checked(TestLevel().fields());  // rows 4,4,4,3,3,3,3,2,2,2
    int inLevelOrder = 0;
    int items = 0;
    for (quint64 seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        for (const QString& item : generateSheet(level, random).addSubItems) {
            QList<int> lengths;
            for (const Number& n : itemNumbers(item))
                lengths << int(n.digits.size());
            // Reversed iterators make is_sorted test for non-increasing lengths, the level's own
            // order.
            inLevelOrder += std::is_sorted(lengths.rbegin(), lengths.rend()) ? 1 : 0;
            ++items;
        }
    }
    // Fewer than one item in 20 may keep that order by chance.
    EXPECT_LT(inLevelOrder, items / 20);
}

TEST(SheetProperties, ASeedMakesTheSameSheetAgainAndAnotherSeedAnother)
{
    const Level level = testlevels::checked(TestLevel().fields());
    auto make = [&](quint64 seed) {
        SeededRandom random(seed);
        return generateSheet(level, random);
    };
    const Sheet a = make(42);
    const Sheet b = make(42);
    EXPECT_EQ(a.editorText, b.editorText);
    EXPECT_EQ(a.addSubItems, b.addSubItems);
    EXPECT_EQ(a.mulItems, b.mulItems);
    EXPECT_EQ(a.divItems, b.divItems);
    // A different seed must change the sheet's text.
    EXPECT_NE(make(43).editorText, a.editorText);
}

TEST(SheetProperties, NoMultiplicationOrDivisionGivesEmptyListsAndNoLines)
{
    TestLevel shape;
    shape.mul.count = 0;
    shape.div.count = 0;
    const Level level = testlevels::checked(shape.fields());
    SeededRandom random(7);
    const Sheet sheet = generateSheet(level, random);
    EXPECT_TRUE(sheet.mulItems.isEmpty());
    EXPECT_TRUE(sheet.divItems.isEmpty());
    // Only the ten add-subtract items remain, each ending in one blank line.
    EXPECT_EQ(sheet.editorText.count(QStringLiteral("\r\n\r\n")), 10);
    EXPECT_FALSE(sheet.editorText.contains(u'×'));
}
