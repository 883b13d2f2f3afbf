#include "abacus/questions/questionbank.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

QByteArray gbk(const QString& text) { return QStringEncoder("GB18030").encode(text); }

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
    for (const QByteArray& bytes : {gbk(text), text.toUtf8(), withMark}) {
        const BankRead bank = readBank(writeBytes(dir, QStringLiteral("bank.txt"), bytes));
        ASSERT_TRUE(bank.ok);
        EXPECT_EQ(bank.lines, QStringList({QStringLiteral("125＋378="), QStringLiteral("36×25=")}));
    }
    const BankRead missing = readBank(dir.filePath(QStringLiteral("没有.txt")));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("没有.txt"))) << missing.error.toStdString();
    EXPECT_FALSE(readBank(dir.path()).ok);  // a folder
}

TEST(Bank, WritesEveryLineAsGbkWithCrLfAndKeepsTheOldFileOnFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("题库.txt"));
    const QStringList lines = {QStringLiteral("12＋34=46"), QStringLiteral("5－3=2  √"), QStringLiteral("7×8=")};
    EXPECT_FALSE(writeBank(path, lines));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), gbk(QStringLiteral("12＋34=46\r\n5－3=2  √\r\n7×8=\r\n")));
    EXPECT_EQ(readBank(path).lines, lines);

    const std::optional<QString> failed = writeBank(dir.filePath(QStringLiteral("无此文件夹/题库.txt")), lines);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->contains(QStringLiteral("题库.txt")));
}

TEST(Bank, SaveNamesGetTxtWhenTheyHaveNoSuffix)
{
    EXPECT_EQ(bankFileName(QStringLiteral("/tmp/卷一")), QStringLiteral("/tmp/卷一.txt"));
    EXPECT_EQ(bankFileName(QStringLiteral("/tmp/卷一.")), QStringLiteral("/tmp/卷一.txt"));
    EXPECT_EQ(bankFileName(QStringLiteral("/tmp/卷一.txt")), QStringLiteral("/tmp/卷一.txt"));
    EXPECT_EQ(bankFileName(QStringLiteral("/tmp/卷一.bak")), QStringLiteral("/tmp/卷一.bak"));
}
