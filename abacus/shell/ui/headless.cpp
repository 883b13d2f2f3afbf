#include "headless.h"

#include "common/console.h"
#include "common/numbers.h"
#include "evaluator/compute.h"

namespace abacus {
namespace {

const QString kHelp = QStringLiteral(
    "用法: abacus [题库文件]\n"
    "无窗口模式:\n"
    "  abacus --eval 算式          计算算式并输出结果 (失败时退出码 3)\n"
    "  abacus --demo 题目 [--mul-method N] [--div-method N]\n"
    "                              演示一道题并输出计算过程 (N = 0, 1, 2)\n"
    "  abacus --screenshot 文件 [--simple] [--skin 皮肤文件]\n"
    "                              在屏幕外画出主窗口并存为 PNG\n"
    "  abacus --help               显示本说明");

int runEval(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--eval"));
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

}  // namespace

bool isHeadlessCommand(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("--eval")) || arguments.contains(QStringLiteral("--help")) ||
           arguments.contains(QStringLiteral("--demo"));
}

int runHeadless(const QStringList& arguments)
{
    if (arguments.contains(QStringLiteral("--eval")))
        return runEval(arguments);
    common::printOut(kHelp);
    return 0;
}

}  // namespace abacus
