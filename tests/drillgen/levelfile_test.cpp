#include "drillgen/generator/level.h"
#include "drillgen/generator/levelfile.h"
#include "testlevels.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace drillgen;

namespace {

QStringList captions(const QList<LevelEntry>& levels)
{
    QStringList list;
    for (const LevelEntry& level : levels)
        list << level.caption;
    return list;
}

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
    const Case cases[] = {
        {"3.2", 3, 2},  {"2.3", 2, 3},   {"1.1", 1, 1},
        {" 4.4", 4, 4}, {"10.5", 10, 5}, {"1.25", 1, 2},  // the first decimal rounded half to even
        {"3", 3, 0},    {"0.5", 0, 5},
    };
    for (const Case& c : cases) {
        MulDivSection section;
        section.specs[0] = specField(QString::fromUtf8(c.text));
        EXPECT_EQ(section.slot(0).first, c.first) << c.text;
        EXPECT_EQ(section.slot(0).second, c.second) << c.text;
    }
}

TEST(ReadLevelFile, ReadsGbkAndUtf8)
{
    QTemporaryDir dir;
    const QString text = QStringLiteral("普通三级,1\r\n\r\n普通二级,2\r\n");
    QStringEncoder gbk("GB18030");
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
    struct Case {
        const char* name;
        QString path;
        const char* message;
    };
    const Case cases[] = {
        {"missing", dir.filePath(QStringLiteral("等级标准.ini")), "找不到等级标准文件"},
        {"a folder", dir.path(), "找不到等级标准文件"},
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
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));

    const LevelFileResult read = readLevelFile(path);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(
        captions(read.levels).join(u' '),
        QStringLiteral("普通十级 普通九级 普通八级 普通七级 普通六级 普通五级 普通四级 普通三级 普通二级 普通一级 "
                       "能手三级 能手二级 能手一级"));
    for (const LevelEntry& level : read.levels) {
        const QStringList params = splitLevelParams(level.line);
        EXPECT_EQ(params.size(), kLevelFieldCount) << level.caption.toStdString();
        EXPECT_EQ(params.first(), level.caption);
        const LevelCheck check = checkLevel(params);
        EXPECT_TRUE(check.level.has_value()) << check.error.toStdString();
    }
}
