#pragma once

#include "abacus/questions/uniformsource.h"

#include <QString>
#include <QStringList>

namespace abacus {

// 针对练习: ＋/－ questions whose digit steps apply the chosen rhymes. Question
// i aims at rhyme i mod R (so a set of at least R questions holds every one)
// and works of the other chosen rhymes of its kind whatever it can: rod by
// rod, from the highest digit, it chooses the board digit and the digit added
// or taken away so that the step applies a chosen rhyme on the digit's rod or
// on a carry or borrow rod. Operands have `digits` digits (the first one
// digit more when the aimed rhyme needs it: 10＋9=, 13－5=); lines end in "=".
// `rhymes` must be known rhymes (see rhymetable.h).
QStringList targetedQuestions(const QStringList& rhymes, int count, int digits, UniformSource& random);

// Why a rhyme list cannot be used (empty, or a rhyme that is not one of the
// 52), naming the valid ones; empty when it can.
QString targetedRhymesRefusal(const QStringList& rhymes);

}  // namespace abacus
