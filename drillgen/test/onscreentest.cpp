#include "onscreentest.h"

namespace drillgen {

OnScreenTest::OnScreenTest(QObject* parent) : QObject(parent) {}

void OnScreenTest::setItems(const TestItems& items)
{
    m_pager.setItems(items);
    const TestItems& kept = m_pager.items();
    m_addSubAnswers = QStringList(kept.addSub.size());
    m_mulAnswers = QStringList(kept.mul.size());
    m_divAnswers = QStringList(kept.div.size());
    m_clock.reset();
    Q_EMIT pageChanged();
}

void OnScreenTest::start()
{
    m_testing = true;
    m_clock.start();
    Q_EMIT testingChanged();
}

void OnScreenTest::handIn()
{
    m_testing = false;
    m_clock.stop();
    Q_EMIT testingChanged();
}

bool OnScreenTest::nextPage()
{
    if (!m_pager.next())
        return false;
    Q_EMIT pageChanged();
    return true;
}

bool OnScreenTest::previousPage()
{
    if (!m_pager.previous())
        return false;
    Q_EMIT pageChanged();
    return true;
}

QStringList& OnScreenTest::answersOf(TestSection section)
{
    switch (section) {
    case TestSection::Mul: return m_mulAnswers;
    case TestSection::Div: return m_divAnswers;
    case TestSection::AddSub: break;
    }
    return m_addSubAnswers;
}

const QStringList& OnScreenTest::answers(TestSection section) const
{
    switch (section) {
    case TestSection::Mul: return m_mulAnswers;
    case TestSection::Div: return m_divAnswers;
    case TestSection::AddSub: break;
    }
    return m_addSubAnswers;
}

QString OnScreenTest::answer(int slot) const
{
    const TestPage& current = page();
    if (slot < 0 || slot >= current.slots.size())
        return {};
    return answers(current.section).value(current.slots.at(slot).item);
}

void OnScreenTest::setAnswer(int slot, const QString& text)
{
    const TestPage& current = page();
    if (slot < 0 || slot >= current.slots.size())
        return;
    QStringList& list = answersOf(current.section);
    const int item = current.slots.at(slot).item;
    if (item >= 0 && item < list.size())
        list[item] = text;
}

Marking OnScreenTest::mark(const SheetAnswers& correct) const
{
    return markTest(m_pager.items(), correct, {m_addSubAnswers, m_mulAnswers, m_divAnswers}, m_clock.seconds());
}

OnScreenTest::EnterResult OnScreenTest::enter(int slot)
{
    if (slot + 1 < page().slots.size())
        return {slot + 1, false};
    if (m_pager.onLastPage())
        return {-1, !page().slots.isEmpty() && page().slots.first().item >= 0};  // the empty page has no end
    nextPage();
    return {0, false};
}

}  // namespace drillgen
