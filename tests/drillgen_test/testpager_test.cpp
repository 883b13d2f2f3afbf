// The pages of the on-screen test for item counts on either side of a page.

#include "drillgen/test/testpager.h"

#include <gtest/gtest.h>

using namespace drillgen;

namespace {

// Gives count items with 1 to count in place of %1, or none for 0.
QStringList items(int count, const QString& pattern)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << pattern.arg(i);
    return list;
}

// Item counts per section and the page titles a full walk should meet, in order.
struct PagerCase {
    int addSub;
    int mul;
    int div;
    QStringList titles;
};

void PrintTo(const PagerCase& c, std::ostream* out) { *out << c.addSub << '/' << c.mul << '/' << c.div; }

class PagerCounts : public ::testing::TestWithParam<PagerCase> {};

// Add-sub titles carry a page number even when there is only one page, e.g. addSubTitles(2) gives
// "一、加减算(1)" and "一、加减算(2)".
QStringList addSubTitles(int pages)
{
    QStringList titles;
    for (int p = 1; p <= pages; ++p)
        titles << QStringLiteral("一、加减算(%1)").arg(p);
    return titles;
}

// Multiplication and division titles are bare for one page and numbered from (1) once a section
// takes two, as 10 against 11 items shows below.
const QString kMul = QStringLiteral("二、乘算题");
const QString kDiv = QStringLiteral("三、除算题");

// Each section paged by its own count: counts 5, 10, 11, 15, 20 and 0 in turn.
const PagerCase kPagerCases[] = {
    {5, 5, 5, addSubTitles(1) << kMul << kDiv},
    {10, 10, 10, addSubTitles(2) << kMul << kDiv},
    {11, 11, 11, addSubTitles(3) << kMul + "(1)" << kMul + "(2)" << kDiv + "(1)" << kDiv + "(2)"},
    {15, 15, 15, addSubTitles(3) << kMul + "(1)" << kMul + "(2)" << kDiv + "(1)" << kDiv + "(2)"},
    {20, 20, 20, addSubTitles(4) << kMul + "(1)" << kMul + "(2)" << kDiv + "(1)" << kDiv + "(2)"},
    {0, 0, 0, addSubTitles(1)},
    // The sections on different sides of ten items: each keeps its own paging.
    {10, 10, 11, addSubTitles(2) << kMul << kDiv + "(1)" << kDiv + "(2)"},
    {10, 20, 5, addSubTitles(2) << kMul + "(1)" << kMul + "(2)" << kDiv},
    // A section without items has no page.
    {10, 0, 10, addSubTitles(2) << kDiv},
    {10, 15, 0, addSubTitles(2) << kMul + "(1)" << kMul + "(2)"},
    {0, 11, 0, QStringList{kMul + "(1)", kMul + "(2)"}},
    {0, 0, 20, QStringList{kDiv + "(1)", kDiv + "(2)"}},
    {100, 0, 0, addSubTitles(20)},
};

// Walks forward collecting titles and checks that each page holds no more slots than its layout
// allows: 5 columns for add-sub, 10 rows otherwise. shown counts per section, indexed by
// int(page.section) in the order add-sub, multiplication, division, so each real slot must hold
// the next item of its section; slots with item -1 are skipped.
TEST_P(PagerCounts, PagesFollowTheSectionsInOrder)
{
    const PagerCase& c = GetParam();
    TestPager pager;
    pager.setItems({items(c.addSub, "%1\r\n2"), items(c.mul, "%1×2="), items(c.div, "%1÷2=")});
    QStringList titles;
    int shown[3] = {0, 0, 0};
    do {
        const TestPage& page = pager.page();
        titles << page.title;
        const int perPage = page.columns() ? kColumnsPerPage : kRowsPerPage;
        EXPECT_LE(page.slots.size(), perPage) << page.title.toStdString();
        for (const TestSlot& slot : page.slots)
            if (slot.item >= 0) {
                EXPECT_EQ(slot.item, shown[int(page.section)]++) << page.title.toStdString();
            }
    } while (pager.next());
    EXPECT_EQ(titles, c.titles);
    // Every item is shown once, in order.
    EXPECT_EQ(shown[0], c.addSub);
    EXPECT_EQ(shown[1], c.mul);
    EXPECT_EQ(shown[2], c.div);
    // Previous goes back the same chain to the first page, and no further.
    QStringList back;
    // Prepending while going back rebuilds the forward order, so the same list must come out, and
    // the walk must end at index 0.
    do
        back.prepend(pager.page().title);
    while (pager.previous());
    EXPECT_EQ(back, c.titles);
    EXPECT_EQ(pager.pageIndex(), 0);
    EXPECT_FALSE(pager.previous());
}

INSTANTIATE_TEST_SUITE_P(Counts, PagerCounts, ::testing::ValuesIn(kPagerCases));

// Twelve add-sub items fill columns (一) to (五), then (六) to (十), then two more, the last numbered
// (十二); an item's "\r\n" reads as "\n" on the page.
TEST(TestPager, ColumnsContinueTheirNumberingAcrossPages)
{
    TestPager pager;
    pager.setItems({items(12, "%1\r\n-2"), {}, {}});
    ASSERT_TRUE(pager.next());
    const TestPage& second = pager.page();
    QStringList titles;
    for (const TestSlot& slot : second.slots)
        titles << slot.number;
    EXPECT_EQ(titles, (QStringList{"(六)", "(七)", "(八)", "(九)", "(十)"}));
    EXPECT_EQ(second.slots[0].text, QStringLiteral("6\n-2"));
    ASSERT_TRUE(pager.next());
    EXPECT_EQ(pager.page().slots.size(), 2);
    EXPECT_EQ(pager.page().slots[1].number, QStringLiteral("(十二)"));
}

// Rows are numbered without brackets, so 20 multiplication items give a second page from 十一 to 二十
// and no third.
TEST(TestPager, RowsOfTheSecondPageAreNumberedFromEleven)
{
    TestPager pager;
    pager.setItems({{}, items(20, "%1×2="), {}});
    ASSERT_TRUE(pager.next());
    const TestPage& second = pager.page();
    ASSERT_EQ(second.slots.size(), 10);
    EXPECT_EQ(second.slots.first().number, QStringLiteral("十一"));
    EXPECT_EQ(second.slots.last().number, QStringLiteral("二十"));
    EXPECT_EQ(second.slots.first().text, QStringLiteral("11×2="));
    EXPECT_FALSE(pager.next());
}

// Five add-sub items fill one page, and only the two non-empty multiplication entries make slots,
// on a page with an unnumbered title.
TEST(TestPager, EmptyEntriesOfUnusedSlotsAreNoItems)
{
    TestPager pager;
    pager.setItems({items(5, "%1"), QStringList{"1×2=", "3×4=", "", ""}, {}});
    ASSERT_TRUE(pager.next());
    EXPECT_EQ(pager.page().title, QStringLiteral("二、乘算题"));
    EXPECT_EQ(pager.page().slots.size(), 2);
}

// A pager with no items set still shows the first add-sub page, with five numbered columns whose
// item is -1, and no page after it.
TEST(TestPager, TheEmptySheetShowsTheDesignedFirstPage)
{
    TestPager pager;
    const TestPage& page = pager.page();
    EXPECT_EQ(page.title, QStringLiteral("一、加减算(1)"));
    ASSERT_EQ(page.slots.size(), 5);
    EXPECT_EQ(page.slots[0].number, QStringLiteral("(一)"));
    EXPECT_EQ(page.slots[4].number, QStringLiteral("(五)"));
    EXPECT_EQ(page.slots[0].item, -1);
    EXPECT_FALSE(pager.next());
}

// 10 is written 十 alone, but after a hundred the ten takes its 一 (110 is 一百一十), and a missing ten
// is written 零 (101 is 一百零一).
TEST(ItemNumeral, WritesNumbersBeyondTwenty)
{
    const QList<QPair<int, QString>> cases = {{1, "一"},     {10, "十"},       {15, "十五"},     {20, "二十"},
                                              {21, "二十一"}, {30, "三十"},     {99, "九十九"},   {100, "一百"},
                                              {101, "一百零一"}, {110, "一百一十"}, {115, "一百一十五"}, {120, "一百二十"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(itemNumeral(n), text) << n;
}

}  // namespace
