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
    EXPECT_EQ(skins.names(), (QStringList{QStringLiteral("a.SHE"), QStringLiteral("b.she"), QStringLiteral("eshe")}));
}

TEST_F(SkinFolder, StartsWithTheSavedOrFirstAndCyclesBack)
{
    for (const char* name : {"青瓷.she", "檀木.she", "墨夜.she"})
        add(QString::fromUtf8(name));
    SkinList skins;
    skins.load(folder.path());
    EXPECT_EQ(skins.startIndex(QString()), 0);
    EXPECT_EQ(skins.startIndex(QStringLiteral("gone.she")), 0);
    EXPECT_EQ(skins.startIndex(QStringLiteral("../青瓷.she")), 0);
    const int saved = skins.startIndex(QStringLiteral("檀木.she"));
    EXPECT_EQ(skins.names().at(saved), QStringLiteral("檀木.she"));

    skins.setSkinIndex(0);
    for (int i = 0; i < 3; ++i)
        skins.setSkinIndex(skins.nextIndex());
    EXPECT_EQ(skins.skinIndex(), 0);
}

TEST(SkinList, MissingFolderGivesNoSkins)
{
    SkinList skins;
    skins.load(QStringLiteral("/nonexistent/skin"));
    EXPECT_TRUE(skins.isEmpty());
    EXPECT_EQ(skins.nextIndex(), 0);
    EXPECT_TRUE(skins.currentName().isEmpty());
}
