/*
 * Tests how textBankText turns editor text into text-bank form, and how writeTextBank encodes the
 * file as GBK and reports a save that fails. Table cases carry a name that is printed when they
 * fail.
 */
#include "drillgen/output/textbank.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace drillgen;

TEST(TextBank, CollapsesDoubleLineBreaksAndEndsWithOneMore)
{
    struct Case {
        const char* name;
        QString editorText;
        QString bank;
    };
    // Per the table, a pair of breaks becomes one and a run of three or four becomes two. A single
    // break stays, and LF or a lone CR count as breaks. One CR LF is then appended, so even empty
    // text gives "\r\n".
    const Case cases[] = {
        {"empty editor", "", "\r\n"},
        {"a fresh sheet", "1+2=\r\n\r\n3×4=\r\n\r\n", "1+2=\r\n3×4=\r\n\r\n"},
        {"three breaks become two", "1+2=\r\n\r\n\r\n3+4=", "1+2=\r\n\r\n3+4=\r\n"},
        {"four breaks become two", "1+2=\r\n\r\n\r\n\r\n3+4=", "1+2=\r\n\r\n3+4=\r\n"},
        {"a single break stays", "1+2=\r\n3+4=", "1+2=\r\n3+4=\r\n"},
        {"the editor's LF breaks count as CR LF", "1+2=\n\n3+4=\n\n", "1+2=\r\n3+4=\r\n\r\n"},
        {"a lone CR counts as a break", "1+2=\r\r3+4=", "1+2=\r\n3+4=\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textBankText(c.editorText), c.bank) << c.name;
}

TEST(TextBank, WritesGbkBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("题库.txt"));
    // ASSERT stops the test here, so the file is never read after a failed write.
    ASSERT_TRUE(writeTextBank(path, QStringLiteral("12×34=\r\n\r\n1,234÷2=\r\n\r\n")).ok);
    QFile file(path);
    // The expected bytes are the input after collapsing: the pair between items becomes one break,
    // and the trailing pair becomes one plus the appended one.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // × is A1 C1 and ÷ is A1 C2 in GBK.
    EXPECT_EQ(file.readAll(), QByteArray("12\xA1\xC1"
                                         "34=\r\n1,234\xA1\xC2"
                                         "2=\r\n\r\n"));
}

TEST(TextBank, AFolderThatDoesNotExistIsReported)
{
    // The save file itself (old file kept on failure) is tested with common/textfile.
    QTemporaryDir dir;
    // The folder is not made, so the write must fail. The message names only the file name, not
    // the whole path.
    const common::TextFileResult written =
        writeTextBank(dir.filePath(QStringLiteral("没有的文件夹/题库.txt")), QStringLiteral("1+2="));
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.error.contains(QStringLiteral("无法保存文件 题库.txt"))) << written.error.toStdString();
}
