/*
 * Checks readSettings and writeSettings against an INI file in a temporary folder, with every key
 * under "setting/". read() opens a new QSettings object on that path for each call, and writeRaw
 * stores bare text values. Together these show how stored text converts and what happens when it
 * does not convert.
 */
#include "abacus/shell/shellsettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

struct SettingsFile : ::testing::Test {
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("abacus.conf")); }
    void writeRaw(const QString& key, const QString& value)
    {
        QSettings store(path(), QSettings::IniFormat);
        store.setValue(QStringLiteral("setting/") + key, value);
    }
    // The before argument supplies the value kept for any stored text that does not convert.
    StoredSettings read(const StoredSettings& before = designSettings())
    {
        QSettings store(path(), QSettings::IniFormat);
        return readSettings(store, before);
    }
};

}  // namespace

TEST_F(SettingsFile, FirstStartGivesTheDefaults)
{
    const StoredSettings settings = read();
    EXPECT_EQ(settings.questionDigits, 4);
    EXPECT_TRUE(settings.rodsShown);
    EXPECT_TRUE(settings.skin.isEmpty());
}

TEST_F(SettingsFile, RoundTrip)
{
    // The fields are, in order: question digits, rods shown and skin.
    const StoredSettings saved{6, false, QStringLiteral("檀木.she")};
    {
        // The inner block ends this QSettings object, so its writes are saved before read() opens
        // the file again.
        QSettings store(path(), QSettings::IniFormat);
        writeSettings(store, saved);
    }
    EXPECT_EQ(read(), saved);
    QSettings store(path(), QSettings::IniFormat);
    // The bool is stored as the text "False" and the digit count as "6".
    EXPECT_EQ(store.value(QStringLiteral("setting/spz")).toString(), QStringLiteral("False"));
    EXPECT_EQ(store.value(QStringLiteral("setting/nyd")).toString(), QStringLiteral("6"));
}

TEST_F(SettingsFile, TextsThatDoNotConvertKeepTheValueBefore)
{
    writeRaw(QStringLiteral("nyd"), QStringLiteral("sechs"));
    writeRaw(QStringLiteral("spz"), QStringLiteral("vielleicht"));
    const StoredSettings settings = read(designSettings());
    EXPECT_EQ(settings.questionDigits, 0);  // the design value, which question generation reads as 2
    EXPECT_TRUE(settings.rodsShown);
}

TEST_F(SettingsFile, BooleanTexts)
{
    struct Case {
        const char* text;
        bool shown;
    };
    // "true" and "false" match in any case. Numeric text also converts: 0 gives false and -1 gives
    // true.
    const Case cases[] = {{"True", true}, {"False", false}, {"false", false}, {"TRUE", true}, {"0", false},
                          {"-1", true}};
    for (const Case& c : cases) {
        writeRaw(QStringLiteral("spz"), QString::fromLatin1(c.text));
        EXPECT_EQ(read().rodsShown, c.shown) << c.text;
    }
}
