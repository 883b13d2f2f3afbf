/*
 * Checks makeNumberRun across digit counts, run lengths, subtraction, mixed lengths and rhyme
 * foci, driving it with seeded or extreme random sources. brokenRule holds every rule a run must
 * keep and names the first one broken, so each test is a loop over shapes and seeds that stops at
 * the first failure. The focus test also uses focusAt to see which places could carry a rhyme and
 * which places do.
 */
#include "abacus/flash/numberrun.h"
#include "abacus/addsub/rhymeengine.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace abacus;

namespace {

int digitCount(qint64 value)
{
    // Counts decimal characters; it is only called on positive values, after the check that
    // rejects the rest.
    return int(QString::number(value).size());
}

// Every rule of a run, for one shape and seed; returns the first broken rule.
std::string brokenRule(const RunShape& shape, const QList<FlashTerm>& run)
{
    // The rules: the run has the shape's count of numbers; every value has between digits and
    // max(digits, digitsMax) digits; no value repeats the one before; the first number is never
    // subtracted, and none is when subtraction is off; the running total never drops below 0; with
    // subtraction exactly terms / 3 numbers are subtracted (10 numbers give 3, 2 give 0); and
    // runSum agrees with the signed total.
    if (run.size() != shape.terms)
        return "term count";
    qint64 total = 0;
    int subtracted = 0;
    for (qsizetype i = 0; i < run.size(); ++i) {
        const FlashTerm& term = run[i];
        const int longest = std::max(shape.digits, shape.digitsMax);
        if (term.value <= 0 || digitCount(term.value) < shape.digits || digitCount(term.value) > longest)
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
                    // Mixing in the count of numbers gives each shape its own stream, even for the
                    // same seed.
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
    // below(n) returns 0 or n - 1, the two ends of a draw from [0, n).
    qint64 below(qint64 n) override { return high ? n - 1 : 0; }
};

TEST(NumberRun, ExtremeDrawsStillKeepTheRules)
{
    for (bool high : {false, true})
        for (int digits = 1; digits <= 5; ++digits)
            for (int terms = 2; terms <= 30; ++terms) {
                Extreme random;
                random.high = high;
                // Subtraction is always on, since that is where extreme draws are hardest to fit.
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
    // That seeds 42 and 43 give different runs is checked for this shape only.
    EXPECT_NE(first, makeNumberRun(shape, c));
}

TEST(NumberRun, SubtractionsFallAtEveryPlaceButTheFirstAndValuesCoverTheRange)
{
    // With one digit and 12 numbers, 400 runs should put a subtraction at every place from 1 to 11
    // and use every value from 1 to 9.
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

TEST(NumberRun, MixedLengthsDrawEachLengthWithinTheRange)
{
    for (int low = 1; low <= 5; ++low)
        for (int high = low + 1; high <= 5; ++high)
            for (int terms : {2, 3, 7, 15, 30})
                for (bool subtract : {false, true}) {
                    QSet<int> lengths;
                    for (quint64 seed = 0; seed < 40; ++seed) {
                        SeededFlashRandom random(seed);
                        RunShape shape{low, terms, subtract};
                        shape.digitsMax = high;
                        const QList<FlashTerm> run = makeNumberRun(shape, random);
                        const std::string broken = brokenRule(shape, run);
                        ASSERT_TRUE(broken.empty()) << broken << " in " << low << "-" << high << " x " << terms
                                                    << (subtract ? " with subtraction" : "") << ", seed " << seed;
                        for (const FlashTerm& term : run)
                            lengths.insert(digitCount(term.value));
                    }
                    // Shorter runs may miss a length by chance, so only runs of 7 or more numbers
                    // must show every length across the 40 seeds.
                    if (terms >= 7) {
                        EXPECT_EQ(lengths.size(), high - low + 1) << "every length turns up: " << low << "-" << high;
                    }
                }
}

// A focus puts its rhyme into at least half of the numbers that can carry it:
// the places where some number of the run's lengths would use it.
TEST(NumberRun, AFocusUsesItsRhymeOnAtLeastHalfOfThePlacesThatAllowIt)
{
    struct Focus {
        const char* name;
        unsigned add;
        unsigned subtract;
    };
    const auto bit = [](const char* method) { return RhymeEngine::methodBit(QString::fromUtf8(method)); };
    const Focus foci[] = {
        {"直加减", bit("直加"), bit("直减")}, {"满五", bit("满五加"), 0},      {"进十", bit("进十加"), 0},
        {"破五进十", bit("破五进十加"), 0},   {"破五减", 0, bit("破五减")},    {"退十", 0, bit("退位减")},
        {"退十补五", 0, bit("退十补五减")},
    };
    // Single lengths, plus the mixed range of 1 to 3 digits.
    const std::pair<int, int> lengths[] = {{1, 1}, {2, 2}, {1, 3}, {3, 3}};
    for (const Focus& focus : foci)
        for (const auto& [low, high] : lengths)
            for (int terms : {3, 10, 15}) {
                int eligible = 0, used = 0, unfocused = 0;
                for (quint64 seed = 0; seed < 25; ++seed) {
                    // Subtraction is on only when the focus names a subtraction rhyme.
                    RunShape shape{low, terms, focus.subtract != 0};
                    shape.digitsMax = high;
                    shape.addFocus = focus.add;
                    shape.subtractFocus = focus.subtract;
                    SeededFlashRandom random(seed);
                    const QList<FlashTerm> run = makeNumberRun(shape, random);
                    ASSERT_TRUE(brokenRule(shape, run).empty()) << focus.name << " " << brokenRule(shape, run);
                    int runEligible = 0, runUsed = 0;
                    for (int i = 1; i < run.size(); ++i) {
                        const FocusPlace place = focusAt(run, i, shape);
                        runEligible += place.eligible ? 1 : 0;
                        runUsed += place.eligible && place.used ? 1 : 0;
                    }
                    // In each run at least half of the eligible places must use the rhyme; a run
                    // with no eligible place passes, since 0 >= 0.
                    EXPECT_GE(2 * runUsed, runEligible) << focus.name << " " << low << "-" << high << " x " << terms
                                                        << ", seed " << seed;
                    eligible += runEligible;
                    used += runUsed;
                    // The same run without the focus, for comparison.
                    RunShape plain = shape;
                    plain.addFocus = plain.subtractFocus = 0;
                    SeededFlashRandom again(seed);
                    const QList<FlashTerm> plainRun = makeNumberRun(plain, again);
                    for (int i = 1; i < plainRun.size(); ++i)
                        unfocused += focusAt(plainRun, i, shape).used ? 1 : 0;
                }
                // Some place in the 25 runs must allow the rhyme, or the per-run check above
                // proves nothing.
                EXPECT_GT(eligible, 0) << focus.name << " " << low << "-" << high << " x " << terms;
                EXPECT_GE(used, unfocused) << "the focus draws more of its rhyme than chance: " << focus.name;
            }
}
