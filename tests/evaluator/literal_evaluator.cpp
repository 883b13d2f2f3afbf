/*
 * Evaluates an arithmetic text by rewriting it in place. First, each bracket group at the start or
 * after a group sign is evaluated and replaced by its plain digits. Next, each int( group from
 * last to first is floored and replaced. Then the text splits at one operator, tried in the order
 * + - * / ^ √ ! ∑, and both sides are evaluated recursively on copies, the right side first.
 * Otherwise its leading number is read. An arithmetic failure is thrown as Failed, and evaluate
 * turns it into a result of value 0.
 */
#include "literal_evaluator.h"

#include "common/numbers.h"

#include <cmath>
#include <optional>

namespace literal {
namespace {

using Compute::Failure;

// An arithmetic failure ends the whole evaluation.
struct Failed {
    Failure failure;
};

// Any infinite or NaN value is reported as Overflow.
double checked(double value)
{
    if (!std::isfinite(value))
        throw Failed{Failure::Overflow};
    return value;
}

// A bracket after one of these signs starts a group, and a "-" after one is a sign, not a
// subtraction.
bool isGroupSign(QChar c) { return QStringLiteral("(*+-/").contains(c); }

// Positions are 1-based as in the rules; QString indexes from 0.
QString matchGroup(const QString& text, qsizetype start)
{
    // Returns the text from start up to the ")" that closes the enclosing bracket, e.g. "(1+(2))"
    // from 2 gives "1+(2)"; an unclosed group or a start past the end gives "".
    int depth = 0;
    for (qsizetype position = start; position <= text.size(); ++position) {
        const QChar c = text.at(position - 1);
        if (c == u'(')
            ++depth;
        if (c == u')')
            --depth;
        if (depth == -1)
            return text.mid(start - 1, position - start);
    }
    return {};
}

double evaluateText(QString& t);

// The side is taken by value, so its rewriting never touches the caller's text.
double evaluateSide(QString side) { return evaluateText(side); }

double root(double index, double radicand)
{
    // A radicand of 0 or below fails before the logarithm is taken.
    if (radicand <= 0)
        throw Failed{Failure::BadLogarithm};
    const double value = checked(std::exp((1 / index) * std::log(radicand)));
    // For a whole index, the rounded root is raised back to the index power to see whether it is
    // exact, e.g. 3√27 gives 3 because 3·3·3 is exactly 27.
    if (index == std::floor(index)) {
        const double whole = std::round(value);
        if (whole == 0 || whole == 1)
            return whole == radicand ? whole : value;
        double power = 1;
        for (double i = 0; i < index; ++i) {
            const double next = power * whole;
            // A nonzero fma remainder means the product was rounded, so exactness cannot be shown
            // and the formula's value stands.
            if (!std::isfinite(next) || std::fma(power, whole, -next) != 0)
                return value;
            power = next;
        }
        if (power == radicand)
            return whole;
    }
    return value;
}

qint32 toInt32(double value)
{
    // Rounds half to even, e.g. 2.5 gives 2 and 3.5 gives 4.
    const std::optional<qint32> n = common::toInt32HalfEven(value);
    if (!n)
        throw Failed{Failure::IntegerRange};
    return *n;
}

double evaluateText(QString& t)
{
    if (t.isEmpty())
        return 0;

    qsizetype p = t.indexOf(u'(') + 1;
    while (p > 0) {
        // A "(" after a digit, a letter or "^" is left in place. After "^", the right side's own
        // evaluation takes the group.
        if (!(p > 1 && !isGroupSign(t.at(p - 2)))) {
            const QString g = matchGroup(t, p + 1);
            const double v = evaluateSide(g);
            // An unclosed group yields "", which evaluates to 0, and the slice also drops the
            // character after "(": "2+(5" becomes "2+0".
            t = t.left(p - 1) + common::plainNumberText(v) + t.mid(p + g.size() + 1);
        }
        // The search resumes at the 0-based index p, just after the "(" that was replaced or
        // skipped.
        p = t.indexOf(u'(', p) + 1;
    }

    qsizetype q = t.lastIndexOf(QStringLiteral("int(")) + 1;
    while (q > 0) {
        const QString g = matchGroup(t, q + 4);
        const double v = std::floor(evaluateSide(g));
        t = t.left(q - 1) + common::plainNumberText(v) + t.mid(q + g.size() + 4);
        // The search moves leftward from before the replaced "int(". When q is below 4, no earlier
        // "int(" can fit.
        q = q - 4 >= 0 ? t.lastIndexOf(QStringLiteral("int("), q - 4) + 1 : 0;
    }

    const auto left = [&t](qsizetype i) { return t.left(i); };
    const auto right = [&t](qsizetype i) { return t.mid(i + 1); };

    // The search starts at index 1, so a leading "+" is no split. Evaluating the right side first
    // decides which failure wins: "1/0+10^400" reports Overflow.
    if (const qsizetype i = t.indexOf(u'+', 1); i >= 1) {
        const double r = evaluateSide(right(i));
        return checked(evaluateSide(left(i)) + r);
    }
    // The last "-" that is neither first nor after a group sign is chosen, so "10-2-3" is
    // (10-2)-3.
    for (qsizetype i = t.size() - 1; i >= 1; --i) {
        if (t.at(i) == u'-' && !isGroupSign(t.at(i - 1))) {
            const double r = evaluateSide(right(i));
            return checked(evaluateSide(left(i)) - r);
        }
    }
    if (const qsizetype i = t.indexOf(u'*'); i >= 0) {
        const double r = evaluateSide(right(i));
        return checked(evaluateSide(left(i)) * r);
    }
    // The last "/" is chosen, so "8/4/2" is (8/4)/2.
    if (const qsizetype i = t.lastIndexOf(u'/'); i >= 0) {
        const double r = evaluateSide(right(i));
        const double l = evaluateSide(left(i));
        if (r == 0)
            throw Failed{Failure::DivisionByZero};
        return checked(l / r);
    }
    // The first "^" is chosen, so "2^3^2" is 2^(3^2), which is 512.
    if (const qsizetype i = t.indexOf(u'^'); i >= 0) {
        const double r = evaluateSide(right(i));
        const double l = evaluateSide(left(i));
        if (l == 0 && r < 0)
            throw Failed{Failure::DivisionByZero};
        if (l < 0 && r != std::trunc(r))
            throw Failed{Failure::NoRealPower};
        return checked(std::pow(l, r));
    }
    if (const qsizetype i = t.indexOf(QChar(0x221A)); i >= 0) {
        const double radicand = evaluateSide(right(i));
        const double index = evaluateSide(left(i));
        // An index of 0 or below does not apply, and the later rules try the same text.
        if (index > 0)
            return root(index, radicand);
    }
    if (const qsizetype i = t.indexOf(u'!'); i >= 0) {
        // The right side is evaluated only for its failures; its value is dropped.
        evaluateSide(right(i));
        const double a = evaluateSide(left(i));
        if (a == 0)
            return 1;
        const qint32 n = toInt32(a);
        double product = 1;
        for (qint32 k = 1; k <= n; ++k)
            product = checked(product * k);
        return product;
    }
    if (const qsizetype i = t.indexOf(QChar(0x2211)); i >= 0) {
        const double b = evaluateSide(right(i));
        evaluateSide(left(i));
        if (b > 0) {
            // A count of 0 or below falls through to reading a number, e.g. "∑-3" splits at "-"
            // earlier.
            const double n = toInt32(b);
            return n * (n + 1) / 2;
        }
    }
    if (t.startsWith(u'-'))
        return checked(-common::leadingNumber(t.mid(1)));
    return checked(common::leadingNumber(t));
}

}  // namespace

// The text is passed by reference and holds the reduced form after a success.
Compute::Result evaluate(QString& text)
{
    try {
        return {evaluateText(text), Failure::None};
    } catch (const Failed& failed) {
        return {0, failed.failure};
    }
}

}  // namespace literal
