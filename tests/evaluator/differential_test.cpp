// The evaluator against the literal recursive rules on many random short
// texts: the same value to the bit, the same failure, the same reduced text.
#include "evaluator/compute.h"
#include "literal_evaluator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// Two results agree when their failures match and, on success, their values are equal bit for bit;
// memcmp also tells 0 from -0, which == would not. A failed result's value is not compared.
bool sameResult(const Compute::Result& a, const Compute::Result& b)
{
    if (a.failure != b.failure)
        return false;
    return !a.ok() || std::memcmp(&a.value, &b.value, sizeof a.value) == 0;
}

// Texts from the evaluator's alphabet, with numbers, blanks, letters and
// full-width signs, brackets often unbalanced.
QString randomText(std::mt19937& random, const std::vector<QString>& pieces, int maxPieces)
{
    std::uniform_int_distribution<int> count(1, maxPieces);
    // The pick range is 0 to size-1, so pieces must not be empty.
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    QString text;
    // Between 1 and maxPieces pieces, drawn with replacement, so brackets and operators land
    // anywhere.
    for (int n = count(random); n > 0; --n)
        text += pieces[pick(random)];
    return text;
}

void compareOn(std::mt19937& random, const std::vector<QString>& pieces, int maxPieces, int texts)
{
    int mismatches = 0;
    for (int i = 0; i < texts; ++i) {
        const QString text = randomText(random, pieces, maxPieces);
        // Each evaluator gets its own copy because evaluate rewrites the text it is given into its
        // reduced form.
        QString fastText = text;
        QString literalText = text;
        const Compute::Result fast = Compute::evaluate(fastText);
        const Compute::Result expected = literal::evaluate(literalText);
        // The reduced texts are compared only when the evaluation succeeded.
        const bool same = sameResult(fast, expected) && (!fast.ok() || fastText == literalText);
        // Every mismatch is counted, but only the first ten are printed so a broad disagreement
        // stays readable.
        if (!same && ++mismatches <= 10) {
            ADD_FAILURE() << "text " << text.toStdString() << ": value " << fast.value << " failure "
                          << int(fast.failure) << " text " << fastText.toStdString() << "; literal "
                          << expected.value << " failure " << int(expected.failure) << " text "
                          << literalText.toStdString();
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// "i" and "nt(" let "int(" also arise from two pieces; the full-width "＋" is not the operator "+".
const std::vector<QString> kSigns = {
    QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),   QStringLiteral("3"),  QStringLiteral("5"),
    QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("."),   QStringLiteral("+"),  QStringLiteral("-"),
    QStringLiteral("*"), QStringLiteral("/"), QStringLiteral("^"),   QStringLiteral("√"),  QStringLiteral("!"),
    QStringLiteral("∑"), QStringLiteral("("), QStringLiteral(")"),   QStringLiteral("int("), QStringLiteral(" "),
    QStringLiteral("E"), QStringLiteral("e"), QStringLiteral("x"),   QStringLiteral("＋"), QStringLiteral("i"),
    QStringLiteral("nt("),
};

// Numbers and operators in turn, with brackets: closer to what users type.
const std::vector<QString> kTerms = {
    QStringLiteral("12"),  QStringLiteral("3"),   QStringLiteral("0"),   QStringLiteral("0.5"), QStringLiteral("27"),
    QStringLiteral("8"),   QStringLiteral("+"),   QStringLiteral("-"),   QStringLiteral("*"),   QStringLiteral("/"),
    QStringLiteral("^"),   QStringLiteral("3√"),  QStringLiteral("√"),   QStringLiteral("!"),   QStringLiteral("∑"),
    QStringLiteral("("),   QStringLiteral(")"),   QStringLiteral("("),   QStringLiteral(")"),   QStringLiteral("int("),
    QStringLiteral("-("),  QStringLiteral("*("),  QStringLiteral(")^("), QStringLiteral("^("),  QStringLiteral("1e3"),
};

}  // namespace

TEST(Differential, RandomSignsAgreeWithTheLiteralRules)
{
    // A fixed seed makes every run check the same texts.
    std::mt19937 random(20261213);
    compareOn(random, kSigns, 12, 100000);
    // The same generator continues, so this pass draws new texts, now up to 24 pieces long.
    compareOn(random, kSigns, 24, 50000);
}

TEST(Differential, RandomExpressionsAgreeWithTheLiteralRules)
{
    std::mt19937 random(5171);
    compareOn(random, kTerms, 10, 50000);
    compareOn(random, kTerms, 20, 50000);
}
