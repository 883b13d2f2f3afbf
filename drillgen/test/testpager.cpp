#include "testpager.h"

#include "common/chinesenumeral.h"

namespace drillgen {
namespace {

const QString kAddSubTitle = QStringLiteral("一、加减算");
const QString kMulTitle = QStringLiteral("二、乘算题");
const QString kDivTitle = QStringLiteral("三、除算题");

QStringList withoutEmpty(const QStringList& items)
{
    QStringList kept;
    for (const QString& item : items)
        if (!item.isEmpty())
            kept << item;
    return kept;
}

// The columns shows the numbers one to a line, as the paper does.
QString columnText(QString item)
{
    item.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return item;
}

QList<TestPage> sectionPages(const QStringList& items, TestSection section, const QString& title, int perPage,
                             bool alwaysNumbered)
{
    QList<TestPage> pages;
    const qsizetype pageCount = (items.size() + perPage - 1) / perPage;
    for (qsizetype p = 0; p < pageCount; ++p) {
        TestPage page;
        page.section = section;
        page.title = pageCount > 1 || alwaysNumbered ? QStringLiteral("%1(%2)").arg(title).arg(p + 1) : title;
        for (qsizetype i = p * perPage; i < qMin(items.size(), (p + 1) * perPage); ++i) {
            const QString numeral = itemNumeral(int(i + 1));
            if (section == TestSection::AddSub)
                page.slots.append({int(i), QStringLiteral("(%1)").arg(numeral), columnText(items.at(i))});
            else
                page.slots.append({int(i), numeral, items.at(i)});
        }
        pages << page;
    }
    return pages;
}

TestPage emptyFirstPage()
{
    TestPage page;
    page.title = kAddSubTitle + QStringLiteral("(1)");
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
        return text + (rest < 20 ? QStringLiteral("一十") + (rest % 10 ? QString(digits.at(rest % 10)) : QString())
                                 : itemNumeral(rest));
    }
    if (n < 100)
        return digits.at(n / 10) + QStringLiteral("十") + (n % 10 ? QString(digits.at(n % 10)) : QString());
    return QString::number(n);
}

QList<TestPage> testPages(const TestItems& items)
{
    QList<TestPage> pages = sectionPages(items.addSub, TestSection::AddSub, kAddSubTitle, kColumnsPerPage, true);
    pages += sectionPages(items.mul, TestSection::Mul, kMulTitle, kRowsPerPage, false);
    pages += sectionPages(items.div, TestSection::Div, kDivTitle, kRowsPerPage, false);
    if (pages.isEmpty())
        pages << emptyFirstPage();
    return pages;
}

void TestPager::setItems(const TestItems& items)
{
    m_items = {withoutEmpty(items.addSub), withoutEmpty(items.mul), withoutEmpty(items.div)};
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
