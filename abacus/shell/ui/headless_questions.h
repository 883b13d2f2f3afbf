#pragma once

#include <QStringList>

namespace abacus {

// The question modes without a window: --generate, --read-bank, --mark.
bool isQuestionCommand(const QStringList& arguments);
int runQuestionCommand(const QStringList& arguments);

}  // namespace abacus
