// The on-screen test: 开始 / 交卷 / 上一页 / 下一页 from the 测试 menu and the
// toolbar, the test panel Pictest in the editor's place and the clock in the
// third status-bar panel.

#include "frmmain.h"

#include "drillgen/test/onscreentest.h"
#include "drillgen/test/ui/markingdialog.h"
#include "drillgen/test/ui/pictest.h"
#include "results/recorder.h"

#include <QAction>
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

void Frmmain::startTest()
{
    // The results of the test go to the pupil chosen here (Cancel: not recorded).
    // Where nobody keeps a pupil list, nobody is asked.
    if (!m_model->test().testing() && m_recorder->pupil().isEmpty() && m_recorder->hasPupils() &&
        m_dialogs->askOkCancel(QStringLiteral("还没有选择学员。要记录这次测试的成绩，请点“确定”选择学员；"
                                              "点“取消”则开始测试，但不记录成绩。"),
                               QStringLiteral("选择学员")))
        choosePupil();
    m_model->test().start();
}

void Frmmain::handIn()
{
    OnScreenTest& test = m_model->test();
    if (test.testing()) {
        // The clock stops first: reading the result is no test time.
        test.clock().stop();
        const Marking marking = test.mark(m_model->answers());
        recordTest(marking);
        MarkingDialog result(marking, this);
        result.exec();
    }
    test.handIn();
}

void Frmmain::showTestState()
{
    const bool testing = m_model->test().testing();
    m_workArea->setCurrentWidget(testing ? static_cast<QWidget*>(m_pictest.get()) : m_text1);
}

}  // namespace drillgen
