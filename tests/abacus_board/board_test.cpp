/*
 * Drives Board through its bead toggles, ruler shifts and colour sampling, and checks the
 * bead-image geometry helpers. BoardFixture builds a Board on a Presentation, so the effects a
 * Board action queues can be read back with takeAll. setRod reaches a digit only through
 * toggleBead, so every fixture case rests on the toggle rules tested first. The board has fifteen
 * rods with rod 0 on the right, and the unit rod starts at 2.
 */
#include "abacus/board/beadgeometry.h"
#include "abacus/board/board.h"

#include <gtest/gtest.h>

using namespace abacus;

namespace {

struct BoardFixture : ::testing::Test {
    Presentation presentation;
    Board board{presentation};

    // The upper bead goes first, then lower bead digit % 5. For 7 that is bead 2, which brings
    // beads 1 and 2 up together.
    void setRod(int rod, int digit)
    {
        // Through the beads only, as a user would.
        if (digit >= 5)
            board.toggleBead(rod, 5);
        if (digit % 5)
            board.toggleBead(rod, digit % 5);
        ASSERT_EQ(board.digit(rod), digit);
    }
};

}  // namespace

TEST_F(BoardFixture, ToggleBeadFollowsTheFinger)
{
    struct Case {
        int before;
        int bead;
        int after;
    };
    // An uncounted bead brings itself and the beads below it up, and a counted bead sends itself
    // and the beads above it down. So 9 with bead 1 keeps only the upper bead, giving 5.
    const Case cases[] = {
        {0, 3, 3},  // beads 1..3 go up
        {7, 2, 6},  // beads 2..4 come down: only bead 2 was counted above 1
        {4, 4, 3},  // only bead 4 returns
        {0, 5, 5}, {5, 5, 0}, {3, 5, 8}, {3, 3, 2}, {9, 1, 5}, {6, 4, 9},
    };
    for (const Case& c : cases) {
        board.resetBeads();
        setRod(4, c.before);
        board.toggleBead(4, c.bead);
        EXPECT_EQ(board.digit(4), c.after) << c.before << " bead " << c.bead;
        EXPECT_EQ(board.cursorRod(), 4);
    }
}

TEST_F(BoardFixture, BoardStringIsMostSignificantRodFirst)
{
    setRod(0, 4);
    setRod(1, 3);
    setRod(2, 2);
    setRod(3, 1);
    // With the unit on rod 2, rods 1 and 0 hold the decimals, so 1234 reads 12.34.
    EXPECT_EQ(board.boardString(), QStringLiteral("000000000001234"));
    EXPECT_EQ(board.showBoardValue(), QStringLiteral("12.34"));
}

TEST_F(BoardFixture, RodOutsideTheBoardChangesNothing)
{
    // Rods 15 and -1 are off the board, so neither the string nor the cursor changes.
    board.setCursorRod(5);
    board.toggleBead(15, 1);
    board.toggleBead(-1, 5);
    EXPECT_EQ(board.boardString(), Board::kEmptyBoard);
    EXPECT_EQ(board.cursorRod(), 5);
}

TEST_F(BoardFixture, ShowBoardValue)
{
    EXPECT_EQ(board.showBoardValue(), QStringLiteral("0"));
    setRod(0, 5);
    EXPECT_EQ(board.showBoardValue(), QStringLiteral("0.05"));
    // Moving the unit to rod 0 leaves no decimal rods, so rods 2, 1 and 0 read 125.
    board.moveUnitRodTo(0);
    setRod(1, 2);
    setRod(2, 1);
    EXPECT_EQ(board.showBoardValue(), QStringLiteral("125"));
}

TEST_F(BoardFixture, RulerIsCyclic)
{
    // From rod 2, two right shifts reach rod 0 and a third wraps to 14. Twelve more then come back
    // to 2.
    board.shiftRuler(Board::Direction::Right);
    board.shiftRuler(Board::Direction::Right);
    EXPECT_EQ(board.unitRod(), 0);
    board.shiftRuler(Board::Direction::Right);
    EXPECT_EQ(board.unitRod(), 14);
    EXPECT_EQ(board.captions().at(14), Board::kUnitCaption);
    for (int i = 0; i < 12; ++i)
        board.shiftRuler(Board::Direction::Right);
    EXPECT_EQ(board.unitRod(), 2);
    EXPECT_EQ(board.captions().first(), QStringLiteral("百分位"));
}

TEST_F(BoardFixture, ShiftGivesOtherRodsTheOldBeamColour)
{
    // The left shift moves the unit from rod 2 to 3. Every other rod takes the beam colour from
    // before the shift, and the new beam is half the sample in each channel.
    board.setBackgroundSample({200, 100, 50, false});
    const LineColour oldBeam = board.beamColour();
    board.shiftRuler(Board::Direction::Left);
    EXPECT_EQ(board.unitRod(), 3);
    for (int rod = 0; rod < Board::kRods; ++rod)
        EXPECT_EQ(board.rodLineColours()[rod], rod == 3 ? Board::unitColour() : oldBeam) << rod;
    EXPECT_EQ(board.beamColour(), (LineColour{100, 50, 25, false}));
}

TEST(BeadImages, IndexGivesRodAndBead)
{
    struct Case {
        int index, rod, bead;
    };
    // Images are numbered from 1, five per rod, so index = rod * 5 + bead. Index 75 is therefore
    // the upper bead of rod 14.
    const Case cases[] = {{1, 0, 1}, {4, 0, 4}, {5, 0, 5}, {6, 1, 1}, {10, 1, 5}, {71, 14, 1}, {75, 14, 5}};
    for (const Case& c : cases) {
        const geometry::BeadRef bead = geometry::beadOfImage(c.index);
        EXPECT_EQ(bead.rod, c.rod) << c.index;
        EXPECT_EQ(bead.bead, c.bead) << c.index;
        EXPECT_EQ(geometry::beadImageIndex(c.rod, c.bead), c.index);
    }
}

TEST(BeadImages, PositionsFollowTheDigit)
{
    // Rest and counted tops of the design; 7 counts the upper bead and lower beads 1 and 2.
    EXPECT_EQ(geometry::beadTop(5, false), 20);
    EXPECT_EQ(geometry::beadTop(5, true), 300);
    EXPECT_EQ(geometry::beadTop(1, true), 640);
    EXPECT_EQ(geometry::beadTop(4, false), 1785);
    const bool counted7[] = {true, true, false, false, true};
    for (int bead = 1; bead <= 5; ++bead)
        EXPECT_EQ(geometry::isCounted(7, bead), counted7[bead - 1]) << bead;
}

TEST_F(BoardFixture, FifteenShiftsEitherWayRestoreTheCaptions)
{
    const QStringList initial = board.captions();
    for (Board::Direction direction : {Board::Direction::Left, Board::Direction::Right}) {
        // Fifteen shifts, one per rod, bring the unit back to rod 2 in either direction.
        for (int i = 0; i < Board::kRods; ++i) {
            board.shiftRuler(direction);
            // What the window shows for a ruler effect is the ruler itself.
            EXPECT_EQ(Board::captionsForUnitRod(board.unitRod()), board.captions());
        }
        EXPECT_EQ(board.captions(), initial);
        EXPECT_EQ(board.unitRod(), 2);
    }
}

TEST_F(BoardFixture, ToggleBeadQueuesBeadThenCursor)
{
    // Emptying the queue first leaves only this toggle's effects to check.
    presentation.takeAll();
    board.toggleBead(6, 3);
    const std::vector<Effect> effects = presentation.takeAll();
    ASSERT_GE(effects.size(), 2u);
    EXPECT_EQ(effects[0].kind, Effect::Kind::Bead);
    EXPECT_EQ(effects[0].rod, 6);
    EXPECT_EQ(effects[0].digit, 3);
    EXPECT_EQ(effects[1].kind, Effect::Kind::Cursor);
    EXPECT_EQ(effects[1].rod, 6);
}
