#pragma once

#include <QString>
#include <QStringList>

namespace abacus {

// The division rhyme table (归除口诀, the hidden list `Listkj`): 126 rows
// "key:rhyme" in the order the list holds them. A key is the estimate
// divisor digit, the first digit of the partial dividend, "S" and the
// quotient digit ("21S5:二一添作五").
const QStringList& divisionRhymeTable();

// The rhyme of the first row whose text begins with `key`, blanks trimmed;
// empty when no row does.
QString findDivisionRhyme(const QString& key);

}  // namespace abacus
