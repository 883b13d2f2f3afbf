#include "common/textfile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace common;

namespace {
const QString kChinese = QStringLiteral("一、加减算 12＋34＝");

QByteArray gbkBytes(const QString& text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}
}  // namespace

TEST(DecodeText, DetectsUtf8AndGbk)
{
    EXPECT_EQ(decodeText(kChinese.toUtf8()), kChinese);
    EXPECT_EQ(decodeText("\xEF\xBB\xBF" + kChinese.toUtf8()), kChinese);
    EXPECT_EQ(decodeText(gbkBytes(kChinese)), kChinese);
    EXPECT_EQ(decodeText("12+34="), QStringLiteral("12+34="));
    EXPECT_EQ(decodeText({}), QString());
}

// Without a byte-order mark, bytes count as UTF-8 only when they decode to the
// characters this program's texts hold; GBK that happens to be valid UTF-8
// decodes to other scripts and is read as GBK.
TEST(DecodeText, TellsUtf8FromGbkThatLooksLikeUtf8)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        bool utf8;
        QString text;
    };
    const QString level = QStringLiteral("专业一");
    const QString record = QStringLiteral("二一添作五　│归除法(估商)　│ 1 5 6\r\n────────┼────");
    const Case cases[] = {
        {"GBK level name, valid UTF-8 by accident", gbkBytes(level), false, level},
        {"GBK 专业十, valid UTF-8 by accident", gbkBytes(QStringLiteral("专业十")), false, QStringLiteral("专业十")},
        {"GBK, invalid UTF-8", gbkBytes(kChinese), false, kChinese},
        {"UTF-8 level name", level.toUtf8(), true, level},
        {"UTF-8 signs", QStringLiteral("12×3÷4= √9 ∑5").toUtf8(), true, QStringLiteral("12×3÷4= √9 ∑5")},
        {"UTF-8 record with box drawing", record.toUtf8(), true, record},
        {"UTF-8 full-width forms", QStringLiteral("１２＋３４＝").toUtf8(), true, QStringLiteral("１２＋３４＝")},
        {"UTF-8 CJK extension A", QStringLiteral("㐀").toUtf8(), true, QStringLiteral("㐀")},
        {"UTF-8 Latin letter", QByteArray("caf\xC3\xA9"), false, QStringLiteral("caf茅")},
        {"UTF-8 Latin letter with BOM", QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9"), true, QStringLiteral("café")},
        {"UTF-8 outside the basic plane", QByteArray("\xF0\x9F\x98\x80"), false, QString()},
        {"ASCII", QByteArray("12+34=\r\n"), true, QStringLiteral("12+34=\r\n")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isUtf8Text(c.bytes), c.utf8) << c.what;
        if (!c.text.isEmpty()) {
            EXPECT_EQ(decodeText(c.bytes), c.text) << c.what;
        }
    }
}

TEST(EncodeGbk, WritesGbkWithCrLf)
{
    EXPECT_EQ(encodeGbk(QStringLiteral("加\n减\r\n乘\r除")), gbkBytes(QStringLiteral("加\r\n减\r\n乘\r\n除")));
    EXPECT_EQ(encodeGbk(QStringLiteral("加")), QByteArray("\xBC\xD3"));
}

TEST(SplitLines, CrLfCrAndLf)
{
    struct Case {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << c.text.toStdString();
}

TEST(TextFile, RoundTripThroughGbk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("题库.txt"));
    ASSERT_TRUE(writeTextLines(path, {kChinese, QStringLiteral("5－8=")}).ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), gbkBytes(kChinese + QStringLiteral("\r\n5－8=\r\n")));
    const TextFileResult read = readTextFile(path);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(splitLines(read.text), QStringList({kChinese, QStringLiteral("5－8=")}));
}

TEST(TextFile, MissingFileIsReported)
{
    const TextFileResult read = readTextFile(QStringLiteral("/nonexistent/题库.txt"));
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.error.isEmpty());
}

TEST(TextFile, FailedWriteLeavesTheOldFileIntact)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.txt"));
    ASSERT_TRUE(writeTextFile(path, QStringLiteral("旧内容")).ok);

    // A file-size limit makes the write fail part-way, even for root.
    rlimit oldLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = oldLimit;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const TextFileResult written = writeTextFile(path, QString(100000, u'新'));
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(written.error.isEmpty());
    const TextFileResult read = readTextFile(path);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.text, QStringLiteral("旧内容"));
}

TEST(TextFile, WriteIntoMissingFolderFails)
{
    const TextFileResult written = writeTextFile(QStringLiteral("/nonexistent-folder/x.txt"), QStringLiteral("x"));
    EXPECT_FALSE(written.ok);
}
