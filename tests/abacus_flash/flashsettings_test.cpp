#include "abacus/flash/flashsettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

struct FlashSettingsFile : ::testing::Test {
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("abacus.conf")); }
    void writeRaw(const QString& key, const QString& value)
    {
        QSettings store(path(), QSettings::IniFormat);
        store.setValue(QStringLiteral("setting/") + key, value);
    }
    FlashSettings read()
    {
        QSettings store(path(), QSettings::IniFormat);
        return readFlashSettings(store);
    }
};

}  // namespace

TEST_F(FlashSettingsFile, FirstStartIsTenthGradeDigitsAddingSilently)
{
    EXPECT_EQ(read(), FlashSettings{});
    EXPECT_EQ(flashPresets()[matchingPreset(read())].name, QStringLiteral("十级"));
}

TEST_F(FlashSettingsFile, RoundTripInTheSettingGroup)
{
    FlashSettings saved;
    saved.digits = 3;
    saved.terms = 15;
    saved.seconds = 2.5;
    saved.subtract = true;
    saved.display = FlashSettings::Display::Beads;
    saved.voice = true;
    {
        QSettings store(path(), QSettings::IniFormat);
        writeFlashSettings(store, saved);
        EXPECT_EQ(store.value(QStringLiteral("setting/flashSeconds")).toString(), QStringLiteral("2.5"));
    }
    EXPECT_EQ(read(), saved);
}

TEST_F(FlashSettingsFile, HandEditedValuesAreBroughtIntoRange)
{
    writeRaw(QStringLiteral("flashDigits"), QStringLiteral("9"));
    writeRaw(QStringLiteral("flashTerms"), QStringLiteral("abc"));
    writeRaw(QStringLiteral("flashSeconds"), QStringLiteral("1e308"));
    writeRaw(QStringLiteral("flashVoice"), QStringLiteral("maybe"));
    const FlashSettings settings = read();
    EXPECT_EQ(settings.digits, 5);
    EXPECT_EQ(settings.terms, 4);
    EXPECT_EQ(settings.seconds, 60);
    EXPECT_FALSE(settings.voice);
    writeRaw(QStringLiteral("flashSeconds"), QStringLiteral("nan"));
    EXPECT_EQ(read().seconds, 4);
}

TEST(FlashPresets, FillDigitsTermsAndSeconds)
{
    struct Row {
        const char* name;
        int digits, terms;
        double seconds;
    };
    const Row table[] = {{"十级", 1, 4, 4},   {"九级", 1, 5, 5},   {"八级", 1, 7, 7},   {"七级", 1, 10, 10},
                         {"六级", 2, 4, 4},   {"五级", 2, 5, 5},   {"四级", 2, 7, 7},   {"三级", 2, 10, 10},
                         {"二级", 2, 15, 10}, {"一级", 3, 5, 5},   {"初段", 3, 10, 8},  {"十段", 3, 15, 3}};
    ASSERT_EQ(flashPresets().size(), 12);
    FlashSettings settings;
    settings.subtract = true;
    settings.voice = true;
    for (int i = 0; i < 12; ++i) {
        const FlashSettings set = withPreset(settings, i);
        EXPECT_EQ(flashPresets()[i].name.toStdString(), table[i].name);
        EXPECT_EQ(set.digits, table[i].digits) << table[i].name;
        EXPECT_EQ(set.terms, table[i].terms) << table[i].name;
        EXPECT_EQ(set.seconds, table[i].seconds) << table[i].name;
        EXPECT_TRUE(set.subtract && set.voice) << "the other settings stay";
        EXPECT_EQ(matchingPreset(set), i);
    }
    settings.seconds = 4.5;
    EXPECT_EQ(matchingPreset(settings), -1);
}
