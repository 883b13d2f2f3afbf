#include "firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace common {
namespace {

// Watches the window for its first paint event; the work runs from the event
// loop afterwards, when the painted picture has been flushed.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget& window, std::function<void()> then) : QObject(&window), m_then(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_then();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_then;
    bool m_seen = false;
};

}  // namespace

void afterFirstPaint(QWidget& window, std::function<void()> then)
{
    new FirstPaintWatcher(window, std::move(then));
}

void exitAfterFirstPaintIfAsked(QWidget& window, const QStringList& arguments)
{
    if (arguments.contains(firstPaintOption()))
        afterFirstPaint(window, [] { QCoreApplication::exit(0); });
}

}  // namespace common
