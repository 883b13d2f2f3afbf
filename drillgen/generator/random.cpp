/*
 * Turns the seeded engine's 64-bit draws into doubles in [0, 1) and maps them to whole numbers: an
 * index below n, or a number with a given count of digits.
 */
#include "random.h"

#include <chrono>
#include <cmath>

namespace drillgen {

double SeededRandom::uniform()
{
    // 53 random bits, so every value is exact and below 1.
    return double(m_engine() >> 11) * 0x1.0p-53;
}

quint64 SeededRandom::clockSeed()
{
    return quint64(std::chrono::system_clock::now().time_since_epoch().count()) ^
           quint64(std::chrono::steady_clock::now().time_since_epoch().count());
}

qint64 randomIndex(RandomSource& random, qint64 n)
{
    // No valid index exists for n <= 0, so 0 is returned without drawing.
    if (n <= 0)
        return 0;
    // n = 10, r = 0.37: floor(3.7) = 3; the bound keeps k at most n - 1.
    const qint64 k = qint64(std::floor(random.uniform() * double(n)));
    return qBound<qint64>(0, k, n - 1);
}

qint64 randomDigits(RandomSource& random, int digits)
{
    digits = qBound(1, digits, 15);
    qint64 low = 1;
    for (int i = 1; i < digits; ++i)
        low *= 10;
    const qint64 high = low * 10 - 1;
    // digits = 3: low 100, high 999; r = 0.5 gives floor(100 * 5.5) = 550.
    const double value = std::floor(double(low) * (1.0 + 9.0 * random.uniform()));
    return qBound<qint64>(low, qint64(value), high);
}

}  // namespace drillgen
