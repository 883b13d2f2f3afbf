#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace abacus {

// One rhyme applied on one rod, as the calculation record names it.
struct RhymeApplication {
    int rod = 0;
    QString rhyme;
    friend bool operator==(const RhymeApplication&, const RhymeApplication&) = default;
};

// One digit step of a ＋/－ question as the demonstration works it: a digit of
// the first operand dialled in, or one digit of a further term with every
// carry or borrow it causes. Zero digits make no step.
struct BeadStep {
    int term = 0;           // 0: the first operand (dial-in); 1, 2, …: the terms after it
    int position = 0;       // the digit's character index in the term's text
    bool subtract = false;
    int digit = 0;
    int rod = 0;            // the digit's own rod
    QString before;         // the board string when the step starts
    QString after;          // and when it is done
    QList<RhymeApplication> applications;  // record order
    QList<std::pair<int, int>> beadMoves;  // the demonstration's moves: rod, digit after the move

    bool changes(int rod) const;
    // The digit the step leaves on a rod (the rods it changes: the digit's own,
    // every carry or borrow rod).
    int target(int rod) const;
    QList<int> changedRods() const;
    // The rhyme applied on a rod of this step; empty when the step leaves it alone.
    QString rhymeOn(int rod) const;
    // The rhyme an error on `rod` counts against: that rod's when the step
    // changes it, else the digit rod's.
    QString rhymeForError(int rod) const;
};

// A ＋/－ question (chains too) cut into the demonstration's digit steps.
struct BeadPlan {
    QString question;      // normalised: "12＋34－5="
    QStringList terms;     // normalised operands: "12", "34", "5"
    QList<QChar> signs;    // the sign before each term (＋ for the first)
    int unitRod = 2;
    QList<BeadStep> steps;
    QString result;        // the result box's text at the end

    // Every rhyme the steps apply, in the order they first apply it.
    QStringList rhymesInOrder() const;
    // How often the steps apply a rhyme.
    int usesOf(const QString& rhyme) const;
};

struct PlanOutcome {
    std::optional<BeadPlan> plan;
    QString message;  // why there is no plan
};

// Works the question as the demonstration does (dial-in, step, continue
// through the chain) on a board of its own and records each digit step.
// Refused: questions with × or ÷ or no operator, what the demonstration
// refuses (its message), and a subtraction below zero.
PlanOutcome planBeadQuestion(const QString& question);

extern const QString kOnlyAddSubMessage;
extern const QString kBelowZeroMessage;

}  // namespace abacus
