/*
 * Marks each question line of an answered test and gathers them into a results session of the Test
 * activity, with its start in UTC and the given duration. Lines that are not questions add no
 * item. The session's detail holds its item and right counts as compact JSON.
 */
#include "testsession.h"

#include "marking.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace abacus {

results::SessionRecord testSession(const QStringList& answeredLines, const QDateTime& started, qint64 milliseconds)
{
    results::SessionRecord session = results::SessionRecord::begin(results::Activity::Test, QString());
    session.started = started.toUTC();
    session.milliseconds = milliseconds;
    for (const QString& line : answeredLines) {
        if (!isQuestionLine(line))
            continue;
        const MarkedLine marked = markAnsweredLine(line);
        // A question that cannot be worked is not counted, as in the score.
        if (marked.mark == Mark::CannotBeWorked)
            continue;
        session.addItem(marked.question, marked.answer, marked.mark == Mark::Right, 0, marked.line);
    }
    // For three counted questions with two right, the detail reads {"questions":3,"right":2}.
    session.detail = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("questions"), session.itemCount},
                                  {QStringLiteral("right"), session.rightCount}})
            .toJson(QJsonDocument::Compact));
    return session;
}

}  // namespace abacus
