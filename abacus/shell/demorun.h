#pragma once

#include "abacus/shell/abacusmodel.h"

#include <QString>

#include <functional>
#include <optional>

namespace abacus {

// Works a question the way a user does with the buttons: load it, dial in
// (when the button allows), step until the step button disables itself, then
// continue through the chain. `messageShown` tells whether the model's
// dialogs showed a message box; the run stops there and gives nothing.
// Otherwise the record as exportRecord would write it (empty when it would
// write nothing).
std::optional<QString> demonstrateQuestion(AbacusModel& model, const QString& question,
                                           const std::function<bool()>& messageShown);

}  // namespace abacus
