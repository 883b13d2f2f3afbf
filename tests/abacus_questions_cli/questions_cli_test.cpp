/*
 * Runs the installed abacus program as a child process with command-line options and checks its
 * exit status, stdout and stderr. runAbacus wraps the launch, and writeBank saves a question bank
 * as GB18030 into a temporary folder, so the --read-bank and --mark cases read that encoding. The
 * --generate cases check line shapes with regular expressions and that a fixed seed repeats the
 * output. They also check that refused options leave stdout empty and exit with status 2. The bank
 * cases cover CR LF input, dropped title lines, exact decimal marking, questions that cannot be
 * worked, paths that are no regular file or are too large, and overlong lines.
 */
#include "support/programrun.h"
#include "support/specialfiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

// Keeps the program name in one place; every test reads the returned status, out and err.
testsupport::ProgramRun runAbacus(const QStringList& arguments)
{
    return testsupport::runInstalledProgram(QStringLiteral("abacus"), arguments);
}

// Always writes to the same file name inside dir, so a second call in one test replaces the first
// bank; each test runs the program on a returned path before writing the next one. The name itself
// is non-ASCII, so every bank test also passes a non-ASCII path on the command line.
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
    // SkipEmptyParts drops the empty piece after the final newline, so the count is just the
    // question lines.
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 20);  // default count 20, digits 4
    for (const QString& line : lines)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9]\\d{3}＋[1-9]\\d{3}=$")).match(line).hasMatch()) << line.toStdString();
    // A second run with the same --seed must print exactly the same text, which makes seeded
    // question sheets repeatable.
    EXPECT_EQ(runAbacus(arguments).out, run.out);
    EXPECT_TRUE(run.out.endsWith(u'\n'));
    // Output lines end in a bare LF, unlike the CR LF the bank files are written with.
    EXPECT_FALSE(run.out.contains(u'\r'));
}

TEST(GenerateCommandLine, SizesAndKinds)
{
    // Pairs the options that follow --generate with the expected line count and a pattern every
    // line must match.
    struct Case {
        QStringList arguments;
        int lines;
        const char* pattern;
    };
    // The expectations per kind: sub with --digits 0 still prints two-digit operands, mul with
    // --digits 3 pairs a three-digit factor with a two-digit one, and div with --decimals 1 allows
    // a point in the dividend. The --count 0 case expects no lines, so its empty pattern is never
    // tried.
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
    // Each list must be refused: an unknown kind, no kind at all, out-of-range --digits,
    // --decimals or --count, a non-numeric or missing value, and per-kind limits such as mul with
    // --digits 10 and div with --decimals 12.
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
        // A refusal prints nothing on stdout, so a caller piping the output never receives part of
        // a sheet.
        EXPECT_TRUE(run.out.isEmpty()) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << arguments.join(u' ').toStdString();
    }
}

TEST(ReadBankCommandLine, PrintsTheQuestionLinesStartUpLoads)
{
    QTemporaryDir dir;
    // The bank mixes a title, an indented 9+9= line, a thousands comma and trailing spaces; only
    // the lines start-up loading keeps are printed, so the title and the indented line are absent
    // and the last question loses its comma and spaces.
    const QString bank = writeBank(dir, QStringLiteral("第一组\r\n125＋378=\r\n  9+9=\r\n12,345×67=  \r\n"));
    const testsupport::ProgramRun run = runAbacus({QStringLiteral("--read-bank"), bank});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("125＋378=\n12345×67=\n"));

    // A bank holding only a title is no error for --read-bank: status 0 and empty output.
    const testsupport::ProgramRun titles = runAbacus({QStringLiteral("--read-bank"), writeBank(dir, QStringLiteral("标题\r\n"))});
    EXPECT_EQ(titles.status, 0);
    EXPECT_TRUE(titles.out.isEmpty());

    // A missing file is refused with status 2, and its name appears in the message.
    const testsupport::ProgramRun missing = runAbacus({QStringLiteral("--read-bank"), dir.filePath(QStringLiteral("无.txt"))});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains(QStringLiteral("无.txt")));
}

TEST(MarkCommandLine, MarksEveryLineAndPrintsTheResult)
{
    QTemporaryDir dir;
    // In the marking format a right answer gets √, and a wrong or empty one gets × followed by the
    // worked value. Text after the answer, such as 好, is not kept in the printed line, and both
    // full-width and ASCII operators are marked.
    const QString bank = writeBank(dir, QStringLiteral("测验\r\n12＋34=46\r\n5－3=3\r\n7×8=\r\n10÷3=3.33 好\r\n0.1+0.2=0.3\r\n"));
    const testsupport::ProgramRun run = runAbacus({QStringLiteral("--mark"), bank});
    EXPECT_EQ(run.status, 0);
    // The summary counts all 5 lines with 3 right, and 3 / 5 is printed as 60%.
    EXPECT_EQ(run.out, QStringLiteral("12＋34=46  √\n5－3=3  ×  2\n7×8=  ×  56\n10÷3=3.33  √\n0.1+0.2=0.3  √\n"
                                      "共5题，答对3题，正确率60%\n"));

    // Unlike --read-bank, --mark refuses a bank with no questions, with status 2.
    const testsupport::ProgramRun empty = runAbacus({QStringLiteral("--mark"), writeBank(dir, QStringLiteral("标题\r\n"))});
    EXPECT_EQ(empty.status, 2);
    EXPECT_TRUE(empty.out.isEmpty());
    EXPECT_FALSE(empty.err.isEmpty());
    EXPECT_EQ(runAbacus({QStringLiteral("--mark"), dir.filePath(QStringLiteral("无.txt"))}).status, 2);
}

TEST(MarkCommandLine, ExactValuesAndQuestionsThatCannotBeWorked)
{
    QTemporaryDir dir;
    // The decimal sum must be worked exactly: 448091238.350338 + 777076297.246121 is
    // 1225167535.596459, so the given …460 is wrong. 99999999999 squared is
    // 9999999999800000000001, so the 22-digit product is right.
    const QString bank = writeBank(dir, QStringLiteral("448091238.350338＋777076297.246121=1225167535.596460\r\n"
                                                       "99999999999×99999999999=9999999999800000000001\r\n"
                                                       "7÷3=2.333\r\n"
                                                       "2÷3=0.6\r\n"
                                                       "1/0=0\r\n"
                                                       "12+3abc=15\r\n"));
    const testsupport::ProgramRun run = runAbacus({QStringLiteral("--mark"), bank});
    EXPECT_EQ(run.status, 0);
    // 7÷3=2.333 is accepted, while 2÷3=0.6 is refused with 0.666666666667 shown. Division by zero
    // and a malformed operand are marked ?, and the percentage leaves them out: 2 right of 4
    // workable is 50%, with the 2 others counted apart.
    EXPECT_EQ(run.out, QStringLiteral("448091238.350338＋777076297.246121=1225167535.596460  ×  1225167535.596459\n"
                                      "99999999999×99999999999=9999999999800000000001  √\n"
                                      "7÷3=2.333  √\n"
                                      "2÷3=0.6  ×  0.666666666667\n"
                                      "1/0=0  ?  无法计算\n"
                                      "12+3abc=15  ?  无法计算\n"
                                      "共4题，答对2题，正确率50%，另有2题无法计算\n"));
}

// A FIFO, a device, a folder or a file over 16 MB: refused at once (never
// waited on or read to its end), with the file named on stderr, status 2.
TEST(BankCommandLines, RefuseWhatIsNoBankFile)
{
    QTemporaryDir dir;
    const QString fifo = testsupport::makeFifo(dir, QStringLiteral("管道.txt"));
    const QString large = testsupport::makeFileOverSixteenMegabytes(dir, QStringLiteral("大.txt"));
    // An empty path stops the test here, before any run is made.
    ASSERT_FALSE(fifo.isEmpty() || large.isEmpty());
    // Each path is paired with the text its refusal must contain; the folder, the FIFO and
    // /dev/zero share one message, and the oversized file has its own.
    const std::pair<QString, const char*> files[] = {
        {fifo, "不是题库文件"}, {QStringLiteral("/dev/zero"), "不是题库文件"},
        {dir.path(), "不是题库文件"}, {large, "题库文件太大"}};
    // Both options must refuse all four paths the same way, so each path is run under --read-bank
    // and under --mark.
    for (const QString& option : {QStringLiteral("--read-bank"), QStringLiteral("--mark")}) {
        for (const auto& [path, message] : files) {
            const testsupport::ProgramRun run = runAbacus({option, path});
            EXPECT_EQ(run.status, 2) << path.toStdString();
            EXPECT_TRUE(run.out.isEmpty()) << path.toStdString();
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(message))) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(path)) << run.err.toStdString();
        }
    }
}

TEST(ReadBankCommandLine, SaysHowManyLongLinesWereSkipped)
{
    QTemporaryDir dir;
    // The middle line is "2" plus 5000 plus signs, 5001 characters, over the 4096 named in the
    // expected message, so it is skipped while the lines around it load.
    const QString bank = writeBank(dir, QStringLiteral("1+1=\r\n") + QStringLiteral("2") + QString(5000, u'+') +
                                            QStringLiteral("\r\n3+3=\r\n"));
    const testsupport::ProgramRun run = runAbacus({QStringLiteral("--read-bank"), bank});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("1+1=\n3+3=\n"));
    // The skip is reported only on stderr and the status stays 0, so stdout still holds just the
    // questions.
    EXPECT_EQ(run.err, QStringLiteral("题库中有1行超过4096个字符，不是题目，已跳过。\n"));
}
