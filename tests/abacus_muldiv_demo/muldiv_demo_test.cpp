/*
 * Runs the installed abacus program with --demo and its method options, then checks the exit
 * status and output. Full standard output is compared with golden files, or only its final result
 * line is checked; refusals must exit with status 2, print nothing to standard output and name the
 * reason on standard error. runAbacus wraps runInstalledProgram, and golden reads expected text
 * from TEST_DATA_DIR/muldiv.
 */
#include "support/programrun.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using DemoRun = testsupport::ProgramRun;

DemoRun runAbacus(const QStringList& arguments)
{
    return testsupport::runInstalledProgram(QStringLiteral("abacus"), arguments);
}

QString golden(const QString& name)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/muldiv/") + name);
    // An unopenable golden file yields placeholder text, so the comparison fails and shows that
    // text instead of passing against empty output.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("missing golden file");
}

}  // namespace

// The worked examples, printed as the export would write them.
TEST(MulDivDemo, WorkedExamplesPrintTheirRecords)
{
    struct Case {
        QStringList arguments;
        const char* goldenFile;
    };
    // Cases without --mul-method or --div-method run with the program's default methods.
    const Case cases[] = {
        {{QStringLiteral("--demo"), QStringLiteral("12×34="), QStringLiteral("--mul-method"), QStringLiteral("2")},
         "12x34-method2.txt"},
        {{QStringLiteral("--demo"), QStringLiteral("12×34="), QStringLiteral("--mul-method"), QStringLiteral("0")},
         "12x34-method0.txt"},
        {{QStringLiteral("--demo"), QStringLiteral("156÷12="), QStringLiteral("--div-method"), QStringLiteral("0")},
         "156div12-method0.txt"},
        {{QStringLiteral("--demo"), QStringLiteral("1.2*3.4=")}, "1.2x3.4.txt"},
        {{QStringLiteral("--demo"), QStringLiteral("100÷37=")}, "100div37.txt"},
        {{QStringLiteral("--demo"), QStringLiteral("60÷23=")}, "60div23.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const DemoRun run = runAbacus(c.arguments);
        EXPECT_EQ(run.status, 0);
        // Any text on standard error fails the case and is printed alongside.
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_EQ(run.out, golden(QString::fromLatin1(c.goldenFile)));
    }
}

TEST(MulDivDemo, EveryMethodReachesTheResult)
{
    struct Case {
        const char* question;
        const char* option;
        const char* result;
    };
    const Case cases[] = {
        {"12×34=", "--mul-method", "408"},  {"1.2*3.4=", "--mul-method", "4.08"},
        {"156÷12=", "--div-method", "13"}, {"6/0.05=", "--div-method", "120"},
    };
    for (const Case& c : cases) {
        // Each case runs once with each of the method ids 0, 1 and 2 for its option.
        for (const char* method : {"0", "1", "2"}) {
            const QStringList arguments = {QStringLiteral("--demo"), QString::fromUtf8(c.question),
                                           QString::fromLatin1(c.option), QString::fromLatin1(method)};
            SCOPED_TRACE(arguments.join(u' ').toStdString());
            const DemoRun run = runAbacus(arguments);
            EXPECT_EQ(run.status, 0);
            // The result line must be the very last output, followed by a newline.
            EXPECT_TRUE(run.out.endsWith(QStringLiteral("计算结果为: ") + QString::fromLatin1(c.result) + u'\n'));
        }
    }
}

// The methods are chosen as clicks would, multiplication first: the fixed
// unit rod of the division then stands on rod 7 when the empty-board
// multiplication sets itself up, which must not change its product.
TEST(MulDivDemo, DivisionMethodChosenAfterTheMultiplicationMethod)
{
    // The options are given in click order, multiplication first, so the division choice moves the
    // ruler to rod 7 before the multiplication runs.
    const DemoRun run = runAbacus({QStringLiteral("--demo"), QStringLiteral("1.2*3.4="), QStringLiteral("--mul-method"),
                                   QStringLiteral("2"), QStringLiteral("--div-method"), QStringLiteral("2")});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("计算结果为: 4.08\n")));
}

TEST(MulDivDemo, RefusalsGoToStandardError)
{
    struct Case {
        QStringList arguments;
        const char* error;
    };
    const Case cases[] = {
        {{QStringLiteral("--demo"), QStringLiteral("156÷0=")}, "除数不能为0"},
        {{QStringLiteral("--demo"), QStringLiteral("12345×6789="), QStringLiteral("--mul-method"), QStringLiteral("1")},
         "你输入了该方式不支持的数字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const DemoRun run = runAbacus(c.arguments);
        // Status 2 is the refusal status; standard output must stay empty, and the error is
        // matched by containment, not by exact text.
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.error))) << run.err.toStdString();
    }
}
