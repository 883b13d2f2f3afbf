/*
 * Builds the pages of a sheet and walks through them. testPages pages each section on its own,
 * addition/subtraction by columns and the others by rows, then joins them in section order, with
 * one empty page when there are no items. TestPager keeps the items, their pages and the current
 * index, and next and previous keep that index within the pages.
 */
#include "testpager.h"

#include "common/chinesenumeral.h"

namespace drillgen {
namespace {

const QString kAddSubTitle = QStringLiteral("一、加减算");
const QString kMulTitle = QStringLiteral("二、乘算题");
const QString kDivTitle = QStringLiteral("三、除算题");

// Positions of the entries that hold an item (unused slots of a level leave
// empty entries).
QList<int> itemIndexes(const QStringList& items)
{
    QList<int> indexes;
    for (int i = 0; i < items.size(); ++i)
        if (!items.at(i).isEmpty())
            indexes << i;
    return indexes;
}

// The columns shows the numbers one to a line, as the paper does.
QString columnText(QString item)
{
    // CRLF becomes LF, so a label shows one number per line and the panel can count a column's
    // lines by its '\n' characters.
    item.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return item;
}

QList<TestPage> sectionPages(const QStringList& items, TestSection section, const QString& title, int perPage,
                             bool alwaysNumbered)
{
    QList<TestPage> pages;
    const QList<int> indexes = itemIndexes(items);
    // Ceiling division: 12 items at 5 per page give 3 pages, and 0 items give no page.
    const qsizetype pageCount = (indexes.size() + perPage - 1) / perPage;
    for (qsizetype p = 0; p < pageCount; ++p) {
        TestPage page;
        page.section = section;
        // Addition/subtraction titles are always numbered; 8 multiplication items give the plain
        // "二、乘算题", and 11 give "(1)" and "(2)".
        page.title = pageCount > 1 || alwaysNumbered ? QStringLiteral("%1(%2)").arg(title).arg(p + 1) : title;
        for (qsizetype n = p * perPage; n < qMin(indexes.size(), (p + 1) * perPage); ++n) {
            const int item = indexes.at(n);
            // The numeral counts the section's non-empty items across its pages, not the raw
            // index: the sixth item, the first on page 2, is "(六)".
            const QString numeral = itemNumeral(int(n + 1));
            if (section == TestSection::AddSub)
                page.slots.append({item, QStringLiteral("(%1)").arg(numeral), columnText(items.at(item))});
            else
                page.slots.append({item, numeral, items.at(item)});
        }
        pages << page;
    }
    return pages;
}

TestPage emptyFirstPage()
{
    TestPage page;
    page.title = kAddSubTitle + QStringLiteral("(1)");
    // The five columns carry item -1 and no text, labelled (一) to (五).
    for (int c = 0; c < kColumnsPerPage; ++c)
        page.slots.append({-1, QStringLiteral("(%1)").arg(itemNumeral(c + 1)), QString()});
    return page;
}

}  // namespace

const QStringList& TestItems::of(TestSection section) const
{
    switch (section) {
    case TestSection::Mul: return mul;
    case TestSection::Div: return div;
    case TestSection::AddSub: break;
    }
    return addSub;
}

QString itemNumeral(int n)
{
    if (n <= 20)
        return common::chineseNumeral(n);
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    if (n >= 100 && n < 1000) {
        const int rest = n % 100;
        QString text = digits.at(n / 100) + QStringLiteral("百");
        if (rest == 0)
            return text;
        if (rest < 10)
            return text + QStringLiteral("零") + digits.at(rest);
        // 115 gives 一百一十五 and 130 gives 一百三十 through the recursive call for the rest; 105 gives
        // 一百零五 from the branch above.
        return text + (rest < 20 ? QStringLiteral("一十") + (rest % 10 ? QString(digits.at(rest % 10)) : QString())
                                 : itemNumeral(rest));
    }
    if (n < 100)
        return digits.at(n / 10) + QStringLiteral("十") + (n % 10 ? QString(digits.at(n % 10)) : QString());
    // From 1000 up the number is written in Arabic digits.
    return QString::number(n);
}

QList<TestPage> testPages(const TestItems& items)
{
    QList<TestPage> pages = sectionPages(items.addSub, TestSection::AddSub, kAddSubTitle, kColumnsPerPage, true);
    pages += sectionPages(items.mul, TestSection::Mul, kMulTitle, kRowsPerPage, false);
    pages += sectionPages(items.div, TestSection::Div, kDivTitle, kRowsPerPage, false);
    // The fallback page means the pager always has a page at index 0 for page() to return.
    if (pages.isEmpty())
        pages << emptyFirstPage();
    return pages;
}

void TestPager::setItems(const TestItems& items)
{
    m_items = items;
    m_pages = testPages(m_items);
    m_current = 0;
}

bool TestPager::next()
{
    if (onLastPage())
        return false;
    ++m_current;
    return true;
}

bool TestPager::previous()
{
    if (m_current == 0)
        return false;
    --m_current;
    return true;
}

}  // namespace drillgen
