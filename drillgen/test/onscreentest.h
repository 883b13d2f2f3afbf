#pragma once

#include "marking.h"
#include "testclock.h"
#include "testpager.h"

#include <QObject>
#include <QStringList>

namespace drillgen {

// The on-screen timed test of one sheet: the pager, the pupil's answer to
// every item and the clock. The panel Pictest shows it and forwards typing,
// Enter and page turning to it.
class OnScreenTest : public QObject {
    Q_OBJECT
public:
    explicit OnScreenTest(QObject* parent = nullptr);

    // A new sheet starts a new test: first page, no answers, clock at 0. A
    // test that is running keeps running.
    void setItems(const TestItems& items);
    const TestPager& pager() const { return m_pager; }
    const TestPage& page() const { return m_pager.page(); }

    // Start shows the panel and runs the clock; hand in stops it. Neither
    // turns a page or resets the clock.
    void start();
    void handIn();
    bool testing() const { return m_testing; }

    // Page turning works whether the panel shows or not.
    bool nextPage();
    bool previousPage();

    // The answer typed for the item in `slot` of the current page.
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

private:
    QStringList& answersOf(TestSection section);

    TestPager m_pager;
    QStringList m_addSubAnswers;
    QStringList m_mulAnswers;
    QStringList m_divAnswers;
    TestClock m_clock;
    bool m_testing = false;
};

}  // namespace drillgen
