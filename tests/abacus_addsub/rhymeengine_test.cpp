/*
 * Drives the rhyme engine digit by digit on a real board and checks the calculation record lines
 * and bead effects it produces. The fixture shares one Presentation between the Board and the
 * record and builds the engine on both. Each test sets the board with setBoard, calls addDigit or
 * subtractDigit, then reads record lines split on '│' and the bead effects. Exhaustive tests
 * compare every one-digit pair with rules worked out here independently, worked examples pin exact
 * rhymes and boards, and the last test checks the board-free methodsUsed walk against the record.
 */
#include "abacus/addsub/rhymeengine.h"

#include <gtest/gtest.h>

#include <vector>

// Declared in Qt's namespace so gtest finds it by argument lookup and prints QStrings as quoted
// text in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace abacus;

namespace {

// Members are built in declaration order, so the presentation exists before the board and record
// that take it, and both exist before the engine.
struct RhymeFixture : ::testing::Test {
    Presentation presentation;
    Board board{presentation};
    CalculationRecord record{presentation};
    RhymeEngine engine{board, record};

    // Reads the string with the highest rod at the left and sets each rod's beads. It then clears
    // the record and drains the presentation, so a test sees only its own lines and effects.
    void setBoard(const QString& boardString)
    {
        board.resetBeads();
        for (int rod = 0; rod < Board::kRods; ++rod) {
            const int digit = boardString.at(Board::kRods - 1 - rod).digitValue();
            // Each digit is made of the upper bead plus a lower count: 7 toggles bead 5 then bead
            // 2, 5 toggles only bead 5, and 0 toggles nothing.
            if (digit >= 5)
                board.toggleBead(rod, 5);
            if (digit % 5)
                board.toggleBead(rod, digit % 5);
        }
        // The round-trip check stops a test early if its starting board did not come out as
        // written.
        ASSERT_EQ(board.boardString(), boardString);
        record.clear();
        presentation.takeAll();
    }

    // Rhyme and method of every record line, in order.
    std::vector<std::pair<QString, QString>> rhymesAndMethods() const
    {
        std::vector<std::pair<QString, QString>> result;
        for (const QString& line : record.lines()) {
            // Column 0 holds the rhyme and column 1 the method. Both ASCII blanks and the
            // full-width padding spaces (U+3000) are stripped, so comparisons see bare names.
            const QStringList columns = line.split(u'│');
            result.emplace_back(columns.at(0).trimmed().remove(QChar(0x3000)),
                                columns.at(1).trimmed().remove(QChar(0x3000)));
        }
        return result;
    }

    // One bead effect: the rod that moved and the digit that rod shows after the move, as
    // expectFingerMoves compares it with the final digit.
    struct BeadMove {
        int rod;
        int digit;
    };
    std::vector<BeadMove> beadMoves()
    {
        std::vector<BeadMove> moves;
        for (const Effect& effect : presentation.takeAll())
            if (effect.kind == Effect::Kind::Bead)
                moves.push_back({effect.rod, effect.digit});
        return moves;
    }
};

// Which addition rule applies, from the list of when each rule occurs.
QString expectedAdditionMethod(int d, int n)
{
    // a and b are the lower-bead counts. For 6+7 there is a carry and a+b = 1+2 = 3 < 5, giving
    // 破五进十加; for 8+4, a+b = 3+4 = 7, giving 进十加.
    const int a = d % 5;
    const int b = n % 5;
    if (d + n >= 10)
        return a + b >= 5 ? QStringLiteral("进十加") : QStringLiteral("破五进十加");
    // Without a carry, 满五加 is chosen only when neither side has the upper bead yet the sum reaches
    // 5, as in 3+4. By contrast 6+2 stays 直加.
    if (d <= 4 && n <= 4 && d + n >= 5)
        return QStringLiteral("满五加");
    return QStringLiteral("直加");
}

// The same for subtraction, from what the fingers have to do.
QString expectedSubtractionMethod(int d, int n)
{
    if (n > d) {
        // The ten comes back as 10 - n; the upper bead must go down only
        // when d has none and 10 - n lands on 5 or more.
        const bool upperComesDown = d <= 4 && n >= 6 && d - n + 10 >= 5;
        // For 14-9: d=4, n=9 and 4-9+10 = 5, so 退十补五减. For 12-3, n=3 is below 6, so 退位减.
        return upperComesDown ? QStringLiteral("退十补五减") : QStringLiteral("退位减");
    }
    // Without a borrow, five is broken only when d has the upper bead, n has none and the result
    // drops to 4 or less. So 7-3 gives 破五减, while 8-3 (result 5) and 9-6 (n has the upper bead)
    // give 直减.
    const bool breaksFive = n <= 4 && d >= 5 && d - n <= 4;
    return breaksFive ? QStringLiteral("破五减") : QStringLiteral("直减");
}

// Checks the fewest-moves rule on one rod. There is one effect per bead group whose state changes,
// so at most two, and the last effect must leave the rod showing after.
void expectFingerMoves(const std::vector<RhymeFixture::BeadMove>& moves, int rod, int before, int after)
{
    std::vector<RhymeFixture::BeadMove> onRod;
    for (const auto& move : moves)
        if (move.rod == rod)
            onRod.push_back(move);
    ASSERT_LE(onRod.size(), 2u);
    const bool upperChanges = (before >= 5) != (after >= 5);
    const bool lowerChanges = before % 5 != after % 5;
    ASSERT_EQ(onRod.size(), size_t(upperChanges) + size_t(lowerChanges));
    if (upperChanges) {  // the upper bead moves first, the lower beads stay
        // After the upper bead alone moves, the lower count is still the old one: going from 6 to
        // 3 shows 1 first, then 3.
        EXPECT_EQ(onRod.front().digit % 5, before % 5);
    }
    if (!onRod.empty()) {
        EXPECT_EQ(onRod.back().digit, after);
    }
}

}  // namespace

// Covers every sum of a start digit 0–9 on rod 0 and an added digit 1–9. Any carry must add a
// second record line and leave 1 on rod 1.
TEST_F(RhymeFixture, EveryAdditionPairMovesTheFewestBeadsAndNamesItsRule)
{
    for (int d = 0; d <= 9; ++d) {
        for (int n = 1; n <= 9; ++n) {
            SCOPED_TRACE(testing::Message() << d << " + " << n);
            // Rod 1 starts at 0, so any carry into it is a plain one-bead add.
            setBoard(QStringLiteral("00000000000000") + QChar(u'0' + d));
            engine.addDigit(0, n);
            const auto lines = rhymesAndMethods();
            const bool carry = d + n >= 10;
            ASSERT_EQ(lines.size(), carry ? 2u : 1u);
            EXPECT_EQ(lines[0].second, expectedAdditionMethod(d, n));
            if (carry) {
                EXPECT_EQ(lines[1], std::make_pair(QStringLiteral("一上一"), QStringLiteral("直加")));
            }
            EXPECT_EQ(board.digit(0), (d + n) % 10);
            EXPECT_EQ(board.digit(1), carry ? 1 : 0);
            expectFingerMoves(beadMoves(), 0, d, (d + n) % 10);
        }
    }
}

TEST_F(RhymeFixture, EverySubtractionPairMovesTheFewestBeadsAndNamesItsRule)
{
    for (int d = 0; d <= 9; ++d) {
        for (int n = 1; n <= 9; ++n) {
            SCOPED_TRACE(testing::Message() << d << " - " << n);
            // Rod 1 starts at 1, so every borrow has a bead to take and leaves rod 1 at 0.
            setBoard(QStringLiteral("0000000000000") + u'1' + QChar(u'0' + d));
            engine.subtractDigit(0, n);
            const auto lines = rhymesAndMethods();
            const bool borrow = n > d;
            ASSERT_EQ(lines.size(), borrow ? 2u : 1u);
            if (borrow) {  // the borrow is recorded first
                EXPECT_EQ(lines[0], std::make_pair(QStringLiteral("一下一"), QStringLiteral("直减")));
            }
            EXPECT_EQ(lines.back().second, expectedSubtractionMethod(d, n));
            // (d - n + 10) % 10 covers both cases: 3-7 leaves 6 after the borrow, and 7-3 leaves
            // 4.
            EXPECT_EQ(board.digit(0), (d - n + 10) % 10);
            EXPECT_EQ(board.digit(1), borrow ? 0 : 1);
            expectFingerMoves(beadMoves(), 0, d, (d - n + 10) % 10);
        }
    }
}

TEST_F(RhymeFixture, WorkedExamplesNameTheirRhymes)
{
    using Lines = std::vector<std::pair<QString, QString>>;
    struct Case {
        const char* name;
        QString board;
        bool add;
        int n;
        Lines expected;
        QString after;
    };
    // Thirteen zeros leave the last two characters for rods 1 and 0, so z13 + "05" puts 5 on rod
    // 0; left(11) and left(12) keep longer boards the same length.
    const QString z13 = QStringLiteral("0000000000000");
    // Multi-rod cases expect one line per rod touched. 99+1 writes a carry line for each 9 before
    // the add on rod 2. 1000-1 writes the borrow from the 1 first, then one line for each rod it
    // refills.
    const Case cases[] = {
        {"4+1", z13 + "04", true, 1, {{"一下五去四", "满五加"}}, z13 + "05"},
        {"5+5", z13 + "05", true, 5, {{"五去五进一", "破五进十加"}, {"一上一", "直加"}}, z13 + "10"},
        {"6+7", z13 + "06", true, 7, {{"七上二去五进一", "破五进十加"}, {"一上一", "直加"}}, z13 + "13"},
        {"99+1", z13 + "99", true, 1,
         {{"一去九进一", "进十加"}, {"一去九进一", "进十加"}, {"一上一", "直加"}}, z13.left(12) + "100"},
        {"5-3", z13 + "05", false, 3, {{"三上二去五", "破五减"}}, z13 + "02"},
        {"13-5", z13 + "13", false, 5, {{"一下一", "直减"}, {"五退一还五", "退位减"}}, z13 + "08"},
        {"14-9", z13 + "14", false, 9, {{"一下一", "直减"}, {"九退一还五去四", "退十补五减"}}, z13 + "05"},
        {"12-3", z13 + "12", false, 3, {{"一下一", "直减"}, {"三退一还七", "退位减"}}, z13 + "09"},
        {"11-6", z13 + "11", false, 6, {{"一下一", "直减"}, {"六退一还五去一", "退十补五减"}}, z13 + "05"},
        {"7-3", z13 + "07", false, 3, {{"三上二去五", "破五减"}}, z13 + "04"},
        {"8-3", z13 + "08", false, 3, {{"三下三", "直减"}}, z13 + "05"},
        {"1000-1", z13.left(11) + "1000", false, 1,
         {{"一下一", "直减"}, {"一退一还九", "退位减"}, {"一退一还九", "退位减"}, {"一退一还九", "退位减"}},
         z13.left(12) + "999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBoard(c.board);
        c.add ? engine.addDigit(0, c.n) : engine.subtractDigit(0, c.n);
        EXPECT_EQ(rhymesAndMethods(), c.expected);
        // Comparing the whole board also shows that rods away from the operation are untouched.
        EXPECT_EQ(board.boardString(), c.after);
    }
}

// Runs on the fixture's blank board. The rhyme column is padded to 8 characters and the method
// column to 10 with U+3000. The board column shows zero rods as blanks, so only rod 0's 3 appears.
TEST_F(RhymeFixture, RecordLineHasPaddedColumnsAndBlanksForZeros)
{
    engine.addDigit(0, 3);
    const QString expected = QStringLiteral("三上三") + QString(5, QChar(0x3000)) + u'│' + QStringLiteral("直加") +
                             QString(8, QChar(0x3000)) + u'│' + QString(14, u' ') + u'3';
    ASSERT_EQ(record.lines(), QStringList{expected});
    EXPECT_EQ(engine.recordLine(), expected);
    // The line just written becomes the selected row.
    EXPECT_EQ(record.selectedRow(), 0);
}

TEST_F(RhymeFixture, CarryLineShowsTheBoardAfterEachRod)
{
    // Each line shows the board after its own rod: first 9 on rod 1 with rod 0 cleared, then all
    // blank, then 1 on rod 2. The selected row follows the last line.
    setBoard(QStringLiteral("000000000000099"));
    engine.addDigit(0, 1);
    const QStringList& lines = record.lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].section(u'│', 2), QString(13, u' ') + QStringLiteral("9 "));  // before the carry
    EXPECT_EQ(lines[1].section(u'│', 2), QString(15, u' '));
    EXPECT_EQ(lines[2].section(u'│', 2), QString(12, u' ') + QStringLiteral("1  "));
    EXPECT_EQ(record.selectedRow(), 2);
}

TEST_F(RhymeFixture, ZeroDigitWritesTheFixedLineAndMovesNothing)
{
    // 零档跳过, 2 blanks, 3 U+3000, │, 4 blanks, 5 U+3000, 6 blanks, │
    const QString fixed = QStringLiteral("零档跳过") + QString(2, u' ') + QString(3, QChar(0x3000)) + u'│' +
                          QString(4, u' ') + QString(5, QChar(0x3000)) + QString(6, u' ') + u'│';
    EXPECT_EQ(RhymeEngine::kZeroDigitText, fixed);
    setBoard(QStringLiteral("000000000000105"));
    // Adding 0 on rod 1 and taking 0 from rod 0 each write the fixed text followed by the
    // unchanged board, and neither moves a bead.
    engine.addDigit(1, 0);
    engine.subtractDigit(0, 0);
    const QString line = fixed + QString(12, u' ') + QStringLiteral("1 5");
    EXPECT_EQ(record.lines(), QStringList({line, line}));
    EXPECT_TRUE(beadMoves().empty());
}

// Each case first asks canAddDigit or canSubtractDigit and then runs the operation anyway. A
// refused one must leave board and record untouched. Rods outside 0–14 are refused just like a
// carry or borrow off the board.
TEST_F(RhymeFixture, ChainsLeavingTheBoardAreRefusedWithoutChange)
{
    struct Case {
        QString board;
        bool add;
        int rod;
        int n;
        bool fits;
    };
    const Case cases[] = {
        {QStringLiteral("999999999999999"), true, 0, 1, false},  // carry out of rod 14
        {QStringLiteral("899999999999999"), true, 0, 1, true},
        {QStringLiteral("900000000000000"), true, 14, 1, false},
        {QStringLiteral("000000000000000"), true, 15, 1, false},
        {QStringLiteral("000000000000000"), true, -1, 1, false},
        {QStringLiteral("000000000000000"), false, 0, 1, false},  // borrow beyond rod 14
        {QStringLiteral("100000000000000"), false, 0, 1, true},
        {QStringLiteral("000000000000003"), false, 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.board.toStdString() << (c.add ? " + " : " - ") << c.n << " on rod "
                                        << c.rod);
        setBoard(c.board);
        EXPECT_EQ(c.add ? engine.canAddDigit(c.rod, c.n) : engine.canSubtractDigit(c.rod, c.n), c.fits);
        c.add ? engine.addDigit(c.rod, c.n) : engine.subtractDigit(c.rod, c.n);
        if (!c.fits) {
            EXPECT_EQ(board.boardString(), c.board);
            EXPECT_TRUE(record.isEmpty());
        }
    }
}

// The walk without a board names exactly the methods the engine writes into
// the record when a number is added or taken away digit by digit from the left.
TEST_F(RhymeFixture, MethodsUsedAgreeWithTheRecordOfTheEngine)
{
    // The pairs include carries that ripple (1999+1, 9999+9999), zero digits inside both numbers
    // (40404, 105, 100) and a zero value.
    const std::pair<qint64, qint64> cases[] = {
        {0, 7},       {4, 1},      {4, 3},     {7, 8},      {9, 1},      {99, 1},     {45, 56},  {3, 99},
        {1234, 5678}, {5555, 555}, {9999, 9999}, {1999, 1},  {40404, 6666}, {100, 1},  {1000, 999}, {55, 5},
        {61, 7},      {15, 6},     {5, 5},     {0, 0},      {12345, 12345}, {50000, 1}, {105, 96}, {66, 60},
    };
    for (const auto& [total, value] : cases)
        for (bool subtract : {false, true}) {
            // Subtractions that would go below zero are skipped, so the board never goes negative.
            if (subtract && value > total)
                continue;
            // The value's leftmost digit goes on its highest rod first: 56 puts 5 on rod 1, then 6
            // on rod 0.
            setBoard(QString::number(total).rightJustified(Board::kRods, u'0'));
            const QString digits = QString::number(value);
            for (int i = 0; i < digits.size(); ++i) {
                const int rod = int(digits.size()) - 1 - i;
                subtract ? engine.subtractDigit(rod, digits.at(i).digitValue())
                         : engine.addDigit(rod, digits.at(i).digitValue());
            }
            QStringList recorded;
            // Zero-digit lines have only padding in the method column, so they come out empty and
            // are skipped. Each method is kept once, so the sorted lists compare as sets.
            for (const auto& [rhyme, method] : rhymesAndMethods())
                if (!method.isEmpty() && !recorded.contains(method))
                    recorded << method;
            QStringList walked = RhymeEngine::methodsUsed(total, value, subtract);
            std::sort(recorded.begin(), recorded.end());
            std::sort(walked.begin(), walked.end());
            EXPECT_EQ(walked, recorded) << total << (subtract ? " - " : " + ") << value;
            // The mask from methodBitsUsed must equal the OR of methodBit over every walked name.
            unsigned bits = 0;
            for (const QString& method : walked)
                bits |= RhymeEngine::methodBit(method);
            EXPECT_EQ(RhymeEngine::methodBitsUsed(total, value, subtract), bits);
        }
}
