#include "uniformsource.h"

#include <chrono>

namespace abacus {
namespace {

quint64 clockTicks()
{
    return quint64(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

// splitmix64: every state gives a well-mixed value, and advancing by the
// odd constant visits every state.
float SeededUniform::next()
{
    m_state += 0x9E3779B97F4A7C15ULL;
    quint64 z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 24 bits fill a float's mantissa exactly: never 1.
    return float(z >> 40) * 0x1p-24f;
}

ClockStirredUniform::ClockStirredUniform() : SeededUniform(clockTicks()) {}

float ClockStirredUniform::next()
{
    stir(clockTicks());
    return SeededUniform::next();
}

}  // namespace abacus
