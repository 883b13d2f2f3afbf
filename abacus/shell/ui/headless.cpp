/*
 * Decides whether a command line names a windowless mode and runs it. --eval and --demo are
 * handled here; every other mode is passed to the tool, flash, question, bead, results and
 * test-status helpers. isHeadlessCommand tests for the same options that runHeadless dispatches
 * on. runHeadless tries them in a fixed order, so the first match wins, and anything left over
 * prints the help text. Exit status is 0 on success, 2 for a usage error or refusal, and 3 for an
 * expression that fails to evaluate.
 */
#include "headless.h"
#include "headless_beads.h"
#include "headless_flash.h"
#include "headless_tools.h"
#include "headless_questions.h"
#include "headless_results.h"
#include "headless_test.h"

#include "abacus/shell/abacusmodel.h"
#include "abacus/shell/demorun.h"
#include "common/console.h"
#include "common/numbers.h"
#include "evaluator/compute.h"

#include <optional>

namespace abacus {
namespace {

// runHeadless prints this whenever no mode matches, which covers --help and any other unmatched
// line. --screenshot and --first-paint appear here but are not among the options isHeadlessCommand
// tests.
const QString kHelp = QStringLiteral(
    "用法: abacus [题库文件]\n"
    "无窗口模式:\n"
    "  abacus --eval 算式          计算算式并输出结果 (失败时退出码 3)\n"
    "  abacus --demo 题目 [--mul-method N] [--div-method N]\n"
    "                              演示一道题并输出计算过程 (N = 0, 1, 2)\n"
    "  abacus --amount 金额        把金额写成中文大写 (小写金额转大写)\n"
    "  abacus --factor 自然数      分解质因数 (1 到 99999999)\n"
    "  abacus --lcm 数1 数2        求两数最小公倍数\n"
    "  abacus --gcd 数1 数2        求两数最大公因数\n"
    "  abacus --flash-numbers --digits 位数[-位数] --terms 口数 [--subtract] [--focus 口诀] [--seed 种子]\n"
    "                              输出一轮闪电心算的数 (减数前带 -) 和 =总和; 口诀为 direct (直加减)、\n"
    "                              five (满五)、ten (进十)、fiveten (破五进十)、breakfive (破五减)、\n"
    "                              borrow (退十)、borrowfive (退十补五)\n"
    "  abacus --flash-plan --digits 位数[-位数] --terms 口数 [--subtract] [--seconds 秒]\n"
    "         --display digits|beads|listen [--voice] [--gap 秒] [--speed slow|mid|fast] [--focus 口诀] [--seed 种子]\n"
    "                              输出一轮的时间表, 每行一件事 (毫秒): count N, show K, blank K, say 文件\n"
    "  abacus --say 数             输出 0 到 99999999 的整数的普通话读法\n"
    "  abacus --generate add|sub|mul|div [--count N] [--digits D] [--decimals K] [--seed S]\n"
    "                              输出出题菜单所出的题目 (默认 20 题、4 位整数、0 位小数)\n"
    "  abacus --read-bank 文件     输出启动时从题库文件读入的题目\n"
    "  abacus --mark 文件 [--pupil 姓名] [--results-db 地址]\n"
    "                              批改题库文件中的答案并输出成绩; 有 --pupil 时\n"
    "                              把这次测试记入该学员的成绩 (新学员自动加入名单)\n"
    "  abacus --results [--pupil 姓名] [--results-db 地址] [--out 文件]\n"
    "                              以 CSV 输出成绩记录 (时间,学员,项目,题数,答对,用时秒,编号)\n"
    "                              --out 存为文件: .csv (带 BOM 的 UTF-8), .xlsx, .pdf (给 --pupil\n"
    "                              时为该学员带图表的成绩单, 否则为各班的班级成绩表)\n"
    "                              地址: postgresql://用户@服务器[:端口]/数据库[?sslmode=...]\n"
    "                              (密码写在 ~/.pgpass 中); 不给地址时用 设置 › 成绩数据库 的选择\n"
    "  abacus --bead-practice 题目 --clicks \"档,珠 档,珠 ...\"\n"
    "                              从空盘起按这些拨珠做一道加减题 (档 0-14，珠 1-4 下珠、5 上珠)，\n"
    "                              每次拨珠输出一行 (对/错及所计口诀、算盘)，再输出结果和每句口诀的次数、错数;\n"
    "                              加 --pupil 姓名 [--results-db 地址] 时记入该学员的成绩\n"
    "  abacus --targeted-questions --rhymes \"口诀1,口诀2,...\" [--count N] [--digits D] [--seed S]\n"
    "                              输出针对这些口诀的加减题 (默认 20 题、4 位)\n"
    "  abacus --targeted-questions --pupil 姓名 [--results-db 地址] [--count N] [--digits D] [--seed S]\n"
    "                              针对该学员最薄弱的三句口诀出题\n"
    "  abacus --rhyme-stats --pupil 姓名 [--results-db 地址]\n"
    "                              输出该学员 52 句口诀的统计: 口诀 次数 错数 用时中位数(秒) mastered|weak|unseen\n"
    "  abacus --test-status        输出\"无测试\"或\"测试中，已交N题\" (本用户正在进行的正式测试)\n"
    "  abacus --screenshot 文件 [--simple] [--skin 皮肤文件]\n"
    "                              在屏幕外画出主窗口并存为 PNG\n"
    "  abacus --first-paint        正常启动窗口, 画出第一幅画面后即退出 (测启动用)\n"
    "  abacus --help               显示本说明");

// Takes the argument right after --eval, unchanged, as the expression. Exits 2 when nothing
// follows --eval, and 3 when the result is not ok (the failure message goes to stderr). Otherwise
// it prints the value through common::numberText and exits 0.
int runEval(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--eval"));
    // runHeadless calls this only when --eval is present, so indexOf is never -1 here. The test
    // catches --eval in last place: for example, two arguments with --eval at index 1 give 2 >= 2.
    if (at + 1 >= arguments.size()) {
        common::printError(QStringLiteral("缺少算式: abacus --eval 算式"));
        return 2;
    }
    QString expression = arguments.at(at + 1);
    const Compute::Result result = Compute::evaluate(expression);
    if (!result.ok()) {
        common::printError(Compute::failureMessage(result.failure));
        return 3;
    }
    common::printOut(common::numberText(result.value));
    return 0;
}

// The value after `option` (0, 1 or 2); `fallback` without the option,
// nothing when the value is missing or out of range.
std::optional<int> methodOption(const QStringList& arguments, const QString& option, int fallback)
{
    const qsizetype at = arguments.indexOf(option);
    if (at < 0)
        return fallback;
    bool ok = false;
    // When the option comes last, value is -1 and ok stays false. Text such as "x" also leaves ok
    // false, while "3" parses but fails the range. All three cases print the same message.
    const int value = at + 1 < arguments.size() ? arguments.at(at + 1).toInt(&ok) : -1;
    if (!ok || value < 0 || value > 2) {
        common::printError(option + QStringLiteral(" 后应为 0、1 或 2"));
        return std::nullopt;
    }
    return value;
}

int runDemo(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--demo"));
    if (at + 1 >= arguments.size()) {
        common::printError(QStringLiteral("缺少题目: abacus --demo 题目"));
        return 2;
    }
    // The defaults are 2 for multiplication and 0 for division. Both options are parsed before
    // either is checked, so a bad --mul-method and a bad --div-method each print their own
    // message.
    const auto mulMethod = methodOption(arguments, QStringLiteral("--mul-method"), 2);
    const auto divMethod = methodOption(arguments, QStringLiteral("--div-method"), 0);
    if (!mulMethod || !divMethod)
        return 2;
    common::ConsoleDialogs dialogs;
    common::InertDesktop desktop;
    AbacusModel model(dialogs, desktop);
    // The model sits on console dialogs and an inert desktop, with recording and board sound
    // switched off, so the demonstration needs no window.
    model.presentation().setRecording(false);
    model.board().setSoundOn(false);
    // As clicks on the two menus would, whatever the question's operator.
    model.selectMultiplicationMethod(*mulMethod);
    model.selectDivisionMethod(*divMethod);
    // The callback lets demonstrateQuestion ask whether the console dialogs have shown a message.
    // No record means exit 2; an empty record prints nothing but still exits 0.
    const auto record =
        demonstrateQuestion(model, arguments.at(at + 1), [&dialogs] { return dialogs.messageShown(); });
    if (!record)
        return 2;
    if (!record->isEmpty())
        common::printOut(*record);
    return 0;
}

}  // namespace

// Covers the options runHeadless dispatches on, plus --help. runHeadless reaches --help only by
// falling through to the help text.
bool isHeadlessCommand(const QStringList& arguments)
{
    return isToolCommand(arguments) || arguments.contains(QStringLiteral("--eval")) ||
           arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("--demo")) ||
           arguments.contains(QStringLiteral("--flash-numbers")) || arguments.contains(QStringLiteral("--say")) ||
           arguments.contains(QStringLiteral("--flash-plan")) ||
           isQuestionCommand(arguments) || isBeadCommand(arguments) || isResultsCommand(arguments) ||
           isTestStatusCommand(arguments);
}

int runHeadless(const QStringList& arguments)
{
    // The order settles ties: given both --eval and --demo, --eval runs. Tool commands are tested
    // first and test status last.
    if (isToolCommand(arguments))
        return runToolCommand(arguments);
    if (arguments.contains(QStringLiteral("--eval")))
        return runEval(arguments);
    if (arguments.contains(QStringLiteral("--demo")))
        return runDemo(arguments);
    if (arguments.contains(QStringLiteral("--flash-numbers")))
        return runFlashNumbers(arguments);
    if (arguments.contains(QStringLiteral("--flash-plan")))
        return runFlashPlan(arguments);
    if (arguments.contains(QStringLiteral("--say")))
        return runSay(arguments);
    if (isQuestionCommand(arguments))
        return runQuestionCommand(arguments);
    if (isBeadCommand(arguments))
        return runBeadCommand(arguments);
    if (isResultsCommand(arguments))
        return runResultsCommand(arguments);
    if (isTestStatusCommand(arguments))
        return runTestStatus();
    common::printOut(kHelp);
    return 0;
}

}  // namespace abacus
