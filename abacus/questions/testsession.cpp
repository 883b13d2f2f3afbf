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
        bool right = false;
        const QString marked = markTestLine(line, &right);
        const qsizetype equals = line.indexOf(u'=');
        const QString question = equals < 0 ? line + u'=' : line.left(equals + 1);
        // The marked line repeats the question and the answer it counted.
        QString answer = marked.mid(question.size());
        if (const qsizetype end = answer.indexOf(QStringLiteral("  ")); end >= 0)
            answer.truncate(end);
        session.addItem(question, answer, right, 0, marked);
    }
    session.detail = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("questions"), session.itemCount},
                                  {QStringLiteral("right"), session.rightCount}})
            .toJson(QJsonDocument::Compact));
    return session;
}

}  // namespace abacus
