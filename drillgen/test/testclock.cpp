/*
 * A QTimer firing every 1000 ms drives tick(), which adds one second and emits changed. reset()
 * zeroes the count and leaves the timer as it is.
 */
#include "testclock.h"

namespace drillgen {

TestClock::TestClock(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TestClock::tick);
}

void TestClock::reset()
{
    m_seconds = 0;
    Q_EMIT changed();
}

void TestClock::tick()
{
    ++m_seconds;
    Q_EMIT changed();
}

QString TestClock::clockText(qint64 seconds)
{
    const auto twoDigits = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // 3725 seconds gives "01:02:05"; hours are not capped, so 360000 gives "100:00:00".
    return twoDigits(seconds / 3600) + u':' + twoDigits(seconds % 3600 / 60) + u':' + twoDigits(seconds % 60);
}

}  // namespace drillgen
