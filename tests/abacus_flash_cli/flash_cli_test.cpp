/*
 * Runs the installed abacus program with --flash-numbers, --flash-plan and --say and checks what
 * it prints and its exit status. A valid call exits 0 and writes to stdout only; every refusal
 * exits 2 with a message on stderr and nothing on stdout. runAbacus passes each argument list to
 * runInstalledProgram, and flashArguments builds the shared --digits and --terms part.
 */
#include "support/programrun.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

testsupport::ProgramRun runAbacus(const QStringList& arguments)
{
    return testsupport::runInstalledProgram(QStringLiteral("abacus"), arguments);
}

QStringList flashArguments(const char* digits, const char* terms)
{
    return {QStringLiteral("--flash-numbers"), QStringLiteral("--digits"), QString::fromUtf8(digits),
            QStringLiteral("--terms"), QString::fromUtf8(terms)};
}

}  // namespace

TEST(FlashNumbersCommandLine, PrintsTheTermsThenEqualsAndTheSum)
{
    QStringList arguments = flashArguments("2", "10");
    arguments << QStringLiteral("--subtract") << QStringLiteral("--seed") << QStringLiteral("42");
    const testsupport::ProgramRun run = runAbacus(arguments);
    // If the run fails, its error text is printed to show why.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    ASSERT_TRUE(run.out.endsWith(u'\n'));
    EXPECT_FALSE(run.out.contains(u'\r'));
    // Ten numbers, one per line, then the equals line.
    const QStringList lines = run.out.trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 11);
    qint64 sum = 0;
    int subtracted = 0;
    for (int i = 0; i < 10; ++i) {
        const QString& line = lines[i];
        // Each number has exactly two digits once its minus sign is removed.
        EXPECT_EQ(QString(line).remove(u'-').size(), 2) << line.toStdString();
        subtracted += line.startsWith(u'-') ? 1 : 0;
        sum += line.toLongLong();
    }
    // 10 numbers with subtraction give 10 / 3 = 3 subtracted numbers, and never the first.
    EXPECT_EQ(subtracted, 3);
    EXPECT_FALSE(lines[0].startsWith(u'-'));
    EXPECT_EQ(lines[10], QStringLiteral("=") + QString::number(sum));
    // Running again with the same seed must print exactly the same text.
    EXPECT_EQ(runAbacus(arguments).out, run.out) << "the same seed gives the same run";
}

TEST(FlashNumbersCommandLine, SettingsOutsideTheRangesAreRefused)
{
    // Refused: 0 and 6 digits, 1 and 31 numbers, and digits or numbers given as text, empty,
    // fractional or negative.
    const std::pair<const char*, const char*> shapes[] = {{"0", "4"}, {"6", "4"}, {"1", "1"}, {"1", "31"},
                                                          {"x", "4"}, {"2", ""},  {"1.5", "4"}, {"-1", "4"}};
    for (const auto& [digits, terms] : shapes) {
        const testsupport::ProgramRun run = runAbacus(flashArguments(digits, terms));
        EXPECT_EQ(run.status, 2) << digits << " " << terms;
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
    // A call with no --digits is refused as well.
    EXPECT_EQ(runAbacus({QStringLiteral("--flash-numbers"), QStringLiteral("--terms"), QStringLiteral("4")}).status, 2);
    QStringList badSeed = flashArguments("1", "4");
    badSeed << QStringLiteral("--seed") << QStringLiteral("abc");
    EXPECT_EQ(runAbacus(badSeed).status, 2);
}

TEST(FlashNumbersCommandLine, LengthRangesFociAndTheirRefusals)
{
    struct Row {
        QStringList arguments;
        int status;
    };
    const auto args = [](const char* digits, const char* terms, QStringList more) {
        return flashArguments(digits, terms) + more;
    };
    const QString subtract = QStringLiteral("--subtract"), focus = QStringLiteral("--focus");
    // Digits may be a range such as 1-3. A range that runs backwards, goes past 5 or has no end is
    // refused, and so is an unknown focus name. A subtraction focus needs --subtract and more than
    // two numbers.
    const Row rows[] = {
        {args("1-3", "10", {}), 0},
        {args("2", "10", {focus, QStringLiteral("ten")}), 0},
        {args("1-2", "10", {subtract, focus, QStringLiteral("borrowfive")}), 0},
        {args("2", "2", {subtract}), 0},  // two numbers: nothing to subtract, still a run
        {args("2", "10", {focus, QStringLiteral("borrow")}), 2},  // a subtraction rhyme needs --subtract
        {args("2", "2", {subtract, focus, QStringLiteral("breakfive")}), 2},
        {args("2", "10", {focus, QStringLiteral("none")}), 2},
        {args("2", "10", {focus, QStringLiteral("满五")}), 2},
        {args("3-1", "10", {}), 2},
        {args("1-6", "10", {}), 2},
        {args("1-", "10", {}), 2},
    };
    for (const Row& row : rows) {
        const testsupport::ProgramRun run = runAbacus(row.arguments);
        EXPECT_EQ(run.status, row.status) << row.arguments.join(u' ').toStdString() << ": " << run.err.toStdString();
        // Output and error are checked against the status both ways: success prints only to
        // stdout, and a refusal only to stderr.
        EXPECT_EQ(run.out.isEmpty(), row.status != 0);
        EXPECT_EQ(run.err.isEmpty(), row.status == 0);
    }
    const testsupport::ProgramRun two = runAbacus(args("2", "2", {subtract}));
    // With two numbers and --subtract, the run has 2 / 3 = 0 subtractions, so no minus sign
    // appears.
    EXPECT_FALSE(two.out.contains(u'-')) << "nothing subtracted from two numbers";
}

TEST(FlashPlanCommandLine, PrintsTheTimetableOrRefuses)
{
    // Every plan call below uses the same seed and shape; only the display, time, speed and gap
    // change.
    const QStringList plan = {QStringLiteral("--flash-plan"), QStringLiteral("--digits"), QStringLiteral("2"),
                              QStringLiteral("--terms"),      QStringLiteral("5"),       QStringLiteral("--seed"),
                              QStringLiteral("3")};
    const testsupport::ProgramRun digits =
        runAbacus(plan + QStringList{QStringLiteral("--seconds"), QStringLiteral("5"), QStringLiteral("--display"),
                                     QStringLiteral("digits")});
    ASSERT_EQ(digits.status, 0) << digits.err.toStdString();
    const QStringList lines = digits.out.trimmed().split(u'\n');
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"0 count 3", "0 say 预备.wav", "1000 count 2", "2000 count 1",
                                            "2000 say 开始.wav", "3000 show 1"}));
    // The first number appears at 3000 ms, after the count-in, and the last one disappears 5 s
    // later at 8000.
    EXPECT_EQ(lines.last(), QStringLiteral("8000 blank 5")) << "5 s from the first appearance to the last disappearance";

    const testsupport::ProgramRun listen = runAbacus(
        plan + QStringList{QStringLiteral("--display"), QStringLiteral("listen"), QStringLiteral("--speed"),
                           QStringLiteral("fast"), QStringLiteral("--gap"), QStringLiteral("1")});
    ASSERT_EQ(listen.status, 0) << listen.err.toStdString();
    EXPECT_FALSE(listen.out.contains(QStringLiteral(" show "))) << "listening shows nothing";
    EXPECT_TRUE(listen.out.trimmed().endsWith(QStringLiteral(" say fast/等于.wav")));
    // At fast speed every sound comes from the fast/ folder, and every line is a count or a say
    // line.
    for (const QString& line : listen.out.trimmed().split(u'\n'))
        EXPECT_TRUE(line.contains(QStringLiteral(" count ")) || line.contains(QStringLiteral(" say fast/")))
            << line.toStdString();

    // Refused: 0.5 s for 5 numbers, below their shortest time of 0.7 s; an unknown display or
    // speed; a gap of 2.5 s; beads at 1.25 s; and a plan given no display or time.
    const QStringList refused[] = {
        {QStringLiteral("--display"), QStringLiteral("digits"), QStringLiteral("--seconds"), QStringLiteral("0.5")},
        {QStringLiteral("--display"), QStringLiteral("screen")},
        {QStringLiteral("--display"), QStringLiteral("listen"), QStringLiteral("--gap"), QStringLiteral("2.5")},
        {QStringLiteral("--display"), QStringLiteral("listen"), QStringLiteral("--speed"), QStringLiteral("quick")},
        {QStringLiteral("--display"), QStringLiteral("beads"), QStringLiteral("--seconds"), QStringLiteral("1.25")},
        {},
    };
    for (const QStringList& more : refused) {
        const testsupport::ProgramRun run = runAbacus(plan + more);
        EXPECT_EQ(run.status, 2) << more.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
    // 15 numbers need 2.0 s: the refusal says so.
    const testsupport::ProgramRun tooFast = runAbacus(
        {QStringLiteral("--flash-plan"), QStringLiteral("--digits"), QStringLiteral("3"), QStringLiteral("--terms"),
         QStringLiteral("15"), QStringLiteral("--seconds"), QStringLiteral("1.9"), QStringLiteral("--display"),
         QStringLiteral("beads")});
    EXPECT_EQ(tooFast.status, 2);
    // 15 numbers need 133.3 x 14.75, about 1967 ms, rounded up to 2.0 s, and the refusal names
    // that time.
    EXPECT_TRUE(tooFast.err.contains(QStringLiteral("2.0 秒"))) << tooFast.err.toStdString();
}

TEST(SayCommandLine, PrintsTheReadingOrRefuses)
{
    // Each reading is printed with one trailing newline.
    const std::pair<const char*, const char*> readings[] = {
        {"105", "一百零五\n"}, {"1050", "一千零五十\n"}, {"10005", "一万零五\n"}, {"12", "十二\n"},
        {"150000", "十五万\n"}, {"112", "一百一十二\n"}, {"200", "两百\n"},   {"2200", "两千两百\n"},
        {"20000", "两万\n"},   {"220000", "二十二万\n"}, {"0", "零\n"},      {"99999999", "九千九百九十九万九千九百九十九\n"},
        // above 99999 as schools read
        {"101000", "十万一千\n"}, {"1001000", "一百万一千\n"}, {"100100", "十万零一百\n"},
        {"10101010", "一千零一十万一千零一十\n"}, {"20202020", "两千零二十万两千零二十\n"},
    };
    for (const auto& [number, reading] : readings) {
        const testsupport::ProgramRun run = runAbacus({QStringLiteral("--say"), QString::fromUtf8(number)});
        EXPECT_EQ(run.status, 0) << number;
        EXPECT_EQ(run.out.toStdString(), reading);
    }
    // Refused: a number past the readable range, a negative, a decimal, an exponent, empty text,
    // letters, full-width digits and a plus sign.
    for (const char* bad : {"100000000", "-1", "1.0", "1e3", "", "abc", "１２", "+5"}) {
        const testsupport::ProgramRun run = runAbacus({QStringLiteral("--say"), QString::fromUtf8(bad)});
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_TRUE(run.out.isEmpty()) << bad;
        EXPECT_FALSE(run.err.isEmpty()) << bad;
    }
    // --say with no number is refused.
    EXPECT_EQ(runAbacus({QStringLiteral("--say")}).status, 2);
}
