#pragma once

#include <QString>

namespace abacus {

// An amount written in Chinese capital numerals (大写金额), as on cheques and
// receipts: "1234.56" gives "壹仟贰佰叁拾肆元伍角陆分".
struct AmountCapitals {
    enum class Refusal {
        None,
        InvalidNumber,  // a "-" anywhere, or not a number at all
        TooLarge,       // more than 16 integer digits: the unit table ends at 仟兆
    };
    QString text;  // empty when refused
    Refusal refusal = Refusal::None;
};

// The amount of a number text: blanks around it, an optional "+", digits with
// at most one "." and an optional exponent ("5E+15"). Leading zeros and
// trailing decimal zeros do not count; of the decimals only 角 and 分 are
// written, the rest is dropped.
AmountCapitals amountToCapitals(const QString& amount);

}  // namespace abacus
