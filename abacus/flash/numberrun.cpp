#include "numberrun.h"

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

// needAfter[i]: the running total that term i must leave so that the rest of
// the run can always be finished. A subtracted term can always take `low` or
// `low + 1` (one of them differs from its neighbour), an added one `high` or
// `high - 1`; that is what the bound allows for.
QList<qint64> totalsNeeded(const QList<bool>& subtracted, qint64 low, qint64 high)
{
    QList<qint64> needAfter(subtracted.size(), 0);
    for (qsizetype i = subtracted.size() - 1; i > 0; --i) {
        const qint64 before = subtracted[i] ? needAfter[i] + low + 1 : std::max<qint64>(0, needAfter[i] - (high - 1));
        needAfter[i - 1] = before;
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
    const qint64 low = powerOfTen(std::clamp(shape.digits, 1, 15) - 1);
    const qint64 high = low * 10 - 1;
    const int count = shape.subtract ? terms / 3 : 0;

    QList<bool> subtracted;
    QList<qint64> needAfter;
    for (int attempt = 0; attempt < 100 && needAfter.isEmpty(); ++attempt) {
        subtracted = drawSubtractedPlaces(terms, count, random);
        needAfter = totalsNeeded(subtracted, low, high);
        if (needAfter.first() > high)  // e.g. many subtractions straight after the first term
            needAfter.clear();
    }
    if (needAfter.isEmpty()) {
        subtracted = spreadPlaces(terms, count);
        needAfter = totalsNeeded(subtracted, low, high);
    }

    QList<FlashTerm> run;
    qint64 total = 0;
    qint64 previous = 0;  // no term yet: 0 has no digits, so it excludes nothing
    for (int i = 0; i < terms; ++i) {
        qint64 value;
        if (subtracted[i])
            value = drawExcept(random, low, std::min(high, total - needAfter[i]), previous);
        else
            value = drawExcept(random, std::max(low, needAfter[i] - total), high, previous);
        run.append({value, bool(subtracted[i])});
        total += subtracted[i] ? -value : value;
        previous = value;
    }
    return run;
}

qint64 runSum(const QList<FlashTerm>& terms)
{
    qint64 sum = 0;
    for (const FlashTerm& term : terms)
        sum += term.signedValue();
    return sum;
}

}  // namespace abacus
