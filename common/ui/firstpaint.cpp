#include "firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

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

// The launcher's clock at the start (nanoseconds since the epoch, as
// `date +%s%N` writes them), if it gave one: the time to the first picture
// is then written out. Closing the window comes after that, and it is no
// part of start-up.
void reportTimeSinceLaunch()
{
    bool ok = false;
    const qint64 launched = qEnvironmentVariable("TALLYON_LAUNCHED_NS").toLongLong(&ok);
    if (!ok)
        return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const qint64 micros = (std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - launched) / 1000;
    std::printf("first paint after %lld us\n", static_cast<long long>(micros));
    std::fflush(stdout);
}

}  // namespace

void afterFirstPaint(QWidget& window, std::function<void()> then)
{
    new FirstPaintWatcher(window, std::move(then));
}

void exitAfterFirstPaintIfAsked(QWidget& window, const QStringList& arguments)
{
    if (!arguments.contains(firstPaintOption()))
        return;
    afterFirstPaint(window, [] {
        reportTimeSinceLaunch();
        QCoreApplication::exit(0);
    });
}

}  // namespace common
