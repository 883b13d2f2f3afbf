#pragma once

#include "random.h"

#include <array>
#include <string>

namespace drillgen {

// The balanced digit pool of the addition/subtraction section: blocks of the
// ten digits 0..9, each block the current order of one list of the ten digits
// after another shuffle. Numbers are cut out of it and the pool closes up.
class DigitPool {
public:
    explicit DigitPool(RandomSource& random) : m_random(random) {}

    // Makes a pool of the given number of blocks in which no two zeros stand
    // side by side. Within a block the zero stands once, so the only place for
    // "00" is the seam of two blocks: a block that would start with 0 after
    // one that ends with 0 is shuffled again.
    void fill(int blocks);

    // One fresh block of ten shuffled digits at the end (when the rest of the
    // pool forms no acceptable number).
    void addBlock();

    // A random arrangement of the pool's own digits.
    void rearrange();

    void remove(qsizetype at, qsizetype count) { m_digits.erase(size_t(at), size_t(count)); }
    const std::string& digits() const { return m_digits; }
    qsizetype size() const { return qsizetype(m_digits.size()); }

    // Tests start from a pool of their own.
    void setDigits(std::string digits) { m_digits = std::move(digits); }

private:
    std::string nextBlock();

    RandomSource& m_random;
    std::string m_order = "0123456789";
    std::string m_digits;
};

}  // namespace drillgen
