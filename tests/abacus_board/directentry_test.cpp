/*
 * Checks how AbacusModel turns typed keys, bead-image clicks and caption clicks into Board
 * changes. It uses fake dialogs and a fake desktop, so nothing is shown. Each case starts from
 * clearBoard, which puts the cursor on unit rod 2, and type sends the keys one at a time through
 * typeBoardKey. Besides the board string, the cases check the cursor rod and the result text.
 */
#include "abacus/shell/abacusmodel.h"
#include "support/fakeplatform.h"

#include <gtest/gtest.h>

using namespace abacus;

namespace {

struct DirectEntry : ::testing::Test {
    testsupport::FakeDialogs dialogs;
    testsupport::FakeDesktop desktop;
    AbacusModel model{dialogs, desktop};

    void type(const QString& keys)
    {
        for (QChar key : keys)
            model.typeBoardKey(key);
    }
};

}  // namespace

TEST_F(DirectEntry, BoardKeys)
{
    struct Case {
        const char* keys;
        const char* board;  // board string afterwards
        int cursor;
        const char* result;
    };
    // Digits toggle beads on the cursor rod. "." moves the cursor one rod right and "0" one rod
    // left, stopping at rod 0 and rod 14. So "01" moves to rod 3, and bead 1 there makes 10.
    const Case cases[] = {
        {"3", "000000000000300", 2, "3"},
        {"33", "000000000000200", 2, "2"},     // bead 3 counted: it returns alone
        {"51", "000000000000600", 2, "6"},
        {"5", "000000000000500", 2, "5"},
        {"55", "000000000000000", 2, "0"},
        {"..4", "000000000000004", 0, "0.04"},
        {"...", "000000000000000", 0, "0"},     // rod 0 is the last on the right
        {"0000000000000000", "000000000000000", 14, "0"},  // rod 14 the last on the left
        {"01", "000000000001000", 3, "10"},
        {"x", "000000000000000", 2, "0"},       // other keys do nothing but show the value
        {"346", "000000000000000", 2, "0"},     // "6" clears; the result box reads 0
    };
    for (const Case& c : cases) {
        model.clearBoard();
        type(QString::fromLatin1(c.keys));
        EXPECT_EQ(model.board().boardString(), QLatin1String(c.board)) << c.keys;
        EXPECT_EQ(model.board().cursorRod(), c.cursor) << c.keys;
        EXPECT_EQ(model.resultText(), QLatin1String(c.result)) << c.keys;
    }
}

TEST_F(DirectEntry, BeadClicks)
{
    struct Case {
        int image;
        int rod;
        int digit;
    };
    const Case cases[] = {{10, 1, 5}, {6, 1, 1}, {3, 0, 3}, {75, 14, 5}, {74, 14, 4}};
    for (const Case& c : cases) {
        model.clearBoard();
        model.clickBead(c.image);
        EXPECT_EQ(model.board().digit(c.rod), c.digit) << c.image;
        EXPECT_EQ(model.board().cursorRod(), c.rod) << c.image;
        EXPECT_TRUE(model.board().clearEnabled());
    }
    model.clearBoard();
    // Images 0 and 76 lie outside 1..75, so neither moves a bead or the cursor.
    model.clickBead(0);
    model.clickBead(76);
    EXPECT_EQ(model.board().boardString(), Board::kEmptyBoard);
    EXPECT_EQ(model.board().cursorRod(), 2);
}

TEST_F(DirectEntry, CaptionClicksShiftOnlyAtTheEnds)
{
    // Caption 7 lies mid-board and shifts nothing. Caption 0 moves the unit one rod right, and
    // caption 14 moves it one rod left.
    model.clickCaption(7);
    EXPECT_EQ(model.board().unitRod(), 2);
    model.clickCaption(0);
    EXPECT_EQ(model.board().unitRod(), 1);
    model.clickCaption(14);
    model.clickCaption(14);
    EXPECT_EQ(model.board().unitRod(), 3);
}

TEST_F(DirectEntry, ClearBoardPutsEverythingBack)
{
    // "00" moves the cursor to rod 4 and "51" sets that rod to 6. Three caption-14 clicks then
    // move the unit from rod 2 to 5.
    type(QStringLiteral("0051"));
    model.clickCaption(14);
    model.clickCaption(14);
    model.clickCaption(14);
    ASSERT_EQ(model.board().unitRod(), 5);
    model.clearBoard();
    EXPECT_EQ(model.board().boardString(), Board::kEmptyBoard);
    EXPECT_EQ(model.board().unitRod(), 2);
    EXPECT_EQ(model.board().captions(), Board::captionsForUnitRod(2));
    EXPECT_EQ(model.board().cursorRod(), 2);
    EXPECT_FALSE(model.board().clearEnabled());
    // After clearBoard the result text is empty, unlike the "0" that any typed key leaves.
    EXPECT_TRUE(model.resultText().isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
