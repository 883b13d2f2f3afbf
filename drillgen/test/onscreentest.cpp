/*
 * OnScreenTest runs one attempt at a sheet. The pager supplies the current page, three answer
 * lists (one per section, indexed like the section's item list) hold what is typed, and the clock
 * counts seconds. The state goes Idle to Testing through start() or restart(), and Testing to
 * Marked through handIn(); in Marked, setAnswer does nothing, and only restart() or setItems()
 * leave that state. Per-slot queries map a slot of the current page to its item index through the
 * page's slots, then look it up in the answer lists or in the marking's wrong items.
 */
#include "onscreentest.h"

namespace drillgen {

OnScreenTest::OnScreenTest(QObject* parent) : QObject(parent) {}

void OnScreenTest::setItems(const TestItems& items)
{
    m_pager.setItems(items);
    // emptyAnswers sizes the lists from the pager's items, so it must come after the pager has the
    // new items.
    emptyAnswers();
    m_clock.reset();
    // A Testing state is left as it is, so a running test goes on with the new sheet and a clock
    // already back at 0.
    if (m_state == State::Marked) {
        m_state = State::Idle;
        m_marking = {};
        Q_EMIT testingChanged();
    }
    Q_EMIT pageChanged();
}

void OnScreenTest::emptyAnswers()
{
    const TestItems& kept = m_pager.items();
    // The lists are as long as the full item lists, empty entries included, so a slot's item index
    // addresses its answer directly; each entry starts as an empty string.
    m_addSubAnswers = QStringList(kept.addSub.size());
    m_mulAnswers = QStringList(kept.mul.size());
    m_divAnswers = QStringList(kept.div.size());
}

bool OnScreenTest::start()
{
    if (m_state == State::Marked)
        return false;
    m_state = State::Testing;
    m_clock.start();
    Q_EMIT testingChanged();
    return true;
}

void OnScreenTest::restart()
{
    // Unlike start(), this works from any state, a Marked one included, and drops the old marks.
    m_marking = {};
    const TestItems items = m_pager.items();
    // Setting the same items again rebuilds the pages and returns to page 0.
    m_pager.setItems(items);  // the first page
    emptyAnswers();
    m_clock.reset();
    m_state = State::Testing;
    m_clock.start();
    Q_EMIT testingChanged();
    Q_EMIT pageChanged();
}

std::optional<Marking> OnScreenTest::handIn(const SheetAnswers& correct)
{
    if (m_state != State::Testing)
        return std::nullopt;
    // The clock stops first: reading the result is no test time.
    m_clock.stop();
    // mark() reads the clock after it was stopped, so the marking holds the seconds counted up to
    // hand-in.
    m_marking = mark(correct);
    m_state = State::Marked;
    // The marked sheet is shown at once, and pageChanged repaints the boxes with their marks.
    m_markedSheetShown = true;
    Q_EMIT testingChanged();
    Q_EMIT pageChanged();  // the boxes show their marks
    Q_EMIT handedIn(m_marking);
    return m_marking;
}

bool OnScreenTest::panelShown() const
{
    return m_state == State::Testing || (m_state == State::Marked && m_markedSheetShown);
}

void OnScreenTest::showMarkedSheet(bool shown)
{
    if (m_state != State::Marked || m_markedSheetShown == shown)
        return;
    m_markedSheetShown = shown;
    Q_EMIT testingChanged();
}

// Linear search of the wrong items for the slot's section and item index; the pointer points into
// m_marking and stays valid until the marking is replaced by setItems, restart or handIn.
const MarkedItem* OnScreenTest::wrongItem(int slot) const
{
    const TestPage& current = page();
    if (slot < 0 || slot >= current.slots.size())
        return nullptr;
    for (const MarkedItem& item : m_marking.wrong) {
        if (item.section == current.section && item.item == current.slots.at(slot).item)
            return &item;
    }
    return nullptr;
}

OnScreenTest::ItemMark OnScreenTest::itemMark(int slot) const
{
    // Slots with item -1 belong to the empty page and get no mark; before hand-in every slot is
    // None.
    if (m_state != State::Marked || slot < 0 || slot >= page().slots.size() || page().slots.at(slot).item < 0)
        return ItemMark::None;
    return wrongItem(slot) ? ItemMark::Wrong : ItemMark::Right;
}

QString OnScreenTest::correctAnswer(int slot) const
{
    const MarkedItem* wrong = wrongItem(slot);
    return wrong ? wrong->correct : QString();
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
    // value() gives an empty string for an index out of range, the -1 of the empty page included.
    return answers(current.section).value(current.slots.at(slot).item);
}

void OnScreenTest::setAnswer(int slot, const QString& text)
{
    if (m_state == State::Marked)
        return;
    const TestPage& current = page();
    if (slot < 0 || slot >= current.slots.size())
        return;
    QStringList& list = answersOf(current.section);
    const int item = current.slots.at(slot).item;
    // The range check keeps the empty page's -1 slots from writing anywhere.
    if (item >= 0 && item < list.size())
        list[item] = text;
}

Marking OnScreenTest::mark(const SheetAnswers& correct) const
{
    // Usable while testing too: it marks whatever is typed so far, with the seconds counted until
    // now.
    return markTest(m_pager.items(), correct, {m_addSubAnswers, m_mulAnswers, m_divAnswers}, m_clock.seconds());
}

OnScreenTest::EnterResult OnScreenTest::enter(int slot)
{
    // Not the page's last slot: focus moves to the next box on the same page.
    if (slot + 1 < page().slots.size())
        return {slot + 1, false};
    if (m_pager.onLastPage())
        return {-1, !page().slots.isEmpty() && page().slots.first().item >= 0};  // the empty page has no end
    // nextPage emits pageChanged, so the caller finds the new page's boxes and focuses its first
    // one.
    nextPage();
    return {0, false};
}

}  // namespace drillgen
