/*
 * Builds the addition/subtraction digit pool by appending blocks cut from one ten-digit order that
 * is reshuffled in place each time.
 */
#include "digitpool.h"

namespace drillgen {

std::string DigitPool::nextBlock()
{
    // Because m_order is reshuffled where it stands, each block starts from the arrangement of the
    // block before.
    shuffleInPlace(m_order, m_random);
    return m_order;
}

void DigitPool::fill(int blocks)
{
    m_digits.clear();
    m_digits.reserve(size_t(qMax(blocks, 0)) * 10);
    for (int b = 0; b < blocks; ++b) {
        std::string block = nextBlock();
        while (!m_digits.empty() && m_digits.back() == '0' && block.front() == '0')
            block = nextBlock();
        m_digits += block;
    }
}

void DigitPool::addBlock()
{
    m_digits += nextBlock();
}

void DigitPool::rearrange()
{
    shuffleInPlace(m_digits, m_random);
}

}  // namespace drillgen
