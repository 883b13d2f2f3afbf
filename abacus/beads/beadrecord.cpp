/*
 * Turns a BeadPractice into stored records: beadSession makes one session with an item per
 * finished rhyme use and one per rhyme with errors in the unfinished step, and beadUseEvents gives
 * the same two groups as statistics events.
 */
#include "beadrecord.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace abacus {
namespace {

QString detailJson(int errors, bool unfinished)
{
    QJsonObject detail{{QStringLiteral("errors"), errors}};
    // The unfinished key is written only when true, so a finished use's detail is just e.g.
    // {"errors":0}.
    if (unfinished)
        detail.insert(QStringLiteral("unfinished"), true);
    return QString::fromUtf8(QJsonDocument(detail).toJson(QJsonDocument::Compact));
}

}  // namespace

results::SessionRecord beadSession(const QString& pupil, const BeadPractice& practice)
{
    results::SessionRecord session = results::SessionRecord::begin(results::Activity::BeadPractice, pupil);
    const QString question = practice.plan().question;
    for (const RhymeUse& use : practice.uses())
        session.addItem(use.rhyme, question, !use.withError, use.milliseconds, detailJson(use.errors, false));
    // Items of the unfinished step are always wrong and take zero time, so errors made before
    // leaving a step are still stored.
    for (const auto& [rhyme, errors] : practice.pendingErrors())
        session.addItem(rhyme, question, false, 0, detailJson(errors, true));
    session.milliseconds = practice.elapsedMilliseconds();
    QJsonObject detail{{QStringLiteral("question"), question},
                       {QStringLiteral("finished"), practice.isFinished()},
                       {QStringLiteral("errors"), practice.errors()}};
    // Only a finished question records its result.
    if (practice.isFinished())
        detail.insert(QStringLiteral("result"), practice.plan().result);
    session.detail = QString::fromUtf8(QJsonDocument(detail).toJson(QJsonDocument::Compact));
    return session;
}

QList<results::RhymeUseEvent> beadUseEvents(const BeadPractice& practice, const QDateTime& at)
{
    QList<results::RhymeUseEvent> events;
    for (const RhymeUse& use : practice.uses())
        events.append({use.rhyme, use.milliseconds, use.withError, use.errors, true, at});
    // Pending errors become events flagged with an error, taking zero time, their fifth field
    // false where finished uses have true.
    for (const auto& [rhyme, errors] : practice.pendingErrors())
        events.append({rhyme, 0, true, errors, false, at});
    return events;
}

}  // namespace abacus
