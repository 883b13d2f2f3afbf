/*
 * Tests for reading, filtering and writing question bank text files. bankQuestionLines and
 * bankLines turn decoded text into question lines. readBank adds the file checks and encoding
 * detection on top and returns ok, lines or an error naming the path. writeBank and bankFileName
 * cover saving. The tests build their input bytes by hand in a temporary folder, so each encoding
 * and each refused kind of file is exercised from real bytes on disk.
 */
#include "abacus/questions/questionbank.h"
#include "support/specialfiles.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>


using namespace abacus;

namespace {

// GB18030 is a superset of GBK, so this gives the GBK bytes that a Chinese bank written by another
// editor would contain.
QByteArray gbk(const QString& text) { return QStringEncoder("GB18030").encode(text); }

// Returns the path even when the file could not be opened, so a write failure shows up as a failed
// read in the test rather than here.
QString writeBytes(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

}  // namespace

TEST(Bank, QuestionLinesStartWithADigit)
{
    struct Case {
        const char* name;
        QString text;
        QStringList lines;
    };
    // A line is kept only when it starts with a digit. A leading sign, a letter or a full-width
    // plus drops it, and an answer after the "=" stays. Digit groups like "12,345" lose their
    // commas, but "1,a=" and "3, 4=" keep theirs.
    const Case cases[] = {
        {"title skipped, CR LF", QStringLiteral("第一组\r\n125＋378=\r\n936－457=\r\n12+34-5*2=\r\n"),
         {QStringLiteral("125＋378="), QStringLiteral("936－457="), QStringLiteral("12+34-5*2=")}},
        {"leading blanks skip, trailing blanks trim", QStringLiteral("  12＋3=\r\n12＋3=  \r\n"),
         {QStringLiteral("12＋3=")}},
        {"lone LF and lone CR end lines", QStringLiteral("1+2=\n3+4=\r5+6="),
         {QStringLiteral("1+2="), QStringLiteral("3+4="), QStringLiteral("5+6=")}},
        {"signs, letters, empty lines", QStringLiteral("-5+3=\r\n\r\nA1=\r\n＋3=\r\n7×8=46"),
         {QStringLiteral("7×8=46")}},
        {"grouped digits", QStringLiteral("12,345×67=\r\n1,234,567＋1=\r\n1,a=\r\n3, 4="),
         {QStringLiteral("12345×67="), QStringLiteral("1234567＋1="), QStringLiteral("1,a="),
          QStringLiteral("3, 4=")}},
        {"empty text", QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bankQuestionLines(c.text), c.lines) << c.name;
}

TEST(Bank, ReadsGbkAndUtf8AndNamesAFileItCannotRead)
{
    QTemporaryDir dir;
    const QString text = QStringLiteral("第一组 加减\r\n125＋378=\r\n36×25=\r\n");
    const QByteArray withMark = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    // The same text as GBK, as UTF-8 and as UTF-8 with its EF BB BF mark must give the same two
    // lines, with the title line dropped each time.
    for (const QByteArray& bytes : {gbk(text), text.toUtf8(), withMark}) {
        const BankRead bank = readBank(writeBytes(dir, QStringLiteral("bank.txt"), bytes));
        ASSERT_TRUE(bank.ok);
        EXPECT_EQ(bank.lines, QStringList({QStringLiteral("125＋378="), QStringLiteral("36×25=")}));
    }
    const BankRead missing = readBank(dir.filePath(QStringLiteral("没有.txt")));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("没有.txt"))) << missing.error.toStdString();
    // A folder path opens as no file, so it must be refused rather than read as empty.
    EXPECT_FALSE(readBank(dir.path()).ok);  // a folder
}

TEST(Bank, WritesEveryLineAsGbkWithCrLfAndKeepsTheOldFileOnFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("题库.txt"));
    const QStringList lines = {QStringLiteral("12＋34=46"), QStringLiteral("5－3=2  √"), QStringLiteral("7×8=")};
    // writeBank returns an error text only on failure, so an empty optional here means the save
    // succeeded.
    EXPECT_FALSE(writeBank(path, lines));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file ends with CR LF after the last line too, and marks such as "  √" are written as
    // they stand.
    EXPECT_EQ(file.readAll(), gbk(QStringLiteral("12＋34=46\r\n5－3=2  √\r\n7×8=\r\n")));
    // Reading the saved file back gives the same lines, so a save and load round-trips a marked
    // list.
    EXPECT_EQ(readBank(path).lines, lines);

    const std::optional<QString> failed = writeBank(dir.filePath(QStringLiteral("无此文件夹/题库.txt")), lines);
    ASSERT_TRUE(failed);
    // The error for a missing folder names the file being saved.
    EXPECT_TRUE(failed->contains(QStringLiteral("题库.txt")));
}

TEST(Bank, SaveNamesGetTxtWhenTheyHaveNoSuffix)
{
    // A name with no suffix, or ending in a bare dot, gets ".txt"; any other suffix, such as
    // ".bak", is kept.
    EXPECT_EQ(bankFileName(QStringLiteral("/tmp/卷一")), QStringLiteral("/tmp/卷一.txt"));
    EXPECT_EQ(bankFileName(QStringLiteral("/tmp/卷一.")), QStringLiteral("/tmp/卷一.txt"));
    EXPECT_EQ(bankFileName(QStringLiteral("/tmp/卷一.txt")), QStringLiteral("/tmp/卷一.txt"));
    EXPECT_EQ(bankFileName(QStringLiteral("/tmp/卷一.bak")), QStringLiteral("/tmp/卷一.bak"));
}

// What is no bank is refused at once, with a message naming the file; a FIFO
// is never opened (that would wait for a writer) and a device never read.
TEST(Bank, RefusesWhatIsNoBankFileAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = testsupport::makeFifo(dir, QStringLiteral("管道.txt"));
    const QString large = testsupport::makeFileOverSixteenMegabytes(dir, QStringLiteral("大.txt"));
    // Both helpers return an empty path when the platform cannot make the file, so the cases below
    // would be meaningless without them.
    ASSERT_FALSE(fifo.isEmpty() || large.isEmpty());
    // 3000 control bytes before a valid question line: the file is refused as a whole, not
    // filtered line by line.
    QByteArray controls(3000, '\x01');
    controls += "12+3=\r\n";
    struct Case {
        const char* what;
        QString path;
        const char* message;
    };
    const Case cases[] = {
        {"FIFO", fifo, "不是题库文件"},
        {"device", QStringLiteral("/dev/zero"), "不是题库文件"},
        {"folder", dir.path(), "不是题库文件"},
        {"over 16 MB", large, "题库文件太大"},
        {"NUL bytes", writeBytes(dir, QStringLiteral("零.txt"), QByteArray("12+3=\r\n\0\0\0", 10)), "不是题库文件"},
        {"control characters", writeBytes(dir, QStringLiteral("控制.txt"), controls), "不是题库文件"},
    };
    for (const Case& c : cases) {
        const BankRead bank = readBank(c.path);
        EXPECT_FALSE(bank.ok) << c.what;
        EXPECT_TRUE(bank.lines.isEmpty()) << c.what;
        EXPECT_TRUE(bank.error.contains(QString::fromUtf8(c.message))) << c.what << ": " << bank.error.toStdString();
        // The message shows the path with native separators, as a user would see it in a dialog.
        EXPECT_TRUE(bank.error.contains(QDir::toNativeSeparators(c.path))) << c.what;
    }
    // Exactly 16 MB is still a bank.
    {
        // Reuses the oversized file by truncating it, so the case can check the exact boundary.
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(0));
        // 16777216 / 6 gives 2796202 copies of the six-byte line, which is 16777212 bytes. The 4
        // spaces added next make exactly 16777216.
        QByteArray bytes = QByteArray("1+1=\r\n").repeated(16 * 1024 * 1024 / 6);
        bytes += QByteArray(16 * 1024 * 1024 - bytes.size(), ' ');
        file.write(bytes);
    }
    EXPECT_TRUE(readBank(large).ok);
}

TEST(Bank, ReadsUtf16WithItsByteOrderMark)
{
    QTemporaryDir dir;
    const QString text = QStringLiteral("第一组 “加减”\r\n125＋378=\r\n36×25=\r\n");
    // UTF-16 is built by hand, little-endian and big-endian, each with its own byte order mark.
    // Every character here is in the basic plane, so each QChar is one code unit split into two
    // bytes.
    QByteArray little("\xFF\xFE");
    QByteArray big("\xFE\xFF");
    for (QChar c : text) {
        little += char(c.unicode() & 0xFF);
        little += char(c.unicode() >> 8);
        big += char(c.unicode() >> 8);
        big += char(c.unicode() & 0xFF);
    }
    for (const QByteArray& bytes : {little, big}) {
        const BankRead bank = readBank(writeBytes(dir, QStringLiteral("unicode.txt"), bytes));
        ASSERT_TRUE(bank.ok) << bank.error.toStdString();
        EXPECT_EQ(bank.lines, QStringList({QStringLiteral("125＋378="), QStringLiteral("36×25=")}));
    }
}

// A UTF-8 bank without its mark whose title holds ordinary Chinese punctuation
// keeps its full-width signs.
TEST(Bank, Utf8TitlesWithChinesePunctuationStayUtf8)
{
    QTemporaryDir dir;
    // The titles hold curly quotes, dashes, circled digits, a no-break space, symbols and an
    // emoji. Each must still be detected as UTF-8 so the full-width signs in the questions
    // survive.
    for (const QString& title : {QStringLiteral("“第一组”——加减法…"), QStringLiteral("① 王·小明"),
                                QStringLiteral("练习\u00A0二"), QStringLiteral("§ 30° ±½ ²³"), QStringLiteral("★☆ 🍎")}) {
        const QString text = title + QStringLiteral("\n12＋34=\n5×6÷2=\n");
        const BankRead bank = readBank(writeBytes(dir, QStringLiteral("utf8.txt"), text.toUtf8()));
        ASSERT_TRUE(bank.ok);
        EXPECT_EQ(bank.lines, QStringList({QStringLiteral("12＋34="), QStringLiteral("5×6÷2=")})) << title.toStdString();
    }
    // A short GBK title that is valid UTF-8 by accident stays GBK.
    const BankRead gbkBank =
        readBank(writeBytes(dir, QStringLiteral("gbk.txt"), gbk(QStringLiteral("专业一\r\n12＋34=\r\n"))));
    // Only the question line is compared. Its full-width plus comes out right only when the whole
    // file is decoded as GB18030.
    EXPECT_EQ(gbkBank.lines, QStringList({QStringLiteral("12＋34=")}));
}

TEST(Bank, LinesLongerThan4096CharactersAreSkippedAndCounted)
{
    // 4097 characters, one over the limit. The line of 4096 twos is exactly at the limit and is
    // kept.
    const QString longLine = QStringLiteral("1") + QString(4096, u'+');
    const BankLines bank = bankLines(QStringLiteral("1+1=\n") + longLine + u'\n' + QString(4096, u'2') + u'\n' +
                                     QStringLiteral("标题") + QString(5000, u'x') + QStringLiteral("\n2+2=\n") + longLine);
    EXPECT_EQ(bank.questions, QStringList({QStringLiteral("1+1="), QString(4096, u'2'), QStringLiteral("2+2=")}));
    // Two lines are counted: the two copies of longLine, the last one without a trailing newline.
    // The 5002-character title does not start with a digit, so it is dropped without being
    // counted.
    EXPECT_EQ(bank.skippedLongLines, 2);
    EXPECT_EQ(skippedLinesMessage(2), QStringLiteral("    题库中有2行超过4096个字符，不是题目，已跳过。     "));
}
