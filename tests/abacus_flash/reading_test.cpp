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
        {1010000, "一百零一万"},
        // as schools read: zeros closing the 万 group are silent, a 零 for zeros
        // inside a group or at the head of the lower one
        {101000, "十万一千"}, {1001000, "一百万一千"}, {100100, "十万零一百"}, {10101010, "一千零一十万一千零一十"},
        {20202020, "两千零二十万两千零二十"}, {10001000, "一千万一千"}, {11000, "一万一千"}, {100010, "十万零一十"},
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

// Tones as spoken: the file each syllable of a reading uses.
TEST(MandarinReading, EachSyllableTakesTheToneItHasBeforeTheNext)
{
    struct Case {
        qint64 number;
        const char* files;
    };
    const Case cases[] = {
        {1, "1"},                  {11, "十 1"},                 {21, "2 十 1"},
        {110, "yi4 百 yi4 十"},    {100, "yi4 百"},              {1000, "yi4 千"},
        {1001, "yi4 千 0 1"},      {10000, "yi2 万"},            {11000, "yi2 万 yi4 千"},
        {15000, "yi2 万 5 千"},    {110000, "十 yi2 万"},        {500, "wu2 百"},
        {900, "jiu2 百"},          {200, "liang2 百"},           {2200, "两 千 liang2 百"},
        {5000, "5 千"},            {550, "wu2 百 5 十"},         {50000, "5 万"},
        {20000, "两 万"},          {99999, "9 万 9 千 jiu2 百 9 十 9"},
        {55555, "5 万 5 千 wu2 百 5 十 5"}, {12, "十 2"},       {10001, "yi2 万 0 1"},
        {3, "3"},                  {0, "0"},
    };
    for (const Case& c : cases) {
        QStringList expected;
        for (const QString& name : QString::fromUtf8(c.files).split(u' '))
            expected << name + QStringLiteral(".wav");
        EXPECT_EQ(readingFiles(c.number), expected) << c.number;
    }
}

// Every file a reading can use is in install/wav, at each of the three
// speeds, and so are the words around the numbers.
TEST(MandarinReading, EverySyllableHasItsSoundFileAtEverySpeed)
{
    QSet<QString> files;
    for (qint64 n = 0; n < 100000; ++n)
        for (const QString& file : readingFiles(n))
            files.insert(file);
    for (qint64 n = 100000; n < kReadableLimit; n += 9973)
        for (const QString& file : readingFiles(n))
            files.insert(file);
    EXPECT_EQ(files.size(), 20) << "0 .. 9, 十 百 千 万 两, yi2 yi4 wu2 jiu2 liang2";
    files << kMinusWordFile << kEqualsWordFile << kReadyWordFile << kGoWordFile;
    for (const QString& folder : {QString(), QStringLiteral("slow/"), QStringLiteral("fast/")})
        for (const QString& file : files)
            EXPECT_TRUE(QFileInfo::exists(QStringLiteral(INSTALL_SOURCE_DIR "/wav/") + folder + file))
                << QString(folder + file).toStdString();
    EXPECT_EQ(syllableFileName(u'七'), QStringLiteral("7.wav"));
    EXPECT_EQ(syllableFileName(u'两'), QStringLiteral("两.wav"));
    EXPECT_TRUE(syllableFileName(u'亿').isEmpty());
}
