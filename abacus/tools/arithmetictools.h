#pragma once

#include "common/platform.h"

#include <QString>

#include <optional>

namespace abacus {

// What the tools read from the main window and hand back to it.
class ToolsHost {
public:
    virtual ~ToolsHost() = default;
    virtual QString resultText() const = 0;            // the result box `txtjg`
    virtual QString operandText(int field) const = 0;  // `Txtss`(0), `Txtss`(1)
    // The test mode's guard: true (after its message) while a test runs.
    virtual bool refusedInTest() = 0;
    virtual void focusFirstOperand() = 0;
    // The clipboard emptied, then the text put on it.
    virtual void putOnClipboard(const QString& text) = 0;
};

// 小写金额转大写 up to the copy dialog, on the result box text: either a
// message instead, or the capitals the dialog offers, or (for a number that
// is no valid amount) both.
struct AmountAnswer {
    std::optional<QString> message;
    std::optional<QString> capitals;
};
AmountAnswer capitalsOfResult(const QString& resultText);

// The answer of 表达式计算: the reduced expression and its value, or why it
// has none.
// Full-width signs, brackets and digits are read as + - * / ( ) . and digits.
QString expressionMessage(const QString& typed);

// 求两数最小公倍数 and 求两数最大公因数 on the texts of the operand fields.
enum class PairTool { LeastCommonMultiple, GreatestCommonDivisor };
struct PairAnswer {
    enum class Kind {
        NotIntegers,  // a field empty, with decimals, or of more than 18 digits
        ZeroOperand,  // no answer, and no message either
        Value,
    };
    Kind kind = Kind::NotIntegers;
    QString value;  // exact digits (a multiple of two 18-digit numbers has up to 36)
};
// The largest operand: 18 digits, exact.
inline constexpr qint64 kLargestPairOperand = 999'999'999'999'999'999;
PairAnswer solvePair(PairTool tool, const QString& first, const QString& second);
// "12与18两数的最小公倍数是:36    "
QString pairMessage(PairTool tool, const QString& first, const QString& second, const QString& value);
QString pairTitle(PairTool tool);

// The items of the 工具 menu from 珠心算出题器 on (心算练习与测试 belongs to the
// practice panel). Each is one short exchange: read, compute, show. During a
// test every one of them is refused.
class ArithmeticTools {
public:
    ArithmeticTools(ToolsHost& host, common::UserDialogs& dialogs, common::Desktop& desktop);

    void startDrillgen();              // 珠心算出题器: the program beside this one
    void startCalculator();            // 计算器
    void evaluateExpression();         // 表达式计算
    void amountInCapitals();           // 小写金额转大写
    void factoriseNumber();            // 分解自然数
    void findLeastCommonMultiple();    // 求两数最小公倍数
    void findGreatestCommonDivisor();  // 求两数最大公因数

    static const QString kDrillgenFile;
    static const QString kDrillgenNotStarted;
    static const QString kNoCalculator;
    static const QString kExpressionPrompt;
    static const QString kExpressionTitle;
    static const QString kExpressionDefault;
    static const QString kResultTitle;
    static const QString kEmptyResultBox;
    static const QString kTooManyDecimals;
    static const QString kInvalidNumber;
    static const QString kAmountTooLarge;
    static const QString kCopyPrompt;
    static const QString kCopyTitle;
    static const QString kFactorPrompt;
    static const QString kFactorTitle;
    static const QString kFactorDefault;
    static const QString kIntegersWanted;

private:
    void solveOperandPair(PairTool tool);

    ToolsHost& m_host;
    common::UserDialogs& m_dialogs;
    common::Desktop& m_desktop;
};

}  // namespace abacus
