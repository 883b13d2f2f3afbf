#pragma once

#include <QtGlobal>

namespace abacus {

// Uniform random values in [0, 1) in single precision, as the question
// generator draws them. Injected, so that tests and `--seed` repeat a draw.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual float next() = 0;
};

// The same seed gives the same values on every machine.
class SeededUniform : public UniformSource {
public:
    explicit SeededUniform(quint64 seed) : m_state(seed) {}
    float next() override;

protected:
    void stir(quint64 value) { m_state ^= value; }

private:
    quint64 m_state;
};

// The window's source: before every draw the system clock is mixed into the
// current state, so draws within one clock tick still differ.
class ClockStirredUniform : public SeededUniform {
public:
    ClockStirredUniform();
    float next() override;
};

}  // namespace abacus
