#pragma once

#include "beadpractice.h"

#include "results/records.h"
#include "results/rhymestats.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace abacus {

// A worked (or abandoned) question as a 拨珠练习 session: one item per rhyme
// use (question: the rhyme; answer: the question practised; right: no error
// counted against the rhyme in its step; the step's time; detail {"errors":N}),
// plus one item per rhyme with errors in a step left unfinished
// ({"errors":N,"unfinished":true}), so that the stored errors are the ones
// --bead-practice prints.
results::SessionRecord beadSession(const QString& pupil, const BeadPractice& practice);

// The same uses as statistics events of this moment.
QList<results::RhymeUseEvent> beadUseEvents(const BeadPractice& practice, const QDateTime& at);

}  // namespace abacus
