// The on-screen test: clock, answers, Enter and page turning in either state.

#include "drillgen/test/onscreentest.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace drillgen;

namespace {

// Builds count items by putting 1 to count in place of the pattern's %1; a count of 0 gives an
// empty list, which the sheets below use for a section without items.
QStringList items(int count, const QString& pattern)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << pattern.arg(i);
    return list;
}

// Sections go in the order add-sub, multiplication, division; an add-sub item such as "3\r\n2" is
// a column of two numbers, and the others are one-line items such as "3×2=".
TestItems sheet(int addSub, int mul, int div)
{
    return {items(addSub, "%1\r\n2"), items(mul, "%1×2="), items(div, "%1÷2=")};
}

TEST(TestClock, WritesHoursMinutesSecondsWithTwoDigitsAtLeast)
{
    // Hours take at least two digits but are never cut: 359999 s is 99:59:59, and 360000 s gives
    // "100:00:00".
    const QList<QPair<qint64, QString>> cases = {{0, "00:00:00"},      {1, "00:00:01"},    {425, "00:07:05"},
                                                 {3599, "00:59:59"},   {3600, "01:00:00"}, {359999, "99:59:59"},
                                                 {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TestClock::clockText(seconds), text) << seconds;
}

// tick() advances the clock by one second without waiting for the timer, so the count can be
// checked at once; handing in with no correct answers still succeeds and stops the clock, and the
// marking keeps the second.
TEST(TestClock, CountsOnlyWhileTheTestRuns)
{
    OnScreenTest test;
    test.setItems(sheet(10, 10, 10));
    EXPECT_FALSE(test.clock().running());
    EXPECT_TRUE(test.start());
    EXPECT_TRUE(test.clock().running());
    EXPECT_EQ(test.clock().timer().interval(), 1000);
    test.clock().tick();
    EXPECT_EQ(test.clock().text(), QStringLiteral("00:00:01"));
    EXPECT_TRUE(test.handIn({}));
    EXPECT_FALSE(test.clock().running());
    EXPECT_EQ(test.marking().seconds, 1);
}

// Loading a sheet while a test runs starts over instead of stopping: the clock is back at 0 but
// still running, the first page shows, and the answer typed on the second page is gone.
TEST(TestClock, ANewSheetStartsANewTestAtZeroOnItsFirstPage)
{
    OnScreenTest test;
    test.setItems(sheet(10, 10, 10));
    test.start();
    test.clock().tick();
    test.nextPage();
    test.setAnswer(0, "12");
    test.setItems(sheet(10, 10, 10));
    EXPECT_EQ(test.clock().seconds(), 0);
    EXPECT_TRUE(test.testing());
    EXPECT_TRUE(test.clock().running());
    EXPECT_EQ(test.page().title, QStringLiteral("一、加减算(1)"));
    test.nextPage();
    EXPECT_EQ(test.answer(0), QString());
}

// Page turning does not depend on the state, and handing in leaves the page where it was;
// previousPage returns false on the first page.
TEST(OnScreenTest, PagesTurnWhetherTheTestRunsOrNot)
{
    OnScreenTest test;
    test.setItems(sheet(10, 10, 10));
    EXPECT_TRUE(test.nextPage());
    EXPECT_EQ(test.page().title, QStringLiteral("一、加减算(2)"));
    test.start();
    test.handIn({});
    EXPECT_EQ(test.page().title, QStringLiteral("一、加减算(2)"));
    EXPECT_TRUE(test.previousPage());
    EXPECT_FALSE(test.previousPage());
}

// Answers belong to items, not slots: add-sub pages show five columns, so slot 0 of the second
// page is item 5, which is where the "8" lands in the section's list.
TEST(OnScreenTest, EachItemKeepsItsOwnAnswer)
{
    OnScreenTest test;
    test.setItems(sheet(10, 10, 0));
    test.setAnswer(0, "3");
    test.nextPage();
    EXPECT_EQ(test.answer(0), QString());  // a page never shows another page's answers
    test.setAnswer(0, "8");
    test.previousPage();
    EXPECT_EQ(test.answer(0), QStringLiteral("3"));
    test.nextPage();
    EXPECT_EQ(test.answer(0), QStringLiteral("8"));
    EXPECT_EQ(test.answers(TestSection::AddSub).mid(0, 6), (QStringList{"3", "", "", "", "", "8"}));
    // Slot 7 does not exist on a five-column page, so the call changes nothing and the list keeps
    // one entry per item.
    test.setAnswer(7, "no such column");
    EXPECT_EQ(test.answers(TestSection::AddSub).size(), 10);
}

// One Enter press: the sheet's counts and the slot it is pressed in after nextPages turns, then
// the expected page title, focused slot and end message; focusSlot is -1 in the cases that end or
// have no item.
struct EnterCase {
    const char* name;
    int addSub, mul, div;
    int nextPages;  // pages turned before Enter
    int slot;
    QString titleAfter;
    int focusSlot;
    bool endMessage;
};

// Lets gtest print a failing case by its name rather than its bytes.
void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.name; }

class EnterKey : public ::testing::TestWithParam<EnterCase> {};

// Add-sub pages hold 5 columns and the others 10 rows, so Enter in slot 4 or 9 turns the page;
// with 13 division items the second division page has 3 rows, so slot 2 is its last and ends the
// test.
const EnterCase kEnterCases[] = {
    {"ColumnToNextColumn", 10, 10, 10, 0, 2, "一、加减算(1)", 3, false},
    {"LastColumnTurnsToTheSecondColumnPage", 10, 10, 10, 0, 4, "一、加减算(2)", 0, false},
    {"LastColumnTurnsToTheFirstMulPage", 10, 10, 10, 1, 4, "二、乘算题", 0, false},
    {"RowToNextRow", 10, 10, 10, 2, 8, "二、乘算题", 9, false},
    {"TenthRowTurnsToDivision", 10, 10, 10, 2, 9, "三、除算题", 0, false},
    {"TenthRowTurnsToTheSecondMulPage", 10, 11, 11, 2, 9, "二、乘算题(2)", 0, false},
    {"TenthRowOfTheLastPageEnds", 10, 10, 10, 3, 9, "三、除算题", -1, true},
    {"LastVisibleRowOfAShortPageTurns", 10, 7, 10, 2, 6, "三、除算题", 0, false},
    {"LastVisibleRowOfTheShortLastPageEnds", 10, 10, 13, 4, 2, "三、除算题(2)", -1, true},
    {"LastColumnOfAShortPageTurns", 7, 3, 0, 1, 1, "二、乘算题", 0, false},
    {"LastColumnOfTheLastPageEnds", 10, 0, 0, 1, 4, "一、加减算(2)", -1, true},
    {"TheEmptyPageHasNoEnd", 0, 0, 0, 0, 4, "一、加减算(1)", -1, false},
};

TEST_P(EnterKey, MovesOnAsThePanelDoes)
{
    const EnterCase& c = GetParam();
    OnScreenTest test;
    test.setItems(sheet(c.addSub, c.mul, c.div));
    for (int i = 0; i < c.nextPages; ++i)
        ASSERT_TRUE(test.nextPage());
    const OnScreenTest::EnterResult result = test.enter(c.slot);
    EXPECT_EQ(test.page().title, c.titleAfter);
    EXPECT_EQ(result.focusSlot, c.focusSlot);
    EXPECT_EQ(result.endMessage, c.endMessage);
}

// Names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Cases, EnterKey, ::testing::ValuesIn(kEnterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Handing in is final: marks, answers kept and read-only, and only a fresh
// start takes the sheet again.
TEST(OnScreenTest, HandingInMarksTheSheetAndItsAnswersNoLongerChange)
{
    OnScreenTest test;
    // Two add-sub and two multiplication items; the correct answers follow the same section
    // layout.
    test.setItems(sheet(2, 2, 0));
    const SheetAnswers correct{{"3", "4"}, {"2", "4"}, {}};
    QList<Marking> handed;
    QObject::connect(&test, &OnScreenTest::handedIn, [&](const Marking& marking) { handed << marking; });
    EXPECT_FALSE(test.handIn(correct));  // nothing runs: nothing to mark
    test.start();
    test.clock().tick();
    test.setAnswer(0, "3");
    test.setAnswer(1, "5");
    // Item 0 is right with "3" and item 1 is wrong with "5" against "4"; handIn returns the
    // marking and emits handedIn once.
    const std::optional<Marking> marking = test.handIn(correct);
    ASSERT_TRUE(marking);
    EXPECT_TRUE(test.marked());
    EXPECT_TRUE(test.panelShown());
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0].sections[0].right, 1);

    test.setAnswer(1, "4");  // typed after handing in: ignored
    EXPECT_EQ(test.answer(1), QStringLiteral("5"));
    EXPECT_EQ(test.itemMark(0), OnScreenTest::ItemMark::Right);
    EXPECT_EQ(test.itemMark(1), OnScreenTest::ItemMark::Wrong);
    EXPECT_EQ(test.correctAnswer(1), QStringLiteral("4"));
    EXPECT_EQ(test.itemMark(2), OnScreenTest::ItemMark::None);  // no item there
    EXPECT_FALSE(test.handIn(correct));  // once per attempt
    EXPECT_EQ(handed.size(), 1);

    // Start does not reopen it; the answers stay for the teacher.
    EXPECT_FALSE(test.start());
    EXPECT_TRUE(test.marked());
    // showMarkedSheet only hides or shows the panel; the marked state stays.
    test.showMarkedSheet(false);
    EXPECT_FALSE(test.panelShown());
    test.showMarkedSheet(true);
    EXPECT_TRUE(test.panelShown());

    // A fresh attempt: answers emptied, clock from 0, first page, no marks.
    test.nextPage();
    // restart is the way out of a marked sheet, and it also returns from the second page to the
    // first.
    test.restart();
    EXPECT_TRUE(test.testing());
    EXPECT_EQ(test.clock().seconds(), 0);
    EXPECT_TRUE(test.clock().running());
    EXPECT_EQ(test.page().title, QStringLiteral("一、加减算(1)"));
    EXPECT_EQ(test.answer(0), QString());
    EXPECT_EQ(test.itemMark(0), OnScreenTest::ItemMark::None);
    test.setAnswer(0, "3");
    EXPECT_EQ(test.answer(0), QStringLiteral("3"));
    test.handIn(correct);
    EXPECT_EQ(handed.size(), 2);  // each attempt is a result of its own
}

// Unlike loading a sheet during a running test, loading one after a marked test leaves the test
// idle with the panel hidden, and start then succeeds.
TEST(OnScreenTest, ANewSheetAfterAMarkedOneStartsIdle)
{
    OnScreenTest test;
    test.setItems(sheet(2, 0, 0));
    test.start();
    test.handIn({{"1", "2"}, {}, {}});
    test.setItems(sheet(2, 0, 0));
    EXPECT_EQ(test.state(), OnScreenTest::State::Idle);
    EXPECT_FALSE(test.panelShown());
    EXPECT_TRUE(test.start());
}

}  // namespace
