/*
 * Tests reading level files. parseLevels splits text into one LevelEntry per non-blank line with a
 * short caption. splitLevelParams and integerField read its fields, and slotSizeField reads a
 * multiplication or division slot. readLevelFile opens a path, decodes GB18030 or UTF-8 text, and
 * reports unusable files with a message and no levels. The ShippedLevels tests read the installed
 * file under SOURCE_DIR and pin its encoding, its line ends, the order and names of its thirteen
 * levels, and the shapes of the ordinary and expert levels.
 */
#include "drillgen/generator/level.h"
#include "drillgen/generator/levelfile.h"
#include "testlevels.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <array>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace drillgen;

namespace {

// Keeps only the captions so whole level lists compare in one expectation.
QStringList captions(const QList<LevelEntry>& levels)
{
    QStringList list;
    for (const LevelEntry& level : levels)
        list << level.caption;
    return list;
}

// Writes raw bytes under the given name (the default level file name unless one is passed) and
// returns the path. WriteOnly truncates, so reusing a name overwrites the file. The QFile closes
// when it is destroyed at return, before the caller reads.
QString writeBytes(const QTemporaryDir& dir, const QByteArray& bytes,
                   const QString& name = QStringLiteral("等级标准.ini"))
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

}  // namespace

TEST(ParseLevels, OneLevelPerNonBlankLineInFileOrder)
{
    struct Case {
        const char* name;
        QString text;
        QStringList captions;
    };
    // A caption is the line's first four characters: a two-character name shows its comma and the
    // next field's first character, and a longer name is cut.
    const Case cases[] = {
        {"one line", "普通三级,10", {"普通三级"}},
        {"blank lines anywhere", "\r\n普通三级,1\r\n\r\n   \r\n普通二级,2\r\n\r\n", {"普通三级", "普通二级"}},
        {"LF and CR ends", "普通三级,1\n普通二级,2\r普通一级,3", {"普通三级", "普通二级", "普通一级"}},
        {"tabs and spaces only", " \t \r\n\t\r\n", {}},
        {"empty file", "", {}},
        {"spaces around the line", "   普通三级,10   ", {"普通三级"}},
        {"short name shows the comma and the next field", "初级,10,5", {"初级,1"}},
        {"long name is cut to four", "普通三级加强版,10", {"普通三级"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(captions(parseLevels(c.text)), c.captions) << c.name;
}

TEST(ParseLevels, TagIsTheTrimmedLineAndFieldsKeepTheirSpaces)
{
    // Spaces and the CRLF around the line are trimmed from the stored line, but spaces inside
    // fields stay; integerField still reads " 10 " as 10.
    const QList<LevelEntry> levels = parseLevels(QStringLiteral("  普通三级, 10 ,8,x  \r\n"));
    ASSERT_EQ(levels.size(), 1);
    EXPECT_EQ(levels[0].line, QStringLiteral("普通三级, 10 ,8,x"));
    const QStringList params = splitLevelParams(levels[0].line);
    EXPECT_EQ(params, (QStringList{"普通三级", " 10 ", "8", "x"}));
    EXPECT_EQ(integerField(params[1]), 10);
}

TEST(LevelFields, LeadingNumberAndHalfToEven)
{
    struct Case {
        const char* text;
        int value;
    };
    // Only a leading number is read and rounded half to even: 2.5 gives 2, 3.5 gives 4 and -2.5
    // gives -2. Trailing text is ignored, text with no number is 0, and an exponent counts, so 1e2
    // is 100.
    const Case cases[] = {
        {"10", 10},  {" 10", 10}, {"2.5", 2}, {"3.5", 4},   {"-2.5", -2},
        {"7abc", 7}, {"abc", 0},  {"", 0},    {"1e2", 100}, {"9.49", 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(integerField(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(LevelFields, SlotSizeIsWholePartAndFirstDecimal)
{
    struct Case {
        const char* text;
        int first;
        int second;
    };
    // The whole part is the first size and the first decimal the second, so 3.2 and 2.3 differ.
    // 1.25 rounds to 1.2, and a bare 3 has second 0.
    const Case cases[] = {
        {"3.2", 3, 2},  {"2.3", 2, 3},   {"1.1", 1, 1},
        {" 4.4", 4, 4}, {"10.5", 10, 5}, {"1.25", 1, 2},  // the first decimal rounded half to even
        {"3", 3, 0},    {"0.5", 0, 5},
    };
    for (const Case& c : cases) {
        MulDivSection section;
        section.slotSizes[0] = slotSizeField(QString::fromUtf8(c.text));
        EXPECT_EQ(section.slot(0).first, c.first) << c.text;
        EXPECT_EQ(section.slot(0).second, c.second) << c.text;
    }
}

TEST(ReadLevelFile, ReadsGbkAndUtf8)
{
    QTemporaryDir dir;
    const QString text = QStringLiteral("普通三级,1\r\n\r\n普通二级,2\r\n");
    QStringEncoder gbk("GB18030");
    // The same text as GB18030 bytes, as UTF-8, and as UTF-8 with a byte order mark; each must
    // give the same two captions.
    const QByteArray encodings[] = {gbk.encode(text), text.toUtf8(), "\xEF\xBB\xBF" + text.toUtf8()};
    for (const QByteArray& bytes : encodings) {
        const LevelFileResult read = readLevelFile(writeBytes(dir, bytes));
        EXPECT_TRUE(read.ok) << read.error.toStdString();
        EXPECT_EQ(captions(read.levels), (QStringList{"普通三级", "普通二级"}));
    }
}

TEST(ReadLevelFile, UnusableFilesGiveAMessageAndNoLevels)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("管道.ini"));
    // A named pipe with no writer, readable only by its owner, for the FIFO case below.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        const char* name;
        QString path;
        const char* message;
    };
    // Each case is a path that exists or not but must not be read as levels: a missing file, a
    // folder, the pipe, /dev/zero, six bytes kept with their embedded NULs by the explicit length,
    // and a file of blank lines only.
    const Case cases[] = {
        {"missing", dir.filePath(QStringLiteral("等级标准.ini")), "找不到等级标准文件"},
        {"a folder", dir.path(), "不是等级标准文件"},
        {"a FIFO", fifo, "不是等级标准文件"},  // refused at once, never waited on
        {"a device", QStringLiteral("/dev/zero"), "不是等级标准文件"},
        {"binary", writeBytes(dir, QByteArray("\x01\x02\0\0ab", 6), QStringLiteral("二进制.ini")), "不是等级标准文件"},
        {"blank lines only", writeBytes(dir, "\r\n   \r\n\r\n", QStringLiteral("空.ini")), "没有任何等级"},
    };
    for (const Case& c : cases) {
        const LevelFileResult read = readLevelFile(c.path);
        EXPECT_FALSE(read.ok) << c.name;
        EXPECT_TRUE(read.levels.isEmpty()) << c.name;
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.message))) << c.name << ": " << read.error.toStdString();
    }
}

TEST(ReadLevelFile, AHugeFileIsNotRead)
{
    QTemporaryDir dir;
    // Five mebibytes of the digit 1, so the expected error is about size, not content.
    const LevelFileResult read = readLevelFile(writeBytes(dir, QByteArray(5 * 1024 * 1024, '1')));
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.error.contains(QStringLiteral("太大")));
}

TEST(ShippedLevels, EveryLevelIsAcceptedAndNamedInFourCharacters)
{
    const QString path = QStringLiteral(SOURCE_DIR) + QStringLiteral("/install/等级标准.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The shipped file has no UTF-8 byte order mark, ends with CRLF, and has no bare LF: every
    // newline count equals the CRLF count.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    // GBK: not UTF-8, and read back as GB18030 it gives the same bytes.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString ignored = utf8.decode(bytes);
    // Decoding as UTF-8 must report an error, showing the bytes are not plain UTF-8.
    EXPECT_TRUE(utf8.hasError());
    QStringDecoder gbk("GB18030");
    const QString text = gbk.decode(bytes);
    EXPECT_FALSE(gbk.hasError());
    // Re-encoding the decoded text reproduces the bytes exactly, so reading as GB18030 loses
    // nothing.
    EXPECT_EQ(QStringEncoder("GB18030").encode(text), bytes);

    const LevelFileResult read = readLevelFile(path);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(
        captions(read.levels).join(u' '),
        QStringLiteral("普通十级 普通九级 普通八级 普通七级 普通六级 普通五级 普通四级 普通三级 普通二级 普通一级 "
                       "能手三级 能手二级 能手一级"));
    for (const LevelEntry& level : read.levels) {
        const QStringList params = splitLevelParams(level.line);
        // The first field equals the four-character caption, so every level name is exactly four
        // characters long.
        EXPECT_EQ(params.size(), kLevelFieldCount) << level.caption.toStdString();
        EXPECT_EQ(params.first(), level.caption);
        const LevelCheck check = checkLevel(params);
        EXPECT_TRUE(check.level.has_value()) << check.error.toStdString();
    }
}

namespace {

// Expected shape of one ordinary level: name, rows per item, most subtracted rows, row counts by
// digit length, and the slot specs shared by multiplication and division. For example, 普通二级's mix
// 2 + 3 + 3 + 2 adds up to its 10 rows, and its slots add up to ten items.
struct OrdinaryLevel {
    const char* name;
    int rows;
    int maxMinus;
    std::array<int, 4> digitMix;  // rows of 4, 3, 2 and 1 digits
    QStringList mulSlots;         // sorted; empty: no multiplication or division
};

// Renders each slot up to count as "first.second" and sorts, so the order in the file does not
// matter.
QStringList sortedSlots(const MulDivSection& section)
{
    QStringList slots;
    for (int k = 0; k < section.count; ++k)
        slots << QStringLiteral("%1.%2").arg(section.slot(k).first).arg(section.slot(k).second);
    slots.sort();
    return slots;
}

// Expands (spec, times) pairs into a sorted list: {"2.1", 2}, {"1.2", 3} gives 1.2, 1.2, 1.2, 2.1,
// 2.1.
QStringList repeated(const QList<QPair<const char*, int>>& slots)
{
    QStringList list;
    for (const auto& [slot, times] : slots)
        for (int i = 0; i < times; ++i)
            list << QString::fromLatin1(slot);
    list.sort();
    return list;
}

}  // namespace

TEST(ShippedLevels, OrdinaryLevelsFollowThePublicGradingStandard)
{
    // Ten items of which six addition only, whole numbers; multiplication of
    // levels 1 to 6 (3.2: three-digit by two-digit), division of the same
    // sizes (divisor digits . quotient digits).
    const OrdinaryLevel table[] = {
        {"普通十级", 3, 1, {0, 0, 0, 3}, {}},
        {"普通九级", 4, 1, {0, 0, 1, 3}, {}},
        {"普通八级", 5, 2, {0, 0, 2, 3}, {}},
        {"普通七级", 6, 2, {0, 1, 2, 3}, {}},
        {"普通六级", 7, 3, {0, 1, 3, 3}, repeated({{"2.1", 2}, {"1.2", 3}, {"1.1", 5}})},
        {"普通五级", 7, 3, {0, 2, 3, 2}, repeated({{"2.2", 2}, {"2.1", 4}, {"1.2", 4}})},
        {"普通四级", 8, 3, {1, 2, 3, 2}, repeated({{"2.2", 6}, {"2.1", 2}, {"1.2", 2}})},
        {"普通三级", 8, 3, {2, 2, 2, 2}, repeated({{"3.1", 3}, {"1.3", 3}, {"2.2", 4}})},
        {"普通二级", 10, 3, {2, 3, 3, 2}, repeated({{"3.2", 2}, {"2.3", 2}, {"3.1", 1}, {"1.3", 1}, {"2.2", 4}})},
        {"普通一级", 10, 3, {3, 4, 3, 0}, repeated({{"3.2", 4}, {"2.3", 4}, {"2.2", 2}})},
    };
    // Ordinary levels are expected first in the file, in the table's order.
    const LevelFileResult read = readLevelFile(QStringLiteral(SOURCE_DIR) + QStringLiteral("/install/等级标准.ini"));
    // Only the first ten entries are checked here; the expert levels come after.
    ASSERT_GE(read.levels.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const OrdinaryLevel& expected = table[i];
        SCOPED_TRACE(expected.name);
        const Level level = testlevels::checked(splitLevelParams(read.levels.at(i).line));
        EXPECT_EQ(level.name, QString::fromUtf8(expected.name));
        EXPECT_EQ(level.items, 10);
        EXPECT_EQ(level.wholeItems, 10);
        EXPECT_EQ(level.pureAddItems, 6);
        EXPECT_EQ(level.rows, expected.rows);
        EXPECT_EQ(level.maxMinus, expected.maxMinus);
        std::array<int, 4> mix{};
        // A row of d digits counts in mix[4 - d], so four digits go to index 0 and one digit to
        // index 3; every ordinary row must have 1 to 4 digits.
        for (int k = 0; k < level.rows; ++k)
            ++mix[size_t(4 - level.rowDigits[k])];
        EXPECT_EQ(mix, expected.digitMix);
        EXPECT_EQ(sortedSlots(level.mul), expected.mulSlots);
        EXPECT_EQ(sortedSlots(level.div), expected.mulSlots);
        // Levels 1 to 4: one two-decimal item rounding down and one rounding up.
        const int decimals = i >= 6 ? 2 : 0;
        // Table index 6 is 普通四级, so the last four levels expect 2 two-decimal items with 2 / 2 = 1
        // quota each way, and the others 0.
        for (const MulDivSection* section : {&level.mul, &level.div}) {
            EXPECT_EQ(section->twoDecimalItems(), decimals);
            EXPECT_EQ(section->roundDown, decimals / 2);
            EXPECT_EQ(section->roundUp, decimals / 2);
        }
    }
}

TEST(ShippedLevels, ExpertLevelsHaveFiveTwoDecimalItemsOfLongerRows)
{
    const LevelFileResult read = readLevelFile(QStringLiteral(SOURCE_DIR) + QStringLiteral("/install/等级标准.ini"));
    // Exactly thirteen levels: the ten ordinary ones, then the expert ones at indices 10 to 12.
    ASSERT_EQ(read.levels.size(), 13);
    for (int i = 10; i < 13; ++i) {
        const Level level = testlevels::checked(splitLevelParams(read.levels.at(i).line));
        SCOPED_TRACE(level.name.toStdString());
        EXPECT_TRUE(level.name.startsWith(QStringLiteral("能手")));
        EXPECT_EQ(level.items, 10);
        // Five whole items, so the other five are two-decimal.
        EXPECT_EQ(level.wholeItems, 5);
        EXPECT_EQ(level.rows, 10);
        for (int k = 0; k < level.rows; ++k)
            EXPECT_GE(level.rowDigits[k], 3);
        EXPECT_GT(level.digitsDrawn(), 10 * 31);  // longer than 普通一级's rows
    }
}
