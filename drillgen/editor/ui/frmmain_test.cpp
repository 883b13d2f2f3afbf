// The on-screen test: 开始 / 交卷 / 上一页 / 下一页 from the 测试 menu and the
// toolbar, the test panel Pictest in the editor's place and the clock in the
// third status-bar panel.

#include "frmmain.h"

#include "drillgen/editor/ui/finddialog.h"
#include "drillgen/test/onscreentest.h"
#include "drillgen/test/ui/markingdialog.h"
#include "drillgen/test/ui/pictest.h"
#include "results/recorder.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>

namespace drillgen {

// The panel is made when the first test starts.
Pictest* Frmmain::makeTestPanel()
{
    auto* panel = new Pictest(m_model->test(), m_workArea);
    panel->setNumeralFont(m_numeralFontFamily);
    m_workArea->addWidget(panel);
    connect(panel, &Pictest::allDone, this, [this] { m_dialogs->inform(OnScreenTest::endMessage()); });
    return panel;
}

void Frmmain::connectTestCommands()
{
    OnScreenTest& test = m_model->test();
    m_pictest.setMaker([this] { return makeTestPanel(); });
    connect(&test, &OnScreenTest::testingChanged, this, &Frmmain::showTestState);
    connect(&test.clock(), &TestClock::changed, this,
            [this] { m_statusPanels[2]->setText(m_model->test().clock().text()); });
    m_statusPanels[2]->setText(test.clock().text());
    connectCommand(m_menutest[0], m_tbtest, [this] { startTest(); });
    connectCommand(m_menutest[1], m_tbjiao, [this] { handIn(); });
    connectCommand(m_menutest[3], m_tbup, [this] { m_model->test().previousPage(); });
    connectCommand(m_menutest[4], m_tbdown, [this] { m_model->test().nextPage(); });
}

const QString Frmmain::kRestartQuestion = QStringLiteral("重新开考将清空本卷的答案，确定吗？");
const QString Frmmain::kCloseQuestion = QStringLiteral("正在测试，确定退出吗？未交卷的答案不会保存。");
const QString Frmmain::kLockedInTest = QStringLiteral("    正在测试，不能使用此功能!    ");

// A marked sheet is taken again only afresh, and only when the teacher
// agrees to lose its answers.
void Frmmain::startTest()
{
    OnScreenTest& test = m_model->test();
    if (test.testing())
        return;
    if (test.marked() &&
        !m_dialogs->askOkCancel(kRestartQuestion, common::defaultMessageTitle(), common::MessageIcon::Question))
        return;
    // The results of the test go to the pupil chosen here (Cancel: not recorded).
    // Where nobody keeps a pupil list, nobody is asked.
    if (m_recorder->pupil().isEmpty() && m_recorder->hasPupils() &&
        m_dialogs->askOkCancel(QStringLiteral("还没有选择学员。要记录这次测试的成绩，请点“确定”选择学员；"
                                              "点“取消”则开始测试，但不记录成绩。"),
                               QStringLiteral("选择学员")))
        choosePupil();
    if (test.marked())
        test.restart();
    else
        test.start();
}

// 交卷 marks the sheet and keeps it in view, read-only, with its marks; on
// a marked sheet it goes back to the editor (and from there to the sheet).
void Frmmain::handIn()
{
    OnScreenTest& test = m_model->test();
    if (test.marked()) {
        test.showMarkedSheet(!test.panelShown());
        return;
    }
    // Each attempt is marked and recorded once; the clock stopped first.
    if (const std::optional<Marking> marking = test.handIn(m_model->answers())) {
        recordTest(*marking);
        MarkingDialog result(*marking, this);
        result.exec();
    }
}

void Frmmain::showTestState()
{
    const OnScreenTest& test = m_model->test();
    m_workArea->setCurrentWidget(test.panelShown() ? static_cast<QWidget*>(m_pictest.get()) : m_text1);
    const bool testing = test.testing();
    for (QObject* command : commandsLockedInTest()) {
        if (auto* action = qobject_cast<QAction*>(command))
            action->setEnabled(!testing);
        else if (auto* widget = qobject_cast<QWidget*>(command))
            widget->setEnabled(!testing);
    }
    if (testing && m_findDialog)
        m_findDialog->close();
}

// What the pupil must not reach during a test: the sheet's answers in other
// forms, and a new sheet.
QList<QObject*> Frmmain::commandsLockedInTest() const
{
    return {m_menufile.value(0), m_menufile.value(1), m_menufile.value(2), m_menufile.value(3), m_menupdf,
            m_menuyulan,         m_menuedit.value(0), m_menuedit.value(1), m_menuedit.value(2), m_menuedit.value(3),
            m_tbnew,             m_tbsave,            m_tbword,            m_tbexcel,           m_tbcalc,
            m_tbtongji,          m_tbfind,            m_tbreplace};
}

// The same commands reached another way (a shortcut, a script) are refused.
bool Frmmain::refusedInTest(QObject* command)
{
    if (!m_model->test().testing() || !command || !commandsLockedInTest().contains(command))
        return false;
    m_dialogs->inform(kLockedInTest);
    return true;
}

void Frmmain::closeEvent(QCloseEvent* event)
{
    if (m_model->test().testing() &&
        !m_dialogs->askOkCancel(kCloseQuestion, common::defaultMessageTitle(), common::MessageIcon::Question)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

}  // namespace drillgen
