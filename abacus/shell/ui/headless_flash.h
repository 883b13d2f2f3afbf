#pragma once

#include <QStringList>

namespace abacus {

// `--flash-numbers --digits D[-E] --terms T [--subtract] [--focus KIND] [--seed S]`: the numbers
// of one run, one a line ("-" before a subtracted one), then "=" and the sum.
int runFlashNumbers(const QStringList& arguments);

// `--flash-plan ...`: the timetable of one run, one event a line.
int runFlashPlan(const QStringList& arguments);

// `--say NUMBER`: the Mandarin reading of a whole number below 100 000 000.
int runSay(const QStringList& arguments);

}  // namespace abacus
