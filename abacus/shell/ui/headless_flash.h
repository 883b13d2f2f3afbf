#pragma once

#include <QStringList>

namespace abacus {

// `--flash-numbers --digits D --terms T [--subtract] [--seed S]`: the numbers
// of one run, one a line ("-" before a subtracted one), then "=" and the sum.
int runFlashNumbers(const QStringList& arguments);

// `--say NUMBER`: the Mandarin reading of a whole number below 100 000 000.
int runSay(const QStringList& arguments);

}  // namespace abacus
