// The 闪电心算与听心算 panel: placed over the board and buttons where the
// practice panel lies, shown by its 工具 item, and never together with the
// practice panel. The panel is made the first time it is shown; the drill's
// sounds are connected from the start.

#include "frmmain.h"

#include "abacus/flash/ui/flashpanel.h"

#include <QAction>
#include <QMenu>

namespace abacus {

void Frmmain::connectFlash()
{
    FlashDrill& drill = m_model->flash();
    m_picflash.setMaker([this] { return makeFlashPanel(); });
    connect(&drill, &FlashDrill::soundDue, this, [this](const QString& path) { m_platform.sound->play(path); });
    connect(&drill, &FlashDrill::soundsAhead, this, [this](const QStringList& paths) {
        for (const QString& path : paths)
            m_platform.sound->preload(path);
    });

    QAction* item = m_menutool.value(10);
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this] { showFlashPanel(!m_picflash.isVisible()); });
}

FlashPanel* Frmmain::makeFlashPanel()
{
    auto* panel = new FlashPanel(m_model->flash(), m_canvas);
    panel->hide();
    m_layout.place(panel, {240, 120, 9375, 5265}, 10.5);
    return panel;
}

// Shown, it lies on top and takes the keyboard; hidden, it abandons a run.
void Frmmain::showFlashPanel(bool shown)
{
    m_menutool.value(10)->setChecked(shown && !m_model->testMode());
    if (shown && m_model->refusedInTest())
        return;
    if (!shown) {
        m_model->flash().stop();
        if (FlashPanel* panel = m_picflash.created()) {
            panel->setProjected(false);
            panel->hide();
        }
        return;
    }
    if (m_view == View::Simple)  // the panel needs the whole window: its answer box is at the bottom
        toggleView();
    if (m_model->practice().isShown())
        m_model->togglePracticePanel();
    FlashPanel* panel = m_picflash.get();
    panel->show();
    panel->raise();
    panel->refresh();
    panel->focusAnswer();
}

}  // namespace abacus
