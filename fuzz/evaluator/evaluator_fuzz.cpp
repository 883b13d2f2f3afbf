// Compute::evaluate must never crash, hang or hand back a value that is not
// finite; a failure leaves the text alone; the reduced text is a fixed point
// (it has no groups or int( left, so evaluating it again changes nothing);
// and short texts agree with the literal recursive rules.
#include "evaluator/compute.h"
#include "literal_evaluator.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString original = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString text = original;
    const Compute::Result result = Compute::evaluate(text);

    if (original.size() <= 48) {
        QString literalText = original;
        const Compute::Result literal = literal::evaluate(literalText);
        check(literal.failure == result.failure);
        check(!result.ok() || (sameBits(literal.value, result.value) && literalText == text));
    }
    if (!result.ok()) {
        check(text == original);
        check(!Compute::failureMessage(result.failure).isEmpty());
        return 0;
    }
    check(std::isfinite(result.value));

    QString again = text;
    const Compute::Result second = Compute::evaluate(again);
    check(second.ok() && sameBits(second.value, result.value) && again == text);
    return 0;
}
