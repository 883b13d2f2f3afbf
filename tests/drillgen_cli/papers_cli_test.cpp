// Exam papers and class sets from the command line.
#include "drillgen/generator/answers.h"
#include "packagereader.h"
#include "support/programrun.h"
#include "testlevels.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::ProgramRun;

namespace {

// Each test file defines its own copy of this helper, inside an anonymous namespace.
ProgramRun runDrillgen(const QStringList& arguments)
{
    return testsupport::runInstalledProgram(QStringLiteral("drillgen"), arguments);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a class set must keep equal to single runs: the document's text and
// layout, the workbook's cells and strings.
QByteArray content(const QString& path)
{
    // A missing part gives empty bytes, so a package without the compared parts compares as empty.
    // Documents compare only their main XML, and workbooks their first sheet plus the shared
    // strings.
    const QMap<QString, QByteArray> parts = packagetest::readPackage(path);
    if (path.endsWith(".docx"))
        return parts.value("word/document.xml");
    return parts.value("xl/worksheets/sheet1.xml") + parts.value("xl/sharedStrings.xml");
}

struct PapersCli : ::testing::Test {
    QTemporaryDir dir;
    QString levels;

    // The level file holds exactly one level, which is why run() always passes --level 0.
    void SetUp() override { levels = testlevels::writeLevelFile(dir.path(), {testlevels::named("测试一级").line()}); }

    ProgramRun run(const QStringList& extra)
    {
        // The extra arguments come after the level arguments, so each test adds only seed, count,
        // answers and output.
        return runDrillgen(QStringList{"--levels", levels, "--level", "0"} + extra);
    }
};

}  // namespace

TEST_F(PapersCli, WritesTheDocumentWorkbookAndPdfOfTheSheet)
{
    for (const char* name : {"卷.docx", "卷.xlsx", "卷.pdf"}) {
        const QString out = dir.filePath(QString::fromUtf8(name));
        const ProgramRun written = run({"--seed", "7", "--out", out});
        EXPECT_EQ(written.status, 0) << name << written.err.toStdString();
        EXPECT_TRUE(written.out.isEmpty());
        const QByteArray bytes = readBytes(out);
        if (out.endsWith(".pdf")) {
            EXPECT_TRUE(bytes.startsWith("%PDF")) << name;
            // A page object can end its line with LF or CR. "/Type /Pages" does not match, because
            // an "s" follows the word.
            EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1) << name;
        } else {
            EXPECT_FALSE(content(out).isEmpty()) << name;
        }
    }
    // The document holds the sheet's items; the answer version its answers too.
    ASSERT_EQ(run({"--seed", "7", "--out", dir.filePath("卷.json")}).status, 0);
    const QJsonObject sheet = QJsonDocument::fromJson(readBytes(dir.filePath("卷.json"))).object();
    const QString firstMul = sheet.value("mulItems").toArray().first().toString();
    const QString firstMulAnswer = sheet.value("mulAnswers").toArray().first().toString();
    const QString paper = QString::fromUtf8(content(dir.filePath("卷.docx")));
    // The > and < around the text make it match a whole XML text node, not part of a longer text.
    EXPECT_TRUE(paper.contains(">" + firstMul + "<"));
    EXPECT_FALSE(paper.contains(">" + firstMulAnswer + "<"));

    ASSERT_EQ(run({"--seed", "7", "--answers", "--out", dir.filePath("答案.docx")}).status, 0);
    const QString key = QString::fromUtf8(content(dir.filePath("答案.docx")));
    EXPECT_TRUE(key.contains(">" + firstMul + "<"));
    // The answer version prints the answer in its printed form, which must begin with the answer
    // stored in the JSON.
    EXPECT_TRUE(key.contains(">" + drillgen::mulAnswer(firstMul, drillgen::AnswerForm::Printed) + "<"));
    EXPECT_TRUE(drillgen::mulAnswer(firstMul, drillgen::AnswerForm::Printed).startsWith(firstMulAnswer));
}

TEST_F(PapersCli, AClassSetIsKSheetsFromConsecutiveSeeds)
{
    for (const char* extension : {"docx", "xlsx"}) {
        // The folder path repeats the extension, and neither folder exists yet. The run must
        // create both.
        const QString set = dir.filePath(QStringLiteral("班级/%1/卷.%1").arg(extension));  // folders made as needed
        const ProgramRun written = run({"--seed", "100", "--count", "3", "--out", set});
        ASSERT_EQ(written.status, 0) << written.err.toStdString();
        const QString folder = QFileInfo(set).absolutePath();
        // A set of three writes the output name with -1, -2 and -3 before the extension, and
        // nothing else in that folder.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
                  (QStringList{QStringLiteral("卷-1.%1").arg(extension), QStringLiteral("卷-2.%1").arg(extension),
                               QStringLiteral("卷-3.%1").arg(extension)}));
        for (int n = 1; n <= 3; ++n) {
            const QString single = dir.filePath(QStringLiteral("单%1.%2").arg(n).arg(extension));
            // Seed 99 + n gives 100 for n = 1, the set's starting seed, so sheet n of the set must
            // match a single run with seed 99 + n.
            ASSERT_EQ(run({"--seed", QString::number(99 + n), "--out", single}).status, 0);
            EXPECT_EQ(content(QDir(folder).filePath(QStringLiteral("卷-%1.%2").arg(n).arg(extension))), content(single))
                << extension << n;
        }
        // Consecutive seeds must give different content, or the comparisons above would prove
        // nothing.
        EXPECT_NE(content(QDir(folder).filePath(QStringLiteral("卷-1.%1").arg(extension))),
                  content(QDir(folder).filePath(QStringLiteral("卷-2.%1").arg(extension))));
    }

    const QString pdfSet = dir.filePath("pdf/卷.pdf");
    ASSERT_EQ(run({"--seed", "1", "--count", "2", "--answers", "--out", pdfSet}).status, 0);
    for (const char* name : {"pdf/卷-1.pdf", "pdf/卷-2.pdf"})
        EXPECT_TRUE(readBytes(dir.filePath(QString::fromUtf8(name))).startsWith("%PDF")) << name;
}

TEST_F(PapersCli, ABadCountOrAnUnwritableSetIsRefused)
{
    struct Case {
        const char* name;
        QStringList arguments;
        const char* error;
    };
    const QString out = dir.filePath("卷.docx");
    // 0 and 1001 sit just outside the accepted range of 1 to 1000.
    const Case cases[] = {
        {"a count that is no number", {"--count", "三", "--out", out}, "--count 后应为 1 到 1000 的整数"},
        {"a count of 0", {"--count", "0", "--out", out}, "--count 后应为 1 到 1000 的整数"},
        {"a count above the limit", {"--count", "1001", "--out", out}, "--count 后应为 1 到 1000 的整数"},
    };
    for (const Case& c : cases) {
        const ProgramRun refused = run(c.arguments);
        EXPECT_EQ(refused.status, 2) << c.name;
        EXPECT_TRUE(refused.err.contains(QString::fromUtf8(c.error))) << c.name << ": " << refused.err.toStdString();
    }
    // The refused runs must leave only the level file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"等级标准.ini"});

    QFile blocker(dir.filePath("文件"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Both a set and a single file must be refused when their folder cannot be made.
    for (const QStringList& extra : {QStringList{"--count", "2"}, QStringList{}}) {
        const ProgramRun blocked = run(extra + QStringList{"--out", dir.filePath("文件/卷.docx")});
        EXPECT_EQ(blocked.status, 2);
        EXPECT_TRUE(blocked.err.contains("无法建立文件夹")) << blocked.err.toStdString();
    }
}

// A single file goes into a folder made as needed, as a class set does; a
// file that cannot be written is named by its full path in every format.
TEST_F(PapersCli, OutMakesItsFolderAndAFailureNamesTheFullPath)
{
    // Every format must create missing folders, two levels deep for the JSON and the text bank.
    for (const char* name : {"新/卷.docx", "新/卷.xlsx", "新/卷.pdf", "新/深/卷.json", "新/深/卷.txt"}) {
        const QString out = dir.filePath(QString::fromUtf8(name));
        const ProgramRun written = run({"--seed", "3", "--out", out});
        EXPECT_EQ(written.status, 0) << name << written.err.toStdString();
        EXPECT_TRUE(QFileInfo(out).isFile()) << name;
    }
    for (const char* name : {"挡.docx", "挡.xlsx", "挡.pdf", "挡.json", "挡.txt"}) {
        const QString inTheWay = dir.filePath(QString::fromUtf8(name));
        // A folder with the output's own name makes writing the file fail. A relative path is
        // passed, but the message must show the full path with native separators.
        ASSERT_TRUE(QDir().mkpath(inTheWay));
        const ProgramRun refused = run({"--seed", "3", "--out", QDir::current().relativeFilePath(inTheWay)});
        EXPECT_EQ(refused.status, 2) << name;
        EXPECT_TRUE(refused.err.contains(QDir::toNativeSeparators(inTheWay))) << name << ": " << refused.err.toStdString();
    }
}

// --answers means nothing to a text bank or the JSON (which holds the
// answers): the file is written as without it, with a note.
TEST_F(PapersCli, AnswersWithTextOrJsonWritesTheSameFileAndSaysSo)
{
    // For both formats, the note about --answers goes to standard error, and the bytes must equal
    // those of a run without it.
    for (const char* extension : {"txt", "json"}) {
        const QString plain = dir.filePath(QStringLiteral("无答案.%1").arg(extension));
        const QString asked = dir.filePath(QStringLiteral("有答案.%1").arg(extension));
        ASSERT_EQ(run({"--seed", "5", "--out", plain}).status, 0);
        const ProgramRun noted = run({"--seed", "5", "--answers", "--out", asked});
        EXPECT_EQ(noted.status, 0) << extension;
        EXPECT_TRUE(noted.out.isEmpty());
        EXPECT_TRUE(noted.err.contains("--answers")) << noted.err.toStdString();
        EXPECT_EQ(readBytes(asked), readBytes(plain)) << extension;
    }
}

TEST(PapersCliHelp, NamesThePaperOptionsEachModeOnALineOfItsOwn)
{
    const ProgramRun help = runDrillgen({"--help"});
    EXPECT_EQ(help.status, 0);
    // The leading newline and two spaces check that the --list-levels mode starts a help line of
    // its own.
    for (const char* text : {".docx、.xlsx 或 .pdf", "--answers", "--count K", "\n  drillgen --list-levels"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(text))) << text;
}
