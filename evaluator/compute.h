#pragma once

#include <QString>

namespace Compute {

// Why an evaluation failed.
enum class Failure {
    None,
    DivisionByZero,    // also 0 / 0 and 0 raised to a negative power
    Overflow,          // a result beyond the double range (171!, 10^400)
    BadLogarithm,      // the radicand of a root is 0 or negative
    NoRealPower,       // a negative base with a fractional exponent
    IntegerRange,      // the argument of ! or ∑ lies outside the 32-bit range
    TooComplex,        // the text would take too much work (see docs/architecture.md)
};

struct Result {
    double value = 0.0;
    Failure failure = Failure::None;
    bool ok() const { return failure == Failure::None; }
};

// Evaluates an arithmetic expression (+ - * / ^ √ ! ∑, brackets, int( ).
// The text is passed by reference: on return it holds the expression as it
// stood after the outermost call reduced its groups and int( calls (group
// values written as plain decimal digits). After a failure it is unchanged.
// A failure never throws; a value is always finite.
Result evaluate(QString& text);

// Convenience for callers that do not need the reduced text.
Result evaluateCopy(QString text);

// The characters from position start (1-based) up to, not including, the
// bracket that closes a "(" standing just before start; empty when the text
// ends first.
QString matchGroup(const QString& text, int start);

// A one-line Chinese message for a failure.
QString failureMessage(Failure failure);

}  // namespace Compute
