#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace abacus {

// The operators as the operator button shows them.
inline constexpr QChar kPlus{0xFF0B};    // ＋
inline constexpr QChar kMinus{0xFF0D};   // －
inline constexpr QChar kTimes{0x00D7};   // ×
inline constexpr QChar kDivide{0x00F7};  // ÷

bool isOperator(QChar c);
// "+", "-", "*", "/" as the operator they stand for; any other character unchanged.
QChar operatorFromAscii(QChar c);
// The spoken sound of an operator: "加.wav", "减.wav", "乘.wav", "除.wav".
QString operatorSound(QChar op);

// Digits after the first "." (0 without one): "12.50" gives 2.
int fractionDigits(const QString& text);
// An operand: digits with at most one "." and at least one digit.
bool isOperandNumber(const QString& text);
// An empty field counts as 0 where an operand is normalised.
bool isOperandNumberOrEmpty(const QString& text);
// A number whose every digit is 0: "0", "0.00", ".0".
bool isZeroOperand(const QString& text);
// The operand written plainly: 007 → 7, 1.50 → 1.5, .5 → 0.5, empty → 0.
// Numbers keep every digit; any other text is read as its leading number.
QString normalizeOperand(const QString& text);

// The rod of the character at `index` (0-based, not the point) of a
// normalized operand whose units digit stands on `unitRod`; may lie off the board.
int rodOfOperandCharacter(const QString& operand, int index, int unitRod);
// Whether every digit of the operand lands on rods 0..14.
bool operandFitsBoard(const QString& operand, int unitRod);

// A "," between two digits dropped: question banks may group large numbers
// ("12,345×67="), which still mean 12345×67.
QString withoutDigitGrouping(const QString& text);
// Blanks and digit grouping removed, ASCII operators replaced by the board's
// operators.
QString normalizeQuestionText(const QString& text);

// What a question text sets; an empty optional leaves that part as it was.
struct QuestionParts {
    std::optional<QChar> op;
    std::optional<QString> first;
    std::optional<QString> second;
    // After the second operand: "=" ends the question (no chain); otherwise
    // the rest, beginning with the next operator.
    bool endsAfterSecond = false;
    std::optional<QString> chain;
};
QuestionParts parseQuestion(const QString& text);

// The next link of a continue chain such as "－5＋3=".
struct ChainLink {
    QChar op;
    std::optional<QString> operand;  // none when the chain ends inside it
    bool last = false;               // "=" follows the operand
    QString rest;                    // the chain after the operand (when not last)
};
std::optional<ChainLink> nextChainLink(const QString& chain);

}  // namespace abacus
