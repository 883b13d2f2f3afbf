// The questions part of the main window: the 出题 menu, the bank items of
// the 出入 popup, 设置 › 开始测试, and 工具 › 心算练习与测试 with the
// practice panel.

#include "frmmain.h"

#include "abacus/flash/ui/flashpanel.h"
#include "abacus/questions/ui/practicepanel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace abacus {

void Frmmain::connectQuestions()
{
    m_picxslx.setMaker([this] { return makePracticePanel(); });
    for (int i = 0; i < m_menuchuti.size(); ++i) {
        if (!m_menuchuti[i]->isSeparator())
            connect(m_menuchuti[i], &QAction::triggered, this, [this, i] { m_model->chooseQuestionItem(i); });
    }
    connect(m_menuinout[0], &QAction::triggered, this,
            [this] { m_model->chooseQuestionItem(QuestionMenu::kImport); });
    connect(m_menuinout[1], &QAction::triggered, this,
            [this] { m_model->chooseQuestionItem(QuestionMenu::kExport); });
    connect(m_menuview[3], &QAction::triggered, this, [this] { m_model->toggleTestMode(); });
    m_menutool[0]->setCheckable(true);
    connect(m_menutool[0], &QAction::triggered, this, [this] {
        // The panel needs the whole window: its answer box and figures lie below the board.
        if (!m_model->practice().isShown() && m_view == View::Simple)
            toggleView();
        m_model->togglePracticePanel();
    });
}

void Frmmain::refreshQuestions()
{
    const bool testing = m_model->testMode();
    m_menuview[3]->setText(m_model->testMenuCaption());
    m_menuview[3]->setChecked(testing);
    // The pupil hands an answer in by typing it here and pressing 清盘.
    m_txtjg->setPlaceholderText(testing ? QStringLiteral("输入答案后按清盘") : QString());
    if (testing && m_picflash.isVisible())
        showFlashPanel(false);
    m_menutool[0]->setChecked(m_model->practice().isShown());
    // The panel is made when the practice is first shown and follows the
    // practice's state from then on; it never lies together with the flash panel.
    if (m_model->practice().isShown()) {
        m_picxslx.get();
        if (m_picflash.isVisible())
            showFlashPanel(false);
    }
}

PracticePanel* Frmmain::makePracticePanel()
{
    auto* panel = new PracticePanel(m_model->practice(), m_layout, m_canvas);
    m_layout.place(panel, {240, 120, 9375, 5265});
    panel->setBackgroundPicture(installPicture(QStringLiteral("image/midbg.jpg")));
    panel->refresh();
    return panel;
}

}  // namespace abacus
