#pragma once

#include <QStringList>

namespace abacus {

// The arithmetic tools without a window: --amount TEXT, --factor N,
// --lcm A B, --gcd A B. The mode is the first argument and its values are
// the arguments after it, whatever they look like ("-4" is a value).
bool isToolCommand(const QStringList& arguments);

// Prints the answer (UTF-8) with status 0; a message the tool would show,
// or no answer at all, goes to stderr with status 2.
int runToolCommand(const QStringList& arguments);

}  // namespace abacus
