#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace common {

// Exact values of questions and answers, for marks and for the correct value
// shown to a pupil: never a double. The arithmetic is GMP's; a value is kept
// as the text of its lowest-terms fraction so that this header needs no GMP.

class ExactValue {
public:
    ExactValue();  // 0

    // The decimal number at the start of a text, read as leadingNumber reads
    // it (blanks skipped, sign, digits with at most one ".", an exponent) but
    // exactly; nothing when the text holds no number there.
    static std::optional<ExactValue> leadingDecimal(QStringView text);
    // The whole text is one decimal number.
    static std::optional<ExactValue> decimal(QStringView text);

    bool operator==(const ExactValue& other) const { return m_fraction == other.m_fraction; }
    bool isNegative() const { return m_fraction.startsWith('-'); }

    // Whether the value is written in full with at most `decimals` decimals.
    bool terminatesWithin(int decimals) const;
    // Rounded half up (halves away from zero) to `decimals` decimals.
    ExactValue roundedHalfUp(int decimals) const;
    // Plain digits, no exponent, no trailing zeros, "0" before the point
    // below 1, "-" for negatives; nothing when the value does not terminate.
    std::optional<QString> fullText() const;
    // Plain digits after rounding half up to `decimals` decimals.
    QString roundedText(int decimals) const;

    const QByteArray& fraction() const { return m_fraction; }  // "-7/3", "12"

private:
    explicit ExactValue(QByteArray fraction) : m_fraction(std::move(fraction)) {}
    friend class ExactArithmetic;
    QByteArray m_fraction;
};

// Working a question exactly. The text up to its first "=" is read:
// numbers, + - × ÷ (ASCII or full-width, also * / ＊ ／), brackets (also
// full-width), full-width digits and point, blanks and digit grouping
// ("12,345") ignored.
struct WorkedArithmetic {
    enum class Outcome {
        Worked,
        CannotBeWorked,  // a division by zero, a missing number, other characters
        OtherOperators,  // ^ √ ! ∑ int( : for the expression evaluator
    };
    Outcome outcome = Outcome::CannotBeWorked;
    ExactValue value;
    bool quotient = false;  // a division took part
};
WorkedArithmetic workArithmetic(const QString& question);

// The correct value of a question as marking sees it.
class CorrectValue {
public:
    static constexpr int kShownQuotientDecimals = 12;

    // The question cannot be worked.
    CorrectValue() = default;
    // Sums, differences and products are shown in full; a quotient in full
    // when it terminates within 12 decimals, else rounded half up to 12.
    CorrectValue(const ExactValue& value, bool quotient);
    // A value the evaluator gave, shown as `shown`, exactly `value`.
    CorrectValue(const ExactValue& value, const QString& shown);

    static CorrectValue of(const WorkedArithmetic& worked);

    bool isWorked() const { return m_worked; }
    const ExactValue& value() const { return m_value; }
    const QString& shownText() const { return m_shown; }
    bool shownInFull() const { return m_shownInFull; }

    // An answer (its leading number) is right when it equals the value; or
    // the value rounded half up to two decimals; or, for a quotient not shown
    // in full, the value rounded half up to the answer's own number of
    // decimals, two or more (2.333 for 7÷3).
    bool accepts(const QString& answer) const;

private:
    bool m_worked = false;
    ExactValue m_value;
    QString m_shown;
    bool m_shownInFull = true;
    bool m_quotient = false;
};

// Full-width signs, brackets, point and digits (＋ － × ÷ （ ） ． ０-９) as
// the ASCII the evaluator reads (+ - * / ( ) . 0-9).
QString asciiArithmetic(const QString& text);

}  // namespace common
