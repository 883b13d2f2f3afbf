#include "muldivmethods.h"

#include "divisionplan.h"
#include "divisionrhymes.h"
#include "operandmeasures.h"

#include "abacus/addsub/questiontext.h"
#include "common/numbers.h"

#include <algorithm>

namespace abacus {
namespace {

constexpr QChar kIdeographicSpace(0x3000);
// The dividend's first digit under the formula method; a scan offset counts
// rods rightward from here.
constexpr int kScanBaseRod = 12;

QString num(int n) { return QString::number(n); }

// fit of the placement lines: the first n characters, never padded.
QString fit(const QString& text, int width) { return text.left(width); }

QString ideographicSpaces(int count) { return QString(count, kIdeographicSpace); }

// 1..9 as 一..九, 0 as 零.
QString digitNumerals(const QString& digits)
{
    static const QString numerals = QStringLiteral("零一二三四五六七八九");
    QString text;
    for (QChar c : digits)
        text += numerals.at(c.digitValue());
    return text;
}

// The 大九九 rhyme of x × y: 三七二一, 二三零六, 三零零零.
QString multiplicationRhyme(int x, int y)
{
    const int product = x * y;
    return digitNumerals(num(x) + num(y)) + (product < 10 ? QStringLiteral("零") : QString()) +
           digitNumerals(num(product));
}

QString productLine(int x, int y, const QString& boardString)
{
    return CalculationRecord::formatLine(multiplicationRhyme(x, y), QStringLiteral("大九九"), boardString);
}

qint64 powerOfTen(int exponent)
{
    qint64 power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

int digitAt(const QString& digits, qsizetype index) { return digits.at(index).digitValue(); }

// Str of the original: a blank before a non-negative number, no zero before the point.
QString signedNumberText(const QString& plain)
{
    return u' ' + (plain.startsWith(QStringLiteral("0.")) ? plain.mid(1) : plain);
}

}  // namespace

const QString MulDivMethods::kMultiplicandMissingMessage = QStringLiteral(" 请先拨入被乘数!     ");
const QString MulDivMethods::kDividendMissingMessage = QStringLiteral(" 请先拨入被除数!     ");
const QString MulDivMethods::kDivisorZeroMessage = QStringLiteral(" 除数不能为0!     ");
const QString MulDivMethods::kDivisorTooLongMessage = QStringLiteral(" 除数的有效数字不能超过9位!     ");
const QString MulDivMethods::kBoardChangedMessage =
    QStringLiteral(" 盘上的数已被改动，无法继续计算，请清盘后重新开始!     ");
const QString MulDivMethods::kEstimateLabel = QStringLiteral("(估商)　　　　");
const QString MulDivMethods::kHeadPlusOneEstimateLabel = QStringLiteral("(除首加1估商) ");

MulDivMethods::MulDivMethods(Board& board, CalculationRecord& record, RhymeEngine& rhymes,
                                       MulDivHost& host)
    : m_board(board), m_record(record), m_rhymes(rhymes), m_host(host)
{
}

void MulDivMethods::selectMultiplicationMethod(int index)
{
    if (index < kHeadFormula || index > kEmptyBoard)
        return;
    m_multiplicationMethod = index;
    if (index == kHeadFixedUnit) {
        m_board.moveUnitRodTo(7);
        m_board.setCursorRod(7);
    } else if (index == kEmptyBoard) {
        m_board.moveUnitRodTo(Board::kDefaultUnitRod);
    }
}

void MulDivMethods::selectDivisionMethod(int index)
{
    if (index < kDivideFormula || index > kDivideFixedUnit)
        return;
    m_divisionMethod = index;
    if (index == kDivideFixedUnit)
        m_board.moveUnitRodTo(7);
}

bool MulDivMethods::hasDialIn(QChar op) const { return op != kTimes || multiplicationDialsIn(); }

void MulDivMethods::dialIn(QChar op)
{
    if (op == kTimes && multiplicationDialsIn())
        dialInMultiplicand();
    else if (op == kDivide)
        dialInDividend();
}

void MulDivMethods::step(QChar op)
{
    if (op == kTimes)
        stepMultiply();
    else if (op == kDivide)
        stepDivide();
}

void MulDivMethods::resetCounters()
{
    m_work = Work::None;
    m_workPos = 0;
    m_stepPos = 0;
    m_digitsA.clear();
    m_digitsB.clear();
}

// A text that is no number would be dialled or multiplied as some other
// number; the user is told instead. An empty second field counts as 0.
bool MulDivMethods::operandsAreNumbers()
{
    if (!isOperandNumber(operand(0))) {
        m_host.inform(Demonstrator::kFirstOperandNotNumber);
        return false;
    }
    if (!isOperandNumberOrEmpty(operand(1))) {
        m_host.inform(Demonstrator::kSecondOperandNotNumber);
        return false;
    }
    return true;
}

// Both fields as their numeric value; false when one can only be written in
// exponent form, which no placement can put on 15 rods.
bool MulDivMethods::normalizeOperands()
{
    for (int field = 0; field < 2; ++field) {
        const QString normal = normalizeOperand(operand(field));
        if (normal != operand(field))
            m_host.setOperandText(field, normal);
    }
    return isOperandNumber(operand(0)) && isOperandNumber(operand(1));
}

void MulDivMethods::refuse(const QString& message)
{
    m_host.inform(message);
    m_host.clearBoard();
}

void MulDivMethods::appendSeparator() { m_record.append(CalculationRecord::kSeparator); }

// Beads set by hand between two steps can leave no room for the next one:
// each change in turn (an amount counted in units of rod 0) must keep the
// board's whole number within 0 .. 10^15 - 1, or the step is refused before
// anything moves, so no digit, carry or borrow falls off the board.
bool MulDivMethods::boardTakes(std::initializer_list<qint64> changes)
{
    qint64 value = m_board.boardString().toLongLong();
    for (qint64 change : changes) {
        value += change;
        if (value < 0 || value >= powerOfTen(Board::kRods)) {
            m_host.inform(kBoardChangedMessage);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- multiplication

void MulDivMethods::dialInMultiplicand()
{
    if (m_multiplicationMethod == kEmptyBoard || !operandsAreNumbers())
        return;
    if (!normalizeOperands()) {
        refuse(Demonstrator::kNotSupportedMessage);
        return;
    }
    const int pa = placeCount(operand(0));
    const int pb = placeCount(operand(1));
    m_digitsA = significantDigits(operand(0));
    m_digitsB = significantDigits(operand(1));
    const std::optional<int> u =
        m_multiplicationMethod == kHeadFormula ? placeByFormula(pa, pb) : placeByFixedUnitRod(pa, pb);
    if (!u) {
        refuse(Demonstrator::kNotSupportedMessage);
        return;
    }
    if (!dialIn(m_digitsA, *u - 1))
        return;
    m_workPos = *u - int(m_digitsA.size());
    m_stepPos = 1;
    m_work = Work::HeadMultiply;
}

// The rods u-1, u-2, ... receive the multiplicand; the product's digits
// follow it rightward.
std::optional<int> MulDivMethods::placeByFormula(int pa, int pb)
{
    const int p = pa + pb;
    if (p > Board::kRods)  // no rod would be left for the product's units
        return std::nullopt;
    int u = Board::kRods;
    if (p >= 1) {
        m_board.moveUnitRodTo(Board::kRods - p);
    } else {
        m_board.moveUnitRodTo(Board::kRods - 1);
        u = p + 14;
    }
    m_record.append(fit(QStringLiteral("预定积可能是") + num(p) + QStringLiteral("位     "), 9) +
                    fit(QStringLiteral("│盘上公式定位P=") + num(pa) + u'+' + num(pb) + QStringLiteral("            "), 15) +
                    QStringLiteral("│个位标记左移至第 ") + num(Board::kRods - m_board.unitRod()) +
                    QStringLiteral(" 档，结果左档空则减1位"));
    appendSeparator();
    if (u - m_digitsA.size() < m_digitsB.size())
        return std::nullopt;
    return u;
}

std::optional<int> MulDivMethods::placeByFixedUnitRod(int pa, int pb)
{
    const int p = pa + pb;
    m_board.moveUnitRodTo(7);
    const QString regardedAs = placeDigits(m_digitsA, p - int(m_digitsA.size()));
    m_record.append(fit(QStringLiteral("积的个位定在8档     "), 9) +
                    fit(QStringLiteral("│实数的位数P=") + num(pa) + u'+' + num(pb) + QStringLiteral("            "), 16) +
                    QStringLiteral("│将实数看成是:") + signedNumberText(regardedAs));
    appendSeparator();
    const int u = p + 7;
    if (u < m_digitsA.size() + m_digitsB.size() || u - 1 > 14)
        return std::nullopt;
    return u;
}

// Dial-in adds to what the board shows; beads set by hand could make a
// carry leave the board, which is refused rather than lost.
bool MulDivMethods::dialIn(const QString& digits, int firstRod)
{
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int rod = firstRod - int(i);
        if (!m_rhymes.canAddDigit(rod, digitAt(digits, i))) {
            refuse(Demonstrator::kResultOffBoard);
            return false;
        }
        m_rhymes.addDigit(rod, digitAt(digits, i));
    }
    return true;
}

void MulDivMethods::stepMultiply()
{
    if (m_multiplicationMethod == kEmptyBoard)
        stepEmptyBoardMultiply();
    else
        stepHeadMultiply();
}

void MulDivMethods::addProduct(int rod, int x, int y)
{
    if (x == 0 || y == 0) {
        m_rhymes.appendZeroDigitLine();
        return;
    }
    const int product = x * y;
    m_record.append(productLine(x, y, m_board.boardString()));
    if (product % 10 > 0)
        m_rhymes.addDigit(rod, product % 10);
    if (product / 10 > 0)
        m_rhymes.addDigit(rod + 1, product / 10);
}

void MulDivMethods::stepHeadMultiply()
{
    if (!isOperandNumber(operand(1))) {
        m_host.inform(Demonstrator::kSecondOperandNotNumber);
        return;
    }
    // Nothing dialled in (beads set by hand are no dial-in). A multiplicand
    // 0 leaves the board empty and is worked like any other.
    if (m_work != Work::HeadMultiply || m_digitsA.isEmpty()) {
        m_host.inform(kMultiplicandMissingMessage);
        m_host.focusDialIn();
        return;
    }
    const int x = digitAt(m_digitsA, m_digitsA.size() - 1);
    const int y = digitAt(m_digitsB, m_stepPos - 1);
    const qint64 head = m_stepPos == 1 ? x * powerOfTen(m_workPos) : 0;
    if (!boardTakes({-head, x * y * powerOfTen(m_workPos - m_stepPos)}))
        return;
    if (m_stepPos == 1) {  // 破头: the multiplicand digit leaves its rod
        appendSeparator();
        m_rhymes.subtractDigit(m_workPos, x);
        appendSeparator();
    }
    addProduct(m_workPos - m_stepPos, x, y);
    if (++m_stepPos > m_digitsB.size()) {
        m_stepPos = 1;
        ++m_workPos;
        m_digitsA.chop(1);
    }
    if (!m_digitsA.isEmpty())
        return;
    m_host.disableStep();
    m_host.setResultText(m_board.showBoardValue());
}

void MulDivMethods::stepEmptyBoardMultiply()
{
    if (m_work != Work::EmptyBoardMultiply) {
        if (!operandsAreNumbers() || !setUpEmptyBoard())
            return;
    } else if (!isOperandNumber(operand(1))) {
        m_host.inform(Demonstrator::kSecondOperandNotNumber);
        return;
    }
    const int la = int(m_digitsA.size());
    const int lb = int(m_digitsB.size());
    if (m_stepPos < lb) {
        const int rod = m_workPos + m_stepPos + 2;
        if (!m_record.isEmpty() && !m_record.lines().last().startsWith(u'─'))
            appendSeparator();
        const int x = digitAt(m_digitsA, la - 1 - m_workPos);
        const int y = digitAt(m_digitsB, lb - 1 - m_stepPos);
        if (!boardTakes({x * y * powerOfTen(rod)}))
            return;
        if (x == 0 || y == 0)
            m_record.append(RhymeEngine::kZeroDigitText);
        else
            addProduct(rod, y, x);
        if (m_workPos + 1 == la) {
            ++m_stepPos;
            m_workPos = 0;
        } else {
            ++m_workPos;
        }
    }
    if (m_stepPos == lb) {
        m_host.setResultText(m_board.showBoardValue());
        m_host.disableStep();
    }
}

// The products grow from rod 2 upward; the unit rod stands as many rods
// left of rod 2 as both operands have decimals together.
bool MulDivMethods::setUpEmptyBoard()
{
    if (!normalizeOperands()) {
        refuse(Demonstrator::kNotSupportedMessage);
        return false;
    }
    m_digitsA = strippedDigits(operand(0));
    m_digitsB = strippedDigits(operand(1));
    const int pa = placeCount(operand(0));
    const int pb = placeCount(operand(1));
    const int la = int(m_digitsA.size());
    const int lb = int(m_digitsB.size());
    const int decimals = la + lb - pa - pb;
    // The product needs rods 2 .. la+lb+1, its unit rod 2 + decimals.
    if (la + lb > 13 || Board::kDefaultUnitRod + decimals > 14) {
        refuse(Demonstrator::kNotSupportedMessage);
        return false;
    }
    m_work = Work::EmptyBoardMultiply;
    m_workPos = 0;
    m_stepPos = 0;
    m_board.moveUnitRodTo(Board::kDefaultUnitRod + decimals);
    m_record.append(fit(QStringLiteral("积可能是:") + num(pa + pb) + QStringLiteral(" 位     "), 11) +
                    fit(QStringLiteral("│公式定位法P=") + num(pa) + u'+' + num(pb) + u'-' + num(la) + u'-' + num(lb) +
                            QStringLiteral("            "),
                        16) +
                    QStringLiteral("│个位标记向前移") + num(decimals) + QStringLiteral(" 档"));
    return true;
}

// ---------------------------------------------------------------- division

bool MulDivMethods::divisorIsUsable()
{
    if (common::leadingNumber(operand(1)) == 0) {
        m_host.inform(kDivisorZeroMessage);
        return false;
    }
    // The partial dividend is worked as a whole number below ten times the divisor.
    if (significantDigits(operand(1)).size() > 9) {
        m_host.inform(kDivisorTooLongMessage);
        return false;
    }
    return true;
}

void MulDivMethods::dialInDividend()
{
    if (!operandsAreNumbers())
        return;
    if (!normalizeOperands()) {
        refuse(Demonstrator::kNotSupportedMessage);
        return;
    }
    if (!divisorIsUsable())
        return;
    switch (m_divisionMethod) {
    case kDivideFormula:
        dialInByFormula();
        break;
    case kDivideShift:
        dialInByShiftingFirst();
        break;
    default:
        dialInByFixedUnitRod();
        break;
    }
}

// Dividend from rod 12 rightward; rods 14 and 13 stay free for the quotient.
void MulDivMethods::dialInByFormula()
{
    m_digitsA = significantDigits(operand(0));
    m_digitsB = significantDigits(operand(1));
    if (m_digitsA.size() > 13) {
        refuse(Demonstrator::kNotSupportedMessage);
        return;
    }
    const int pa = placeCount(operand(0));
    const int pb = placeCount(operand(1));
    if (!quotientFitsBoard(m_digitsA, kScanBaseRod, Board::kRods - 1 - (pa - pb))) {
        refuse(Demonstrator::kNotSupportedMessage);
        return;
    }
    if (!dialIn(m_digitsA, kScanBaseRod))
        return;
    m_workPos = 0;
    m_work = Work::Divide;
}

// The unit rod moves before the division; the dividend's last digit stands
// on rod 2.
void MulDivMethods::dialInByShiftingFirst()
{
    const int p0 = placeCount(operand(1));
    QString dividend = operand(0);
    QString divisor = operand(1);
    int scaledP0 = p0;
    if (p0 < -1) {
        // Both scaled by 10^|P0|: the divisor then has place count 0.
        dividend = scaledOperand(dividend, -p0);
        divisor = scaledOperand(divisor, -p0);
        scaledP0 = 0;
    }
    m_digitsA = strippedDigits(dividend);
    m_digitsB = significantDigits(divisor);
    // The dividend is dialled as a whole number: its decimals move the unit rod too.
    const int target = scaledP0 + 3 + fractionDigits(dividend);
    if (target > 14) {
        refuse(Demonstrator::kNotSupportedMessage);
        return;
    }
    m_board.moveUnitRodTo(target);
    const QString rodColumn = fit(QStringLiteral("商的个位在:") + num(target + 1) + QStringLiteral("档     "), 10);
    if (p0 >= 1)
        m_record.append(rodColumn +
                        fit(QStringLiteral("│移档定位法P=") + num(p0) + QStringLiteral("+1") + QStringLiteral("            "), 16) +
                        QStringLiteral("│个位档向左移：") + num(p0 + 1) + QStringLiteral(" 档"));
    else if (p0 == 0)
        m_record.append(rodColumn + fit(QStringLiteral("│移档定位法P=2+1") + QStringLiteral("            "), 16) +
                        QStringLiteral("│个位档向左移：1 档"));
    else
        m_record.append(fit(QStringLiteral("商的个位在:2档     "), 10) +
                        fit(QStringLiteral("│移档定位法P=") + num(p0) + QStringLiteral("+2+1") + QStringLiteral("            "), 16) +
                        QStringLiteral("│实数自原个位档左") + num(-p0) + QStringLiteral("档前拨入"));
    appendSeparator();
    const int la = int(m_digitsA.size());
    if (la > 11) {
        refuse(Demonstrator::kNotSupportedMessage);
        return;
    }
    if (!quotientFitsBoard(m_digitsA, la + 1, target)) {
        refuse(Demonstrator::kNotSupportedMessage);
        return;
    }
    if (!dialIn(m_digitsA, la + 1))
        return;
    m_workPos = 11 - la;
    m_work = Work::Divide;
}

// Unit rod 7; the dividend is regarded as a number with Pa - Pb - 1 places.
void MulDivMethods::dialInByFixedUnitRod()
{
    m_board.moveUnitRodTo(7);
    const int pa = placeCount(operand(0));
    const int pb = placeCount(operand(1));
    const int k = pa - pb - 1;
    const QString digits = strippedDigits(operand(0));
    const int length = int(digits.size());
    const QString regardedAs = common::numberText(common::leadingNumber(placeDigits(digits, k - length)));
    m_record.append(fit(QStringLiteral("商的个位定在8档     "), 9) +
                    fit(QStringLiteral("│实数的位数P=") + num(pa) + u'-' + num(pb) + QStringLiteral("-1            "), 16) +
                    QStringLiteral("│将实数看成是:") + regardedAs);
    appendSeparator();
    m_digitsA = significantDigits(operand(0));
    m_digitsB = significantDigits(operand(1));
    const int u = k + 7;
    if (u - length < 0 || u - 1 > kScanBaseRod) {
        refuse(Demonstrator::kNotSupportedMessage);
        return;
    }
    if (!quotientFitsBoard(digits, u - 1, 7)) {
        refuse(Demonstrator::kNotSupportedMessage);
        return;
    }
    if (!dialIn(digits, u - 1))
        return;
    m_workPos = kScanBaseRod - (u - 1);
    m_work = Work::Divide;
}

// The division is worked on a copy of the board first: a quotient cut off
// before its units digit (or, below 1, before its first significant digit)
// would show a wrong number. `digits` go from `firstRod` rightward.
bool MulDivMethods::quotientFitsBoard(const QString& digits, int firstRod, int quotientUnitRod) const
{
    const qint64 dialled = m_board.boardString().toLongLong() +
                           digits.toLongLong() * powerOfTen(firstRod + 1 - int(digits.size()));
    if (dialled >= powerOfTen(Board::kRods))
        return true;  // the dial-in refuses the carry itself
    const QString boardString = QString::number(dialled).rightJustified(Board::kRods, u'0');
    const DivisionOutcome outcome = workDivision(boardString, kScanBaseRod - firstRod, m_digitsB.toLongLong());
    if (!outcome.cutAtQuotientRod)
        return true;
    return outcome.stepsWorked > 0 && *outcome.cutAtQuotientRod < quotientUnitRod;
}

void MulDivMethods::subtractProduct(int rod, qint64 divisor, int q)
{
    const QString digits = QString::number(divisor);
    for (qsizetype k = 0; k < digits.size(); ++k) {
        const int g = digitAt(digits, k);
        const int place = rod + int(digits.size() - 1 - k);
        const int product = q * g;
        m_record.append(productLine(q, g, m_board.boardString()));
        if (product / 10 > 0)
            m_rhymes.subtractDigit(place + 1, product / 10);
        if (product % 10 > 0)
            m_rhymes.subtractDigit(place, product % 10);
    }
}

// The rhyme of the estimate (估商): from the table when it has the case,
// otherwise the 大九九 line of quotient digit × estimate digit.
QString MulDivMethods::divisionRhymeLine(qint64 partial, int q) const
{
    const bool headPlusOne = m_digitsB.size() >= 2 && digitAt(m_digitsB, 1) >= 6;
    const QString label = headPlusOne ? kHeadPlusOneEstimateLabel : kEstimateLabel;
    const int estimateDigit = headPlusOne ? num(digitAt(m_digitsB, 0) + 1).at(0).digitValue() : digitAt(m_digitsB, 0);
    const QString key = num(estimateDigit) + QString::number(partial).at(0) + u'S' + num(q);
    const QString boardColumn = CalculationRecord::boardColumn(m_board.boardString());
    const QString rhyme = findDivisionRhyme(key);
    if (!rhyme.isEmpty())
        return fit(fit(rhyme + ideographicSpaces(10), 8) + QStringLiteral("│归除法") + label, 21) + u'│' + boardColumn;
    return multiplicationRhyme(q, estimateDigit) + QStringLiteral("        │大九九") + label + u'│' + boardColumn;
}

void MulDivMethods::stepDivide()
{
    // Nothing dialled in (beads set by hand are no dial-in). A dividend 0
    // leaves the board empty and gives the quotient 0.
    if (m_work != Work::Divide || m_digitsB.toLongLong() == 0) {
        m_host.inform(kDividendMissingMessage);
        m_host.focusDialIn();
        return;
    }
    const qint64 divisor = m_digitsB.toLongLong();
    const std::optional<DivisionStep> next = nextDivisionStep(m_board.boardString(), m_workPos, divisor);
    if (!next) {  // used up, or the next step would leave the board: the remainder stays
        m_host.setResultText(quotientSoFar());
        endDivision();
        return;
    }
    if (!boardTakes({next->quotient * powerOfTen(next->quotientRod)}))
        return;
    appendSeparator();
    m_record.append(divisionRhymeLine(next->partial, next->quotient));
    m_rhymes.addDigit(next->quotientRod, next->quotient);
    subtractProduct(next->lastRod, divisor, next->quotient);
    m_workPos = scanOffsetAfter(*next, divisor);
    const bool goesOn = nextDivisionStep(m_board.boardString(), m_workPos, divisor).has_value();
    if (!goesOn || m_divisionMethod == kDivideFormula)
        m_host.setResultText(quotientSoFar());
    else
        m_host.setResultText(m_board.showBoardValue());
    if (!goesOn)
        endDivision();
}

// The quotient digits on the board (those left of the scan position), read
// with the unit rod, or under the formula method by the place count
// Pa - Pb + 1 counted from rod 14.
QString MulDivMethods::quotientSoFar() const
{
    const QString quotientDigits = m_board.boardString().left(m_workPos + 2);
    const int places = m_divisionMethod == kDivideFormula
                           ? placeCount(operand(0)) - placeCount(operand(1)) + 1 - int(quotientDigits.size())
                           : Board::kRods - int(quotientDigits.size()) - m_board.unitRod();
    return common::numberText(common::leadingNumber(placeDigits(quotientDigits, places)));
}

void MulDivMethods::endDivision()
{
    appendSeparator();
    if (m_divisionMethod == kDivideFormula) {
        const int pa = placeCount(operand(0));
        const int pb = placeCount(operand(1));
        if (m_board.boardString().at(0) != u'0')  // 满档: the quotient fills rod 14
            m_record.append(fit(QStringLiteral("商的位数是:") + num(pa - pb + 1) + QStringLiteral("位     "), 10) +
                            fit(QStringLiteral("│公式定位法P=") + num(pa) + u'-' + num(pb) + QStringLiteral("+1          "), 16) +
                            QStringLiteral("│位数相减，满档加1"));
        else
            m_record.append(fit(QStringLiteral("商的位数是:") + num(pa - pb) + QStringLiteral("位     "), 10) +
                            fit(QStringLiteral("│公式定位法P=") + num(pa) + u'-' + num(pb) + QStringLiteral("            "), 16) +
                            QStringLiteral("│位数相减"));
    }
    m_host.disableStep();
}

}  // namespace abacus
