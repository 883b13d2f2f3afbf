#include "rhymeengine.h"

namespace abacus {

const QString RhymeEngine::kZeroDigitText =
    QStringLiteral("零档跳过  　　　│    　　　　　      │");

// addDigit and subtractDigit are being written.
void RhymeEngine::addDigit(int, int) {}
void RhymeEngine::subtractDigit(int, int) {}

}  // namespace abacus
