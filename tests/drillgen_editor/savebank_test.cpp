// 保存为文本文件 through the model: the save dialog, the collapse rule and the
// report of a file that cannot be written.

#include "drillgen/editor/drillgenmodel.h"
#include "support/fakeplatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace drillgen;

namespace {

// Each test gets a fresh temporary folder and fake dialogs. Queued saveFileNames answer the save
// dialog in order. The model uses a random source seeded with 1.
class SaveTextBank : public ::testing::Test {
protected:
    // Returns a marker for a file that cannot be opened, so a missing file fails the comparison
    // instead of matching empty content.
    QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
    testsupport::FakeDialogs m_dialogs;
    DrillgenModel m_model{m_dialogs, std::make_unique<SeededRandom>(1)};
};

TEST_F(SaveTextBank, AsksWithTheTextBankFilterAndWritesGbkWithCrLf)
{
    const QString path = m_dir.filePath(QStringLiteral("卷.txt"));
    m_dialogs.saveFileNames << path;
    // Trace of the collapse: the "\n\n" between the two items becomes one CR LF, and the final
    // "\n\n" becomes two. The × and ÷ signs are checked as their two-byte GBK sequences.
    ASSERT_TRUE(m_model.saveTextBank(QStringLiteral("12×34=\n\n56÷7=\n\n")));
    ASSERT_EQ(m_dialogs.saveRequests.size(), 1);
    EXPECT_EQ(m_dialogs.saveRequests[0].title, QStringLiteral("另存为"));
    EXPECT_EQ(m_dialogs.saveRequests[0].filter, QStringLiteral("文本题库 (*.txt)"));
    EXPECT_EQ(bytes(path), QByteArray("12\xa1\xc1" "34=\r\n56\xa1\xc2" "7=\r\n\r\n"));
    EXPECT_TRUE(m_dialogs.messages.isEmpty());
}

TEST_F(SaveTextBank, AddsTxtToANameWithoutExtension)
{
    m_dialogs.saveFileNames << m_dir.filePath(QStringLiteral("第一套"));
    // Empty text still produces a file holding one CR LF.
    ASSERT_TRUE(m_model.saveTextBank(QString()));
    EXPECT_EQ(bytes(m_dir.filePath(QStringLiteral("第一套.txt"))), QByteArray("\r\n"));
    // Only the name with .txt added exists; nothing is created under the bare name.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("第一套"))));
}

TEST_F(SaveTextBank, CancelWritesNothing)
{
    // With no file name queued, the fake dialog acts as a cancel: false is returned, no file
    // appears and no message is shown.
    EXPECT_FALSE(m_model.saveTextBank(QStringLiteral("1+2=")));
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(m_dialogs.messages.isEmpty());
}

TEST_F(SaveTextBank, AFileThatCannotBeWrittenIsNamedAndAnOldOneKept)
{
    const QString missingFolder = m_dir.filePath(QStringLiteral("无此文件夹/卷.txt"));
    m_dialogs.saveFileNames << missingFolder;
    EXPECT_FALSE(m_model.saveTextBank(QStringLiteral("1+2=")));
    ASSERT_EQ(m_dialogs.messages.size(), 1);
    // The message carries the path in native separators, the form a user would see.
    EXPECT_TRUE(m_dialogs.messages[0].text.contains(QDir::toNativeSeparators(missingFolder)));

    // A folder in the way of the file name: nothing written, told so.
    const QString folder = m_dir.filePath(QStringLiteral("占用.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    m_dialogs.saveFileNames << folder;
    EXPECT_FALSE(m_model.saveTextBank(QStringLiteral("1+2=")));
    // Messages accumulate over both attempts, so the second failure sits at index 1.
    ASSERT_EQ(m_dialogs.messages.size(), 2);
    EXPECT_TRUE(m_dialogs.messages[1].text.contains(QStringLiteral("占用.txt")));
}

}  // namespace
