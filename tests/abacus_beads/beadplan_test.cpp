/*
 * Checks planBeadQuestion, which turns a question into digit steps, each listing its rhyme
 * applications by rod and the board string after it. Refused questions yield an outcome with no
 * plan and a non-empty message. Further tests pin the sizes of the rhyme table, show that steps
 * over questions 10–19 ± 1–9 reach every rhyme in it, and check the text rhymeHint builds from rod
 * captions.
 */
#include "abacus/addsub/rhymeengine.h"
#include "abacus/beads/beadhint.h"
#include "abacus/beads/beadplan.h"
#include "abacus/beads/rhymetable.h"

#include <gtest/gtest.h>

#include <QSet>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace abacus;

namespace {

// One expected step of a planned question: its index, its rod:rhyme list and the board string
// after it.
struct ApplicationsCase {
    const char* question;
    int step;
    const char* rhymes;  // "rod:rhyme rod:rhyme" in record order
    const char* after;
};

// Formats the applications as space-joined "rod:rhyme" so they compare directly with a case's
// rhymes field.
QString applicationsText(const BeadStep& step)
{
    QStringList parts;
    for (const RhymeApplication& a : step.applications)
        parts << QStringLiteral("%1:%2").arg(a.rod).arg(a.rhyme);
    return parts.join(u' ');
}

TEST(BeadPlan, StepsAreTheDemonstrationsDigitSteps)
{
    // Steps 0 and 1 of 3+4 are dialling in 3 and adding 4, both on rod 2, so whole numbers sit
    // with their units on rod 2. Carries list rods upward from the digit rod; borrows list the rod
    // borrowed from first.
    const ApplicationsCase cases[] = {
        {"3+4=", 0, "2:三上三", "000000000000300"},
        {"3+4", 1, "2:四下五去一", "000000000000700"},  // without "="
        {"3+4=", 1, "2:四下五去一", "000000000000700"},
        {"95+5=", 2, "2:五去五进一 3:一去九进一 4:一上一", "000000000010000"},
        {"100-1=", 1, "4:一下一 3:一退一还九 2:一退一还九", "000000000009900"},
        {"9999+1=", 4, "2:一去九进一 3:一去九进一 4:一去九进一 5:一去九进一 6:一上一", "000000001000000"},
        {"1000-1=", 1, "5:一下一 4:一退一还九 3:一退一还九 2:一退一还九", "000000000099900"},
        // decimals: 0.75 has a zero digit, which makes no step
        {"1.5+0.75=", 2, "1:七上二去五进一 2:一上一", "000000000000220"},
        {"1.5+0.75=", 3, "0:五上五", "000000000000225"},
        // zero digits of both operands are skipped
        {"105+203=", 2, "4:二上二", "000000000030500"},
        {"105+203=", 3, "2:三上三", "000000000030800"},
        // a chain goes on from the result on the board
        {"12+34-5=", 4, "2:五下五", "000000000004100"},
    };
    for (const ApplicationsCase& c : cases) {
        const PlanOutcome outcome = planBeadQuestion(QString::fromUtf8(c.question));
        ASSERT_TRUE(outcome.plan) << c.question << outcome.message.toStdString();
        ASSERT_LT(c.step, outcome.plan->steps.size()) << c.question;
        const BeadStep& step = outcome.plan->steps.at(c.step);
        EXPECT_EQ(applicationsText(step), QString::fromUtf8(c.rhymes)) << c.question << " step " << c.step;
        EXPECT_EQ(step.after, QString::fromUtf8(c.after)) << c.question << " step " << c.step;
    }
}

TEST(BeadPlan, TermsDigitsRodsAndResult)
{
    const PlanOutcome outcome = planBeadQuestion(QStringLiteral("12＋34－5＋10－3="));
    ASSERT_TRUE(outcome.plan);
    const BeadPlan& plan = *outcome.plan;
    EXPECT_EQ(plan.terms, (QStringList{"12", "34", "5", "10", "3"}));
    EXPECT_EQ(plan.result, "48");
    // dial-in 1, 2; +3, +4; −5; +1 (the 0 is skipped); −3
    QStringList seen;
    // Position is a digit's index within its term, so the 1 of 10 is position 0, and its 0 makes
    // no step.
    for (const BeadStep& step : plan.steps)
        seen << QStringLiteral("%1/%2/%3@%4%5").arg(step.term).arg(step.position).arg(step.digit).arg(step.rod).arg(
            step.subtract ? "-" : "+");
    EXPECT_EQ(seen, (QStringList{"0/0/1@3+", "0/1/2@2+", "1/0/3@3+", "1/1/4@2+", "2/0/5@2-", "3/0/1@3+", "4/0/3@2-"}));
    EXPECT_EQ(plan.steps.constLast().after, "000000000004800");
}

// Anything beyond addition and subtraction, or with no operator, gets one message. A chain that
// dips below zero at any point gets another, so 12+3-20 fails even though 12+3 is fine. The
// too-long case only needs some message.
TEST(BeadPlan, RefusedQuestions)
{
    const struct {
        const char* question;
        QString message;
    } cases[] = {
        {"12×3=", kOnlyAddSubMessage},
        {"12+3×4=", kOnlyAddSubMessage},
        {"12=", kOnlyAddSubMessage},
        {"abc", kOnlyAddSubMessage},
        {"5-8=", kBelowZeroMessage},
        {"12+3-20=", kBelowZeroMessage},
        {"1234567890123456+1=", {}},  // the demonstration's own message
    };
    for (const auto& c : cases) {
        const PlanOutcome outcome = planBeadQuestion(QString::fromUtf8(c.question));
        EXPECT_FALSE(outcome.plan) << c.question;
        EXPECT_FALSE(outcome.message.isEmpty()) << c.question;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(outcome.message, c.message) << c.question;
        }
    }
}

// Every rhyme the engine can apply is one of the 52 named ones, and each of
// the 52 comes up in some question's steps.
TEST(RhymeTable, EveryRhymeIsReachableAndNamed)
{
    // Two lists of 26 with no name shared give 52 distinct rhymes.
    ASSERT_EQ(additionRhymes().size(), 26);
    ASSERT_EQ(subtractionRhymes().size(), 26);
    ASSERT_EQ(QSet<QString>(allRhymes().begin(), allRhymes().end()).size(), 52);
    QSet<QString> reached;
    // Questions run from 10–19 plus or minus 1–9, so subtraction never goes below zero. Every
    // applied rhyme must be in the table and belong to the same side as its step's operation.
    for (int d = 0; d <= 9; ++d) {
        for (int n = 1; n <= 9; ++n) {
            for (const char* op : {"+", "-"}) {
                const QString question = QStringLiteral("1%1%2%3=").arg(d).arg(QLatin1String(op)).arg(n);
                const PlanOutcome outcome = planBeadQuestion(question);
                ASSERT_TRUE(outcome.plan) << question.toStdString();
                for (const BeadStep& step : outcome.plan->steps) {
                    for (const RhymeApplication& a : step.applications) {
                        EXPECT_TRUE(isKnownRhyme(a.rhyme)) << a.rhyme.toStdString();
                        EXPECT_EQ(isAdditionRhyme(a.rhyme), !step.subtract) << a.rhyme.toStdString();
                        reached << a.rhyme;
                    }
                }
            }
        }
    }
    EXPECT_EQ(reached.size(), 52);
}

// The captions name each rod's place around unit rod 2, and the hints weave those names into each
// move.
TEST(RhymeHint, NamesTheMovesOnTheRods)
{
    const QStringList captions = Board::captionsForUnitRod(2);
    const struct {
        const char* rhyme;
        int rod;
        const char* hint;
    } cases[] = {
        {"七上二去五进一", 2, "七上二去五进一：先拨上二（个位拨上两颗下珠），再去五（个位拨去上珠），再进一（十位加一）"},
        {"三上三", 3, "三上三：拨上三（十位拨上三颗下珠）"},
        {"六上六", 2, "六上六：拨上六（个位拨下上珠并拨上一颗下珠）"},
        {"四下五去一", 2, "四下五去一：先拨下五（个位拨下上珠），再去一（个位拨去一颗下珠）"},
        {"一去九进一", 1, "一去九进一：先去九（十分位拨去上珠和四颗下珠），再进一（个位加一）"},
        {"二下二", 0, "二下二：拨下二（百分位拨去两颗下珠）"},
        {"三上二去五", 2, "三上二去五：先拨上二（个位拨上两颗下珠），再去五（个位拨去上珠）"},
        {"一退一还九", 2, "一退一还九：先退一（十位减一），再还九（个位拨下上珠并拨上四颗下珠）"},
        {"八退一还五去三", 2, "八退一还五去三：先退一（十位减一），再还五（个位拨下上珠），再去三（个位拨去三颗下珠）"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rhymeHint(QString::fromUtf8(c.rhyme), c.rod, captions), QString::fromUtf8(c.hint));
}

}  // namespace
