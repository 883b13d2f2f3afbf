#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace drillgen {

// The test clock: whole seconds spent, counted once a second while it runs.
class TestClock : public QObject {
    Q_OBJECT
public:
    explicit TestClock(QObject* parent = nullptr);

    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    bool running() const { return m_timer.isActive(); }
    void reset();  // back to 0, running or not

    // One tick of the timer: one second more.
    void tick();
    qint64 seconds() const { return m_seconds; }
    QString text() const { return clockText(m_seconds); }

    QTimer& timer() { return m_timer; }

    // Hours, minutes and seconds, each at least two digits: 00:07:05, 100:00:00.
    static QString clockText(qint64 seconds);

Q_SIGNALS:
    void changed();

private:
    QTimer m_timer;
    qint64 m_seconds = 0;
};

}  // namespace drillgen
