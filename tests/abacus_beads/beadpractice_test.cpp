#include "abacus/beads/beadpractice.h"
#include "abacus/beads/beadtranscript.h"
#include "abacus/board/board.h"
#include "abacus/questions/generator.h"

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace abacus;

namespace {

BeadPlan planOf(const QString& question)
{
    const PlanOutcome outcome = planBeadQuestion(question);
    EXPECT_TRUE(outcome.plan) << question.toStdString() << " " << outcome.message.toStdString();
    return outcome.plan.value_or(BeadPlan{});
}

QStringList transcriptOf(const char* question, const char* clicks)
{
    const auto parsed = parseBeadClicks(QString::fromUtf8(clicks));
    EXPECT_TRUE(parsed);
    return workBeadClicks(planOf(QString::fromUtf8(question)), parsed.value_or(QList<BeadClick>{})).lines;
}

QStringList linesOf(std::initializer_list<const char*> lines)
{
    QStringList result;
    for (const char* line : lines)
        result << QString::fromUtf8(line);
    return result;
}

// Right clicks in any rod order, several clicks on one rod, and wrong clicks
// of every kind: a lower bead past the target or away from it, the upper
// bead when its place is right, a rod the step does not change, a rod that
// already holds its target, and a click after the end.
TEST(BeadPractice, ClickRuleOverStepsThatMatter)
{
    EXPECT_EQ(transcriptOf("3+4=", "2,3 2,4 2,5 2,1 5,1 2,3 2,3"),
              linesOf({"1 2,3 对 000000000000300", "2 2,4 错 四下五去一 000000000000300",
                       "3 2,5 对 000000000000800", "4 2,1 错 四下五去一 000000000000800",
                       "5 5,1 错 四下五去一 000000000000800", "6 2,3 对 000000000000700", "7 2,3 已完成", "完成 7",
                       "三上三 1 0", "四下五去一 1 3"}));
    // 进十 over two rods: the carry rods first, the digit rod last.
    EXPECT_EQ(transcriptOf("95+5=", "3,5 3,4 2,5 4,1 4,1 3,5 3,2 3,1 0,1 2,5"),
              linesOf({"1 3,5 对 000000000005000", "2 3,4 对 000000000009000", "3 2,5 对 000000000009500",
                       "4 4,1 对 000000000019500", "5 4,1 错 一上一 000000000019500",
                       "6 3,5 对 000000000014500", "7 3,2 对 000000000011500", "8 3,1 对 000000000010500",
                       "9 0,1 错 五去五进一 000000000010500", "10 2,5 对 000000000010000", "完成 100",
                       "九上九 1 0", "五上五 1 0", "五去五进一 1 1", "一去九进一 1 0", "一上一 1 1"}));
    // 退位 over two rods; one rhyme on two rods.
    EXPECT_EQ(transcriptOf("100-1=", "4,1 2,5 3,5 3,4 3,4 4,1 2,3 2,5 9,1 2,4"),
              linesOf({"1 4,1 对 000000000010000", "2 2,5 对 000000000010500", "3 3,5 对 000000000015500",
                       "4 3,4 对 000000000019500", "5 3,4 错 一退一还九 000000000019500",
                       "6 4,1 对 000000000009500", "7 2,3 对 000000000009800",
                       "8 2,5 错 一退一还九 000000000009800", "9 9,1 错 一退一还九 000000000009800",
                       "10 2,4 对 000000000009900", "完成 99", "一上一 1 0", "一下一 1 0", "一退一还九 2 3"}));
    // 破五进十: 6 + 7; the question is not finished.
    EXPECT_EQ(transcriptOf("6+7=", "2,5 2,1 2,5 2,4 2,3"),
              linesOf({"1 2,5 对 000000000000500", "2 2,1 对 000000000000600", "3 2,5 对 000000000000100",
                       "4 2,4 错 七上二去五进一 000000000000100", "5 2,3 对 000000000000300", "未完成 1",
                       "六上六 1 0", "七上二去五进一 1 1", "一上一 1 0"}));
    // Decimals: 0.09 on rod 0.
    EXPECT_EQ(transcriptOf("0.09+0.04=", "0,5 0,4 0,5 0,3 0,1 0,4"),
              linesOf({"1 0,5 对 000000000000005", "2 0,4 对 000000000000009", "3 0,5 对 000000000000004",
                       "4 0,3 错 四去六进一 000000000000004", "5 0,1 错 四去六进一 000000000000004",
                       "6 0,4 对 000000000000003", "未完成 1", "九上九 1 0", "四去六进一 1 2", "一上一 1 0"}));
}

// Replays the demonstration's own bead moves as clicks: each is a right
// click, and the question ends on the demonstration's result.
void replayDemonstration(const QString& question)
{
    const BeadPlan plan = planOf(question);
    QList<BeadClick> clicks;
    for (const BeadStep& step : plan.steps) {
        QString board = step.before;
        for (const auto& [rod, digit] : step.beadMoves) {
            const int before = board.at(14 - rod).digitValue();
            const bool upper = (before >= 5) != (digit >= 5);
            clicks.append({rod, upper ? 5 : (digit % 5 > before % 5 ? digit % 5 : digit % 5 + 1)});
            board[14 - rod] = QChar(u'0' + digit);
        }
    }
    const BeadTranscript transcript = workBeadClicks(plan, clicks);
    EXPECT_TRUE(transcript.finished) << question.toStdString();
    EXPECT_EQ(transcript.errors, 0) << question.toStdString();
    EXPECT_EQ(transcript.lines.at(clicks.size()), QStringLiteral("完成 ") + plan.result) << question.toStdString();
}

TEST(BeadPractice, TheDemonstrationsMovesAreRightClicks)
{
    for (const char* question : {"9999+1=", "1000-1=", "12.5+3.25=", "105+203=", "12+34-5+10-3=", "99999-1=",
                                 "0.99+0.01=", "9+9+9+9+9="})
        replayDemonstration(QString::fromUtf8(question));
    SeededUniform random(7);
    for (int i = 0; i < 200; ++i) {
        const QuestionKind kind = i % 2 ? QuestionKind::Subtraction : QuestionKind::Addition;
        replayDemonstration(generateQuestion(kind, 1 + i % 6, i % 3, random));
    }
}

struct CountingFixture : ::testing::Test {
    Presentation presentation;
    Board board{presentation};
    BeadPractice practice{board};
    qint64 now = 0;

    void SetUp() override
    {
        board.setSoundOn(false);
        practice.setClock([this] { return now; });
    }
};

// An error counts against the rhyme of the rod clicked when the step changes
// it, else against the digit rod's; a rhyme applied on two rods is two uses,
// both with the error; times run from a step's start to its end.
TEST_F(CountingFixture, ErrorsAndUsesWithTheirTimes)
{
    practice.setShowsSteps(false);
    practice.start(planOf(QStringLiteral("100－1=")));
    now = 1000;
    EXPECT_EQ(practice.click(4, 1).verdict, BeadPractice::Verdict::Right);
    now = 2000;
    EXPECT_EQ(practice.click(4, 2).rhyme, QStringLiteral("一下一"));  // past the target on rod 4
    EXPECT_EQ(practice.click(7, 1).rhyme, QStringLiteral("一退一还九"));
    for (const auto& [rod, bead] : {std::pair{4, 1}, {3, 5}, {3, 4}, {2, 5}})
        EXPECT_EQ(practice.click(rod, bead).verdict, BeadPractice::Verdict::Right);
    now = 4500;
    EXPECT_EQ(practice.click(2, 4).verdict, BeadPractice::Verdict::Right);
    EXPECT_TRUE(practice.isFinished());
    EXPECT_EQ(practice.errors(), 2);
    EXPECT_EQ(practice.uses(), (QList<RhymeUse>{{QStringLiteral("一上一"), 1000, false, 0},
                                                {QStringLiteral("一下一"), 3500, true, 1},
                                                {QStringLiteral("一退一还九"), 3500, true, 1},
                                                {QStringLiteral("一退一还九"), 3500, true, 0}}));
    EXPECT_EQ(practice.elapsedMilliseconds(), 4500);
    now = 9000;
    EXPECT_EQ(practice.elapsedMilliseconds(), 4500);  // the clock stops at the end
}

// The third wrong click on a step shows the demonstration's moves from the
// step's start and then the board as the pupil left it; the board itself
// does not change, and the hint names the rhyme and the moves.
TEST_F(CountingFixture, ThirdWrongClickShowsTheStepOnce)
{
    practice.start(planOf(QStringLiteral("6+7=")));
    practice.click(2, 5);
    practice.click(2, 1);
    practice.click(2, 3);  // right: lower beads 1 → 3
    presentation.takeAll();
    EXPECT_EQ(practice.click(2, 4).verdict, BeadPractice::Verdict::Wrong);
    EXPECT_EQ(practice.hint(), QStringLiteral("七上二去五进一：先拨上二（个位拨上两颗下珠），再去五（个位拨去上珠），"
                                              "再进一（十位加一）"));
    practice.click(5, 5);
    EXPECT_TRUE(presentation.isEmpty());
    practice.click(5, 5);
    std::vector<Effect> effects = presentation.takeAll();
    std::vector<std::pair<int, int>> beads;
    for (const Effect& e : effects) {
        if (e.kind == Effect::Kind::Bead && (beads.empty() || beads.back() != std::pair{e.rod, e.digit}))
            beads.emplace_back(e.rod, e.digit);
    }
    // from 6 and 0: upper bead off (1), lower beads up (3), the carry (1); then back to 8 and 0
    EXPECT_EQ(beads, (std::vector<std::pair<int, int>>{{2, 6}, {3, 0}, {2, 1}, {2, 3}, {3, 1}, {2, 8}, {3, 0}}));
    EXPECT_EQ(board.boardString(), QStringLiteral("000000000000800"));
    practice.click(5, 5);  // a fourth: not shown again
    effects = presentation.takeAll();
    EXPECT_TRUE(std::none_of(effects.begin(), effects.end(), [](const Effect& e) { return e.kind == Effect::Kind::Bead; }));
}

}  // namespace
