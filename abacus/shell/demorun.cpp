#include "demorun.h"

#include "abacus/addsub/questiontext.h"

#include <tuple>

namespace abacus {
namespace {

// What a press of a button can change.
auto progressOf(AbacusModel& model)
{
    Demonstrator& demo = model.demonstrator();
    return std::tuple(model.record().lines().size(), demo.stepPos(), demo.workPos(), model.board().boardString(),
                      model.resultText(), demo.operand(0), demo.operand(1), demo.chain(), demo.buttons().goon);
}

// A press that changes nothing (a second operand that is not a number) would
// change nothing when pressed again, so the run ends there instead of looping.
bool stepToTheEnd(AbacusModel& model, const std::function<bool()>& messageShown)
{
    Demonstrator& demo = model.demonstrator();
    while (demo.buttons().step) {
        const auto before = progressOf(model);
        demo.step();
        if (messageShown())
            return false;
        if (progressOf(model) == before)
            break;
    }
    return true;
}

}  // namespace

std::optional<QString> demonstrateQuestion(AbacusModel& model, const QString& question,
                                           const std::function<bool()>& messageShown)
{
    Demonstrator& demo = model.demonstrator();
    demo.loadQuestion(question);
    if (demo.buttons().dialIn)
        demo.dialIn();
    if (messageShown() || !stepToTheEnd(model, messageShown))
        return std::nullopt;
    while (demo.buttons().goon && !demo.chain().isEmpty()) {
        const auto before = progressOf(model);
        demo.continueCalculation();
        if (messageShown())
            return std::nullopt;
        if (progressOf(model) == before)
            break;
        // "＋" and "－" go on from the result on the board; "×" and "÷" dial in anew.
        const QChar op = demo.operatorSign();
        if ((op == kTimes || op == kDivide) && demo.buttons().dialIn)
            demo.dialIn();
        if (messageShown() || !stepToTheEnd(model, messageShown))
            return std::nullopt;
    }
    return model.record().exportText(demo.operand(0), demo.operatorSign(), demo.operand(1), model.resultText());
}

}  // namespace abacus
