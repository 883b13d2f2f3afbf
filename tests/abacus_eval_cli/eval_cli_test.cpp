/*
 * Runs the installed abacus program with --eval and checks three things: the printed value, that
 * numbers ignore the user's locale, and the exit statuses. A value is printed on standard output,
 * ended by a line feed, with status 0. A failing expression gives one line on standard error with
 * status 3, and a missing expression is a usage error with status 2.
 */
#include "support/programrun.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using EvalRun = testsupport::ProgramRun;

EvalRun runAbacus(const QStringList& arguments, const QStringList& environment = {})
{
    return testsupport::runInstalledProgram(QStringLiteral("abacus"), arguments, environment);
}

}  // namespace

TEST(EvalCommandLine, PrintsTheValueAsNumberText)
{
    struct Case {
        const char* expression;
        const char* out;
    };
    const Case cases[] = {
        {"2^4+3√27*(8-5)", "25\n"},
        {"int(3√27)", "3\n"},
        {"(10^20)*2", "2E+20\n"},
        {"7/4", "1.75\n"},
        {"", "0\n"},
    };
    for (const Case& c : cases) {
        const EvalRun run = runAbacus({QStringLiteral("--eval"), QString::fromUtf8(c.expression)});
        EXPECT_EQ(run.status, 0) << c.expression;
        EXPECT_EQ(run.out.toStdString(), c.out);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

namespace {

bool localeInstalled(const char* name)
{
    // The current name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next call. Restoring it leaves the test process's locale as it was.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    const bool installed = std::setlocale(LC_ALL, name) != nullptr;
    std::setlocale(LC_ALL, old.c_str());
    return installed;
}

}  // namespace

// Pashto writes its decimal point as two bytes; numbers in and out stay "." all the same.
TEST(EvalCommandLine, NumbersIgnoreTheUserLocale)
{
    if (!localeInstalled("ps_AF.UTF-8"))
        GTEST_SKIP() << "locale ps_AF.UTF-8 is not installed";
    const QStringList pashto{QStringLiteral("LC_ALL=ps_AF.UTF-8")};
    // Results carry fifteen significant digits, so one third times three prints 0.999999999999999,
    // not 1.
    EXPECT_EQ(runAbacus({QStringLiteral("--eval"), QStringLiteral("1/3")}, pashto).out, QStringLiteral("0.333333333333333\n"));
    EXPECT_EQ(runAbacus({QStringLiteral("--eval"), QStringLiteral("(1/3)*3")}, pashto).out, QStringLiteral("0.999999999999999\n"));
    EXPECT_EQ(runAbacus({QStringLiteral("--eval"), QStringLiteral("1.5+2.25")}, pashto).out, QStringLiteral("3.75\n"));
}

TEST(EvalCommandLine, AFailureIsOneChineseLineWithStatusThree)
{
    // Each of these expressions must fail with a single line on standard error and nothing on
    // standard output.
    const char* failing[] = {"1/0", "200!", "3√-8", "(-8)^0.5", "∑3000000000"};
    for (const char* expression : failing) {
        const EvalRun run = runAbacus({QStringLiteral("--eval"), QString::fromUtf8(expression)});
        EXPECT_EQ(run.status, 3) << expression;
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.endsWith(u'\n'));
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    }
    EXPECT_EQ(runAbacus({QStringLiteral("--eval"), QStringLiteral("1/0")}).err, QStringLiteral("算式中有除以零。\n"));
}

TEST(EvalCommandLine, AMissingExpressionIsAUsageError)
{
    const EvalRun run = runAbacus({QStringLiteral("--eval")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("缺少算式")));
}
