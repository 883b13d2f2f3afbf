/*
 * Turns adding or taking one digit on one rod into bead moves and a record line. additionMethod
 * and subtractionMethod pick one of eight methods from the rod's digit before and the digit, and
 * the Rule functions build the rhyme for that method. addDigit and subtractDigit then move the
 * beads on the shared Board and append the line to the shared CalculationRecord, recursing one rod
 * left for each carry or borrow. methodBitsUsed runs the same method choice over whole numbers on
 * a plain digit array, with no board or record.
 */
#include "rhymeengine.h"

#include <array>

namespace abacus {
namespace {

bool isRod(int rod) { return rod >= 0 && rod < Board::kRods; }
bool isDigit(int n) { return n >= 0 && n <= 9; }

// The rhyme names digits 1..9 in Chinese numerals.
QChar numeral(int n) { return QStringLiteral("〇一二三四五六七八九").at(n); }

// The methods, in the order of kMethodNames.
enum Method { DirectAdd, FiveAdd, TenAdd, FiveTenAdd, DirectSubtract, BreakFive, Borrow, BorrowFive, kMethodCount };
const QString kMethodNames[kMethodCount] = {
    QStringLiteral("直加"), QStringLiteral("满五加"), QStringLiteral("进十加"), QStringLiteral("破五进十加"),
    QStringLiteral("直减"), QStringLiteral("破五减"), QStringLiteral("退位减"), QStringLiteral("退十补五减"),
};

// d: digit before, n: digit added.
Method additionMethod(int d, int n)
{
    // a and b count lower beads, and whether they reach 5 decides if the upper bead takes part.
    // Example: d = 3, n = 4 sums to 7 with no carry and a + b = 7, so FiveAdd; d = 6, n = 7
    // carries with a + b = 1 + 2 = 3, so FiveTenAdd.
    const int a = d % 5;
    const int b = n % 5;
    const bool carry = d + n >= 10;
    if (carry)
        return a + b >= 5 ? TenAdd : FiveTenAdd;
    return a + b >= 5 ? FiveAdd : DirectAdd;
}

// d: digit before, n: digit taken away.
Method subtractionMethod(int d, int n)
{
    // r is the digit left on the rod, borrow included. Example: d = 3, n = 8 borrows, leaving r =
    // 5, lowerAfter 0 and b = 3, and with d < 5 and n > 5 that is BorrowFive. d = 5, n = 3 leaves
    // r = 2, and b + lowerAfter = 5 gives BreakFive.
    const bool borrow = n > d;
    const int r = borrow ? d - n + 10 : d - n;
    const int lowerAfter = r % 5;
    const int b = n % 5;
    if (borrow)
        return b + lowerAfter >= 5 || d >= 5 || n <= 5 ? Borrow : BorrowFive;
    return b + lowerAfter >= 5 ? BreakFive : DirectSubtract;
}

// The engine's walk over rods without a board: digits[rod], rod 0 the units.
struct MethodWalk {
    // One slot past the board, so a carry or borrow from the top rod still has a digit to land on;
    // the guards stop one rod beyond it.
    std::array<int, Board::kRods + 1> digits{};
    unsigned used = 0;  // bit m for Method m

    void add(int rod, int n)
    {
        if (n == 0 || rod > Board::kRods)
            return;
        const int d = digits[rod];
        used |= 1u << additionMethod(d, n);
        digits[rod] = (d + n) % 10;
        if (d + n >= 10)
            add(rod + 1, 1);
    }
    void subtract(int rod, int n)
    {
        if (n == 0 || rod > Board::kRods)
            return;
        const int d = digits[rod];
        used |= 1u << subtractionMethod(d, n);
        if (n > d)
            subtract(rod + 1, 1);
        digits[rod] = (d - n + 10) % 10;
    }
};

}  // namespace

// d: digit before, n: digit added.
RhymeEngine::Rule RhymeEngine::additionRule(int d, int n)
{
    const Method method = additionMethod(d, n);
    const QString& name = kMethodNames[method];
    switch (method) {
    // FiveTenAdd needs n >= 5, because with n < 5 a carry forces a + b >= 5. So n - 5 is 0..4, and
    // n = 5 gets its own wording. Example: d = 6, n = 7 gives 七上二去五进一.
    case TenAdd: return {numeral(n) + u'去' + numeral(10 - n) + QStringLiteral("进一"), name};
    case FiveTenAdd:
        if (n == 5)
            return {QStringLiteral("五去五进一"), name};
        return {numeral(n) + u'上' + numeral(n - 5) + QStringLiteral("去五进一"), name};
    case FiveAdd: return {numeral(n) + QStringLiteral("下五去") + numeral(5 - n), name};
    default: return {numeral(n) + u'上' + numeral(n), name};
    }
}

// d: digit before, n: digit taken away.
RhymeEngine::Rule RhymeEngine::subtractionRule(int d, int n)
{
    const Method method = subtractionMethod(d, n);
    const QString& name = kMethodNames[method];
    switch (method) {
    // BorrowFive needs n > 5, and BreakFive needs n < 5, because n >= 5 without a borrow leaves b
    // + lowerAfter = d - 5 < 5. Example: d = 3, n = 8 gives 八退一还五去三.
    case Borrow: return {numeral(n) + QStringLiteral("退一还") + numeral(10 - n), name};
    case BorrowFive: return {numeral(n) + QStringLiteral("退一还五去") + numeral(n - 5), name};
    case BreakFive: return {numeral(n) + u'上' + numeral(5 - n) + QStringLiteral("去五"), name};
    default: return {numeral(n) + u'下' + numeral(n), name};
    }
}

unsigned RhymeEngine::methodBit(const QString& method)
{
    for (int m = 0; m < kMethodCount; ++m)
        if (kMethodNames[m] == method)
            return 1u << m;
    return 0;
}

QStringList RhymeEngine::methodsUsed(qint64 total, qint64 value, bool subtract)
{
    const unsigned bits = methodBitsUsed(total, value, subtract);
    QStringList names;
    for (int m = 0; m < kMethodCount; ++m)
        if (bits & (1u << m))
            names << kMethodNames[m];
    return names;
}

unsigned RhymeEngine::methodBitsUsed(qint64 total, qint64 value, bool subtract)
{
    MethodWalk walk;
    for (int rod = 0; total > 0 && rod < Board::kRods; ++rod, total /= 10)
        walk.digits[rod] = int(total % 10);
    std::array<int, Board::kRods> valueDigits{};
    int length = 0;
    for (; value > 0 && length < Board::kRods; ++length, value /= 10)
        valueDigits[length] = int(value % 10);
    // Goes from the highest digit of value down to the units, as a demonstration steps. Example:
    // total 7, value 8, add: rod 0 takes 7 + 8 as TenAdd, and its carry onto the empty rod 1
    // counts as DirectAdd.
    for (int rod = length - 1; rod >= 0; --rod)
        subtract ? walk.subtract(rod, valueDigits[rod]) : walk.add(rod, valueDigits[rod]);
    return walk.used;
}

// 零档跳过, 2 blanks, 3 U+3000 │ 4 blanks, 5 U+3000, 6 blanks │
const QString RhymeEngine::kZeroDigitText =
    QStringLiteral("零档跳过  　　　│    　　　　　      │");

bool RhymeEngine::canAddDigit(int rod, int n) const
{
    if (!isRod(rod) || !isDigit(n))
        return false;
    // A carry reaches the next rod and goes on only while that rod holds 9. Example: with 5 on rod
    // 13 and 9 on rod 14, adding 7 on rod 13 carries into rod 14 and again off the board, so the
    // result is false.
    for (int carry = m_board.digit(rod) + n >= 10; carry; carry = m_board.digit(rod) == 9) {
        if (!isRod(++rod))
            return false;
    }
    return true;
}

bool RhymeEngine::canSubtractDigit(int rod, int n) const
{
    if (!isRod(rod) || !isDigit(n))
        return false;
    for (bool borrow = n > m_board.digit(rod); borrow; borrow = m_board.digit(rod) == 0) {
        if (!isRod(++rod))
            return false;
    }
    return true;
}

void RhymeEngine::addDigit(int rod, int n)
{
    if (!canAddDigit(rod, n))
        return;
    if (n == 0) {
        appendZeroDigitLine();
        return;
    }
    // The rule is chosen from the digit before the move. The line follows moveBeads so its board
    // column shows the new beads, and any carry line comes after it.
    const int d = m_board.digit(rod);
    const Rule rule = additionRule(d, n);
    moveBeads(rod, d, (d + n) % 10);
    appendLine(rule.rhyme, rule.method);
    if (d + n >= 10)
        addDigit(rod + 1, 1);
}

void RhymeEngine::subtractDigit(int rod, int n)
{
    if (!canSubtractDigit(rod, n))
        return;
    if (n == 0) {
        appendZeroDigitLine();
        return;
    }
    const int d = m_board.digit(rod);
    const Rule rule = subtractionRule(d, n);
    if (n > d)
        subtractDigit(rod + 1, 1);
    moveBeads(rod, d, (d - n + 10) % 10);
    appendLine(rule.rhyme, rule.method);
}

void RhymeEngine::moveBeads(int rod, int from, int to)
{
    // The upper bead moves only when the digit crosses 5. Example: 3 to 8 toggles only the upper
    // bead; 4 to 1 toggles lower bead 2.
    if ((from >= 5) != (to >= 5))
        m_board.toggleBead(rod, 5);
    const int lowerBefore = from % 5;
    const int lowerAfter = to % 5;
    if (lowerAfter > lowerBefore)
        m_board.toggleBead(rod, lowerAfter);  // beads 1..L' go to the beam
    else if (lowerAfter < lowerBefore)
        m_board.toggleBead(rod, lowerAfter + 1);  // beads L'+1..4 return
}

void RhymeEngine::appendLine(const QString& rhyme, const QString& method)
{
    // Kept as well as appended, so recordLine() gives the line just written.
    m_recordLine = CalculationRecord::formatLine(rhyme, method, m_board.boardString());
    m_record.append(m_recordLine);
}

void RhymeEngine::appendZeroDigitLine()
{
    m_recordLine = kZeroDigitText + CalculationRecord::boardColumn(m_board.boardString());
    m_record.append(m_recordLine);
}

}  // namespace abacus
