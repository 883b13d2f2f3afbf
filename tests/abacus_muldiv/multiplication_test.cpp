/*
 * Drives the three multiplication methods of MulDivMethods through MulDivFixture. It covers where
 * choosing a method puts the ruler, the exact record of worked examples, how each method places
 * the multiplicand, refusals of operands that do not fit or are not numbers, and steps the
 * hand-changed board can no longer take. Most tests go through multiply(). Tests that loop over
 * cases call host.onClearBoard and reset messages and stepEnabled themselves, because fixture
 * state carries from case to case.
 */
#include "muldivfixture.h"

using namespace muldivtest;

namespace {

// Short names for the method ids, passed unchanged to selectMultiplicationMethod.
constexpr int kFormula = MulDivMethods::kHeadFormula;
constexpr int kFixedUnit = MulDivMethods::kHeadFixedUnit;
constexpr int kEmptyBoard = MulDivMethods::kEmptyBoard;

using Multiplication = MulDivFixture;

}  // namespace

TEST_F(Multiplication, MethodMenuMovesTheRuler)
{
    EXPECT_EQ(methods.multiplicationMethod(), kEmptyBoard);
    methods.selectMultiplicationMethod(kFixedUnit);
    EXPECT_EQ(board.unitRod(), 7);
    EXPECT_EQ(board.cursorRod(), 7);
    methods.selectMultiplicationMethod(kFormula);
    EXPECT_EQ(board.unitRod(), 7);  // the formula method leaves the ruler alone
    methods.selectMultiplicationMethod(kEmptyBoard);
    // Empty-board selection puts the unit rod on 2 from wherever the fixed-unit choice had left
    // it; selecting it a second time keeps it there.
    EXPECT_EQ(board.unitRod(), 2);
    methods.selectMultiplicationMethod(kEmptyBoard);
    EXPECT_EQ(board.unitRod(), 2);
    EXPECT_FALSE(methods.multiplicationDialsIn());
}

TEST_F(Multiplication, EmptyBoardWorkedExample)
{
    multiply(QStringLiteral("12"), QStringLiteral("34"), kEmptyBoard);
    // Board strings read rod 14 down to rod 0, so the final "000000000040800" is 4, 0, 8 on rods
    // 4, 3, 2. Each separated group is one partial product, taken in the order 4×2, 4×1, 3×2, 3×1.
    // In the third group, 6 added to the 4 on rod 3 makes 10, so rod 3 falls to 0 and one is
    // carried to rod 4. The last group adds 3 to rod 4, giving 4 there.
    const QStringList expected = {
        QStringLiteral("积可能是:4 位   │公式定位法P=2+2-2-2 │个位标记向前移0 档"),
        separator(),
        rhymeLine("四二零八", "大九九", "000000000000000"),
        rhymeLine("八上八", "直加", "000000000000800"),
        separator(),
        rhymeLine("四一零四", "大九九", "000000000000800"),
        rhymeLine("四上四", "直加", "000000000004800"),
        separator(),
        rhymeLine("三二零六", "大九九", "000000000004800"),
        rhymeLine("六去四进一", "进十加", "000000000000800"),
        rhymeLine("一上一", "直加", "000000000010800"),
        separator(),
        rhymeLine("三一零三", "大九九", "000000000010800"),
        rhymeLine("三上三", "直加", "000000000040800"),
    };
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(host.result, QStringLiteral("408"));
    EXPECT_FALSE(host.stepEnabled);
}

TEST_F(Multiplication, FormulaPlacementWorkedExample)
{
    multiply(QStringLiteral("12"), QStringLiteral("34"), kFormula);
    // Head multiplication begins with 12 dialled on rods 14 and 13. The last multiplicand digit,
    // 2, is taken off first, and 2×3 and 2×4 go on the rods to its right, giving "1068". Then the
    // 1 is taken off and 1×3 and 1×4 are added one rod further left; 6+4 on rod 12 carries into
    // rod 13. The result is 408 on rods 13 to 11.
    const QStringList expected = {
        QStringLiteral("预定积可能是4位 │盘上公式定位P=2+2   │个位标记左移至第 4 档，结果左档空则减1位"),
        separator(),
        rhymeLine("一上一", "直加", "100000000000000"),
        rhymeLine("二上二", "直加", "120000000000000"),
        separator(),
        rhymeLine("二下二", "直减", "100000000000000"),
        separator(),
        rhymeLine("二三零六", "大九九", "100000000000000"),
        rhymeLine("六上六", "直加", "106000000000000"),
        rhymeLine("二四零八", "大九九", "106000000000000"),
        rhymeLine("八上八", "直加", "106800000000000"),
        separator(),
        rhymeLine("一下一", "直减", "006800000000000"),
        separator(),
        rhymeLine("一三零三", "大九九", "006800000000000"),
        rhymeLine("三上三", "直加", "036800000000000"),
        rhymeLine("一四零四", "大九九", "036800000000000"),
        rhymeLine("四去六进一", "进十加", "030800000000000"),
        rhymeLine("一上一", "直加", "040800000000000"),
    };
    EXPECT_EQ(lines(), expected);
    // Rod 11 is the fourth rod from the left end, where the last digit of a four-place product
    // lands; rod 14 stayed empty, so the result is 408 rather than 0408.
    EXPECT_EQ(board.unitRod(), 11);
    EXPECT_EQ(host.result, QStringLiteral("408"));
    EXPECT_FALSE(host.stepEnabled);
}

TEST_F(Multiplication, ZeroDigitsOfTheMultiplicandUnderFormulaPlacement)
{
    multiply(QStringLiteral("105"), QStringLiteral("3"), kFormula);
    // During the dial-in the 0 of 105 shows as a zero line. When stepping, the 5 is worked first,
    // and 5×3 = 15 goes on rods 12 and 11. The zero on rod 13 then yields only two separated zero
    // lines and no products, before the 1 is worked.
    const QStringList expected = {
        QStringLiteral("预定积可能是4位 │盘上公式定位P=3+1   │个位标记左移至第 4 档，结果左档空则减1位"),
        separator(),
        rhymeLine("一上一", "直加", "100000000000000"),
        zeroLine("100000000000000"),
        rhymeLine("五上五", "直加", "105000000000000"),
        separator(),
        rhymeLine("五下五", "直减", "100000000000000"),
        separator(),
        rhymeLine("五三一五", "大九九", "100000000000000"),
        rhymeLine("五上五", "直加", "100500000000000"),
        rhymeLine("一上一", "直加", "101500000000000"),
        separator(),
        zeroLine("101500000000000"),
        separator(),
        zeroLine("101500000000000"),
        separator(),
        rhymeLine("一下一", "直减", "001500000000000"),
        separator(),
        rhymeLine("一三零三", "大九九", "001500000000000"),
        rhymeLine("三上三", "直加", "031500000000000"),
    };
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(host.result, QStringLiteral("315"));
}

TEST_F(Multiplication, FormulaPlacementOfTheMultiplicand)
{
    struct Case {
        const char* a;
        const char* b;
        int unitRod;
        const char* boardString;
        int workPos;
        const char* placementLine;
    };
    // In both cases workPos is 13, the rod of the multiplicand's last digit. For 0.5×0.3, P = 0
    // puts the unit rod on 14, so the 5 sits on rod 13 as tenths.
    const Case cases[] = {
        {"12", "3.4", 12, "120000000000000", 13,
         "预定积可能是3位 │盘上公式定位P=2+1   │个位标记左移至第 3 档，结果左档空则减1位"},
        {"0.5", "0.3", 14, "050000000000000", 13,
         "预定积可能是0位 │盘上公式定位P=0+0   │个位标记左移至第 1 档，结果左档空则减1位"},
    };
    for (const Case& c : cases) {
        // Called directly because no multiply() runs here; it clears the previous case's board,
        // record and unit rod.
        host.onClearBoard();
        methods.selectMultiplicationMethod(kFormula);
        setOperands(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        methods.dialInMultiplicand();
        EXPECT_EQ(board.unitRod(), c.unitRod) << c.a;
        EXPECT_EQ(board.boardString(), QString::fromLatin1(c.boardString)) << c.a;
        EXPECT_EQ(methods.workPos(), c.workPos) << c.a;
        EXPECT_EQ(methods.stepPos(), 1);
        EXPECT_EQ(lines().value(0), QString::fromUtf8(c.placementLine)) << c.a;
        EXPECT_EQ(lines().value(1), separator());
    }
}

TEST_F(Multiplication, FixedUnitRodPlacementOfTheMultiplicand)
{
    struct Case {
        const char* a;
        const char* b;
        const char* boardString;
        const char* placementLine;
    };
    // The multiplicand's first digit goes on rod 6 + P: P = 3 puts 12 on rods 9 and 8, P = 2 on
    // rods 8 and 7, and P = 0 puts the 5 on rod 6.
    const Case cases[] = {
        {"12", "3.4", "000001200000000", "积的个位定在8档 │实数的位数P=2+1     │将实数看成是: 120"},
        {"12", "0.3", "000000120000000", "积的个位定在8档 │实数的位数P=2+0     │将实数看成是: 12"},
        {"0.5", "0.3", "000000005000000", "积的个位定在8档 │实数的位数P=0+0     │将实数看成是: .5"},
    };
    for (const Case& c : cases) {
        host.onClearBoard();
        methods.selectMultiplicationMethod(kFixedUnit);
        setOperands(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        methods.dialInMultiplicand();
        EXPECT_EQ(board.unitRod(), 7) << c.a;
        EXPECT_EQ(board.boardString(), QString::fromLatin1(c.boardString)) << c.a;
        EXPECT_EQ(lines().value(0), QString::fromUtf8(c.placementLine)) << c.a;
    }
}

TEST_F(Multiplication, ZeroInsideTheMultiplicandIsDialledAsAZeroLine)
{
    methods.selectMultiplicationMethod(kFormula);
    setOperands(QStringLiteral("305"), QStringLiteral("2"));
    methods.dialInMultiplicand();
    // mid(2) skips the placement line and its separator. The 3 goes on rod 14, the 0 of rod 13 is
    // only a zero line, and the 5 goes on rod 12.
    EXPECT_EQ(lines().mid(2), (QStringList{rhymeLine("三上三", "直加", "300000000000000"),
                                          zeroLine("300000000000000"),
                                          rhymeLine("五上五", "直加", "305000000000000")}));
}

TEST_F(Multiplication, OperandsThatDoNotFitAreRefusedAndTheBoardCleared)
{
    struct Case {
        const char* a;
        const char* b;
        int method;
    };
    const Case cases[] = {
        {"12345", "6789", kFixedUnit},         // P = 9: the multiplicand would start on rod 15
        {"1.2345678", "1.2345678", kFormula},  // 15 digits of product after rod 14
        {"10000000", "100000000", kFormula},   // P = 17: no rod for the units
        {"1234567", "1234567", kEmptyBoard},   // 14 product digits from rod 2 upward
        {"0.0000001", "0.0000001", kEmptyBoard},  // unit rod would be rod 16
        {"1", "12345678901234567", kFormula},  // only an exponent form is left of the multiplier
    };
    for (const Case& c : cases) {
        host.onClearBoard();
        host.messages.clear();
        // Reset for each case, since a refusal or a finished run in an earlier case would
        // otherwise stop multiply() before it starts.
        host.stepEnabled = true;
        multiply(QString::fromLatin1(c.a), QString::fromLatin1(c.b), c.method);
        EXPECT_EQ(host.messages, QStringList{abacus::Demonstrator::kNotSupportedMessage}) << c.a << " x " << c.b;
        EXPECT_TRUE(board.isEmpty()) << c.a;
        EXPECT_TRUE(record.isEmpty()) << c.a;
        // The unit rod is back on 2 even in the fixed-unit case, whose selection had put it on 7.
        EXPECT_EQ(board.unitRod(), 2) << c.a;
    }
}

TEST_F(Multiplication, LargestOperandsThatFitAreWorkedOut)
{
    struct Case {
        const char* a;
        const char* b;
        int method;
        const char* product;
    };
    // 1234567 × 123456 has a 12-digit product that still fits from rod 2 upward, unlike the
    // refused 14-digit case. With 1234 × 5678 under fixed unit, P = 8 puts the first multiplicand
    // digit on rod 14, the last rod there is.
    const Case cases[] = {
        {"1234567", "123456", kEmptyBoard, "152414703552"},
        {"9999999", "99999999", kFormula, "999999890000001"},  // P = 15: unit rod 0,
        {"1234", "5678", kFixedUnit, "7006652"},
    };
    for (const Case& c : cases) {
        host.onClearBoard();
        // Messages are not cleared here because every case is expected to leave none.
        host.stepEnabled = true;
        multiply(QString::fromLatin1(c.a), QString::fromLatin1(c.b), c.method);
        EXPECT_TRUE(host.messages.isEmpty()) << c.a;
        EXPECT_EQ(host.result, QString::fromLatin1(c.product)) << c.a << " x " << c.b;
    }
}

TEST_F(Multiplication, EmptyBoardSkipsZeroDigitsWithABareLine)
{
    multiply(QStringLiteral("20"), QStringLiteral("3"), kEmptyBoard);
    EXPECT_EQ(lines().value(2), abacus::RhymeEngine::kZeroDigitText);
    EXPECT_EQ(lines().value(4), rhymeLine("三二零六", "大九九", "000000000000000"));
    // The 0 of 60 is rod 2, the unit rod, so the 6 lands on rod 3.
    EXPECT_EQ(board.digit(3), 6);
    EXPECT_EQ(host.result, QStringLiteral("60"));
}

TEST_F(Multiplication, EmptyBoardMovesTheUnitRodByTheDecimals)
{
    multiply(QStringLiteral("1.2"), QStringLiteral("3.4"), kEmptyBoard);
    EXPECT_EQ(lines().value(0), QStringLiteral("积可能是:2 位   │公式定位法P=1+1-2-2 │个位标记向前移2 档"));
    // Two decimals move the unit rod from 2 to 4. The digits on the board are those of 12×34, but
    // read against rod 4 they make 4.08.
    EXPECT_EQ(board.unitRod(), 4);
    EXPECT_EQ(board.boardString(), QStringLiteral("000000000040800"));
    EXPECT_EQ(host.result, QStringLiteral("4.08"));
}

// The set-up puts the unit rod on rod 2 + decimals wherever the ruler stood,
// for instance on rod 7 after choosing the fixed-unit-rod division.
TEST_F(Multiplication, EmptyBoardSetUpIgnoresWhereTheRulerStood)
{
    methods.selectMultiplicationMethod(kEmptyBoard);
    methods.selectDivisionMethod(MulDivMethods::kDivideFixedUnit);
    ASSERT_EQ(board.unitRod(), 7);
    setOperands(QStringLiteral("1.2"), QStringLiteral("3.4"));
    // No dial-in: the empty-board method sets itself up on its first step. The loop stops after 10
    // steps or when the step button turns off.
    for (int i = 0; i < 10 && host.stepEnabled; ++i)
        methods.stepMultiply();
    EXPECT_EQ(board.unitRod(), 4);
    EXPECT_EQ(host.result, QStringLiteral("4.08"));
}

TEST_F(Multiplication, NineTimesNineWithEitherKindOfMethod)
{
    multiply(QStringLiteral("9"), QStringLiteral("9"), kFormula);
    // The tens digit sits one rod to the left of the unit, which is a higher rod number.
    EXPECT_EQ(board.digit(board.unitRod()), 1);
    EXPECT_EQ(board.digit(board.unitRod() + 1), 8);
    EXPECT_TRUE(lines().contains(rhymeLine("九九八一", "大九九", "000000000000000")));
    EXPECT_EQ(host.result, QStringLiteral("81"));

    host.onClearBoard();
    host.stepEnabled = true;
    multiply(QStringLiteral("9"), QStringLiteral("9"), kEmptyBoard);
    EXPECT_EQ(board.digit(2), 1);
    EXPECT_EQ(board.digit(3), 8);
    EXPECT_EQ(host.result, QStringLiteral("81"));
}

TEST_F(Multiplication, StepBeforeDialInAsksForTheMultiplicand)
{
    methods.selectMultiplicationMethod(kFormula);
    setOperands(QStringLiteral("12"), QStringLiteral("34"));
    methods.stepMultiply();
    // Stepping before any dial-in asks for the multiplicand and requests focus for the dial-in
    // once, without writing to the record.
    EXPECT_EQ(host.messages, QStringList{QStringLiteral(" 请先拨入被乘数!     ")});
    EXPECT_EQ(host.dialInFocused, 1);
    EXPECT_TRUE(record.isEmpty());

    // Beads set by hand are no dial-in either.
    host.messages.clear();
    board.toggleBead(5, 3);
    methods.stepMultiply();
    EXPECT_EQ(host.messages, QStringList{MulDivMethods::kMultiplicandMissingMessage});
    // The refusal leaves the hand-set 3 on rod 5 in place.
    EXPECT_EQ(board.digit(5), 3);
}

TEST_F(Multiplication, OperandsThatAreNoNumbersAreReportedAndChangeNothing)
{
    struct Case {
        const char* first;
        const char* second;
        // The messages are held by reference to the Demonstrator constants.
        const QString& message;
    };
    const Case cases[] = {
        {"1.2.3", "4", abacus::Demonstrator::kFirstOperandNotNumber},
        {"", "4", abacus::Demonstrator::kFirstOperandNotNumber},
        {"12", "4x", abacus::Demonstrator::kSecondOperandNotNumber},
    };
    for (int method : {kFormula, kEmptyBoard}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.first) + " x " + c.second + " method " + std::to_string(method));
            host.messages.clear();
            methods.selectMultiplicationMethod(method);
            setOperands(QString::fromUtf8(c.first), QString::fromUtf8(c.second));
            methods.dialInMultiplicand();
            methods.stepMultiply();
            EXPECT_TRUE(record.isEmpty());
            EXPECT_TRUE(board.isEmpty());
            // The refused first field keeps its text; nothing is normalised when an operand is
            // refused.
            EXPECT_EQ(host.fields[0], QString::fromUtf8(c.first));
            ASSERT_FALSE(host.messages.isEmpty());
            EXPECT_EQ(host.messages.constFirst(), c.message);
        }
    }

    // A second operand spoilt between two steps.
    host.messages.clear();
    methods.selectMultiplicationMethod(kFormula);
    setOperands(QStringLiteral("12"), QStringLiteral("4"));
    methods.dialInMultiplicand();
    const QStringList dialled = lines();
    host.fields[1] = QStringLiteral("x");
    methods.stepMultiply();
    // A refused step adds no line to what the dial-in had written.
    EXPECT_EQ(lines(), dialled);
    EXPECT_EQ(host.messages, QStringList{abacus::Demonstrator::kSecondOperandNotNumber});
}

TEST_F(Multiplication, DialInNormalisesBothFields)
{
    methods.selectMultiplicationMethod(kFormula);
    setOperands(QStringLiteral("012.50"), QStringLiteral(""));
    methods.dialInMultiplicand();
    // The leading and trailing zeros of 012.50 go, and the empty second field becomes 0.
    EXPECT_EQ(host.fields[0], QStringLiteral("12.5"));
    EXPECT_EQ(host.fields[1], QStringLiteral("0"));
}

TEST_F(Multiplication, StepThatNoLongerFitsTheChangedBoardIsRefused)
{
    methods.selectMultiplicationMethod(kEmptyBoard);
    setOperands(QStringLiteral("9"), QStringLiteral("9"));
    for (int rod = 3; rod < Board::kRods; ++rod) {  // 9s by hand on rods 14..3
        board.toggleBead(rod, 5);
        board.toggleBead(rod, 4);
    }
    const QString before = board.boardString();
    // Squaring 9 on the empty board needs rods 3 and 2, but rod 3 already holds a 9 set by hand.
    methods.stepMultiply();
    EXPECT_EQ(host.messages, QStringList{MulDivMethods::kBoardChangedMessage});
    EXPECT_EQ(board.boardString(), before);
    // The refusal leaves the step button on.
    EXPECT_TRUE(host.stepEnabled);
}
