#include "abacus/board/board.h"

#include <gtest/gtest.h>

using namespace abacus;

namespace {

struct BoardFixture : ::testing::Test {
    Presentation presentation;
    Board board{presentation};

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
    EXPECT_EQ(board.boardString(), QStringLiteral("000000000001234"));
    EXPECT_EQ(board.showBoardValue(), QStringLiteral("12.34"));
}

TEST_F(BoardFixture, RodOutsideTheBoardChangesNothing)
{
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
    board.moveUnitRodTo(0);
    setRod(1, 2);
    setRod(2, 1);
    EXPECT_EQ(board.showBoardValue(), QStringLiteral("125"));
}

TEST_F(BoardFixture, RulerIsCyclic)
{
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
    board.setBackgroundSample({200, 100, 50, false});
    const LineColour oldBeam = board.beamColour();
    board.shiftRuler(Board::Direction::Left);
    EXPECT_EQ(board.unitRod(), 3);
    for (int rod = 0; rod < Board::kRods; ++rod)
        EXPECT_EQ(board.rodLineColours()[rod], rod == 3 ? Board::unitColour() : oldBeam) << rod;
    EXPECT_EQ(board.beamColour(), (LineColour{100, 50, 25, false}));
}
