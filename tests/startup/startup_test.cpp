// The programs started as a user starts them, ended by --first-paint right
// after their window's first paint.

#include "support/programrun.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FirstPaint, EachProgramShowsItsWindowAndEndsWithoutWritingSettings)
{
    for (const QString& program : {QStringLiteral("abacus"), QStringLiteral("drillgen")}) {
        QTemporaryDir config;
        const testsupport::ProgramRun run = testsupport::runInstalledProgram(
            program, {QStringLiteral("--first-paint")}, {QStringLiteral("XDG_CONFIG_HOME=") + config.path()});
        EXPECT_EQ(run.status, 0) << program.toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << program.toStdString() << ": " << run.out.toStdString();
        EXPECT_TRUE(QDir(config.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            << program.toStdString() << " wrote settings";
    }
}
