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
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    ASSERT_TRUE(run.out.endsWith(u'\n'));
    EXPECT_FALSE(run.out.contains(u'\r'));
    const QStringList lines = run.out.trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 11);
    qint64 sum = 0;
    int subtracted = 0;
    for (int i = 0; i < 10; ++i) {
        const QString& line = lines[i];
        EXPECT_EQ(QString(line).remove(u'-').size(), 2) << line.toStdString();
        subtracted += line.startsWith(u'-') ? 1 : 0;
        sum += line.toLongLong();
    }
    EXPECT_EQ(subtracted, 3);
    EXPECT_FALSE(lines[0].startsWith(u'-'));
    EXPECT_EQ(lines[10], QStringLiteral("=") + QString::number(sum));
    EXPECT_EQ(runAbacus(arguments).out, run.out) << "the same seed gives the same run";
}

TEST(FlashNumbersCommandLine, SettingsOutsideTheRangesAreRefused)
{
    const std::pair<const char*, const char*> shapes[] = {{"0", "4"}, {"6", "4"}, {"1", "1"}, {"1", "31"},
                                                          {"x", "4"}, {"2", ""},  {"1.5", "4"}, {"-1", "4"}};
    for (const auto& [digits, terms] : shapes) {
        const testsupport::ProgramRun run = runAbacus(flashArguments(digits, terms));
        EXPECT_EQ(run.status, 2) << digits << " " << terms;
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
    EXPECT_EQ(runAbacus({QStringLiteral("--flash-numbers"), QStringLiteral("--terms"), QStringLiteral("4")}).status, 2);
    QStringList badSeed = flashArguments("1", "4");
    badSeed << QStringLiteral("--seed") << QStringLiteral("abc");
    EXPECT_EQ(runAbacus(badSeed).status, 2);
}

TEST(SayCommandLine, PrintsTheReadingOrRefuses)
{
    const std::pair<const char*, const char*> readings[] = {
        {"105", "一百零五\n"}, {"1050", "一千零五十\n"}, {"10005", "一万零五\n"}, {"12", "十二\n"},
        {"150000", "十五万\n"}, {"112", "一百一十二\n"}, {"200", "两百\n"},   {"2200", "两千两百\n"},
        {"20000", "两万\n"},   {"220000", "二十二万\n"}, {"0", "零\n"},      {"99999999", "九千九百九十九万九千九百九十九\n"},
    };
    for (const auto& [number, reading] : readings) {
        const testsupport::ProgramRun run = runAbacus({QStringLiteral("--say"), QString::fromUtf8(number)});
        EXPECT_EQ(run.status, 0) << number;
        EXPECT_EQ(run.out.toStdString(), reading);
    }
    for (const char* bad : {"100000000", "-1", "1.0", "1e3", "", "abc", "１２", "+5"}) {
        const testsupport::ProgramRun run = runAbacus({QStringLiteral("--say"), QString::fromUtf8(bad)});
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_TRUE(run.out.isEmpty()) << bad;
        EXPECT_FALSE(run.err.isEmpty()) << bad;
    }
    EXPECT_EQ(runAbacus({QStringLiteral("--say")}).status, 2);
}
