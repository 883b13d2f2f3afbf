/*
 * Runs the installed abacus program with one tool flag and its arguments, then checks the exit
 * status and one output stream. On status 0 stdout must equal the expected text and stderr must be
 * empty. On status 2 the roles swap, and the message goes to stderr. The expected texts are those
 * the window tools show, each followed by a newline.
 */
#include "support/programrun.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// One run: the argument list after the program name, the single expected output text, and the exit
// status it must give.
struct Case {
    QStringList arguments;
    const char* out;  // stdout when the status is 0, stderr when it is 2
    int status;
};

// The joined arguments label every failure, so a failing table row can be identified from the
// output alone.
void expectRun(const Case& c)
{
    const testsupport::ProgramRun run = testsupport::runInstalledProgram(QStringLiteral("abacus"), c.arguments);
    const std::string shown = c.arguments.join(u' ').toStdString();
    EXPECT_EQ(run.status, c.status) << shown;
    // Only the stream that matches the status is compared; the other is shown on failure to help
    // find what went wrong.
    if (c.status == 0) {
        EXPECT_EQ(run.out.toStdString(), c.out) << shown;
        EXPECT_TRUE(run.err.isEmpty()) << shown << ": " << run.err.toStdString();
    } else {
        EXPECT_EQ(run.err.toStdString(), c.out) << shown;
        EXPECT_TRUE(run.out.isEmpty()) << shown << ": " << run.out.toStdString();
    }
}

// Turns UTF-8 literals into a QStringList so the tables can hold Chinese text and flags side by
// side.
QStringList args(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

}  // namespace

// "--help" after --amount is read as the amount and refused as an invalid number. Only blanks give
// an empty line with status 0. A missing or extra argument gives the usage line.
TEST(ToolsCommandLine, Amount)
{
    const Case cases[] = {
        {args({"--amount", "1234.56"}), "壹仟贰佰叁拾肆元伍角陆分\n", 0},
        {args({"--amount", "100010000"}), "壹亿零壹万元整\n", 0},
        {args({"--amount", "0.5"}), "零元伍角整\n", 0},
        {args({"--amount", "   "}), "\n", 0},  // no message: the copy dialog would offer nothing
        {args({"--amount", "-5"}), "输入的数字无效，请重输!\n", 2},
        {args({"--amount", "--help"}), "输入的数字无效，请重输!\n", 2},
        {args({"--amount", ""}), "本功能是自动从主界面计算结果框中取数的，如果计算结果框中没数，本功能将失效!\n", 2},
        {args({"--amount", "1.234"}), "小数位数太多，本程序不支持!\n", 2},
        {args({"--amount", "10000000000000000"}), "金额太大，本程序不支持!\n", 2},
        {args({"--amount"}), "用法: abacus --amount 金额\n", 2},
        {args({"--amount", "1", "2"}), "用法: abacus --amount 金额\n", 2},
    };
    for (const Case& c : cases)
        expectRun(c);
}

// Zero, 10^8, a negative and a non-number all get the same range message and status 2.
TEST(ToolsCommandLine, Factor)
{
    const Case cases[] = {
        {args({"--factor", "360"}), " 360= 2× 2× 2× 3× 3× 5\n", 0},
        {args({"--factor", "7"}), " 7=(prime)\n", 0},
        {args({"--factor", "1"}), " 1=\n", 0},
        {args({"--factor", "99999989"}), " 99999989=(prime)\n", 0},
        {args({"--factor", "0"}), "只能分解 1 到 99999999 之间的自然数。\n", 2},
        {args({"--factor", "100000000"}), "只能分解 1 到 99999999 之间的自然数。\n", 2},
        {args({"--factor", "-6"}), "只能分解 1 到 99999999 之间的自然数。\n", 2},
        {args({"--factor", "abc"}), "只能分解 1 到 99999999 之间的自然数。\n", 2},
    };
    for (const Case& c : cases)
        expectRun(c);
}

// Operands are echoed as typed, so -4 stays -4 in the message. Zero gets a different message for
// lcm and for gcd. A flag-like operand or a 19-digit operand counts as not an integer. Values past
// 32 bits come back exact.
TEST(ToolsCommandLine, LeastCommonMultipleAndGreatestCommonDivisor)
{
    const Case cases[] = {
        {args({"--lcm", "12", "18"}), "12与18两数的最小公倍数是:36\n", 0},
        {args({"--gcd", "12", "18"}), "12与18两数的最大公因数是:6\n", 0},
        {args({"--lcm", "-4", "6"}), "-4与6两数的最小公倍数是:12\n", 0},
        {args({"--gcd", "-4", "-6"}), "-4与-6两数的最大公因数是:2\n", 0},
        {args({"--lcm", "2147483647", "2147483646"}),
         "2147483647与2147483646两数的最小公倍数是:4611686011984936962\n", 0},
        {args({"--lcm", "2.5", "4"}), "请在主界面上两个输入框中输入整数数字后再使用本功能!\n", 2},
        {args({"--lcm", "3000000000", "6"}), "3000000000与6两数的最小公倍数是:3000000000\n", 0},
        {args({"--lcm", "999999999999999999", "999999999999999998"}),
         "999999999999999999与999999999999999998两数的最小公倍数是:999999999999999997000000000000000002\n", 0},
        {args({"--gcd", "4", "1000000000000000000"}), "请在主界面上两个输入框中输入整数数字后再使用本功能!\n", 2},
        {args({"--lcm", "0", "5"}), "有一个数是 0，没有最小公倍数。\n", 2},
        {args({"--gcd", "5", "0"}), "有一个数是 0，本功能不求最大公因数。\n", 2},
        {args({"--gcd", "5"}), "用法: abacus --gcd 数1 数2\n", 2},
        {args({"--lcm", "--screenshot", "x.png"}), "请在主界面上两个输入框中输入整数数字后再使用本功能!\n", 2},
    };
    for (const Case& c : cases)
        expectRun(c);
}

// Only the presence of each of the four mode flags in the help text is checked, not the layout of
// the text.
TEST(ToolsCommandLine, HelpListsTheModes)
{
    const testsupport::ProgramRun run = testsupport::runInstalledProgram(QStringLiteral("abacus"), {"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* mode : {"--amount", "--factor", "--lcm", "--gcd"})
        EXPECT_TRUE(run.out.contains(QLatin1String(mode))) << mode;
}
