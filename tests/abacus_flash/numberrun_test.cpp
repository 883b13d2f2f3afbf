#include "abacus/flash/numberrun.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace abacus;

namespace {

int digitCount(qint64 value)
{
    return int(QString::number(value).size());
}

// Every rule of a run, for one shape and seed; returns the first broken rule.
std::string brokenRule(const RunShape& shape, const QList<FlashTerm>& run)
{
    if (run.size() != shape.terms)
        return "term count";
    qint64 total = 0;
    int subtracted = 0;
    for (qsizetype i = 0; i < run.size(); ++i) {
        const FlashTerm& term = run[i];
        if (term.value <= 0 || digitCount(term.value) != shape.digits)
            return "digits of term " + std::to_string(i);
        if (i > 0 && term.value == run[i - 1].value)
            return "equal to the one before at " + std::to_string(i);
        if (term.subtracted && (i == 0 || !shape.subtract))
            return "subtracted at " + std::to_string(i);
        subtracted += term.subtracted ? 1 : 0;
        total += term.signedValue();
        if (total < 0)
            return "total below 0 at " + std::to_string(i);
    }
    if (subtracted != (shape.subtract ? shape.terms / 3 : 0))
        return "subtracted count";
    if (total != runSum(run))
        return "sum";
    return {};
}

}  // namespace

TEST(NumberRun, EveryShapeKeepsTheRulesOverManySeeds)
{
    for (int digits = 1; digits <= 5; ++digits)
        for (int terms = 2; terms <= 30; ++terms)
            for (bool subtract : {false, true})
                for (quint64 seed = 0; seed < 60; ++seed) {
                    const RunShape shape{digits, terms, subtract};
                    SeededFlashRandom random(seed * 7919 + quint64(terms));
                    const std::string broken = brokenRule(shape, makeNumberRun(shape, random));
                    ASSERT_TRUE(broken.empty()) << broken << " digits " << digits << " terms " << terms
                                                << " subtract " << subtract << " seed " << seed;
                }
}

// A source that always draws the same end of every range: the lowest values
// make subtractions as hard to fit as they can be.
struct Extreme : FlashRandom {
    bool high = false;
    qint64 below(qint64 n) override { return high ? n - 1 : 0; }
};

TEST(NumberRun, ExtremeDrawsStillKeepTheRules)
{
    for (bool high : {false, true})
        for (int digits = 1; digits <= 5; ++digits)
            for (int terms = 2; terms <= 30; ++terms) {
                Extreme random;
                random.high = high;
                const RunShape shape{digits, terms, true};
                const std::string broken = brokenRule(shape, makeNumberRun(shape, random));
                ASSERT_TRUE(broken.empty()) << broken << " digits " << digits << " terms " << terms << " high " << high;
            }
}

TEST(NumberRun, TheSameSeedGivesTheSameRunAndSeedsDiffer)
{
    const RunShape shape{2, 10, true};
    SeededFlashRandom a(42), b(42), c(43);
    const QList<FlashTerm> first = makeNumberRun(shape, a);
    EXPECT_EQ(first, makeNumberRun(shape, b));
    EXPECT_NE(first, makeNumberRun(shape, c));
}

TEST(NumberRun, SubtractionsFallAtEveryPlaceButTheFirstAndValuesCoverTheRange)
{
    const RunShape shape{1, 12, true};
    QSet<int> places;
    QSet<qint64> values;
    SeededFlashRandom random(5);
    for (int run = 0; run < 400; ++run) {
        const QList<FlashTerm> terms = makeNumberRun(shape, random);
        for (int i = 0; i < terms.size(); ++i) {
            if (terms[i].subtracted)
                places.insert(i);
            values.insert(terms[i].value);
        }
    }
    EXPECT_EQ(places.size(), 11);
    EXPECT_FALSE(places.contains(0));
    EXPECT_EQ(values.size(), 9);
}
