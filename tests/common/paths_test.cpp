/*
 * Tests where the program finds its install folder and where it sends output files: into the
 * install folder when that is writable, otherwise into HOME/Documents, which is created when
 * missing. The OutputFolders fixture points HOME and XDG_CONFIG_HOME into a fresh temporary folder
 * for each test, so the expected documents folder is known. Its destructor clears any install
 * folder override and restores both variables, so later tests see the environment as it was.
 */
#include "common/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A home folder of its own, so the documents folder is HOME/Documents.
struct OutputFolders : ::testing::Test {
    QTemporaryDir home;
    // Members initialise in declaration order, so both old values are read here before the
    // constructor body changes them.
    QByteArray oldHome = qgetenv("HOME");
    QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");

    OutputFolders()
    {
        qputenv("HOME", home.path().toUtf8());
        // The config folder sits inside the temporary home as well, so the documents location is
        // looked up there and not in the real user's settings.
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    }
    ~OutputFolders() override
    {
        // The override is cleared before the environment comes back, whether or not the test set
        // one.
        common::setInstallDir({});
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    QString documents() const { return home.path() + QStringLiteral("/Documents/"); }
};

}  // namespace

TEST(InstallDir, EndsInASlash)
{
    // The default install folder already carries its trailing slash.
    EXPECT_TRUE(common::installDir().endsWith(u'/'));
    common::setInstallDir(QStringLiteral("/opt/tallyon"));
    // A folder given without a slash gets one appended.
    EXPECT_EQ(common::installDir(), QStringLiteral("/opt/tallyon/"));
    common::setInstallDir({});
}

TEST_F(OutputFolders, WritableInstallFolderTakesTheFiles)
{
    QTemporaryDir install;
    common::setInstallDir(install.path());
    EXPECT_EQ(common::outputDir(), install.path() + u'/');
    EXPECT_EQ(common::outputPath(QStringLiteral("计算过程.txt")), install.path() + QStringLiteral("/计算过程.txt"));
}

TEST_F(OutputFolders, MissingInstallFolderSendsFilesToTheDocumentsFolder)
{
    // This folder is never created, so it cannot take files.
    common::setInstallDir(home.path() + QStringLiteral("/gone"));
    EXPECT_EQ(common::outputDir(), documents());
    EXPECT_TRUE(QFileInfo(documents()).isDir());  // made when missing
}

TEST_F(OutputFolders, ReadOnlyInstallFolderSendsFilesToTheDocumentsFolder)
{
    QTemporaryDir install;
    QFile::setPermissions(install.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Permission bits do not bind the superuser, so the folder may still be writable and the test
    // cannot show the fallback.
    if (QFileInfo(install.path()).isWritable()) {
        QFile::setPermissions(install.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "the superuser may write into any folder";
    }
    common::setInstallDir(install.path());
    EXPECT_EQ(common::outputDir(), documents());
    // Write permission is given back so the temporary folder can be removed; an EXPECT failure
    // above does not stop this line from running.
    QFile::setPermissions(install.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
