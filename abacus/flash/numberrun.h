#pragma once

#include <QList>
#include <QtGlobal>

#include <random>

namespace abacus {

// The source of random draws of the drill: the window seeds it from the
// clock, tests and the headless mode from a given seed.
class FlashRandom {
public:
    virtual ~FlashRandom() = default;
    // A whole number from 0 to n - 1 (n >= 1).
    virtual qint64 below(qint64 n) = 0;
};

// A Mersenne Twister, defined to the bit by the C++ standard, so that a seed
// gives the same run on every machine.
class SeededFlashRandom : public FlashRandom {
public:
    explicit SeededFlashRandom(quint64 seed) : m_engine(seed) {}
    qint64 below(qint64 n) override;
    static quint64 clockSeed();

private:
    std::mt19937_64 m_engine;
};

// One number of a run; a subtracted one is shown and read with a minus.
struct FlashTerm {
    qint64 value = 0;
    bool subtracted = false;
    qint64 signedValue() const { return subtracted ? -value : value; }
    friend bool operator==(const FlashTerm&, const FlashTerm&) = default;
};

// What a run is made of; digits 1..5 and terms 2..30 (FlashSettings checks).
struct RunShape {
    int digits = 1;
    int terms = 4;
    bool subtract = false;
    int digitsMax = 0;  // 0: as many as `digits`
    // The rhyme methods to practise (RhymeEngine::methodBit): on the added
    // numbers those of addition, on the subtracted ones those of subtraction.
    unsigned addFocus = 0;
    unsigned subtractFocus = 0;
};

// The numbers of one run: each has digits .. digitsMax digits (its length
// drawn first) and differs from the one before it; with subtraction,
// terms / 3 of them (never the first) are subtracted at random places, and
// the running total never drops below 0. With a focus, each number after the
// first whose sign carries it is drawn among those that use a focused method
// on some rod, wherever such a number can be had.
QList<FlashTerm> makeNumberRun(const RunShape& shape, FlashRandom& random);

// Whether term `index` of `run` uses one of the focused methods on the running
// total before it, and whether some number of the run's lengths (not the one
// before, keeping the total >= 0) would have.
struct FocusPlace {
    bool eligible = false;
    bool used = false;
};
FocusPlace focusAt(const QList<FlashTerm>& run, int index, const RunShape& shape);

qint64 runSum(const QList<FlashTerm>& terms);

}  // namespace abacus
