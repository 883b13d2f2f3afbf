#pragma once

#include "common/numbers.h"

#include <QtGlobal>

#include <random>
#include <utility>

namespace drillgen {

// The one source of random draws of the generator: uniform values in [0, 1).
// The window seeds it from the clock; tests and the headless mode give a seed,
// so that a sheet can be made again.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;
};

// A Mersenne Twister (fully defined by the C++ standard, so a seed gives the
// same sheet on every machine).
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(quint64 seed) : m_engine(seed) {}
    double uniform() override;

    // A seed taken from the clock.
    static quint64 clockSeed();

private:
    std::mt19937_64 m_engine;
};

// Whole number from 0 to n - 1 (the whole part of r * n).
qint64 randomIndex(RandomSource& random, qint64 n);

// A random x-digit value, 1 <= x <= 15: the whole part of 10^(x-1) * (1 + 9r),
// uniform over the x-digit numbers.
qint64 randomDigits(RandomSource& random, int digits);

// Shuffles in place in one pass over the positions i from first to last: draw
// r, take k = r * (last - i) + i rounded half to even, swap i and k. Works on
// any container with size() and operator[] (QList, QString, std::string).
template <typename List> void shuffleInPlace(List& list, RandomSource& random)
{
    const qint64 last = qint64(list.size()) - 1;
    for (qint64 i = 0; i <= last; ++i) {
        const double r = random.uniform();
        qint64 k = qint64(common::roundHalfEven(r * double(last - i) + double(i)));
        k = qBound(i, k, last);
        if (k != i)
            std::swap(list[i], list[k]);
    }
}

}  // namespace drillgen
