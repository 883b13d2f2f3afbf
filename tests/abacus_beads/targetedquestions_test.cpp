/*
 * Checks targetedQuestions, which builds a given number of two-term questions of a given digit
 * length, aimed at chosen rhymes, from a seeded generator. Each line is planned and its steps
 * after the dial-in are tallied. At least half must apply a chosen rhyme, every question must
 * apply one, and every chosen rhyme must appear somewhere. The same seed must repeat its lines,
 * and targetedRhymesRefusal must reject empty or unknown choices.
 */
#include "abacus/beads/beadplan.h"
#include "abacus/beads/rhymetable.h"
#include "abacus/beads/targetedquestions.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace abacus;

namespace {

// Tallies for one question set; hits out of steps is the share of steps that apply a chosen rhyme.
struct Shares {
    int steps = 0;      // digit steps after the dial-in
    int hits = 0;       // of those, steps that apply a chosen rhyme
    int questionsWithoutHit = 0;
    QStringList missing;  // chosen rhymes no question applies
};

Shares sharesOf(const QStringList& lines, const QStringList& chosen)
{
    Shares shares;
    QStringList seen;
    for (const QString& line : lines) {
        const PlanOutcome outcome = planBeadQuestion(line);
        EXPECT_TRUE(outcome.plan) << line.toStdString();
        if (!outcome.plan)
            continue;
        bool questionHit = false;
        for (const BeadStep& step : outcome.plan->steps) {
            // Term 0 steps only dial in the first number, so they are left out of both counts.
            if (step.term == 0)
                continue;
            ++shares.steps;
            bool hit = false;
            for (const RhymeApplication& a : step.applications) {
                if (chosen.contains(a.rhyme)) {
                    hit = true;
                    seen << a.rhyme;
                }
            }
            // A step counts as one hit however many chosen rhymes it applies.
            shares.hits += hit;
            questionHit = questionHit || hit;
        }
        shares.questionsWithoutHit += !questionHit;
    }
    for (const QString& rhyme : chosen) {
        if (!seen.contains(rhyme))
            shares.missing << rhyme;
    }
    return shares;
}

void expectShares(const QStringList& chosen, int count, int digits, quint64 seed)
{
    SeededUniform random(seed);
    const QStringList lines = targetedQuestions(chosen, count, digits, random);
    const std::string label = chosen.join(u',').toStdString() + " digits " + std::to_string(digits) + " seed " +
                              std::to_string(seed);
    ASSERT_EQ(lines.size(), count) << label;
    // Each line must be two whole numbers without leading zeros, joined by a full-width plus or
    // minus, ending in "=".
    static const QRegularExpression form(QStringLiteral("^[1-9]\\d*[＋－][1-9]\\d*=$"));
    for (const QString& line : lines)
        EXPECT_TRUE(form.match(line).hasMatch()) << line.toStdString();
    const Shares shares = sharesOf(lines, chosen);
    // 2·hits ≥ steps means at least half the steps apply a chosen rhyme; 7 steps need 4 hits.
    EXPECT_GE(2 * shares.hits, shares.steps) << label;
    EXPECT_EQ(shares.questionsWithoutHit, 0) << label;
    EXPECT_TRUE(shares.missing.isEmpty()) << label << " misses " << shares.missing.join(u',').toStdString();
}

TEST(TargetedQuestions, EachRhymeAloneOverManySeeds)
{
    // The digit length 1 + seed % 5 gives 2, 3, 4, 5, 1, 2 for seeds 1 to 6.
    for (const QString& rhyme : allRhymes()) {
        for (quint64 seed = 1; seed <= 6; ++seed)
            expectShares({rhyme}, 4, 1 + int(seed % 5), seed);
    }
}

TEST(TargetedQuestions, MixedSetsOverManySeeds)
{
    const QList<QStringList> sets = {
        {"七上二去五进一", "一退一还九", "三下五去二"},
        {"九去一进一", "八上八", "六退一还五去一"},
        {"一上四去五", "二下二", "四去六进一", "五去五进一", "七退一还三"},
    };
    for (const QStringList& chosen : sets) {
        for (quint64 seed = 1; seed <= 30; ++seed)
            expectShares(chosen, int(chosen.size()) + int(seed % 4), 1 + int(seed % 6), seed);
    }
}

TEST(TargetedQuestions, TheSameSeedGivesTheSameLines)
{
    SeededUniform a(42), b(42), c(43);
    const QStringList chosen = {"七上二去五进一", "一退一还九"};
    EXPECT_EQ(targetedQuestions(chosen, 20, 4, a), targetedQuestions(chosen, 20, 4, b));
    EXPECT_NE(targetedQuestions(chosen, 20, 4, a), targetedQuestions(chosen, 20, 4, c));
}

TEST(TargetedQuestions, RefusesEmptyAndUnknownRhymes)
{
    // An empty message means the choice is accepted.
    EXPECT_TRUE(targetedRhymesRefusal({"一上一", "九退一还一"}).isEmpty());
    // An empty list or a list with an unknown name gets a message that names rhymes from the
    // table; an unknown name alone is quoted in it.
    for (const QStringList& bad : {QStringList{}, QStringList{"一上一", "一上二"}}) {
        const QString message = targetedRhymesRefusal(bad);
        EXPECT_TRUE(message.contains(QStringLiteral("七上二去五进一"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("九下九"))) << message.toStdString();
    }
    EXPECT_TRUE(targetedRhymesRefusal({"一上二"}).contains(QStringLiteral("“一上二”")));
}

}  // namespace
