// The programs started as a user starts them, ended by --first-paint right
// after their window's first paint.

#include "support/programrun.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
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

// Given the launcher's clock (tools/bench-startup.sh), the run writes how long
// its first picture took from there; the closing that follows is no part of it.
TEST(FirstPaint, ReportsTheTimeFromTheLaunchToTheFirstPicture)
{
    for (const QString& program : {QStringLiteral("abacus"), QStringLiteral("drillgen")}) {
        QTemporaryDir config;
        const qint64 launched = QDateTime::currentMSecsSinceEpoch();
        const testsupport::ProgramRun run = testsupport::runInstalledProgram(
            program, {QStringLiteral("--first-paint")},
            {QStringLiteral("XDG_CONFIG_HOME=") + config.path(),
             QStringLiteral("TALLYON_LAUNCHED_NS=%1").arg(launched * 1000000)});
        const qint64 tookMicros = (QDateTime::currentMSecsSinceEpoch() - launched + 1) * 1000;
        ASSERT_EQ(run.status, 0) << program.toStdString() << ": " << run.err.toStdString();
        const QRegularExpressionMatch report =
            QRegularExpression(QStringLiteral("^first paint after (\\d+) us\n$")).match(run.out);
        ASSERT_TRUE(report.hasMatch()) << program.toStdString() << ": " << run.out.toStdString();
        const qint64 micros = report.captured(1).toLongLong();
        EXPECT_GT(micros, 0) << program.toStdString();
        EXPECT_LE(micros, tookMicros) << program.toStdString();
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
