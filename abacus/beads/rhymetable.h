#pragma once

#include <QString>
#include <QStringList>

namespace abacus {

// The 26 addition and 26 subtraction rhymes in the order of the rhyme
// engine's rule tables: 进十加, 破五进十加, 满五加, 直加; 退位减, 退十补五减,
// 破五减, 直减. Statistics, heat tables and targeted practice use this order.
const QStringList& additionRhymes();
const QStringList& subtractionRhymes();
// Addition first, then subtraction: 52 rhymes.
const QStringList& allRhymes();

bool isAdditionRhyme(const QString& rhyme);
bool isKnownRhyme(const QString& rhyme);

}  // namespace abacus
