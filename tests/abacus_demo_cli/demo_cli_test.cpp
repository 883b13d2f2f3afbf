/*
 * Runs the installed abacus program with --demo and checks the worked record it prints, for a
 * single sum and for a chain of operations. It also checks how bad input is refused. The single
 * sum is compared with a stored record file read through common::decodeText. Each refusal tested
 * exits with status 2, prints nothing on standard output and puts its message on standard error.
 */
#include "common/textfile.h"
#include "support/programrun.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using DemoRun = testsupport::ProgramRun;

DemoRun runAbacus(const QStringList& arguments)
{
    return testsupport::runInstalledProgram(QStringLiteral("abacus"), arguments);
}

}  // namespace

TEST(DemoCommandLine, PrintsTheExportedRecordWithLineFeeds)
{
    QFile golden(QStringLiteral(TEST_DATA_DIR "/addsub/105plus2.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QString expected = common::decodeText(golden.readAll());
    // The stored record ends its lines in CRLF while the program prints bare LF, so the expected
    // text is converted before comparing.
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    const DemoRun run = runAbacus({QStringLiteral("--demo"), QStringLiteral("105+2=")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
    EXPECT_TRUE(run.err.isEmpty());
}

TEST(DemoCommandLine, WorksThroughAChain)
{
    // The chain is worked from left to right. 12+34 gives 46, then 46 minus 5 gets its own
    // section, ending in the result 41.
    const DemoRun run = runAbacus({QStringLiteral("--demo"), QStringLiteral("12+34-5="), QStringLiteral("--mul-method"),
                               QStringLiteral("0")});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("计算结果为: 41\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("        46 － 5 的珠算计算过程和使用口诀如下:\n")));
}

TEST(DemoCommandLine, MessagesGoToStandardErrorWithStatusTwo)
{
    struct Case {
        QStringList arguments;
        const char* error;
    };
    const Case cases[] = {
        {{QStringLiteral("--demo"), QStringLiteral("5-3=")}, ""},  // no message: for contrast
        {{QStringLiteral("--demo"), QStringLiteral("1+12345678901234=")}, "这一位数超出了算盘的档位，不能计算!"},
        {{QStringLiteral("--demo")}, "缺少题目"},
        {{QStringLiteral("--demo"), QStringLiteral("1+2="), QStringLiteral("--div-method"), QStringLiteral("3")},
         "--div-method"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const DemoRun run = runAbacus(c.arguments);
        const QString error = QString::fromUtf8(c.error);
        EXPECT_EQ(run.status, error.isEmpty() ? 0 : 2);
        EXPECT_EQ(run.out.isEmpty(), !error.isEmpty());
        EXPECT_TRUE(run.err.contains(error)) << run.err.toStdString();
    }
}

TEST(DemoCommandLine, OperandsThatAreNoNumbersAreReportedAndNothingIsPrinted)
{
    // Operands that are not numbers: no dial-in, no step, no record.
    const DemoRun run = runAbacus({QStringLiteral("--demo"), QStringLiteral("a+b=")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("第一个数不是正确的数字"))) << run.err.toStdString();
}
