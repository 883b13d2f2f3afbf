/*
 * Tests reading and writing this program's text files. decodeText honours a UTF-16 or UTF-8
 * byte-order mark; without one it takes UTF-8 only when isUtf8Text accepts the bytes, and
 * otherwise reads them as GB18030. looksLikeText, encodeGbk, splitLines and the file calls are
 * covered as well. writeTextFile is made to fail by a file size limit, first in a forked child and
 * then in this process. The checks show that a failed write reports an error, keeps the old
 * contents and leaves no stray file.
 */
#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace common;

namespace {
// Its GB18030 bytes are not valid UTF-8, which is the plain case for the GBK fallback.
const QString kChinese = QStringLiteral("一、加减算 12＋34＝");

QByteArray gbkBytes(const QString& text)
{
    // GB18030 extends GBK, so for these characters its bytes are the GBK bytes the program writes.
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}
}  // namespace

TEST(DecodeText, DetectsUtf8AndGbk)
{
    EXPECT_EQ(decodeText(kChinese.toUtf8()), kChinese);
    // A leading UTF-8 mark is dropped and is not part of the text.
    EXPECT_EQ(decodeText("\xEF\xBB\xBF" + kChinese.toUtf8()), kChinese);
    EXPECT_EQ(decodeText(gbkBytes(kChinese)), kChinese);
    EXPECT_EQ(decodeText("12+34="), QStringLiteral("12+34="));
    // Empty input gives a null string.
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
        // The expected isUtf8Text verdict; an empty text below means the decoded string is not
        // checked.
        bool utf8;
        QString text;
    };
    const QString level = QStringLiteral("专业一");
    // Box drawing, an ideographic space and CRLF, as a saved record line holds them.
    const QString record = QStringLiteral("二一添作五　│归除法(估商)　│ 1 5 6\r\n────────┼────");
    // Without a mark "café" fails the content check and is decoded as GBK, which gives the other
    // text in the table; with the mark it is read as UTF-8.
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
        {"UTF-8 emoji outside the basic plane", QByteArray("\xF0\x9F\x98\x80"), true, QStringLiteral("😀")},
        {"UTF-8 CJK extension B", QStringLiteral("𠀀").toUtf8(), true, QStringLiteral("𠀀")},
        {"UTF-8 Chinese punctuation", QStringLiteral("“第一组”——…·①").toUtf8(), true, QStringLiteral("“第一组”——…·①")},
        {"UTF-8 Latin-1 signs", QStringLiteral("\u00A0§°±²³·½").toUtf8(), true, QStringLiteral("\u00A0§°±²³·½")},
        {"UTF-8 Cyrillic", QStringLiteral("Ж").toUtf8(), false, QString()},
        {"UTF-8 Hebrew", QStringLiteral("ר").toUtf8(), false, QString()},
        {"ASCII", QByteArray("12+34=\r\n"), true, QStringLiteral("12+34=\r\n")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isUtf8Text(c.bytes), c.utf8) << c.what;
        // The Cyrillic and Hebrew cases check the verdict only.
        if (!c.text.isEmpty()) {
            EXPECT_EQ(decodeText(c.bytes), c.text) << c.what;
        }
    }
}

TEST(DecodeText, Utf16WithItsByteOrderMark)
{
    // FF FE marks little-endian: the pairs 31 00, 2B 00 and 00 4E read as '1', '+' and U+4E00. The
    // line below holds the same characters big-endian after FE FF.
    EXPECT_EQ(decodeText(QByteArray("\xFF\xFE" "1\0+\0" "\0\x4E", 8)), QStringLiteral("1+一"));
    EXPECT_EQ(decodeText(QByteArray("\xFE\xFF" "\0" "1\0+" "\x4E\0", 8)), QStringLiteral("1+一"));
}

TEST(LooksLikeText, NulAndControlCharacters)
{
    // CR, LF, tab and form feed count as text, and so does an empty string.
    EXPECT_TRUE(looksLikeText(QStringLiteral("12+3=\r\n\t题\f")));
    EXPECT_TRUE(looksLikeText(QString()));
    EXPECT_FALSE(looksLikeText(QString(QChar(0)) + QStringLiteral("12+3=")));
    // One control character among 21 characters still passes; five among 25 do not.
    EXPECT_TRUE(looksLikeText(QStringLiteral("\x01") + QString(20, u'1')));
    EXPECT_FALSE(looksLikeText(QStringLiteral("\x01\x02\x03\x04\x05") + QString(20, u'1')));
}

TEST(EncodeGbk, WritesGbkWithCrLf)
{
    // LF, lone CR and CRLF all come out as CRLF, and no break is added after the last line.
    EXPECT_EQ(encodeGbk(QStringLiteral("加\n减\r\n乘\r除")), gbkBytes(QStringLiteral("加\r\n减\r\n乘\r\n除")));
    EXPECT_EQ(encodeGbk(QStringLiteral("加")), QByteArray("\xBC\xD3"));
}

// A final break yields no empty trailing line, and "\n\r" is two breaks, so it leaves an empty
// line between.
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
    // Each line, the last included, ends in CRLF.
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

// Writes `text` to `path` in a child process whose files may not grow past
// `limit` bytes (a full disk, even for root): true when the write reported
// success there.
bool writesWithinFileSizeLimit(const QString& path, const QString& text, rlim_t limit)
{
    const pid_t child = fork();
    if (child == 0) {
        // Left at its default the signal would kill the child.
        signal(SIGXFSZ, SIG_IGN);  // writes past the limit fail with EFBIG instead
        rlimit small{limit, limit};
        setrlimit(RLIMIT_FSIZE, &small);
        // _exit skips the exit handlers and destructors the child copied from the test process.
        _exit(writeTextFile(path, text).ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal counts as a failed write.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(TextFile, FailedWriteLeavesTheOldFileIntactAndNoTemporaryFile)
{
    // Smaller than a write buffer (the last flush fails) and larger.
    for (const int characters : {3000, 100000}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.txt"));
        ASSERT_TRUE(writeTextFile(path, QStringLiteral("旧内容")).ok);

        EXPECT_FALSE(writesWithinFileSizeLimit(path, QString(characters, u'新'), 4096)) << characters;

        const TextFileResult read = readTextFile(path);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.text, QStringLiteral("旧内容")) << characters;
        // Hidden files are listed too, so a dot-named leftover would show up here.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.txt"}) << characters;
    }
    // Within the limit the same write succeeds.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.txt"));
    // 1000 characters make 2000 bytes, under the limit.
    EXPECT_TRUE(writesWithinFileSizeLimit(path, QString(1000, u'新'), 4096));
    EXPECT_EQ(readTextFile(path).text, QString(1000, u'新'));
}

TEST(TextFile, FailedWriteIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("题库.txt"));
    rlimit oldLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    // The limit is set in this process, so the soft limit and the signal handler are restored
    // before any check runs.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = oldLimit;
    // Only the soft limit is lowered; the hard limit stays, so the old value can be set again.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const TextFileResult written = writeTextFile(path, QString(2000, u'新'));
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written.ok);
    // The message names the file but not its folder.
    EXPECT_EQ(written.error, QStringLiteral("无法保存文件 题库.txt"));
    // The failed write leaves no file behind at all.
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(TextFile, WriteIntoMissingFolderFails)
{
    const TextFileResult written = writeTextFile(QStringLiteral("/nonexistent-folder/x.txt"), QStringLiteral("x"));
    EXPECT_FALSE(written.ok);
}
