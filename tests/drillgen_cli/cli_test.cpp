/*
 * Runs the installed drillgen program as a separate process and checks its exit status, its
 * standard output and error, and the files it writes. The tests cover listing levels, JSON sheets
 * and text banks from a seed, remaking a stored sheet, refusals, a full disk, the help text and a
 * screenshot. Each DrillgenCli test gets a fresh temporary folder for its level files and outputs.
 * Level lines come from testlevels::named, so sheet sizes follow the default TestLevel.
 */
#include "common/textfile.h"
#include "drillgen/generator/answers.h"
#include "drillgen/generator/levelfile.h"
#include "drillgen/output/textbank.h"
#include "support/programrun.h"
#include "testlevels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testlevels::named;
using testlevels::TestLevel;

namespace {

using testsupport::ProgramRun;

// The ProgramRun result carries the exit status and the captured standard output and error as
// text.
ProgramRun runDrillgen(const QStringList& arguments)
{
    return testsupport::runInstalledProgram(QStringLiteral("drillgen"), arguments);
}

// A file that cannot be opened reads as empty bytes, so a missing output fails a comparison
// instead of stopping the test.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct DrillgenCli : ::testing::Test {
    QTemporaryDir dir;

    // Uses the default file name of writeLevelFile, so every level file in a test is written to
    // the same path.
    QString levelFile(const QStringList& lines) { return testlevels::writeLevelFile(dir.path(), lines); }
    QString out(const QString& name) { return dir.filePath(name); }
};

}  // namespace

TEST_F(DrillgenCli, ListsTheShippedLevelsAndThoseOfAGivenFile)
{
    // The shipped list is checked only at its first two entries and its last entry, index 12.
    const ProgramRun shipped = runDrillgen({QStringLiteral("--list-levels")});
    EXPECT_EQ(shipped.status, 0) << shipped.err.toStdString();
    EXPECT_TRUE(shipped.out.startsWith(QStringLiteral("0\t普通十级\n1\t普通九级\n"))) << shipped.out.toStdString();
    EXPECT_TRUE(shipped.out.endsWith(QStringLiteral("\n12\t能手一级\n"))) << shipped.out.toStdString();

    // The blank and whitespace-only lines around the two levels must not count, so the listing
    // numbers the levels 0 and 1.
    const QString file = levelFile({"", named("甲级").line(), "   ", named("初级").line(), ""});
    const ProgramRun given = runDrillgen({QStringLiteral("--list-levels"), QStringLiteral("--levels"), file});
    EXPECT_EQ(given.status, 0);
    EXPECT_EQ(given.out, QStringLiteral("0\t甲级,1\n1\t初级,1\n"));
}

TEST_F(DrillgenCli, WritesTheSheetAsJsonTheSameForTheSameSeed)
{
    const QString file = levelFile({named("测试一级").line(), named("测试二级").line()});
    // Picks level 1, the second line, and expects a silent run with status 0. It returns the
    // written bytes so runs can be compared byte for byte.
    auto generate = [&](const QString& seed, const QString& name) {
        const ProgramRun run =
            runDrillgen({QStringLiteral("--levels"), file, QStringLiteral("--level"), QStringLiteral("1"),
                         QStringLiteral("--seed"), seed, QStringLiteral("--out"), out(name)});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty() && run.err.isEmpty());
        return readBytes(out(name));
    };
    const QByteArray first = generate(QStringLiteral("77"), QStringLiteral("a.json"));
    // The same seed must give identical bytes. The negative seed -78 must be accepted and give a
    // different sheet.
    EXPECT_EQ(generate(QStringLiteral("77"), QStringLiteral("b.json")), first);
    EXPECT_NE(generate(QStringLiteral("-78"), QStringLiteral("c.json")), first);

    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(first, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << first.toStdString();
    const QJsonObject sheet = json.object();
    // QJsonObject keeps its keys sorted, so the written key order can only be checked through byte
    // offsets in the raw file, as the following lines do.
    EXPECT_EQ(sheet.keys().size(), 9);
    EXPECT_LT(first.indexOf("\"level\""), first.indexOf("\"levelParams\""));
    EXPECT_LT(first.indexOf("\"levelParams\""), first.indexOf("\"addSubItems\""));
    EXPECT_LT(first.indexOf("\"addSubItems\""), first.indexOf("\"mulItems\""));
    EXPECT_LT(first.indexOf("\"mulItems\""), first.indexOf("\"divItems\""));
    EXPECT_LT(first.indexOf("\"divItems\""), first.indexOf("\"addSubAnswers\""));
    EXPECT_LT(first.indexOf("\"addSubAnswers\""), first.indexOf("\"mulAnswers\""));
    EXPECT_LT(first.indexOf("\"mulAnswers\""), first.indexOf("\"divAnswers\""));
    EXPECT_LT(first.indexOf("\"divAnswers\""), first.indexOf("\"editorText\""));
    EXPECT_EQ(sheet.value("level").toString(), QStringLiteral("测试二级"));
    QStringList params;
    for (const QJsonValue& v : sheet.value("levelParams").toArray())
        params << v.toString();
    // levelParams repeats the level line's fields as strings, in the order of TestLevel::fields.
    EXPECT_EQ(params, named("测试二级").fields());
    EXPECT_EQ(sheet.value("addSubItems").toArray().size(), 10);
    EXPECT_EQ(sheet.value("mulItems").toArray().size(), 10);
    EXPECT_EQ(sheet.value("divItems").toArray().size(), 10);
    // Pairs each items array with its answers array and the matching answer function, so every
    // stored answer must equal what answers.h computes for its item.
    const struct {
        const char* items;
        const char* answers;
        QString (*answer)(const QString&);
    } sections[] = {{"addSubItems", "addSubAnswers", drillgen::addSubAnswer},
                    {"mulItems", "mulAnswers", drillgen::mulAnswer},
                    {"divItems", "divAnswers", drillgen::divAnswer}};
    for (const auto& section : sections) {
        const QJsonArray items = sheet.value(section.items).toArray();
        const QJsonArray answers = sheet.value(section.answers).toArray();
        ASSERT_EQ(answers.size(), items.size()) << section.answers;
        for (qsizetype i = 0; i < items.size(); ++i) {
            EXPECT_FALSE(answers.at(i).toString().isEmpty());
            EXPECT_EQ(answers.at(i).toString(), section.answer(items.at(i).toString())) << section.answers << i;
        }
    }
    const QString editorText = sheet.value("editorText").toString();
    // The editor text ends on a blank line after the last item, and the first multiplication item
    // is followed by a blank line.
    EXPECT_TRUE(editorText.endsWith(QStringLiteral("=\r\n\r\n")));
    EXPECT_TRUE(editorText.contains(sheet.value("mulItems").toArray().at(0).toString() + QStringLiteral("\r\n\r\n")));
}

TEST_F(DrillgenCli, WritesTheTextBankOfTheSameSheet)
{
    const QString file = levelFile({named("测试一级").line()});
    // Both runs share level and seed, so the JSON and the text bank describe the same sheet. The
    // upper-case .TXT extension must still choose the text bank.
    const QStringList common = {QStringLiteral("--levels"), file,
                                QStringLiteral("--level"),  QStringLiteral("0"),
                                QStringLiteral("--seed"),   QStringLiteral("2024")};
    ASSERT_EQ(runDrillgen(common + QStringList{QStringLiteral("--out"), out(QStringLiteral("卷.json"))}).status, 0);
    ASSERT_EQ(runDrillgen(common + QStringList{QStringLiteral("--out"), out(QStringLiteral("卷.TXT"))}).status, 0);
    const QString editorText =
        QJsonDocument::fromJson(readBytes(out(QStringLiteral("卷.json")))).object().value("editorText").toString();
    const QByteArray bank = readBytes(out(QStringLiteral("卷.TXT")));
    // Ties the text bank to the JSON: its bytes must be the GBK encoding of textBankText applied
    // to the JSON's editorText.
    EXPECT_EQ(bank, common::encodeGbk(drillgen::textBankText(editorText)));
    // The 30 items are the three sections of ten in the default level.
    EXPECT_EQ(bank.count("\r\n"), 30 + 1);   // one line per item, then an empty line
    EXPECT_TRUE(bank.contains("\xA1\xC1"));  // × in GBK
}

TEST_F(DrillgenCli, ASeedOfAShippedLevelGivesTheSameSheetAsEver)
{
    // Sheets handed out can be made again from their seed, also by later versions.
    const QString target = out(QStringLiteral("卷.txt"));
    // No --levels is given, so index 9 comes from the shipped list. The output is compared with a
    // stored reference file in the test data.
    const ProgramRun run = runDrillgen({QStringLiteral("--level"), QStringLiteral("9"), QStringLiteral("--seed"),
                                        QStringLiteral("42"), QStringLiteral("--out"), target});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(readBytes(target), readBytes(QStringLiteral(TEST_DATA_DIR "/drillgen/普通一级-42.txt")));
}

TEST_F(DrillgenCli, RefusalsGoToStandardErrorWithStatusTwoAndNoFile)
{
    TestLevel broken = named("坏的等级");
    // A multiplication count of 21 makes the second line refused. The expected message names that
    // count's position in fields(), field 26, which comes after the name, five counts and the
    // kMaxRows row digits.
    broken.mul.count = 21;
    const QString file = levelFile({named("测试一级").line(), broken.line()});
    const QString target = out(QStringLiteral("卷.json"));
    struct Case {
        const char* name;
        QStringList arguments;
        const char* error;
    };
    const QString L = QStringLiteral("--levels");
    const QString N = QStringLiteral("--level");
    const QString S = QStringLiteral("--seed");
    const QString O = QStringLiteral("--out");
    // A regular file named 文件 blocks the folder needed for 文件/卷.json.
    QFile blocker(out(QStringLiteral("文件")));  // a file where a folder would have to be made
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Some cases omit --seed or --out and are still refused for the reason given. Level 2 is out
    // of range because the file holds two levels. Each case must exit with status 2, print nothing
    // on standard output, and leave the shared target unwritten.
    const Case cases[] = {
        {"a refused level", {L, file, N, "1", S, "1", O, target}, "等级“坏的等级”不能出题：\n字段26（乘算题数）"},
        {"no such level", {L, file, N, "2", S, "1", O, target}, "没有序号为 2 的等级（共 2 个，序号 0 到 1）"},
        {"a negative level", {L, file, N, "-1", O, target}, "没有序号为 -1 的等级"},
        {"a level that is no number", {L, file, N, "一", O, target}, "--level 后应为等级序号"},
        {"a seed that is no number", {L, file, N, "0", S, "x", O, target}, "--seed 后应为整数"},
        {"no level file", {L, out("无.ini"), N, "0", O, target}, "找不到等级标准文件“无.ini”"},
        {"another kind of file", {L, file, N, "0", O, out("卷.doc")}, "应以 .json、.txt、.docx、.xlsx 或 .pdf 结尾"},
        {"no output", {L, file, N, "0"}, "出题需要 --level N 和 --out 文件"},
        {"an option without its value", {L, file, N, "0", O}, "--out 后缺少参数"},
        {"a folder that cannot be made", {L, file, N, "0", O, out("文件/卷.json")}, "无法建立文件夹"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runDrillgen(c.arguments);
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_TRUE(run.out.isEmpty()) << c.name;
        // Only part of each message is matched, so the text around it may change.
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.error))) << c.name << ": " << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target)) << c.name;
    }
}

// A full disk: every output fails visibly, the old file stays and no
// temporary file is left beside it.
TEST_F(DrillgenCli, AFullDiskKeepsTheOldFileAndSaysSo)
{
    // Each format gets its own fresh folder, so the folder listing below sees only that format's
    // file.
    for (const QString& name : {QStringLiteral("卷.txt"), QStringLiteral("卷.json"), QStringLiteral("卷.docx")}) {
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old sheet");
        old.close();
        // Level 12 is the last shipped level. The run is made through the testsupport helper that
        // simulates a full disk.
        const ProgramRun run = testsupport::runInstalledProgramOnAFullDisk(
            QStringLiteral("drillgen"),
            {QStringLiteral("--level"), QStringLiteral("12"), QStringLiteral("--seed"), QStringLiteral("42"),
             QStringLiteral("--out"), path},
            256);
        EXPECT_EQ(run.status, 2) << name.toStdString();
        // The error message must name the output file.
        EXPECT_TRUE(run.err.contains(name)) << run.err.toStdString();
        EXPECT_EQ(readBytes(path), QByteArray("old sheet")) << name.toStdString();
        // QDir::Hidden is included so that a leftover hidden temporary file would also show in the
        // listing.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name}) << name.toStdString();
    }
}

TEST_F(DrillgenCli, HelpNamesTheModes)
{
    const ProgramRun run = runDrillgen({QStringLiteral("--help")});
    EXPECT_EQ(run.status, 0);
    // Each mode text only has to appear somewhere in the help output.
    for (const char* mode : {"--level N --out", "--seed S", "--list-levels", "等级标准.ini"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(mode))) << mode;
}

TEST_F(DrillgenCli, ScreenshotOfTheOnScreenTestTurnedToAPage)
{
    const QString picture = out(QStringLiteral("test.png"));
    // Asks for the on-screen test of shipped level 9 with seed 42, turned to page 3, and saves it
    // as a picture instead of showing a window.
    const ProgramRun run = runDrillgen({QStringLiteral("--screenshot"), picture, QStringLiteral("--level"),
                                        QStringLiteral("9"), QStringLiteral("--seed"), QStringLiteral("42"),
                                        QStringLiteral("--test"), QStringLiteral("--page"), QStringLiteral("3")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Only the PNG signature is checked, not the picture itself.
    EXPECT_TRUE(readBytes(picture).startsWith("\x89PNG"));
}
