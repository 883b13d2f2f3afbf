// The 闪电心算与听心算 panel: placed over the board and buttons where the
// practice panel lies, shown by its 工具 item, and never together with the
// practice panel.

#include "frmmain.h"

#include "abacus/flash/ui/flashpanel.h"
#include "abacus/questions/ui/practicepanel.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

namespace abacus {
namespace {

// Hides the flash panel whenever the practice panel is shown.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QObject* parent, std::function<void()> shown) : QObject(parent), m_shown(std::move(shown)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_shown();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_shown;
};

}  // namespace

void Frmmain::buildFlashPanel()
{
    FlashDrill& drill = m_model->flash();
    m_picflash = new FlashPanel(drill, m_canvas);
    m_picflash->hide();
    m_layout.place(m_picflash, {240, 120, 9375, 5265}, 10.5);
    connect(&drill, &FlashDrill::soundDue, this, [this](const QString& path) { m_platform.sound->play(path); });
    connect(&drill, &FlashDrill::soundsAhead, this, [this](const QStringList& paths) {
        for (const QString& path : paths)
            m_platform.sound->preload(path);
    });

    QAction* item = m_menutool.value(10);
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this] { showFlashPanel(!m_picflash->isVisible()); });
    m_picxslx->installEventFilter(new ShowWatcher(m_picxslx, [this] { showFlashPanel(false); }));
}

// Shown, it lies on top and takes the keyboard; hidden, it abandons a run.
void Frmmain::showFlashPanel(bool shown)
{
    m_menutool.value(10)->setChecked(shown);
    if (!shown) {
        m_model->flash().stop();
        m_picflash->hide();
        return;
    }
    if (m_view == View::Simple)  // the panel needs the whole window: its answer box is at the bottom
        toggleView();
    if (m_model->practice().isShown())
        m_model->togglePracticePanel();
    m_picflash->show();
    m_picflash->raise();
    m_picflash->refresh();
    m_picflash->focusAnswer();
}

}  // namespace abacus
