#pragma once

#include "results/records.h"

#include <QDateTime>
#include <QStringList>

namespace abacus {

// A marked test as a results session (activity 测试): one item per question
// line of the answered list, with the typed answer (empty: none), right or
// wrong, and the marked line as the item's detail.
results::SessionRecord testSession(const QStringList& answeredLines, const QDateTime& started, qint64 milliseconds);

}  // namespace abacus
