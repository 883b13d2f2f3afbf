#pragma once

#include "marking.h"
#include "testclock.h"
#include "testpager.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace drillgen {

// The on-screen timed test of one sheet: the pager, the pupil's answer to
// every item and the clock. The panel Pictest shows it and forwards typing,
// Enter and page turning to it. Handing in is final: the sheet is marked
// and its answers can no longer change; taking it again starts afresh.
class OnScreenTest : public QObject {
    Q_OBJECT
public:
    explicit OnScreenTest(QObject* parent = nullptr);

    // A new sheet starts a new test: first page, no answers, clock at 0. A
    // test that is running keeps running; a marked one is gone.
    void setItems(const TestItems& items);
    const TestPager& pager() const { return m_pager; }
    const TestPage& page() const { return m_pager.page(); }

    // Idle (no attempt running or marked), Testing, Marked (handed in).
    enum class State { Idle, Testing, Marked };
    State state() const { return m_state; }
    bool testing() const { return m_state == State::Testing; }
    bool marked() const { return m_state == State::Marked; }

    // Start shows the panel and runs the clock; neither it nor hand in turns
    // a page or resets the clock. A marked sheet does not start again this
    // way (false): only restart() takes it afresh.
    bool start();
    // Empties the answers, puts the clock to 0 and the first page, and runs.
    void restart();
    // Marks the answers against the correct ones, stops the clock and
    // makes the answers final; nothing when no test runs.
    std::optional<Marking> handIn(const SheetAnswers& correct);
    // The marks of the handed-in sheet (empty before).
    const Marking& marking() const { return m_marking; }

    // Whether the panel is in the editor's place: during a test, and for a
    // marked sheet while it is being looked at.
    bool panelShown() const;
    void showMarkedSheet(bool shown);

    // The mark of the item in `slot` of the current page.
    enum class ItemMark { None, Right, Wrong };
    ItemMark itemMark(int slot) const;
    // Its correct answer, for a marked sheet.
    QString correctAnswer(int slot) const;

    // Page turning works whether the panel shows or not.
    bool nextPage();
    bool previousPage();

    // The answer typed for the item in `slot` of the current page. A marked
    // sheet's answers do not change.
    QString answer(int slot) const;
    void setAnswer(int slot, const QString& text);
    // Every answer of a section, in item order (empty: not answered).
    const QStringList& answers(TestSection section) const;

    // The answers typed so far against the correct ones, with the time used.
    Marking mark(const SheetAnswers& correct) const;

    // Enter in the answer box of `slot`: the next box, or the first box of
    // the next page after the last one, or on the last page the end message.
    struct EnterResult {
        int focusSlot = -1;       // the box to focus on the (possibly new) page; -1: none
        bool endMessage = false;  // "本组练习题已经全部做完!"
    };
    EnterResult enter(int slot);

    TestClock& clock() { return m_clock; }
    const TestClock& clock() const { return m_clock; }

    static QString endMessage() { return QStringLiteral("    本组练习题已经全部做完!    "); }

Q_SIGNALS:
    void pageChanged();
    void testingChanged();
    // An attempt was handed in and marked (each attempt once).
    void handedIn(const drillgen::Marking& marking);

private:
    QStringList& answersOf(TestSection section);
    const MarkedItem* wrongItem(int slot) const;
    void emptyAnswers();

    TestPager m_pager;
    QStringList m_addSubAnswers;
    QStringList m_mulAnswers;
    QStringList m_divAnswers;
    TestClock m_clock;
    State m_state = State::Idle;
    Marking m_marking;
    bool m_markedSheetShown = false;
};

}  // namespace drillgen
