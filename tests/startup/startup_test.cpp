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

// Qt Multimedia and the sound server's client are not among the libraries a
// start loads: the audio stack comes in after the first paint, from a plugin.
TEST(FirstPaint, NoAudioLibraryIsLoadedBeforeTheFirstPaint)
{
    for (const QString& program : {QStringLiteral("abacus"), QStringLiteral("drillgen")}) {
        QTemporaryDir config;
        const testsupport::ProgramRun run = testsupport::runInstalledProgram(
            program, {QStringLiteral("--first-paint")},
            {QStringLiteral("XDG_CONFIG_HOME=") + config.path(), QStringLiteral("LD_DEBUG=files")});
        ASSERT_EQ(run.status, 0) << program.toStdString();
        ASSERT_TRUE(run.err.contains(QStringLiteral("libQt6Widgets"))) << "the loader reports its files";
        for (const char* library : {"libQt6Multimedia", "libpulse", "tallyon-sound"})
            EXPECT_FALSE(run.err.contains(QString::fromLatin1(library))) << program.toStdString() << ": " << library;
    }
}

// The history window's charts, the results exports, the exit password's
// hashing and the results database all come in when first used: none of
// their libraries (nor a database driver) is loaded before the first paint.
// drillgen links libxlsxwriter for its own exam sheets.
TEST(FirstPaint, NoResultsWindowLibraryIsLoadedBeforeTheFirstPaint)
{
    const QStringList common = {QStringLiteral("libQt6Charts"), QStringLiteral("libQt6OpenGLWidgets"),
                                QStringLiteral("libQt6Network"), QStringLiteral("tallyon-results"),
                                QStringLiteral("libqsqlite"), QStringLiteral("libqsqlpsql")};
    const struct {
        QString program;
        QStringList notLoaded;
    } programs[] = {
        {QStringLiteral("abacus"), common + QStringList{QStringLiteral("libxlsxwriter")}},
        {QStringLiteral("drillgen"), common},
    };
    for (const auto& p : programs) {
        QTemporaryDir config;
        const testsupport::ProgramRun run = testsupport::runInstalledProgram(
            p.program, {QStringLiteral("--first-paint")},
            {QStringLiteral("XDG_CONFIG_HOME=") + config.path(), QStringLiteral("LD_DEBUG=files")});
        ASSERT_EQ(run.status, 0) << p.program.toStdString();
        ASSERT_TRUE(run.err.contains(QStringLiteral("libQt6Widgets"))) << "the loader reports its files";
        for (const QString& library : p.notLoaded)
            EXPECT_FALSE(run.err.contains(library)) << p.program.toStdString() << ": " << library.toStdString();
    }
}
