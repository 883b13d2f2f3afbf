#include "abacus/flash/mandarinreading.h"

#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

using namespace abacus;

TEST(MandarinReading, ReadsWholeNumbersAsMandarinDoes)
{
    struct Case {
        qint64 number;
        const char* reading;
    };
    const Case cases[] = {
        // digits, and 零 for zero alone
        {0, "零"}, {1, "一"}, {2, "二"}, {9, "九"},
        // 10-19 at the head start with 十; elsewhere the 一 stays
        {10, "十"}, {12, "十二"}, {19, "十九"}, {110, "一百一十"}, {112, "一百一十二"},
        {10010, "一万零一十"}, {10012, "一万零一十二"}, {100000, "十万"}, {150000, "十五万"},
        {110000, "十一万"}, {1100000, "一百一十万"},
        // one 零 for a run of zeros inside, none at the end
        {105, "一百零五"}, {1005, "一千零五"}, {1050, "一千零五十"}, {1500, "一千五百"},
        {10005, "一万零五"}, {10500, "一万零五百"}, {100500, "十万零五百"}, {1000001, "一百万零一"},
        {1010000, "一百零一万"}, {101000, "十万零一千"}, {10001000, "一千万零一千"},
        {30050080, "三千零五万零八十"}, {60000306, "六千万零三百零六"},
        // 两 for 2 before 百, 千 and 万 as a whole group; 二 everywhere else
        {20, "二十"}, {22, "二十二"}, {200, "两百"}, {202, "两百零二"}, {2200, "两千两百"}, {2222, "两千两百二十二"},
        {20000, "两万"}, {22000, "两万两千"}, {220000, "二十二万"}, {2000000, "两百万"}, {22000000, "两千两百万"},
        {12000, "一万两千"}, {1200, "一千两百"}, {120, "一百二十"}, {102, "一百零二"},
        // the ends of the range
        {99999, "九万九千九百九十九"}, {99999999, "九千九百九十九万九千九百九十九"}, {10000000, "一千万"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mandarinReading(c.number).toStdString(), c.reading) << c.number;
}

TEST(MandarinReading, NothingOutsideTheRange)
{
    EXPECT_TRUE(mandarinReading(-1).isEmpty());
    EXPECT_TRUE(mandarinReading(kReadableLimit).isEmpty());
}

// Every character a reading can hold is spoken by a file of install/wav, and
// so are the words around the numbers.
TEST(MandarinReading, EveryCharacterHasItsSoundFile)
{
    QSet<QChar> characters;
    for (qint64 n = 0; n < 100000; ++n)
        for (const QChar c : mandarinReading(n))
            characters.insert(c);
    for (qint64 n = 100000; n < kReadableLimit; n += 9973)
        for (const QChar c : mandarinReading(n))
            characters.insert(c);
    ASSERT_EQ(characters.size(), 15) << "零 一 .. 九, 十 百 千 万 两";
    const QString wav = QStringLiteral(INSTALL_SOURCE_DIR "/wav/");
    for (const QChar c : characters) {
        const QString file = syllableFileName(c);
        ASSERT_FALSE(file.isEmpty()) << QString(c).toStdString();
        EXPECT_TRUE(QFileInfo::exists(wav + file)) << file.toStdString();
    }
    for (const QString& word : {kMinusWordFile, kEqualsWordFile})
        EXPECT_TRUE(QFileInfo::exists(wav + word)) << word.toStdString();
    EXPECT_EQ(syllableFileName(u'七'), QStringLiteral("7.wav"));
    EXPECT_EQ(syllableFileName(u'两'), QStringLiteral("两.wav"));
    EXPECT_TRUE(syllableFileName(u'亿').isEmpty());
}
