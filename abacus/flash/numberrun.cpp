#include "numberrun.h"

#include "abacus/addsub/rhymeengine.h"

#include <QtAlgorithms>

#include <chrono>
#include <cmath>

namespace abacus {
namespace {

qint64 powerOfTen(int exponent)
{
    qint64 value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// A value from `low` to `high` other than `excluded` (which may lie outside);
// the range holds at least one such value.
qint64 drawExcept(FlashRandom& random, qint64 low, qint64 high, qint64 excluded)
{
    const bool skip = excluded >= low && excluded <= high;
    const qint64 value = low + random.below(high - low + 1 - (skip ? 1 : 0));
    return skip && value >= excluded ? value + 1 : value;
}

// The places of the subtracted terms: `count` of 1 .. terms - 1.
QList<bool> drawSubtractedPlaces(int terms, int count, FlashRandom& random)
{
    QList<int> places;
    for (int i = 1; i < terms; ++i)
        places << i;
    QList<bool> subtracted(terms, false);
    for (int k = 0; k < count; ++k) {
        const qsizetype pick = k + random.below(places.size() - k);
        places.swapItemsAt(k, pick);
        subtracted[places[k]] = true;
    }
    return subtracted;
}

struct Bounds {
    qint64 low = 1;
    qint64 high = 9;
};

Bounds boundsOfLength(int digits)
{
    const qint64 low = powerOfTen(std::clamp(digits, 1, 15) - 1);
    return {low, low * 10 - 1};
}

// needAfter[i]: the running total that term i must leave so that the rest of
// the run can always be finished. A subtracted term can always take `low` or
// `low + 1` of its length (one of them differs from its neighbour), an added
// one `high` or `high - 1`; that is what the bound allows for.
QList<qint64> totalsNeeded(const QList<bool>& subtracted, const QList<Bounds>& bounds)
{
    QList<qint64> needAfter(subtracted.size(), 0);
    for (qsizetype i = subtracted.size() - 1; i > 0; --i) {
        const Bounds& b = bounds[i];
        needAfter[i - 1] = subtracted[i] ? needAfter[i] + b.low + 1 : std::max<qint64>(0, needAfter[i] - (b.high - 1));
    }
    return needAfter;
}

// Evenly spread places, which any run can finish: every third term from the third.
QList<bool> spreadPlaces(int terms, int count)
{
    QList<bool> subtracted(terms, false);
    for (int k = 0; k < count; ++k)
        subtracted[3 * k + 2] = true;
    return subtracted;
}

unsigned focusOf(const RunShape& shape, bool subtracted)
{
    return subtracted ? shape.subtractFocus : shape.addFocus;
}

bool usesFocus(qint64 total, qint64 value, bool subtracted, unsigned focus)
{
    return (RhymeEngine::methodBitsUsed(total, value, subtracted) & focus) != 0;
}

// A value in low..high (not `excluded`) that uses the focus: a few random
// tries, then every value in turn from a random start; 0 when none does.
qint64 drawWithFocus(FlashRandom& random, qint64 low, qint64 high, qint64 excluded, qint64 total, bool subtracted,
                     unsigned focus)
{
    if (low > high)
        return 0;
    for (int attempt = 0; attempt < 48; ++attempt) {
        const qint64 value = low + random.below(high - low + 1);
        if (value != excluded && usesFocus(total, value, subtracted, focus))
            return value;
    }
    const qint64 size = high - low + 1;
    const qint64 start = random.below(size);
    for (qint64 k = 0; k < size; ++k) {
        const qint64 value = low + (start + k) % size;
        if (value != excluded && usesFocus(total, value, subtracted, focus))
            return value;
    }
    return 0;
}

// The values term i may take: within `bounds`, leaving `needAfter` for the rest.
Bounds allowedValues(const Bounds& bounds, bool subtracted, qint64 total, qint64 needAfter)
{
    if (subtracted)
        return {bounds.low, std::min(bounds.high, total - needAfter)};
    return {std::max(bounds.low, needAfter - total), bounds.high};
}

}  // namespace

qint64 SeededFlashRandom::below(qint64 n)
{
    if (n <= 1)
        return 0;
    // 53 random bits scaled to n, so the same seed gives the same draws everywhere.
    const double unit = double(m_engine() >> 11) * 0x1.0p-53;
    return qBound<qint64>(0, qint64(std::floor(unit * double(n))), n - 1);
}

quint64 SeededFlashRandom::clockSeed()
{
    return quint64(std::chrono::system_clock::now().time_since_epoch().count()) ^
           quint64(std::chrono::steady_clock::now().time_since_epoch().count());
}

QList<FlashTerm> makeNumberRun(const RunShape& shape, FlashRandom& random)
{
    const int terms = std::max(1, shape.terms);
    const int shortest = std::clamp(shape.digits, 1, 15);
    const int longest = std::clamp(std::max(shape.digitsMax, shortest), 1, 15);
    const int count = shape.subtract ? terms / 3 : 0;

    QList<bool> subtracted;
    QList<Bounds> bounds;
    QList<qint64> needAfter;
    for (int attempt = 0; attempt < 100 && needAfter.isEmpty(); ++attempt) {
        bounds.clear();
        for (int i = 0; i < terms; ++i)
            bounds << boundsOfLength(shortest + int(random.below(longest - shortest + 1)));
        subtracted = drawSubtractedPlaces(terms, count, random);
        needAfter = totalsNeeded(subtracted, bounds);
        if (needAfter.first() > bounds.first().high)  // e.g. many subtractions straight after the first term
            needAfter.clear();
    }
    if (needAfter.isEmpty()) {
        bounds = QList<Bounds>(terms, boundsOfLength(longest));
        subtracted = spreadPlaces(terms, count);
        needAfter = totalsNeeded(subtracted, bounds);
    }

    // A focused number may have any of the run's lengths; it keeps what the rest of the run needs.
    const Bounds anyLength{boundsOfLength(shortest).low, boundsOfLength(longest).high};
    QList<FlashTerm> run;
    qint64 total = 0;
    qint64 previous = 0;  // no term yet: 0 has no digits, so it excludes nothing
    for (int i = 0; i < terms; ++i) {
        const bool minus = subtracted[i];
        const unsigned focus = i > 0 ? focusOf(shape, minus) : 0;
        qint64 value = 0;
        if (focus != 0) {
            const Bounds own = allowedValues(bounds[i], minus, total, needAfter[i]);
            value = drawWithFocus(random, own.low, own.high, previous, total, minus, focus);
            if (value == 0) {
                const Bounds any = allowedValues(anyLength, minus, total, needAfter[i]);
                value = drawWithFocus(random, any.low, any.high, previous, total, minus, focus);
            }
        }
        if (value == 0) {
            const Bounds own = allowedValues(bounds[i], minus, total, needAfter[i]);
            value = drawExcept(random, own.low, own.high, previous);
        }
        run.append({value, minus});
        total += minus ? -value : value;
        previous = value;
    }
    return run;
}

FocusPlace focusAt(const QList<FlashTerm>& run, int index, const RunShape& shape)
{
    FocusPlace place;
    if (index <= 0 || index >= run.size())
        return place;
    const FlashTerm& term = run[index];
    const unsigned focus = focusOf(shape, term.subtracted);
    if (focus == 0)
        return place;
    qint64 total = 0;
    for (int i = 0; i < index; ++i)
        total += run[i].signedValue();
    const int shortest = std::clamp(shape.digits, 1, 15);
    const int longest = std::clamp(std::max(shape.digitsMax, shortest), 1, 15);
    const qint64 low = boundsOfLength(shortest).low;
    const qint64 high = term.subtracted ? std::min(boundsOfLength(longest).high, total) : boundsOfLength(longest).high;
    const qint64 previous = run[index - 1].value;
    place.used = usesFocus(total, term.value, term.subtracted, focus);
    for (qint64 value = low; value <= high && !place.eligible; ++value)
        place.eligible = value != previous && usesFocus(total, value, term.subtracted, focus);
    return place;
}

qint64 runSum(const QList<FlashTerm>& terms)
{
    qint64 sum = 0;
    for (const FlashTerm& term : terms)
        sum += term.signedValue();
    return sum;
}

}  // namespace abacus
