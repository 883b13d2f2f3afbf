/*
 * Checks that flash settings read back from an INI file exactly as written, that hand-edited
 * values are brought into range, and that the grade presets form a ladder where each grade is
 * harder than the last. The fixture keeps the file in a temporary folder, and each read or write
 * opens its own QSettings on it. Every read therefore sees what earlier stores flushed when they
 * were destroyed. All keys live under the setting group.
 */
#include "abacus/flash/flashsettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

struct FlashSettingsFile : ::testing::Test {
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("abacus.conf")); }
    // Writes one raw string under setting/, as a hand edit would, without going through
    // writeFlashSettings.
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
    // An empty file reads as the default settings, and those match the first preset.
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
    saved.digitsMax = 4;
    saved.gap = 1.2;
    saved.speed = FlashSettings::Speed::Slow;
    saved.focus = RhymeFocus::FiveTen;
    {
        QSettings store(path(), QSettings::IniFormat);
        writeFlashSettings(store, saved);
        // Seconds are stored as plain text, so 2.5 reads back as "2.5".
        EXPECT_EQ(store.value(QStringLiteral("setting/flashSeconds")).toString(), QStringLiteral("2.5"));
    }
    EXPECT_EQ(read(), saved);
    // The listening display is written and read back too, with the other fields unchanged.
    saved.display = FlashSettings::Display::Listen;
    {
        QSettings store(path(), QSettings::IniFormat);
        writeFlashSettings(store, saved);
    }
    EXPECT_EQ(read(), saved);
}

TEST_F(FlashSettingsFile, HandEditedValuesAreBroughtIntoRange)
{
    // Too many digits is clamped to 5 and too long a time to 60. Text that is no number, and nan,
    // fall back to the defaults of 4 numbers and 4 s, and a voice value that is no boolean reads
    // as off.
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

// The whole ladder: each grade harder than the one before (more digits, more
// numbers, or less time per number).
TEST(FlashPresets, TheGradeLadder)
{
    struct Row {
        const char* name;
        int digits, terms;
        double seconds;
    };
    const Row table[] = {{"十级", 1, 4, 4},    {"九级", 1, 5, 5},    {"八级", 1, 7, 7},   {"七级", 1, 10, 10},
                         {"六级", 2, 4, 4},    {"五级", 2, 5, 5},    {"四级", 2, 7, 7},   {"三级", 2, 10, 10},
                         {"二级", 2, 15, 10},  {"一级", 3, 5, 5},    {"初段", 3, 10, 8},  {"二段", 3, 12, 8},
                         {"三段", 3, 15, 8},   {"四段", 3, 15, 7},   {"五段", 3, 15, 6},  {"六段", 3, 15, 5},
                         {"七段", 3, 15, 4.5}, {"八段", 3, 15, 4},   {"九段", 3, 15, 3.5}, {"十段", 3, 15, 3}};
    const int count = int(std::size(table));
    ASSERT_EQ(flashPresets().size(), count);
    // Subtraction and voice are switched on to show that choosing a grade leaves them as they are.
    FlashSettings settings;
    settings.subtract = true;
    settings.voice = true;
    for (int i = 0; i < count; ++i) {
        const FlashSettings set = withPreset(settings, i);
        EXPECT_EQ(flashPresets()[i].name.toStdString(), table[i].name);
        EXPECT_EQ(set.digits, table[i].digits) << table[i].name;
        EXPECT_EQ(set.digitsMax, table[i].digits) << table[i].name;
        EXPECT_EQ(set.terms, table[i].terms) << table[i].name;
        EXPECT_EQ(set.seconds, table[i].seconds) << table[i].name;
        EXPECT_TRUE(set.subtract && set.voice) << "the other settings stay";
        EXPECT_EQ(matchingPreset(set), i);
        EXPECT_EQ(gradeName(set).toStdString(), table[i].name);
        EXPECT_TRUE(set.refusal().isEmpty()) << table[i].name;
        // Within one digit count, a grade must add numbers or give each number less time than the
        // grade before it.
        if (i > 0 && table[i].digits == table[i - 1].digits) {
            const bool harder = table[i].terms > table[i - 1].terms ||
                                table[i].seconds / table[i].terms < table[i - 1].seconds / table[i - 1].terms;
            EXPECT_TRUE(harder) << table[i].name;
        }
        if (i > 10) {  // the 段 from 初段 on: time shrinking toward 3 s
            EXPECT_LE(table[i].seconds, table[i - 1].seconds) << table[i].name;
        }
    }
    // The default grade's digits and numbers with 4.5 s match no grade.
    settings.seconds = 4.5;
    EXPECT_EQ(matchingPreset(settings), -1);
    settings = withPreset(settings, 0);
    // Lengths of 1 to 2 digits match no grade, so the grade name is empty.
    settings.digitsMax = 2;
    EXPECT_EQ(matchingPreset(settings), -1) << "mixed lengths are no grade";
    EXPECT_TRUE(gradeName(settings).isEmpty());
}
