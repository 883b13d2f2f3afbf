/*
 * Reads decimal numbers and + - × ÷ arithmetic exactly as GMP rationals, keeping each result as
 * the text of its lowest-terms fraction, and decides how a correct value is shown and which
 * answers are marked right. readDecimal serves both ExactValue parsers and the recursive-descent
 * ExactArithmetic. workArithmetic first normalises the question (full-width to ASCII, blanks and
 * digit grouping dropped) and sends other operators away, then parses. Each ExactValue method
 * re-reads m_fraction into an mpq_class. CorrectValue fixes the shown text once and compares
 * answers against the exact value and its roundings.
 */
#include "exactvalue.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace common {
namespace {

// A number's exponent beyond this is no answer or question a pupil meets;
// refusing it keeps 1E999999999 from filling the memory.
constexpr long kLargestExponent = 10000;
// Brackets and signs nested deeper than this are left to the evaluator,
// which has its own limits.
constexpr int kDeepestNesting = 200;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isSkippedBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

mpz_class powerOfTen(unsigned long exponent)
{
    mpz_class result;
    // 10^exponent as an exact integer.
    mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
    return result;
}

// Relies on m_fraction already being in lowest terms, as every ExactValue constructor in this file
// writes it.
mpq_class toRational(const QByteArray& fraction) { return mpq_class(fraction.constData(), 10); }

QByteArray fractionText(const mpq_class& q) { return QByteArray::fromStdString(q.get_str(10)); }

// The parts of a decimal number as read.
struct DecimalParts {
    std::string digits;  // whole and fraction digits together
    long fractionDigits = 0;
    long exponent = 0;
    bool negative = false;
};

mpq_class rationalOf(const DecimalParts& parts)
{
    // The digits carry no point. For "0.05" they are "005" with fractionDigits 2, so the shift is
    // -2 and q becomes 5/100, which reduces to 1/20. For "12.5E1" they are "125" with shift 0.
    mpq_class q(mpz_class(parts.digits.empty() ? std::string("0") : parts.digits, 10));
    const long shift = parts.exponent - parts.fractionDigits;
    if (shift > 0)
        q *= powerOfTen(static_cast<unsigned long>(shift));
    else if (shift < 0)
        q /= powerOfTen(static_cast<unsigned long>(-shift));
    // Lowest terms are needed because ExactValue::operator== compares fraction texts, not values.
    q.canonicalize();
    return parts.negative ? mpq_class(-q) : q;
}

// Reads a decimal number at `i` the way leadingNumber does (blanks skipped
// wherever they stand when `skipBlanks`); nothing when no digit stands there.
// An exponent beyond kLargestExponent makes it no number.
std::optional<DecimalParts> readDecimal(QStringView text, qsizetype& i, bool allowSign, bool skipBlanks)
{
    const qsizetype n = text.size();
    auto skip = [&](qsizetype& at) {
        while (skipBlanks && at < n && isSkippedBlank(text.at(at)))
            ++at;
    };
    DecimalParts parts;
    // With skipBlanks set, blanks are skipped before the sign, after it and between digits, so " -
    // 1 2" reads as -12.
    skip(i);
    if (allowSign && i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        parts.negative = text.at(i) == u'-';
        ++i;
    }
    bool any = false;
    for (skip(i); i < n && isDigit(text.at(i)); skip(i)) {
        parts.digits += char(text.at(i).unicode());
        ++i;
        any = true;
    }
    if (i < n && text.at(i) == u'.') {
        ++i;
        for (skip(i); i < n && isDigit(text.at(i)); skip(i)) {
            parts.digits += char(text.at(i).unicode());
            ++parts.fractionDigits;
            ++i;
            any = true;
        }
    }
    // A lone sign or "." gives nothing, though `i` may already have moved past them.
    if (!any)
        return std::nullopt;
    // The exponent is read on a copy. "2E" or "2E+" without digits leaves `i` before the E, and
    // the number reads as 2.
    qsizetype j = i;
    skip(j);
    if (j < n && (text.at(j) == u'E' || text.at(j) == u'e')) {
        ++j;
        skip(j);
        bool negative = false;
        if (j < n && (text.at(j) == u'+' || text.at(j) == u'-'))
            negative = text.at(j++) == u'-';
        long exponent = 0;
        bool anyDigit = false;
        for (skip(j); j < n && isDigit(text.at(j)); skip(j)) {
            // Accumulation stops once the limit is passed, so `long` cannot overflow on a long run
            // of digits. The remaining digits are still consumed.
            if (exponent <= kLargestExponent)
                exponent = exponent * 10 + text.at(j).digitValue();
            anyDigit = true;
            ++j;
        }
        if (anyDigit) {
            // "1E10001" and "1E-10001" both give nothing.
            if (exponent > kLargestExponent)
                return std::nullopt;
            parts.exponent = negative ? -exponent : exponent;
            i = j;
        }
    }
    return parts;
}

// The digits of |q| × 10^decimals (a whole number) written with `decimals`
// decimals, trailing zeros and a lone point dropped.
QString scaledText(const mpz_class& scaled, long decimals, bool negative)
{
    std::string digits = scaled.get_str(10);
    if (decimals > 0) {
        if (static_cast<long>(digits.size()) <= decimals)
            digits.insert(0, static_cast<size_t>(decimals - static_cast<long>(digits.size()) + 1), '0');
        digits.insert(digits.size() - static_cast<size_t>(decimals), 1, '.');
        // "1.50" becomes "1.5", and "2.00" becomes "2." and then "2".
        while (digits.back() == '0')
            digits.pop_back();
        if (digits.back() == '.')
            digits.pop_back();
    }
    // Stops a "-0" when a small negative value rounds to zero, for example -0.001 to 2 decimals.
    if (negative && digits != "0")
        digits.insert(0, 1, '-');
    return QString::fromStdString(digits);
}

// |q| rounded half up to `decimals` decimals, times 10^decimals.
mpz_class roundedScaled(const mpq_class& q, unsigned long decimals)
{
    const mpz_class numerator = abs(q.get_num()) * powerOfTen(decimals);
    const mpz_class& denominator = q.get_den();
    // floor((2N + D) / (2D)) equals floor(N/D + 1/2), which rounds half up on the magnitude. For
    // 7/3 to 2 decimals: (1400 + 3) / 6 = 233. For 1/8: (200 + 8) / 16 = 13, so 0.125 becomes
    // 0.13.
    mpz_class result = (2 * numerator + denominator) / (2 * denominator);  // floor, all positive
    return result;
}

// The number of decimals q needs, or nothing when it does not terminate.
std::optional<long> decimalsNeeded(const mpq_class& q)
{
    // A fraction in lowest terms terminates exactly when its denominator has no prime factor but 2
    // and 5. The decimals it needs are the larger of the two counts; 1/40 = 1/(2³·5) needs 3
    // (0.025).
    mpz_class rest = q.get_den();
    // The lowest set bit gives the count of factors 2. The denominator is at least 1, so a bit is
    // always found.
    const unsigned long twos = mpz_scan1(rest.get_mpz_t(), 0);
    rest >>= twos;
    unsigned long fives = 0;
    while (mpz_divisible_ui_p(rest.get_mpz_t(), 5) != 0) {
        rest /= 5;
        ++fives;
    }
    if (rest != 1)
        return std::nullopt;
    return static_cast<long>(std::max(twos, fives));
}

}  // namespace

ExactValue::ExactValue() : m_fraction("0") {}

std::optional<ExactValue> ExactValue::leadingDecimal(QStringView text)
{
    qsizetype i = 0;
    // The position reached is dropped, so trailing text such as " cm" is ignored.
    const std::optional<DecimalParts> parts = readDecimal(text, i, true, true);
    if (!parts)
        return std::nullopt;
    return ExactValue(fractionText(rationalOf(*parts)));
}

std::optional<ExactValue> ExactValue::decimal(QStringView text)
{
    qsizetype i = 0;
    const std::optional<DecimalParts> parts = readDecimal(text, i, true, false);
    // Without blank skipping, and with `i` required to reach the end, " 5", "1 2" and "2E" are all
    // refused.
    if (!parts || i != text.size())
        return std::nullopt;
    return ExactValue(fractionText(rationalOf(*parts)));
}

bool ExactValue::terminatesWithin(int decimals) const
{
    const std::optional<long> needed = decimalsNeeded(toRational(m_fraction));
    return needed && *needed <= decimals;
}

ExactValue ExactValue::roundedHalfUp(int decimals) const
{
    const mpq_class q = toRational(m_fraction);
    mpq_class rounded(roundedScaled(q, static_cast<unsigned long>(decimals)),
                      powerOfTen(static_cast<unsigned long>(decimals)));
    rounded.canonicalize();
    // roundedScaled works on the magnitude, so the sign is put back here. This makes halves go
    // away from zero: -5/2 at 0 decimals gives 3, then -3.
    if (q < 0)
        rounded = -rounded;
    return ExactValue(fractionText(rounded));
}

std::optional<QString> ExactValue::fullText() const
{
    const mpq_class q = toRational(m_fraction);
    const std::optional<long> needed = decimalsNeeded(q);
    if (!needed)
        return std::nullopt;
    // The denominator divides 10^needed, so the division is exact. For 3/8: needed 3, 1000 / 8 =
    // 125, 3 · 125 = 375, shown as "0.375".
    const mpz_class scaled = abs(q.get_num()) * (powerOfTen(static_cast<unsigned long>(*needed)) / q.get_den());
    return scaledText(scaled, *needed, q < 0);
}

QString ExactValue::roundedText(int decimals) const
{
    const mpq_class q = toRational(m_fraction);
    return scaledText(roundedScaled(q, static_cast<unsigned long>(decimals)), decimals, q < 0);
}

// + - × ÷ and brackets over exact rationals, by recursive descent.
class ExactArithmetic {
public:
    explicit ExactArithmetic(QStringView text) : m_text(text) {}

    WorkedArithmetic work()
    {
        WorkedArithmetic result;
        mpq_class value;
        // The parse must consume the whole text. A failure caused by nesting too deep is reported
        // as OtherOperators so that the evaluator gets the question; any other failure cannot be
        // worked.
        if (!expression(value) || m_at != m_text.size()) {
            result.outcome = m_tooDeep ? WorkedArithmetic::Outcome::OtherOperators
                                       : WorkedArithmetic::Outcome::CannotBeWorked;
            return result;
        }
        result.outcome = WorkedArithmetic::Outcome::Worked;
        result.value = ExactValue(fractionText(value));
        // Set whenever a division took part, even when the result is whole (6/3).
        result.quotient = m_quotient;
        return result;
    }

private:
    bool at(char16_t c) const { return m_at < m_text.size() && m_text.at(m_at) == c; }

    // Grammar: expression := term {(+|-) term}; term := factor {(*|/) factor}; factor := sign
    // factor | "(" expression ")" | number. Binary + and - therefore bind looser than * and /, and
    // both loops associate to the left.
    bool expression(mpq_class& value)
    {
        if (!term(value))
            return false;
        while (at(u'+') || at(u'-')) {
            const bool plus = at(u'+');
            ++m_at;
            mpq_class right;
            if (!term(right))
                return false;
            value = plus ? mpq_class(value + right) : mpq_class(value - right);
        }
        return true;
    }

    bool term(mpq_class& value)
    {
        if (!factor(value))
            return false;
        while (at(u'*') || at(u'/')) {
            const bool times = at(u'*');
            ++m_at;
            mpq_class right;
            if (!factor(right))
                return false;
            if (times) {
                value *= right;
            } else {
                // Division by zero fails the whole parse, giving CannotBeWorked.
                if (right == 0)
                    return false;
                value /= right;
                m_quotient = true;
            }
        }
        return true;
    }

    bool factor(mpq_class& value)
    {
        // Each unary sign and each bracket passes through here, so depth counts nesting. About 200
        // nested "-(" levels trip the limit. The decrement after the call restores depth on both
        // success and failure.
        if (++m_depth > kDeepestNesting) {
            m_tooDeep = true;
            return false;
        }
        const bool ok = signedFactor(value);
        --m_depth;
        return ok;
    }

    bool signedFactor(mpq_class& value)
    {
        if (at(u'+') || at(u'-')) {
            const bool minus = at(u'-');
            ++m_at;
            if (!factor(value))
                return false;
            if (minus)
                value = -value;
            return true;
        }
        if (at(u'(')) {
            ++m_at;
            if (!expression(value) || !at(u')'))
                return false;
            ++m_at;
            return true;
        }
        // The number carries no sign, because unary signs are handled above, and no blanks, which
        // questionExpression already removed. An exponent such as "1E3" is still read.
        const std::optional<DecimalParts> parts = readDecimal(m_text, m_at, false, false);
        if (!parts)
            return false;
        value = rationalOf(*parts);
        return true;
    }

    QStringView m_text;
    qsizetype m_at = 0;
    int m_depth = 0;
    bool m_tooDeep = false;
    bool m_quotient = false;
};

QString asciiArithmetic(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        // Full-width digits map by their offset from full-width zero. The other branches follow
        // the pairs listed for asciiArithmetic.
        if (u >= 0xFF10 && u <= 0xFF19)
            c = QChar(u - 0xFF10 + u'0');
        else if (u == 0xFF0B)
            c = u'+';
        else if (u == 0xFF0D || u == 0x2212)
            c = u'-';
        else if (u == 0x00D7 || u == 0xFF0A)
            c = u'*';
        else if (u == 0x00F7 || u == 0xFF0F)
            c = u'/';
        else if (u == 0xFF08)
            c = u'(';
        else if (u == 0xFF09)
            c = u')';
        else if (u == 0xFF0E)
            c = u'.';
    }
    return result;
}

namespace {

// The question up to its first "=", in ASCII, blanks and digit grouping dropped.
QString questionExpression(const QString& question)
{
    // Only the text before the first "=" is worked, so "3+4=" gives "3+4".
    const qsizetype equals = question.indexOf(u'=');
    const QString ascii = asciiArithmetic(equals < 0 ? question : question.left(equals));
    QString expression;
    expression.reserve(ascii.size());
    for (qsizetype i = 0; i < ascii.size(); ++i) {
        const QChar c = ascii.at(i);
        if (c.isSpace())
            continue;
        // "12,345": a comma between two digits groups them.
        if ((c == u',' || c == QChar(0xFF0C)) && !expression.isEmpty() && isDigit(expression.back()) &&
            i + 1 < ascii.size() && isDigit(ascii.at(i + 1)))
            continue;
        expression += c;
    }
    return expression;
}

bool usesOtherOperators(const QString& expression)
{
    for (QChar c : expression)
        if (c == u'^' || c == QChar(0x221A) || c == u'!' || c == QChar(0x2211))
            return true;
    // Checked after ASCII conversion, so a full-width bracket after "int" is caught too.
    return expression.contains(QStringLiteral("int("));
}

}  // namespace

WorkedArithmetic workArithmetic(const QString& question)
{
    const QString expression = questionExpression(question);
    // Checked before parsing, so these questions go to the evaluator instead of being marked as
    // ones that cannot be worked.
    if (usesOtherOperators(expression)) {
        WorkedArithmetic other;
        other.outcome = WorkedArithmetic::Outcome::OtherOperators;
        return other;
    }
    return ExactArithmetic(expression).work();
}

CorrectValue::CorrectValue(const ExactValue& value, bool quotient)
    : m_worked(true), m_value(value), m_quotient(quotient)
{
    const std::optional<QString> full = value.fullText();
    // A terminating quotient is shown in full only within 12 decimals. 1/8 shows "0.125"; 7/3 does
    // not terminate and shows "2.333333333333".
    m_shownInFull = full && (!quotient || value.terminatesWithin(kShownQuotientDecimals));
    m_shown = m_shownInFull ? *full : value.roundedText(kShownQuotientDecimals);
}

// m_shownInFull keeps its default true and m_quotient its default false. accepts therefore takes
// only the exact value or its two-decimal rounding.
CorrectValue::CorrectValue(const ExactValue& value, const QString& shown)
    : m_worked(true), m_value(value), m_shown(shown)
{
}

CorrectValue CorrectValue::of(const WorkedArithmetic& worked)
{
    // A default CorrectValue has m_worked false, so accepts refuses every answer.
    if (worked.outcome != WorkedArithmetic::Outcome::Worked)
        return {};
    return CorrectValue(worked.value, worked.quotient);
}

namespace {

// The decimals an answer is written with: "2.333" has 3, "1.5E1" has 0.
int answerDecimals(QStringView answer)
{
    qsizetype i = 0;
    const std::optional<DecimalParts> parts = readDecimal(answer, i, true, true);
    if (!parts)
        return 0;
    // "2.333" gives 3 - 0 = 3, "1.5E1" gives 1 - 1 = 0, and "25E-3" gives 0 + 3 = 3. The cap keeps
    // the count within int.
    const long decimals = parts->fractionDigits - parts->exponent;
    return decimals < 0 ? 0 : static_cast<int>(std::min<long>(decimals, 1000000));
}

}  // namespace

bool CorrectValue::accepts(const QString& answer) const
{
    if (!m_worked)
        return false;
    const std::optional<ExactValue> given = ExactValue::leadingDecimal(answer);
    if (!given)
        return false;
    // For 7/3, "2.33" is accepted here. Any value accepts its rounding half up to two decimals.
    if (*given == m_value || *given == m_value.roundedHalfUp(2))
        return true;
    // Rounding to the answer's own decimals applies only to a quotient whose shown text is itself
    // rounded.
    if (!m_quotient || m_shownInFull)
        return false;
    const int decimals = answerDecimals(answer);
    // For 7/3, "2.3333" (4 decimals) matches 7/3 rounded to 4 and is accepted. "2.3" has fewer
    // than 2 decimals and is refused, and "2.334" matches no rounding.
    return decimals >= 2 && *given == m_value.roundedHalfUp(decimals);
}

}  // namespace common
