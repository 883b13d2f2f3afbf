/*
 * Generates two-operand ＋ or － questions that exercise chosen rhymes. Each question has one
 * primary rhyme; QuestionBuilder draws the first operand's upper digits, then walks the lower rods
 * from high to low, running Simulation on every pair of board digit and operand digit to learn the
 * rhymes it applies, and picks among these candidates with the shared UniformSource. A build fails
 * when a rod has no candidate or the primary never appears; targetedQuestions retries up to
 * kAttempts times, then again with a first operand one digit longer.
 */
#include "targetedquestions.h"

#include "rhymetable.h"

#include "abacus/addsub/questiontext.h"
#include "abacus/addsub/rhymeengine.h"

#include <array>
#include <optional>
#include <vector>

namespace abacus {
namespace {

constexpr int kRods = 16;  // a carry out of the highest digit has room
constexpr int kAttempts = 50;

using Rods = std::array<int, kRods>;

// The rhymes one digit applies on a board of plain digits, as the rhyme
// engine names them: carries after the digit's own rod, borrows before it.
struct Simulation {
    Rods rods{};
    QStringList rhymes;
    bool valid = true;

    // Records the rule for the rod's digit and n, keeps the ones digit and carries 1 into the next
    // rod by recursion, e.g. 7+5 leaves 2 and adds 1 above; a carry past the top rod marks the
    // simulation invalid.
    void add(int rod, int n)
    {
        if (rod >= kRods) {
            valid = false;
            return;
        }
        const int d = rods[rod];
        rhymes << RhymeEngine::additionRule(d, n).rhyme;
        rods[rod] = (d + n) % 10;
        if (d + n >= 10)
            add(rod + 1, 1);
    }

    void subtract(int rod, int n)
    {
        const int d = rods[rod];
        // The borrow of 1 from the rod above is made first, recursively, so its rhymes come before
        // this rod's own, e.g. 3−7 with a 1 above records the rule for 1−1, then for 3−7, leaving
        // 6.
        if (n > d) {
            bool something = false;
            for (int r = rod + 1; r < kRods; ++r)
                something = something || rods[r] > 0;
            if (!something) {
                valid = false;  // the result would go below zero
                return;
            }
            subtract(rod + 1, 1);
        }
        rhymes << RhymeEngine::subtractionRule(d, n).rhyme;
        rods[rod] = (d - n + 10) % 10;
    }
};

// Scales next() by size and clamps the top to size−1, e.g. size 9 and 0.5 give 4.
int draw(UniformSource& random, int size) { return std::min(size - 1, int(random.next() * float(size))); }

// One choice for a rod: the digit placed on the board there, the operand digit, the rods after
// simulating it, and whether its rhymes include the primary or any target.
struct Candidate {
    int boardDigit;
    int digit;
    Rods after;
    bool hitsPrimary;
    bool hitsTarget;
};

class QuestionBuilder {
public:
    QuestionBuilder(const QString& primary, const QStringList& targets, int firstDigits, int secondDigits,
                    UniformSource& random)
        : m_primary(primary),
          m_targets(targets),
          m_subtract(!isAdditionRhyme(primary)),
          m_random(random),
          m_firstDigits(firstDigits),
          m_secondDigits(secondDigits)
    {
    }

    std::optional<QString> build()
    {
        Rods rods{};
        QString first(m_firstDigits, u'0');
        QString second(m_secondDigits, u'0');
        // Digits of the first operand above the second's are chosen first.
        for (int rod = m_firstDigits - 1; rod >= m_secondDigits; --rod) {
            // draw(…, 9) gives 0..8, so these digits are 1..9 and a longer first operand never
            // starts with 0.
            rods[rod] = 1 + draw(m_random, 9);
            first[m_firstDigits - 1 - rod] = QChar(u'0' + rods[rod]);
        }
        bool primaryHit = false;
        int hits = 0;
        // Carries and borrows only reach higher rods, already filled, so each lower rod is still
        // untouched when its board digit is chosen.
        for (int rod = m_secondDigits - 1; rod >= 0; --rod) {
            const std::vector<Candidate> candidates = candidatesAt(rods, rod);
            if (candidates.empty())
                return std::nullopt;
            // The aimed rhyme somewhere in the question: on a random rod, or on the last one left.
            const bool aim = !primaryHit && (rod == 0 || draw(m_random, rod + 1) == 0);
            // Now and then a free digit, for variety, when the question keeps
            // at least half of its steps on target even if no later step hits.
            const bool free = !aim && primaryHit && 2 * hits >= m_secondDigits && draw(m_random, 3) == 0;
            const Candidate& chosen = free ? candidates.at(size_t(draw(m_random, int(candidates.size()))))
                                           : choose(candidates, aim);
            primaryHit = primaryHit || chosen.hitsPrimary;
            hits += chosen.hitsTarget;
            rods = chosen.after;
            // Strings count from the left, so rod r sits at index length−1−r in each operand.
            first[m_firstDigits - 1 - rod] = QChar(u'0' + chosen.boardDigit);
            second[m_secondDigits - 1 - rod] = QChar(u'0' + chosen.digit);
        }
        // The primary can still be missing when every aimed rod had no candidate applying it.
        if (!primaryHit)
            return std::nullopt;
        // The operator follows the primary: any rhyme outside the addition list makes a
        // subtraction.
        return first + (m_subtract ? kMinus : kPlus) + second + u'=';
    }

private:
    std::vector<Candidate> candidatesAt(const Rods& rods, int rod) const
    {
        std::vector<Candidate> candidates;
        // The leading rod of the first operand cannot be 0; when the first operand is longer that
        // rod was drawn above, so this applies only at equal lengths.
        const bool leading = rod == m_firstDigits - 1;
        for (int boardDigit = leading ? 1 : 0; boardDigit <= 9; ++boardDigit) {
            // Operand digits run 1..9, so every operand rod applies at least one rhyme; a rod has
            // at most 90 candidates.
            for (int digit = 1; digit <= 9; ++digit) {
                Simulation simulation{rods, {}, true};
                simulation.rods[rod] = boardDigit;
                m_subtract ? simulation.subtract(rod, digit) : simulation.add(rod, digit);
                if (!simulation.valid)
                    continue;
                bool target = false;
                for (const QString& rhyme : simulation.rhymes)
                    target = target || m_targets.contains(rhyme);
                candidates.push_back(
                    {boardDigit, digit, simulation.rods, simulation.rhymes.contains(m_primary), target});
            }
        }
        return candidates;
    }

    const Candidate& choose(const std::vector<Candidate>& candidates, bool aim) const
    {
        std::vector<const Candidate*> primary, target;
        for (const Candidate& c : candidates) {
            if (c.hitsPrimary)
                primary.push_back(&c);
            if (c.hitsTarget)
                target.push_back(&c);
        }
        // Aiming prefers primary candidates; otherwise, or with none, any target candidate, then
        // any candidate at all.
        if (aim && !primary.empty())
            return *primary.at(size_t(draw(m_random, int(primary.size()))));
        if (!target.empty())
            return *target.at(size_t(draw(m_random, int(target.size()))));
        return candidates.at(size_t(draw(m_random, int(candidates.size()))));
    }

    QString m_primary;
    QStringList m_targets;
    bool m_subtract;
    UniformSource& m_random;
    int m_firstDigits;
    int m_secondDigits;
};

}  // namespace

QStringList targetedQuestions(const QStringList& rhymes, int count, int digits, UniformSource& random)
{
    QStringList lines;
    if (rhymes.isEmpty() || digits < 1)
        return lines;
    for (int i = 0; i < count; ++i) {
        // Primaries cycle through the given rhymes, e.g. rhymes A and B with count 5 give A, B, A,
        // B, A.
        const QString& primary = rhymes.at(i % rhymes.size());
        QStringList targets;
        // Targets are the given rhymes of the primary's kind, since one question is all addition
        // or all subtraction.
        for (const QString& rhyme : rhymes) {
            if (isAdditionRhyme(rhyme) == isAdditionRhyme(primary))
                targets << rhyme;
        }
        // A rhyme one digit cannot reach (九上九 needs an empty rod, a borrow a
        // rod to borrow from) gets a first operand one digit longer.
        std::optional<QString> line;
        // Up to kAttempts builds at the given length, then up to kAttempts with one more digit; a
        // question still unbuilt is skipped, so fewer than count lines can come back.
        for (int firstDigits = digits; firstDigits <= digits + 1 && !line; ++firstDigits) {
            QuestionBuilder builder(primary, targets, firstDigits, digits, random);
            for (int attempt = 0; attempt < kAttempts && !line; ++attempt)
                line = builder.build();
        }
        if (line)
            lines << *line;
    }
    return lines;
}

QString targetedRhymesRefusal(const QStringList& rhymes)
{
    QString unknown;
    for (const QString& rhyme : rhymes) {
        if (!isKnownRhyme(rhyme)) {
            unknown = rhyme;
            break;
        }
    }
    // An empty string means a non-empty list of known rhymes; otherwise the message names the
    // first unknown rhyme, or that none was given, and lists every rhyme.
    if (!rhymes.isEmpty() && unknown.isEmpty())
        return {};
    const QString head = rhymes.isEmpty() ? QStringLiteral("没有给出口诀。")
                                          : QStringLiteral("“%1”不是加减口诀。").arg(unknown);
    return head + QStringLiteral("可用的口诀：加法 ") + additionRhymes().join(u'、') + QStringLiteral("；减法 ") +
           subtractionRhymes().join(u'、');
}

}  // namespace abacus
