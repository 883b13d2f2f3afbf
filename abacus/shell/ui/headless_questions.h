#pragma once

#include "abacus/questions/uniformsource.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace abacus {

// The question modes without a window: --generate, --read-bank, --mark.
bool isQuestionCommand(const QStringList& arguments);
int runQuestionCommand(const QStringList& arguments);

// The whole number after `option` within low..high; `fallback` without the
// option; nothing (and a message) when it is missing, no number or out of range.
std::optional<int> rangeOption(const QStringList& arguments, const QString& option, int low, int high, int fallback);
// A seeded source with --seed, else the clock's; nothing when the seed is no number.
std::optional<std::unique_ptr<UniformSource>> randomOption(const QStringList& arguments);

}  // namespace abacus
