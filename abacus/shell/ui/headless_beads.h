#pragma once

#include <QStringList>

namespace abacus {

// Guided bead practice without a window: --bead-practice, --targeted-questions, --rhyme-stats.
bool isBeadCommand(const QStringList& arguments);
int runBeadCommand(const QStringList& arguments);

}  // namespace abacus
