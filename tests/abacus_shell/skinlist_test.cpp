/*
 * Checks SkinList against a temporary folder of empty files. load() keeps the regular files whose
 * names end in "she" in any case and sorts them by name. startIndex() picks the saved skin when it
 * is in the list, otherwise 青瓷.she, otherwise index 0. nextIndex() wraps around, and a missing
 * folder leaves the list empty.
 */
#include "abacus/shell/skinlist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

struct SkinFolder : ::testing::Test {
    QTemporaryDir folder;
    void add(const QString& name)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

}  // namespace

TEST_F(SkinFolder, OnlyNamesEndingInSheInAnyCase)
{
    for (const char* name : {"b.she", "a.SHE", "notes.txt", "c.shex", "d.she.bak", "eshe"})
        add(QString::fromLatin1(name));
    QDir(folder.path()).mkdir(QStringLiteral("x.she"));  // a folder is not a skin
    SkinList skins;
    skins.load(folder.path());
    // "eshe" is kept, so the check is on the ending "she" without a dot. "c.shex", "d.she.bak" and
    // the folder x.she are dropped. a.SHE sorts before b.she.
    EXPECT_EQ(skins.names(), (QStringList{QStringLiteral("a.SHE"), QStringLiteral("b.she"), QStringLiteral("eshe")}));
}

// Nothing saved (or a saved skin that is gone): the light 青瓷, though the
// dark 墨夜 comes first in name order.
TEST_F(SkinFolder, StartsWithTheSavedOrTheLightOneAndCyclesBack)
{
    for (const char* name : {"青瓷.she", "檀木.she", "墨夜.she"})
        add(QString::fromUtf8(name));
    SkinList skins;
    skins.load(folder.path());
    ASSERT_EQ(skins.names().at(0), QStringLiteral("墨夜.she"));
    // An empty name, a name not in the list and a name with a "../" path all fall back to 青瓷.she.
    for (const char* saved : {"", "gone.she", "../墨夜.she"})
        EXPECT_EQ(skins.names().at(skins.startIndex(QString::fromUtf8(saved))), QStringLiteral("青瓷.she")) << saved;
    for (const char* saved : {"檀木.she", "墨夜.she"})
        EXPECT_EQ(skins.names().at(skins.startIndex(QString::fromUtf8(saved))), QString::fromUtf8(saved));

    skins.setSkinIndex(0);
    // With three skins, three steps of nextIndex from index 0 wrap back to 0.
    for (int i = 0; i < 3; ++i)
        skins.setSkinIndex(skins.nextIndex());
    EXPECT_EQ(skins.skinIndex(), 0);
}

TEST_F(SkinFolder, WithoutTheLightSkinTheFirstInNameOrder)
{
    for (const char* name : {"b.she", "a.she"})
        add(QString::fromLatin1(name));
    SkinList skins;
    skins.load(folder.path());
    // Without 青瓷.she, an empty saved name gives index 0.
    EXPECT_EQ(skins.startIndex(QString()), 0);
}

TEST(SkinList, MissingFolderGivesNoSkins)
{
    SkinList skins;
    skins.load(QStringLiteral("/nonexistent/skin"));
    EXPECT_TRUE(skins.isEmpty());
    // On an empty list nextIndex gives 0 and currentName gives an empty text.
    EXPECT_EQ(skins.nextIndex(), 0);
    EXPECT_TRUE(skins.currentName().isEmpty());
}
