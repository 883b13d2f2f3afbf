#include "support/programrun.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

testsupport::ProgramRun runAbacus(const QStringList& arguments)
{
    return testsupport::runInstalledProgram(QStringLiteral("abacus"), arguments);
}

QString writeBank(const QTemporaryDir& dir, const QString& text)
{
    const QString path = dir.filePath(QStringLiteral("题库.txt"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringEncoder("GB18030").encode(text));
    return path;
}

}  // namespace

TEST(GenerateCommandLine, PrintsTheMenusLinesRepeatablyWithASeed)
{
    const QStringList arguments = {QStringLiteral("--generate"), QStringLiteral("add"), QStringLiteral("--seed"),
                                   QStringLiteral("9")};
    const testsupport::ProgramRun run = runAbacus(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.isEmpty());
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 20);  // default count 20, digits 4
    for (const QString& line : lines)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9]\\d{3}＋[1-9]\\d{3}=$")).match(line).hasMatch()) << line.toStdString();
    EXPECT_EQ(runAbacus(arguments).out, run.out);
    EXPECT_TRUE(run.out.endsWith(u'\n'));
    EXPECT_FALSE(run.out.contains(u'\r'));
}

TEST(GenerateCommandLine, SizesAndKinds)
{
    struct Case {
        QStringList arguments;
        int lines;
        const char* pattern;
    };
    const Case cases[] = {
        {{QStringLiteral("sub"), QStringLiteral("--count"), QStringLiteral("5"), QStringLiteral("--digits"),
          QStringLiteral("0")},
         5, "^\\d{2}－\\d{2}=$"},
        {{QStringLiteral("mul"), QStringLiteral("--count"), QStringLiteral("3"), QStringLiteral("--digits"),
          QStringLiteral("3")},
         3, "^\\d{3}×\\d{2}=$"},
        {{QStringLiteral("div"), QStringLiteral("--count"), QStringLiteral("3"), QStringLiteral("--digits"),
          QStringLiteral("2"), QStringLiteral("--decimals"), QStringLiteral("1")},
         3, "^[\\d.]+÷\\d=$"},
        {{QStringLiteral("add"), QStringLiteral("--count"), QStringLiteral("0")}, 0, ""},
    };
    for (const Case& c : cases) {
        const testsupport::ProgramRun run =
            runAbacus(QStringList{QStringLiteral("--generate")} + c.arguments + QStringList{QStringLiteral("--seed"), QStringLiteral("1")});
        EXPECT_EQ(run.status, 0) << c.arguments.join(u' ').toStdString();
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(lines.size(), c.lines) << c.arguments.join(u' ').toStdString();
        for (const QString& line : lines)
            EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.pattern)).match(line).hasMatch()) << line.toStdString();
    }
}

TEST(GenerateCommandLine, RefusalsGoToStderrWithStatusTwo)
{
    const QStringList cases[] = {
        {QStringLiteral("pow")},
        {},
        {QStringLiteral("add"), QStringLiteral("--digits"), QStringLiteral("11")},
        {QStringLiteral("add"), QStringLiteral("--digits"), QStringLiteral("-1")},
        {QStringLiteral("add"), QStringLiteral("--decimals"), QStringLiteral("13")},
        {QStringLiteral("add"), QStringLiteral("--count"), QStringLiteral("32768")},
        {QStringLiteral("add"), QStringLiteral("--count"), QStringLiteral("x")},
        {QStringLiteral("add"), QStringLiteral("--count")},
        {QStringLiteral("add"), QStringLiteral("--seed"), QStringLiteral("y")},
        {QStringLiteral("mul"), QStringLiteral("--digits"), QStringLiteral("10")},
        {QStringLiteral("div"), QStringLiteral("--decimals"), QStringLiteral("12")},
    };
    for (const QStringList& arguments : cases) {
        const testsupport::ProgramRun run = runAbacus(QStringList{QStringLiteral("--generate")} + arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << arguments.join(u' ').toStdString();
    }
}

TEST(ReadBankCommandLine, PrintsTheQuestionLinesStartUpLoads)
{
    QTemporaryDir dir;
    const QString bank = writeBank(dir, QStringLiteral("第一组\r\n125＋378=\r\n  9+9=\r\n12,345×67=  \r\n"));
    const testsupport::ProgramRun run = runAbacus({QStringLiteral("--read-bank"), bank});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("125＋378=\n12345×67=\n"));

    const testsupport::ProgramRun titles = runAbacus({QStringLiteral("--read-bank"), writeBank(dir, QStringLiteral("标题\r\n"))});
    EXPECT_EQ(titles.status, 0);
    EXPECT_TRUE(titles.out.isEmpty());

    const testsupport::ProgramRun missing = runAbacus({QStringLiteral("--read-bank"), dir.filePath(QStringLiteral("无.txt"))});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains(QStringLiteral("无.txt")));
}

TEST(MarkCommandLine, MarksEveryLineAndPrintsTheResult)
{
    QTemporaryDir dir;
    const QString bank = writeBank(dir, QStringLiteral("测验\r\n12＋34=46\r\n5－3=3\r\n7×8=\r\n10÷3=3.33 好\r\n0.1+0.2=0.3\r\n"));
    const testsupport::ProgramRun run = runAbacus({QStringLiteral("--mark"), bank});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("12＋34=46  √\n5－3=3  ×  2\n7×8=  ×  56\n10÷3=3.33  √\n0.1+0.2=0.3  √\n"
                                      "共5题，答对3题，正确率60%\n"));

    const testsupport::ProgramRun empty = runAbacus({QStringLiteral("--mark"), writeBank(dir, QStringLiteral("标题\r\n"))});
    EXPECT_EQ(empty.status, 2);
    EXPECT_TRUE(empty.out.isEmpty());
    EXPECT_FALSE(empty.err.isEmpty());
    EXPECT_EQ(runAbacus({QStringLiteral("--mark"), dir.filePath(QStringLiteral("无.txt"))}).status, 2);
}
