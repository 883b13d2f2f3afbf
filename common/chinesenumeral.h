#pragma once

#include <QString>

namespace common {

// Chinese numeral of a whole number 1..20: 一 … 九, 十, 十一 … 十九, 二十.
// Other numbers come back as their decimal digits with 1..9 replaced.
QString chineseNumeral(int n);

}  // namespace common
