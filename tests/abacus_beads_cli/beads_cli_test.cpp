/*
 * Runs the installed abacus program with its bead-practice, targeted-question and rhyme-statistics
 * options, and checks the exact standard output, standard error and exit status. Each test builds
 * an argument list and starts the program through runAbacus or a local lambda. The ProgramRun that
 * comes back holds status, out and err. Clicks are written "rod,bead", with rod 0 the rightmost
 * digit of the fifteen-digit board string. In these tests a refused command line exits with status
 * 2 and prints nothing on standard output.
 */
#include "support/programrun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

testsupport::ProgramRun runAbacus(const QStringList& arguments)
{
    return testsupport::runInstalledProgram(QStringLiteral("abacus"), arguments);
}

}  // namespace

TEST(BeadPracticeCommandLine, OneLinePerClickThenResultAndRhymes)
{
    // Tracing 95+5: clicks 3,5 and 3,4 put 9 on rod 3, and 2,5 puts 5 on rod 2, giving 95. Then
    // 4,1 and 3,5 carry into rod 4. Next, 3,1 drops rod 3's four lower beads and 2,5 clears rod 2,
    // which leaves 100.
    const auto run = runAbacus({QStringLiteral("--bead-practice"), QStringLiteral("95+5="), QStringLiteral("--clicks"),
                                QStringLiteral("3,5 3,4 2,5 4,1 3,5 9,1 3,1 2,5 2,5")});
    EXPECT_EQ(run.status, 0);
    // The sixth click, on rod 9, is out of step, so its line names the rhyme being worked and
    // repeats the unchanged board. That rhyme's summary line then ends in 1. A click after the sum
    // is reached gets no board.
    EXPECT_EQ(run.out, QStringLiteral("1 3,5 对 000000000005000\n"
                                      "2 3,4 对 000000000009000\n"
                                      "3 2,5 对 000000000009500\n"
                                      "4 4,1 对 000000000019500\n"
                                      "5 3,5 对 000000000014500\n"
                                      "6 9,1 错 五去五进一 000000000014500\n"
                                      "7 3,1 对 000000000010500\n"
                                      "8 2,5 对 000000000010000\n"
                                      "9 2,5 已完成\n"
                                      "完成 100\n"
                                      "九上九 1 0\n"
                                      "五上五 1 0\n"
                                      "五去五进一 1 1\n"
                                      "一去九进一 1 0\n"
                                      "一上一 1 0\n"));
    EXPECT_TRUE(run.err.isEmpty());
}

TEST(BeadPracticeCommandLine, UnfinishedAndRefused)
{
    auto run = runAbacus({QStringLiteral("--bead-practice"), QStringLiteral("100－1"), QStringLiteral("--clicks"),
                          QStringLiteral("4,1")});
    EXPECT_EQ(run.status, 0);
    // The question uses a fullwidth minus and has no equals sign, yet it is accepted. One click
    // leaves 100 on the board with the subtraction not done, so the summary line differs from the
    // finished case, and the rhyme lines still follow.
    EXPECT_EQ(run.out, QStringLiteral("1 4,1 对 000000000010000\n未完成 1\n一上一 1 0\n一下一 1 0\n一退一还九 2 0\n"));
    // These are refused in turn: a multiplication, a subtraction going below zero, rod 15 past the
    // last rod, bead 6 past the upper bead, and no question at all.
    for (const QStringList& arguments :
         {QStringList{"--bead-practice", "12×3=", "--clicks", "2,1"}, QStringList{"--bead-practice", "5-8="},
          QStringList{"--bead-practice", "3+4=", "--clicks", "15,1"},
          QStringList{"--bead-practice", "3+4=", "--clicks", "2,6"}, QStringList{"--bead-practice"}}) {
        run = runAbacus(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
}

TEST(TargetedQuestionsCommandLine, SeededLinesAndRefusals)
{
    const QStringList arguments = {"--targeted-questions", "--rhymes", "七上二去五进一,一退一还九", "--count", "6",
                                   "--digits", "3", "--seed", "9"};
    const auto first = runAbacus(arguments);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out.count(u'\n'), 6);
    // The same seed must give the same six questions.
    EXPECT_EQ(runAbacus(arguments).out, first.out);
    // An empty rhyme list is refused, and so is a list holding an unknown name. Both messages
    // mention 九下九, the rhyme the statistics list prints last.
    for (const char* rhymes : {"", "七上二去五进一,一上十"}) {
        const auto run = runAbacus({"--targeted-questions", "--rhymes", QString::fromUtf8(rhymes)});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("九下九")));
    }
}

// Sessions recorded with --pupil give the statistics --rhyme-stats prints,
// and --targeted-questions --pupil aims at the weakest rhyme.
TEST(RhymeStatsCommandLine, RecordedSessionsMakeTheStatistics)
{
    // Both XDG locations point at a fresh temporary directory, so recorded sessions stay out of
    // the user's data and apart from other runs.
    QTemporaryDir data;
    const QStringList environment = {QStringLiteral("XDG_DATA_HOME=") + data.path(),
                                     QStringLiteral("XDG_CONFIG_HOME=") + data.path()};
    const auto run = [&](const QStringList& arguments) {
        return testsupport::runInstalledProgram(QStringLiteral("abacus"), arguments, environment);
    };
    EXPECT_EQ(run({"--bead-practice", "95+5=", "--clicks", "3,5 3,4 2,5 4,1 3,5 9,1 3,1 2,5", "--pupil", "小明"})
                  .status,
              0);
    EXPECT_EQ(run({"--bead-practice", "3+4=", "--clicks", "2,3 2,5 2,3 2,3", "--pupil", "小明"}).status, 0);
    const auto stats = run({"--rhyme-stats", "--pupil", "小明"});
    EXPECT_EQ(stats.status, 0) << stats.err.toStdString();
    const QStringList lines = stats.out.split(u'\n', Qt::SkipEmptyParts);
    // There is one line per rhyme, seen or not, and unseen rhymes read 0 0, a dash and unseen.
    ASSERT_EQ(lines.size(), 52);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("一去九进一 1 0 "))) << lines.at(0).toStdString();
    // The wrong rod-9 click from the first session shows as the trailing 1 here, and it marks this
    // rhyme weak.
    EXPECT_TRUE(lines.at(8).startsWith(QStringLiteral("五去五进一 1 1 "))) << lines.at(8).toStdString();
    EXPECT_TRUE(lines.at(8).endsWith(QStringLiteral(" weak")));
    EXPECT_EQ(lines.at(1), QStringLiteral("二去八进一 0 0 - unseen"));
    EXPECT_EQ(lines.at(51), QStringLiteral("九下九 0 0 - unseen"));

    // A pupil with no recorded session is refused.
    EXPECT_EQ(run({"--rhyme-stats", "--pupil", "无名"}).status, 2);
    const auto targeted = run({"--targeted-questions", "--pupil", "小明", "--count", "3", "--seed", "1"});
    EXPECT_EQ(targeted.status, 0) << targeted.err.toStdString();
    const QStringList questions = targeted.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(questions.size(), 3);
    // Practised without clicks, the first question aimed at this pupil brings in the rhyme that
    // was marked weak.
    EXPECT_TRUE(run({"--bead-practice", questions.at(0)}).out.contains(QStringLiteral("五去五进一")));
}
