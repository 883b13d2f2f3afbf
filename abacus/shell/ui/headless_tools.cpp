/*
 * Runs the arithmetic tools from the command line. runToolCommand checks the argument count for
 * the mode, then hands the values to runAmount, runFactor or runPair. These call the same
 * computations (capitalsOfResult, naturalNumberToFactorise, solvePair) that the window's tools
 * use. Answers go to stdout with status 0. Refusals go through refuse, which trims the tool's
 * padded message and prints it to stderr with status 2.
 */
#include "headless_tools.h"

#include "abacus/tools/arithmetictools.h"
#include "abacus/tools/numbertheory.h"
#include "common/console.h"

namespace abacus {
namespace {

const QString kAmount = QStringLiteral("--amount");
const QString kFactor = QStringLiteral("--factor");
const QString kLcm = QStringLiteral("--lcm");
const QString kGcd = QStringLiteral("--gcd");

// A message ends where its padding begins.
QString withoutTrailingBlanks(QString text)
{
    // Only spaces are cut, so the printed line ends at the value rather than at pairMessage's
    // trailing padding.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

int refuse(const QString& message)
{
    common::printError(message.trimmed());
    return 2;
}

int runAmount(const QString& resultText)
{
    // An empty text refuses with the empty-result-box message. A text of blanks only has neither a
    // message nor any capitals text, so an empty line is printed with status 0.
    const AmountAnswer answer = capitalsOfResult(resultText);
    if (answer.message)
        return refuse(*answer.message);
    common::printOut(*answer.capitals);
    return 0;
}

int runFactor(const QString& number)
{
    const std::optional<qint32> n = naturalNumberToFactorise(number);
    if (!n)
        return refuse(QStringLiteral("只能分解 1 到 %1 之间的自然数。").arg(kLargestFactorised));
    common::printOut(factorisationText(*n));
    return 0;
}

int runPair(PairTool tool, const QString& first, const QString& second)
{
    const PairAnswer answer = solvePair(tool, first, second);
    switch (answer.kind) {
    case PairAnswer::Kind::NotIntegers:
        return refuse(ArithmeticTools::kIntegersWanted);
    case PairAnswer::Kind::ZeroOperand:
        // The window shows nothing for a zero operand; the command prints its own message instead.
        return refuse(tool == PairTool::LeastCommonMultiple ? QStringLiteral("有一个数是 0，没有最小公倍数。")
                                                            : QStringLiteral("有一个数是 0，本功能不求最大公因数。"));
    case PairAnswer::Kind::Value:
        break;
    }
    common::printOut(withoutTrailingBlanks(pairMessage(tool, first, second, answer.value)));
    return 0;
}

}  // namespace

bool isToolCommand(const QStringList& arguments)
{
    return !arguments.isEmpty() && QStringList{kAmount, kFactor, kLcm, kGcd}.contains(arguments.first());
}

int runToolCommand(const QStringList& arguments)
{
    // Expects isToolCommand to have held, since first() needs a non-empty list.
    const QString& mode = arguments.first();
    // `--lcm` and `--gcd` take two values, the others one. E.g. `--gcd 12 18` has three arguments
    // and passes, while `--gcd 12` gets the usage line.
    const qsizetype values = mode == kLcm || mode == kGcd ? 2 : 1;
    if (arguments.size() != values + 1) {
        const QString usage = mode == kAmount ? QStringLiteral("金额") : mode == kFactor ? QStringLiteral("自然数")
                                                                                        : QStringLiteral("数1 数2");
        return refuse(QStringLiteral("用法: abacus %1 %2").arg(mode, usage));
    }
    if (mode == kAmount)
        return runAmount(arguments.at(1));
    if (mode == kFactor)
        return runFactor(arguments.at(1));
    // Only `--lcm` or `--gcd` can remain here.
    const PairTool tool = mode == kLcm ? PairTool::LeastCommonMultiple : PairTool::GreatestCommonDivisor;
    return runPair(tool, arguments.at(1), arguments.at(2));
}

}  // namespace abacus
