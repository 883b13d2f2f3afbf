/*
 * Exercises the three division methods of MulDivMethods on the fixture's board, record and host.
 * Each case follows one order: selectDivisionMethod, then setOperands, then dialInDividend, which
 * checks the divisor and the fit, places the dividend and may write placement lines. Each
 * stepDivide then adds one quotient digit with its rhyme lines, and the last step writes the
 * closing line and clears host.stepEnabled; the fixture's divide runs the whole sequence. A
 * refused input leaves its message in host.messages with board and record empty. Board string
 * index i is rod 14 - i.
 */
#include "muldivfixture.h"

#include <algorithm>
#include <vector>

using namespace muldivtest;

namespace {

constexpr int kFormula = MulDivMethods::kDivideFormula;
constexpr int kShift = MulDivMethods::kDivideShift;
constexpr int kFixedUnit = MulDivMethods::kDivideFixedUnit;

using Division = MulDivFixture;

// Builds the expected record line for a division-table rhyme: the rhyme padded by fit to 8
// columns, the method name with the given label, a bar, then the board as boardColumn lays it out.
QString tableLine(const char* rhyme, const QString& label, const char* boardString)
{
    return CalculationRecord::fit(QString::fromUtf8(rhyme), 8) + QStringLiteral("│归除法") + label + u'│' +
           CalculationRecord::boardColumn(QString::fromLatin1(boardString));
}

}  // namespace

// The unit rod is 2 under the shift method and stays at 7 when going back to the formula method,
// so the fixed-unit method is the only selection here that moves it. The keyboard cursor is
// tracked apart from the ruler.
TEST_F(Division, MethodMenuMovesTheRulerOnlyForTheFixedUnitRod)
{
    EXPECT_EQ(methods.divisionMethod(), kFormula);
    methods.selectDivisionMethod(kShift);
    EXPECT_EQ(board.unitRod(), 2);
    methods.selectDivisionMethod(kFixedUnit);
    EXPECT_EQ(board.unitRod(), 7);
    EXPECT_EQ(board.cursorRod(), 2);  // the keyboard cursor stays
    methods.selectDivisionMethod(kFormula);
    EXPECT_EQ(board.unitRod(), 7);
}

// 156 / 12 traced: the dividend sits on rods 12 to 10. Step one sets 1 on rod 14 and takes 1 x 12
// off, leaving 36 and showing 10. Step two sets 3 on rod 13 and takes 3 x 12 off, leaving nothing.
// The closing line counts 3 - 2 + 1 = 2 places, so the result reads 13.
TEST_F(Division, FormulaMethodWorkedExample)
{
    const QString estimate = MulDivMethods::kEstimateLabel;
    methods.selectDivisionMethod(kFormula);
    setOperands(QStringLiteral("156"), QStringLiteral("12"));
    methods.dialInDividend();
    EXPECT_EQ(methods.workPos(), 0);
    methods.stepDivide();
    EXPECT_EQ(host.result, QStringLiteral("10"));
    methods.stepDivide();
    const QStringList expected = {
        rhymeLine("一上一", "直加", "001000000000000"),
        rhymeLine("五上五", "直加", "001500000000000"),
        rhymeLine("六上六", "直加", "001560000000000"),
        separator(),
        tableLine("逢一进一", estimate, "001560000000000"),
        rhymeLine("一上一", "直加", "101560000000000"),
        rhymeLine("一一零一", "大九九", "101560000000000"),
        rhymeLine("一下一", "直减", "100560000000000"),
        rhymeLine("一二零二", "大九九", "100560000000000"),
        rhymeLine("二上三去五", "破五减", "100360000000000"),
        separator(),
        tableLine("逢三进三", estimate, "100360000000000"),
        rhymeLine("三上三", "直加", "130360000000000"),
        rhymeLine("三一零三", "大九九", "130360000000000"),
        rhymeLine("三下三", "直减", "130060000000000"),
        rhymeLine("三二零六", "大九九", "130060000000000"),
        rhymeLine("六下六", "直减", "130000000000000"),
        separator(),
        QStringLiteral("商的位数是:2位  │公式定位法P=3-2+1   │位数相减，满档加1"),
    };
    EXPECT_EQ(lines(), expected);
    // Pinned as a literal so the full-width padding from fit and the board column's layout stay
    // exactly as the record shows them.
    EXPECT_EQ(lines().value(4), QStringLiteral("逢一进一　　　　│归除法(估商)　　　　│  156          "));
    EXPECT_EQ(host.result, QStringLiteral("13"));
    EXPECT_FALSE(host.stepEnabled);
}

// With a one-digit divisor the quotient 3 goes on rod 14, two rods left of the dividend's 6 on rod
// 12, and 3 x 2 clears that 6. The closing line counts 1 - 1 + 1 = 1 place.
TEST_F(Division, OneDigitDivisor)
{
    divide(QStringLiteral("6"), QStringLiteral("2"), kFormula);
    const QStringList expected = {
        rhymeLine("六上六", "直加", "006000000000000"),
        separator(),
        tableLine("逢六进三", MulDivMethods::kEstimateLabel, "006000000000000"),
        rhymeLine("三上三", "直加", "306000000000000"),
        rhymeLine("三二零六", "大九九", "306000000000000"),
        rhymeLine("六下六", "直减", "300000000000000"),
        separator(),
        QStringLiteral("商的位数是:1位  │公式定位法P=1-1+1   │位数相减，满档加1"),
    };
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(host.result, QStringLiteral("3"));
}

// Step one sets 1 on rod 14 and leaves 36. The next quotient digit is 0 and moves no bead, so step
// two already sets 3 on rod 12 and ends the division. 4 - 2 + 1 gives the three places of 103.
TEST_F(Division, ZeroQuotientDigitTakesNoStep)
{
    methods.selectDivisionMethod(kFormula);
    setOperands(QStringLiteral("1236"), QStringLiteral("12"));
    methods.dialInDividend();
    methods.stepDivide();
    EXPECT_EQ(board.boardString(), QStringLiteral("100036000000000"));
    methods.stepDivide();
    EXPECT_EQ(board.boardString(), QStringLiteral("103000000000000"));
    EXPECT_EQ(host.result, QStringLiteral("103"));
    EXPECT_FALSE(host.stepEnabled);
    EXPECT_EQ(lines().last(), QStringLiteral("商的位数是:3位  │公式定位法P=4-2+1   │位数相减，满档加1"));
}

// 100 / 37: the divisor's first digit 3 plus one gives 4, and the row keyed 41S2 gives the
// estimate. Quotient 2 goes on rod 13, and 2 x 37 = 74 comes off, leaving 26 on rods 11 and 10.
TEST_F(Division, EstimateWithTheFirstDivisorDigitPlusOne)
{
    methods.selectDivisionMethod(kFormula);
    setOperands(QStringLiteral("100"), QStringLiteral("37"));
    methods.dialInDividend();
    methods.stepDivide();
    EXPECT_EQ(lines().value(2),
              QStringLiteral("四一二余二　　　│归除法(除首加1估商) │") + column("001000000000000"));
    EXPECT_EQ(lines().value(3), rhymeLine("二上二", "直加", "021000000000000"));
    EXPECT_EQ(lines().value(4), rhymeLine("二三零六", "大九九", "021000000000000"));
    EXPECT_TRUE(lines().contains(rhymeLine("二七一四", "大九九", "020400000000000")));
    EXPECT_EQ(board.boardString(), QStringLiteral("020260000000000"));  // 100 - 74
    EXPECT_EQ(host.result, QStringLiteral("2"));
}

// The first divisor digit 9 plus one is 10, so the estimate reads the row for head 1 and dividend
// digit 5, key 15S5, under the head-plus-one label.
TEST_F(Division, EstimateDigitAfterNineIsOne)
{
    methods.selectDivisionMethod(kFormula);
    setOperands(QStringLiteral("500"), QStringLiteral("98"));
    methods.dialInDividend();
    methods.stepDivide();
    EXPECT_EQ(lines().value(2), tableLine("逢五进五", MulDivMethods::kHeadPlusOneEstimateLabel, "005000000000000"));
}

// 60 / 23 estimates 2 from head 2 and dividend digit 6. The table has no key 26S2, whose lookup
// gives the empty string, so the line names the product rhyme 2 x 2 under the label the product
// lines use.
TEST_F(Division, KeyMissingFromTheTableNamesTheMultiplicationRhyme)
{
    methods.selectDivisionMethod(kFormula);
    setOperands(QStringLiteral("60"), QStringLiteral("23"));
    methods.dialInDividend();
    methods.stepDivide();
    EXPECT_EQ(lines().value(2), QStringLiteral("二二零四        │大九九(估商)　　　　│") + column("006000000000000"));
}

// Where each method dials in. The formula method puts the dividend's first digit on rod 12 and
// writes no placement line. The shift method puts its last digit on rod 2. The fixed-unit method
// keeps unit rod 7, with 156 starting on rod 6. In every case workPos is two board positions left
// of the dividend's first digit.
TEST_F(Division, PlacementOfTheDividend)
{
    struct Case {
        const char* a;
        const char* b;
        int method;
        int unitRod;
        const char* boardString;
        int workPos;
        const char* placementLine;  // empty: none
    };
    const Case cases[] = {
        {"156", "12", kFormula, 2, "001560000000000", 0, ""},
        {"156", "12", kShift, 5, "000000000015600", 8, "商的个位在:6档  │移档定位法P=2+1     │个位档向左移：3 档"},
        {"156", "12", kFixedUnit, 7, "000000001560000", 6,
         "商的个位定在8档 │实数的位数P=3-2-1   │将实数看成是:0.156"},
        {"6", "0.05", kShift, 2, "000000000000600", 10,
         "商的个位在:2档  │移档定位法P=-1+2+1  │实数自原个位档左1档前拨入"},
        {"6", "0.5", kShift, 3, "000000000000600", 10, "商的个位在:4档  │移档定位法P=2+1     │个位档向左移：1 档"},
    };
    for (const Case& c : cases) {
        host.onClearBoard();
        methods.selectDivisionMethod(c.method);
        setOperands(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        methods.dialInDividend();
        EXPECT_EQ(board.unitRod(), c.unitRod) << c.a << " / " << c.b << " method " << c.method;
        EXPECT_EQ(board.boardString(), QString::fromLatin1(c.boardString)) << c.a << " / " << c.b;
        EXPECT_EQ(methods.workPos(), c.workPos) << c.a << " / " << c.b;
        const QString placement = QString::fromUtf8(c.placementLine);
        // An empty expected line marks the formula method, which writes nothing before the first
        // step. The other methods write their placement line, then a separator.
        if (placement.isEmpty()) {
            EXPECT_FALSE(lines().contains(separator()));
        } else {
            EXPECT_EQ(lines().value(0), placement);
            EXPECT_EQ(lines().value(1), separator());
        }
    }
}

// The dividend's two trailing zeros move no bead, yet each still gets a zero line after the rhymes
// for 1 and 2.
TEST_F(Division, TrailingZerosAreDialledUnderTheFixedUnitRod)
{
    divide(QStringLiteral("1200"), QStringLiteral("3"), kFixedUnit);
    EXPECT_EQ(lines().mid(2, 4), (QStringList{rhymeLine("一上一", "直加", "000000100000000"),
                                             rhymeLine("二上二", "直加", "000000120000000"),
                                             zeroLine("000000120000000"), zeroLine("000000120000000")}));
    EXPECT_EQ(host.result, QStringLiteral("400"));
}

// Each case runs under all three methods. The nine-digit divisor is the longest the dial-in
// accepts; ten digits are refused in the divisor-limits test.
TEST_F(Division, EachMethodReachesTheSameQuotient)
{
    struct Case {
        const char* a;
        const char* b;
        const char* quotient;
    };
    const Case cases[] = {
        {"156", "12", "13"}, {"6", "0.05", "120"}, {"6", "0.5", "12"}, {"1236", "12", "103"},
        {"1.56", "12", "0.13"}, {"1.5", "0.005", "300"}, {"6", "0.005", "1200"}, {"0.06", "2", "0.03"},
        {"98765.4321", "1.23456789", "80000"},  // nine-digit divisor
    };
    for (int method : {kFormula, kShift, kFixedUnit}) {
        for (const Case& c : cases) {
            host.onClearBoard();
            host.stepEnabled = true;
            divide(QString::fromLatin1(c.a), QString::fromLatin1(c.b), method);
            EXPECT_TRUE(host.messages.isEmpty()) << c.a << " / " << c.b << " method " << method;
            EXPECT_EQ(host.result, QString::fromLatin1(c.quotient)) << c.a << " / " << c.b << " method " << method;
            EXPECT_FALSE(host.stepEnabled);
        }
    }
}

// A dividend with decimals under the shifting method: the unit rod moves by
// the decimals too, or the quotient would read 100 times too large. The
// placement line still teaches the rule "the quotient's unit rod is the
// dividend's unit rod moved left by P0 + 1" (1 for P0 = 0): the dividend's own
// unit rod already stands left of rod 2 by its decimals.
TEST_F(Division, ShiftingMethodCountsTheDividendsDecimals)
{
    struct Case {
        const char* a;
        const char* b;
        int unitRod;
        const char* placementLine;
        const char* quotient;
    };
    // Worked: 1.56 has two decimals, so its units stand on rod 4, two left of rod 2. Moving left
    // by 2 + 1 gives unit rod 7. For 156 / 12 the units stand on rod 2, and the same move gives 5.
    const Case cases[] = {
        {"3.7", "3.7", 5, "商的个位在:6档  │移档定位法P=1+1     │个位档向左移：2 档", "1"},
        {"1.5", "0.5", 4, "商的个位在:5档  │移档定位法P=2+1     │个位档向左移：1 档", "3"},
        {"1.56", "12", 7, "商的个位在:8档  │移档定位法P=2+1     │个位档向左移：3 档", "0.13"},
        {"0.6", "0.3", 4, "商的个位在:5档  │移档定位法P=2+1     │个位档向左移：1 档", "2"},
        {"156", "12", 5, "商的个位在:6档  │移档定位法P=2+1     │个位档向左移：3 档", "13"},
    };
    for (const Case& c : cases) {
        host.onClearBoard();
        host.stepEnabled = true;
        divide(QString::fromLatin1(c.a), QString::fromLatin1(c.b), kShift);
        EXPECT_EQ(board.unitRod(), c.unitRod) << c.a << " / " << c.b;
        EXPECT_EQ(lines().value(0), QString::fromUtf8(c.placementLine)) << c.a << " / " << c.b;
        EXPECT_EQ(host.result, QString::fromLatin1(c.quotient)) << c.a << " / " << c.b;
    }
}

// A divisor of place count -2 or less: both numbers are scaled so the
// divisor has place count 0, and the unit rod follows that count.
TEST_F(Division, ShiftingMethodScalesSmallDivisors)
{
    // 0.005 has place count -2, so scaling both numbers by 100 makes the division 150 / 0.5 before
    // placement. The unit rod lands on 3, and the quotient is still 300.
    divide(QStringLiteral("1.5"), QStringLiteral("0.005"), kShift);
    EXPECT_EQ(lines().value(0), QStringLiteral("商的个位在:2档  │移档定位法P=-2+2+1  │实数自原个位档左2档前拨入"));
    EXPECT_EQ(board.unitRod(), 3);
    EXPECT_EQ(host.result, QStringLiteral("300"));
}

TEST_F(Division, DividendsThatDoNotFitAreRefusedAndTheBoardCleared)
{
    struct Case {
        const char* a;
        const char* b;
        int method;
    };
    const Case cases[] = {
        {"12345678901234", "7", kFormula},  // 14 significant digits
        {"123456789012", "7", kShift},      // 12 digits
        {"0.00000000001", "5", kShift},     // unit rod would be rod 15
        {"123456789", "1", kFixedUnit},     // Pa - Pb = 8
        {"1", "9999999", kFixedUnit},       // the dividend's digit right of rod 0
    };
    for (const Case& c : cases) {
        host.onClearBoard();
        host.messages.clear();
        host.stepEnabled = true;
        divide(QString::fromLatin1(c.a), QString::fromLatin1(c.b), c.method);
        // Whether digit count, unit rod or placement failed, each refusal gives exactly the one
        // not-supported message and leaves board and record empty.
        EXPECT_EQ(host.messages, QStringList{abacus::Demonstrator::kNotSupportedMessage}) << c.a << " / " << c.b;
        EXPECT_TRUE(board.isEmpty()) << c.a;
        EXPECT_TRUE(record.isEmpty()) << c.a;
    }
}

TEST_F(Division, DivisorsOutsideTheLimitsAreRefusedBeforeAnythingIsDialled)
{
    struct Case {
        const char* divisor;
        QString message;
    };
    // An empty divisor is refused as zero, like 0 and 0.00. Ten significant digits are too long
    // whether or not a point splits them.
    const Case cases[] = {
        {"0", MulDivMethods::kDivisorZeroMessage},
        {"0.00", MulDivMethods::kDivisorZeroMessage},
        {"", MulDivMethods::kDivisorZeroMessage},
        {"1234567891", MulDivMethods::kDivisorTooLongMessage},
        {"1.234567891", MulDivMethods::kDivisorTooLongMessage},
    };
    for (int method : {kFormula, kShift, kFixedUnit}) {
        for (const Case& c : cases) {
            host.onClearBoard();
            host.messages.clear();
            methods.selectDivisionMethod(method);
            setOperands(QStringLiteral("156"), QString::fromLatin1(c.divisor));
            methods.dialInDividend();
            EXPECT_EQ(host.messages, QStringList{c.message}) << c.divisor;
            EXPECT_TRUE(board.isEmpty()) << c.divisor;
            EXPECT_TRUE(record.isEmpty()) << c.divisor;
            methods.stepDivide();  // and stepping asks for a dial-in
            // The refused dial-in placed no dividend, so the step adds the missing-dividend
            // message after the divisor's message.
            EXPECT_EQ(host.messages.value(1), MulDivMethods::kDividendMissingMessage) << c.divisor;
        }
    }
}

// Stepping before any dial-in shows the prompt and focuses the dial-in once. Beads set by hand do
// not count as a dialled dividend, and the refused step leaves them as they were.
TEST_F(Division, StepBeforeDialInAsksForTheDividend)
{
    setOperands(QStringLiteral("156"), QStringLiteral("12"));
    methods.stepDivide();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral(" 请先拨入被除数!     ")});
    EXPECT_EQ(host.dialInFocused, 1);

    host.messages.clear();
    board.toggleBead(8, 4);  // beads set by hand
    methods.stepDivide();
    EXPECT_EQ(host.messages, QStringList{MulDivMethods::kDividendMissingMessage});
    EXPECT_EQ(board.digit(8), 4);
}

// A division that does not come out even stops after the last quotient digit
// whose partial dividend still stands on the board; the remainder stays and
// the result box shows the quotient without it.
TEST_F(Division, UnevenDivisionStopsAtRodZero)
{
    // 1 / 3 under the formula method fills rods 13 to 2 with twelve 3s and leaves remainder 1 on
    // rod 0. Its closing line has no + 1 here, giving 0 places. The shift and fixed-unit methods
    // stop after two and five digits.
    struct Case {
        int method;
        const char* quotient;
        const char* boardString;
        QStringList closingLines;
    };
    const Case cases[] = {
        {kFormula, "0.333333333333", "033333333333301",
         {separator(), QStringLiteral("商的位数是:0位  │公式定位法P=1-1     │位数相减")}},
        {kShift, "0.33", "000000000003301", {separator()}},
        {kFixedUnit, "0.33333", "000000003333301", {separator()}},
    };
    for (const Case& c : cases) {
        host.onClearBoard();
        host.stepEnabled = true;
        divide(QStringLiteral("1"), QStringLiteral("3"), c.method);
        EXPECT_TRUE(host.messages.isEmpty()) << c.method;
        EXPECT_FALSE(host.stepEnabled) << c.method;
        EXPECT_EQ(board.boardString(), QString::fromLatin1(c.boardString)) << c.method;
        EXPECT_EQ(host.result, QString::fromLatin1(c.quotient)) << c.method;
        EXPECT_EQ(lines().mid(lines().size() - c.closingLines.size()), c.closingLines) << c.method;
        // No separator stands before the closing lines, so the last step's own lines lead straight
        // into them.
        EXPECT_NE(lines().value(lines().size() - c.closingLines.size() - 1), separator()) << c.method;
    }
}

// A quotient the method's placement cuts off before its units digit (or,
// below 1, before its first significant digit) would show a wrong number: the
// dial-in refuses it and clears the board before a bead moves.
TEST_F(Division, QuotientsThatLoseWholeDigitsAreRefused)
{
    struct Case {
        const char* a;
        const char* b;
        int method;
    };
    const Case cases[] = {
        {"9", ".768", kShift},                 // 11.71875 would show 10
        {"27.4", "0.25027754", kFixedUnit},    // 109.47... would show 100
        {"9", "0.25027754", kFixedUnit},       // 35.96... would show 0
        {"1.9", "7.466", kShift},              // 0.2544... would show 0
        {"1", "12345", kShift},                // 0.000081... would show 0
    };
    for (const Case& c : cases) {
        host.onClearBoard();
        host.stepEnabled = true;
        host.messages.clear();
        // Recording only around this division means takeAll holds just its effects. A bead count
        // of zero shows that the refusal came before any bead moved.
        presentation.setRecording(true);
        divide(QString::fromLatin1(c.a), QString::fromLatin1(c.b), c.method);
        const std::vector<abacus::Effect> effects = presentation.takeAll();
        presentation.setRecording(false);
        const auto beadMoves = std::count_if(effects.begin(), effects.end(),
                                             [](const abacus::Effect& e) { return e.kind == abacus::Effect::Kind::Bead; });
        EXPECT_EQ(host.messages, QStringList{abacus::Demonstrator::kNotSupportedMessage}) << c.a << " / " << c.b;
        EXPECT_TRUE(board.isEmpty()) << c.a << " / " << c.b;
        EXPECT_TRUE(record.isEmpty()) << c.a << " / " << c.b;
        EXPECT_EQ(beadMoves, 0) << c.a << " / " << c.b;
    }
}

// A quotient that reaches its units digit keeps the digits that fit; the
// remainder stays on the board.
TEST_F(Division, QuotientCutBelowItsUnitsKeepsTheDigitsThatFit)
{
    // Under the shift method 1 / 3 reaches its first significant digit and keeps 0.33. 9 / .768,
    // which the shift method refuses, fits under the formula method and comes out exact.
    divide(QStringLiteral("1"), QStringLiteral("3"), kShift);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(host.result, QStringLiteral("0.33"));
    host.onClearBoard();
    host.stepEnabled = true;
    divide(QStringLiteral("9"), QStringLiteral(".768"), kFormula);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(host.result, QStringLiteral("11.71875"));
}

TEST_F(Division, ResultBoxWhileDividing)
{
    // The formula method shows the quotient digits only, never the remainder.
    methods.selectDivisionMethod(kFormula);
    setOperands(QStringLiteral("1"), QStringLiteral("3"));
    methods.dialInDividend();
    for (const char* shown : {"0.3", "0.33", "0.333", "0.3333"}) {
        methods.stepDivide();
        EXPECT_EQ(host.result, QString::fromLatin1(shown));
    }
    // The other methods show the whole board until the last step.
    host.onClearBoard();
    methods.selectDivisionMethod(kShift);
    setOperands(QStringLiteral("1"), QStringLiteral("3"));
    methods.dialInDividend();
    methods.stepDivide();
    // This is the whole board read: quotient digit 3 with the remainder 1 two rods further right.
    // After the last step only the quotient 0.33 shows.
    EXPECT_EQ(host.result, QStringLiteral("0.301"));
    methods.stepDivide();
    EXPECT_EQ(host.result, QStringLiteral("0.33"));
}

// Beads set by hand between steps: a step that would carry off the board is
// refused before anything moves.
TEST_F(Division, StepThatNoLongerFitsTheChangedBoardIsRefused)
{
    // Rod 14 is set to 9 by hand, 5 + 4. The first quotient digit would go there and carry off the
    // board, so the step is refused and board and record stay unchanged.
    methods.selectDivisionMethod(kFormula);
    setOperands(QStringLiteral("6"), QStringLiteral("2"));
    methods.dialInDividend();
    board.toggleBead(14, 5);
    board.toggleBead(14, 4);  // rod 14 now 9: the quotient 3 cannot go there
    const QString before = board.boardString();
    const QStringList linesBefore = lines();
    methods.stepDivide();
    EXPECT_EQ(host.messages, QStringList{MulDivMethods::kBoardChangedMessage});
    EXPECT_EQ(board.boardString(), before);
    EXPECT_EQ(lines(), linesBefore);
}
