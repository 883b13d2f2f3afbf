/*
 * Implements the 工具 menu items and the text-to-answer computations behind them. capitalsOfResult,
 * expressionMessage, solvePair and pairMessage take texts and return answers without touching the
 * window; the command-line tools call them too. The ArithmeticTools methods read from the host,
 * ask and inform through the dialogs, and put results on the clipboard. Every menu method first
 * asks the host whether a running test refuses it, and returns at once if so.
 */
#include "arithmetictools.h"

#include "abacus/addsub/questiontext.h"
#include "abacus/tools/amountcapitals.h"
#include "abacus/tools/numbertheory.h"
#include "common/calculators.h"
#include "common/exactvalue.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "evaluator/compute.h"

#include <QFileInfo>

#include <cstdlib>
#include <QStringList>

namespace abacus {
namespace {

// Joins the package name of each known calculator with 、 for the no-calculator message.
QString calculatorPackages()
{
    QStringList packages;
    for (const common::CalculatorProgram& calculator : common::kCalculators)
        packages << QString::fromLatin1(calculator.package);
    return packages.join(QStringLiteral("、"));
}

// The field's leading number, exactly, when it is a whole number of at most
// 18 digits; a field without a number counts as 0, as leadingNumber has it.
std::optional<qint64> pairOperand(const QString& field)
{
    // Decimals in the field refuse it, and so does an empty field; a non-empty field without a
    // leading number counts as 0.
    if (field.isEmpty() || fractionDigits(field) != 0)
        return std::nullopt;
    const std::optional<common::ExactValue> value = common::ExactValue::leadingDecimal(field);
    if (!value)
        return 0;
    bool whole = false;
    const qint64 n = value->fraction().toLongLong(&whole);  // "7/2" is no whole number
    // The bound keeps both operands within 18 digits, so their product in solvePair fits in
    // `__int128`.
    if (!whole || n > kLargestPairOperand || n < -kLargestPairOperand)
        return std::nullopt;
    return n;
}

}  // namespace

const QString ArithmeticTools::kDrillgenFile = QStringLiteral("drillgen");
const QString ArithmeticTools::kDrillgenNotStarted = QStringLiteral("   珠心算出题器无法启动!    ");
const QString ArithmeticTools::kNoCalculator =
    QStringLiteral("   本机没有安装计算器程序，请先安装下列软件包中的一个:\n   ") + calculatorPackages() +
    QStringLiteral("    ");
const QString ArithmeticTools::kExpressionPrompt = QStringLiteral(
    "本程序支持计算加(+)、减(-)、乘(*)、除(/)四则运算，同时支持乘方(2^3=8)、开方(3√27=3)、20以内的阶乘(9!=362880)、"
    "简单累加求和∑(∑10=55)，以及带\"()\"的嵌套运算，请在下方输入框中输入表达式，不用加等号:");
const QString ArithmeticTools::kExpressionTitle = QStringLiteral("表达式计算");
const QString ArithmeticTools::kExpressionDefault = QStringLiteral("2^4+3√27*(8-5)");
const QString ArithmeticTools::kResultTitle = QStringLiteral("计算结果");
const QString ArithmeticTools::kEmptyResultBox =
    QStringLiteral("   本功能是自动从主界面计算结果框中取数的，如果计算结果框中没数，本功能将失效!    ");
const QString ArithmeticTools::kTooManyDecimals = QStringLiteral("小数位数太多，本程序不支持!    ");
const QString ArithmeticTools::kInvalidNumber = QStringLiteral(" 输入的数字无效，请重输!    ");
const QString ArithmeticTools::kAmountTooLarge = QStringLiteral("金额太大，本程序不支持!    ");
const QString ArithmeticTools::kCopyPrompt =
    QStringLiteral("本程序已经将结果框中的阿拉伯数字转换为中文数字，你可以复制使用了!");
const QString ArithmeticTools::kCopyTitle = QStringLiteral("请复制");
const QString ArithmeticTools::kFactorPrompt =
    QStringLiteral("请输入一个自然数，分解结果将自动复制到内存剪切板中，你可以粘贴到其它软件中使用!");
const QString ArithmeticTools::kFactorTitle = QStringLiteral("分解自然数");
const QString ArithmeticTools::kFactorDefault = QStringLiteral("10");
const QString ArithmeticTools::kIntegersWanted =
    QStringLiteral("请在主界面上两个输入框中输入整数数字后再使用本功能!   ");

AmountAnswer capitalsOfResult(const QString& resultText)
{
    // Checks run in this order: empty text, then too many decimals, then amountToCapitals's own
    // refusals.
    if (resultText.isEmpty())
        return {ArithmeticTools::kEmptyResultBox, std::nullopt};
    // amountToCapitals would silently drop a third decimal; a text such as 1.234 is refused here
    // first.
    if (fractionDigits(resultText) >= 3)
        return {ArithmeticTools::kTooManyDecimals, std::nullopt};
    const AmountCapitals amount = amountToCapitals(resultText);
    switch (amount.refusal) {
    case AmountCapitals::Refusal::None:
        return {std::nullopt, amount.text};
    case AmountCapitals::Refusal::TooLarge:
        return {ArithmeticTools::kAmountTooLarge, std::nullopt};
    case AmountCapitals::Refusal::InvalidNumber:
        break;
    }
    // Blanks only: no message, and the copy dialog offers nothing.
    if (resultText.trimmed().isEmpty())
        return {std::nullopt, QString()};
    // An invalid number gets the message together with an empty capitals text, so amountInCapitals
    // still opens the copy dialog with nothing to offer.
    return {ArithmeticTools::kInvalidNumber, QString()};
}

QString expressionMessage(const QString& typed)
{
    // Full-width signs and digits from an input method mean what they show.
    QString expression = common::asciiArithmetic(typed);
    const Compute::Result result = Compute::evaluate(expression);
    // A failed evaluation gives only the failure text, without the expression.
    if (!result.ok())
        return Compute::failureMessage(result.failure);
    // The expression echoed back is the converted ASCII form, not what was typed.
    return QStringLiteral("    表达式：") + expression + QStringLiteral(" 的计算结果是: ") +
           common::numberText(result.value) + QStringLiteral("      ");
}

PairAnswer solvePair(PairTool tool, const QString& first, const QString& second)
{
    const std::optional<qint64> a = pairOperand(first);
    const std::optional<qint64> b = pairOperand(second);
    if (!a || !b)
        return {PairAnswer::Kind::NotIntegers, {}};
    // Zero is checked first, so greatestCommonDivisor is never called with 0.
    if (*a == 0 || *b == 0)
        return {PairAnswer::Kind::ZeroOperand, {}};
    const qint64 gcd = greatestCommonDivisor(*a, *b);
    if (tool == PairTool::GreatestCommonDivisor)
        return {PairAnswer::Kind::Value, QString::number(gcd)};
    // Dividing before multiplying keeps the product small. E.g. 12 and 18: gcd 6, 12/6 = 2, 2 × 18
    // = 36.
    const __int128 lcm = static_cast<__int128>(std::llabs(*a) / gcd) * std::llabs(*b);
    return {PairAnswer::Kind::Value, common::exactDecimalText(lcm, 0)};
}

QString pairMessage(PairTool tool, const QString& first, const QString& second, const QString& value)
{
    const QString what = tool == PairTool::LeastCommonMultiple ? QStringLiteral("两数的最小公倍数是:")
                                                               : QStringLiteral("两数的最大公因数是:");
    // The operands are echoed as typed, not as parsed.
    return first + u'与' + second + what + value + QStringLiteral("    ");
}

QString pairTitle(PairTool tool)
{
    return tool == PairTool::LeastCommonMultiple ? QStringLiteral("求解最小公倍数") : QStringLiteral("求解最大公因数");
}

// Host, dialogs and desktop are held by reference and not owned, so they must outlive this object.
ArithmeticTools::ArithmeticTools(ToolsHost& host, common::UserDialogs& dialogs, common::Desktop& desktop)
    : m_host(host), m_dialogs(dialogs), m_desktop(desktop)
{
}

void ArithmeticTools::startDrillgen()
{
    if (m_host.refusedInTest())  // its editor computes (计算)
        return;
    // When the program is not beside the installation, the tool ends silently, without a message.
    const QString program = common::installDir() + kDrillgenFile;
    if (!QFileInfo::exists(program))
        return;
    if (!m_desktop.startProgram(program))
        m_dialogs.inform(kDrillgenNotStarted);
}

void ArithmeticTools::startCalculator()
{
    if (m_host.refusedInTest())
        return;
    // A false from startCalculator, whatever its cause, is reported as no calculator being
    // installed.
    if (!m_desktop.startCalculator())
        m_dialogs.inform(kNoCalculator);
}

void ArithmeticTools::evaluateExpression()
{
    if (m_host.refusedInTest())
        return;
    const QString answer = m_dialogs.askText(kExpressionPrompt, kExpressionTitle, kExpressionDefault);
    // An empty answer ends the tool without a result dialog.
    if (answer.isEmpty())
        return;
    m_dialogs.inform(expressionMessage(answer), kResultTitle);
}

void ArithmeticTools::amountInCapitals()
{
    if (m_host.refusedInTest())
        return;
    const AmountAnswer answer = capitalsOfResult(m_host.resultText());
    // A message and capitals can both be present; the message is shown first, then the copy dialog
    // still follows.
    if (answer.message)
        m_dialogs.inform(*answer.message);
    if (!answer.capitals)
        return;
    const QString& capitals = *answer.capitals;
    // An empty offer cannot tell OK from Cancel; it never empties the clipboard.
    if (m_dialogs.askText(kCopyPrompt, kCopyTitle, capitals) == capitals && !capitals.isEmpty())
        m_host.putOnClipboard(capitals);
}

void ArithmeticTools::factoriseNumber()
{
    if (m_host.refusedInTest())
        return;
    // An entry that gives no number ends the tool silently.
    const std::optional<qint32> n =
        naturalNumberToFactorise(m_dialogs.askText(kFactorPrompt, kFactorTitle, kFactorDefault));
    if (!n)
        return;
    const QString factors = factorisationText(*n);
    // The factors go on the clipboard before the dialog shows them.
    m_host.putOnClipboard(factors);
    m_dialogs.inform(QStringLiteral("分解结果为:\r\n  ") + factors + QStringLiteral("    "), kFactorTitle);
}

void ArithmeticTools::findLeastCommonMultiple() { solveOperandPair(PairTool::LeastCommonMultiple); }

void ArithmeticTools::findGreatestCommonDivisor() { solveOperandPair(PairTool::GreatestCommonDivisor); }

void ArithmeticTools::solveOperandPair(PairTool tool)
{
    if (m_host.refusedInTest())
        return;
    const QString first = m_host.operandText(0);
    const QString second = m_host.operandText(1);
    const PairAnswer answer = solvePair(tool, first, second);
    switch (answer.kind) {
    case PairAnswer::Kind::NotIntegers:
        m_dialogs.inform(kIntegersWanted);
        // After the message, focus moves to the first operand field so the entry can be corrected.
        m_host.focusFirstOperand();
        return;
    case PairAnswer::Kind::ZeroOperand:
        return;
    case PairAnswer::Kind::Value:
        m_dialogs.inform(pairMessage(tool, first, second, answer.value), pairTitle(tool));
        return;
    }
}

}  // namespace abacus
