/*
 * Formats sessions as CSV text. csvField quotes a field only when it must, secondsText and
 * startText render a session's duration and start, and sessionsCsv joins them into one line per
 * session.
 */
#include "sessioncsv.h"

#include <QStringList>

namespace results {

QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString secondsText(qint64 milliseconds)
{
    const bool negative = milliseconds < 0;
    // The magnitude is taken as -(ms+1)+1 in unsigned arithmetic, so negating the most negative
    // qint64 does not overflow.
    const quint64 magnitude = negative ? quint64(-(milliseconds + 1)) + 1 : quint64(milliseconds);
    QString text = QString::number(magnitude / 1000);
    if (const quint64 fraction = magnitude % 1000) {
        QString digits = QStringLiteral("%1").arg(fraction, 3, 10, QLatin1Char('0'));
        // Trailing zeros of the three-digit fraction are dropped: 95050 gives "050", then "05", so
        // the result is "95.05".
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return negative ? u'-' + text : text;
}

QString startText(const QDateTime& started)
{
    return started.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QString sessionsCsv(const QList<SessionRecord>& sessions)
{
    QString csv = QStringLiteral("时间,学员,项目,题数,答对,用时秒,编号\n");
    for (const SessionRecord& s : sessions) {
        // Only the pupil and the UUID go through csvField; the other fields are written as they
        // are.
        const QStringList fields = {startText(s.started),        csvField(s.pupil),
                                    activityName(s.activity),    QString::number(s.itemCount),
                                    QString::number(s.rightCount), secondsText(s.milliseconds),
                                    csvField(s.uuid)};
        csv += fields.join(u',') + u'\n';
    }
    return csv;
}

}  // namespace results
