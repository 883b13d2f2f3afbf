#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace drillgen {

// The pages of the on-screen test. Addition/subtraction items come five
// columns to a page, as many pages as they need ("一、加减算(1)", "(2)", …);
// multiplication and division ten rows to a page, each section paged by its
// own count ("二、乘算题" when ten or fewer, else "二、乘算题(1)", "(2)", …).
// A section without items has no page; a sheet without items has the one
// empty page "一、加减算(1)".

enum class TestSection { AddSub, Mul, Div };

struct TestSlot {
    int item = -1;       // index into the section's item list; -1: no item (the empty page)
    QString number;      // column title "(六)" or row number "十一"
    QString text;        // the item as the panel shows it
};

struct TestPage {
    QString title;
    TestSection section = TestSection::AddSub;
    QList<TestSlot> slots;  // the visible columns or rows, in order

    bool columns() const { return section == TestSection::AddSub; }
};

inline constexpr int kColumnsPerPage = 5;
inline constexpr int kRowsPerPage = 10;

// The item lists of a sheet; empty entries (unused slots of a level) are no
// items and get no row.
struct TestItems {
    QStringList addSub;  // numbers on lines of their own
    QStringList mul;
    QStringList div;

    const QStringList& of(TestSection section) const;
};

QList<TestPage> testPages(const TestItems& items);

// Numeral of a column or row number: 一 … 二十 as chineseNumeral writes
// them, and further on 二十一 … 九十九, 一百 ….
QString itemNumeral(int n);

// Where the pupil is: the pages of one sheet and the current page.
class TestPager {
public:
    void setItems(const TestItems& items);  // back to the first page
    const TestItems& items() const { return m_items; }
    const QList<TestPage>& pages() const { return m_pages; }
    const TestPage& page() const { return m_pages.at(m_current); }
    int pageIndex() const { return m_current; }
    bool onLastPage() const { return m_current + 1 >= m_pages.size(); }

    // False (and nothing changes) on the last or the first page.
    bool next();
    bool previous();

private:
    TestItems m_items;
    QList<TestPage> m_pages = testPages({});
    int m_current = 0;
};

}  // namespace drillgen
