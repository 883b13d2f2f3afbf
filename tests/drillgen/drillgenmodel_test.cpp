/*
 * Tests the editor model that loads a level file, picks a level and builds a sheet, with fake
 * dialogs that record each message it shows. The fixture writes level lines into a temporary
 * directory and gives the model a seeded random source. loadLevels must succeed before chooseLevel
 * can make a sheet. The tests cover these cases: start-up selects level 0 with no sheet, each
 * choice draws a fresh sheet, a refused level or an unusable file is reported once and keeps the
 * earlier state, and sheets take consecutive seeds.
 */
#include "drillgen/editor/drillgenmodel.h"
#include "support/fakeplatform.h"
#include "testlevels.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace drillgen;
using testlevels::named;
using testlevels::TestLevel;

namespace {

struct DrillgenModelFixture : ::testing::Test {
    QTemporaryDir dir;
    testsupport::FakeDialogs dialogs;
    // dialogs is declared above model, so it already exists when the model is built from it.
    DrillgenModel model{dialogs, std::make_unique<SeededRandom>(5)};

    // Writes the lines as a level file in the temporary directory and returns whether the model
    // accepted it.
    bool load(const QStringList& lines) { return model.loadLevels(testlevels::writeLevelFile(dir.path(), lines)); }
};

}  // namespace

TEST_F(DrillgenModelFixture, StartUpSelectsLevelZeroWithoutASheet)
{
    ASSERT_TRUE(load({named("测试一级").line(), named("测试二级").line()}));
    EXPECT_EQ(model.levels().size(), 2);
    EXPECT_EQ(model.levelParams(), named("测试一级").fields());
    // Loading only selects the first level's parameters; no sheet exists until chooseLevel is
    // called.
    EXPECT_FALSE(model.sheet());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DrillgenModelFixture, ChoosingALevelMakesANewSheetEachTime)
{
    ASSERT_TRUE(load({named("测试一级").line(), named("测试二级").line()}));
    ASSERT_TRUE(model.chooseLevel(1));
    EXPECT_EQ(model.levelParams(), named("测试二级").fields());
    const QString first = model.sheet()->editorText;
    // Choosing the same level again draws another sheet from the random source, so the text
    // changes.
    ASSERT_TRUE(model.chooseLevel(1));
    EXPECT_NE(model.sheet()->editorText, first);
    EXPECT_EQ(model.levelParams(), named("测试二级").fields());
}

TEST_F(DrillgenModelFixture, ARefusedLevelIsReportedAndKeepsLevelAndSheet)
{
    TestLevel broken = named("坏的等级");
    // 21 rows is outside field 2's range of 1 to 20, so checkLevel refuses this level.
    broken.rows = 21;
    ASSERT_TRUE(load({named("测试一级").line(), broken.line()}));
    ASSERT_TRUE(model.chooseLevel(0));
    // Copied before the refusal so the unchanged editor text can be compared afterwards.
    const Sheet before = *model.sheet();
    EXPECT_FALSE(model.chooseLevel(1));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("等级“坏的等级”不能出题：\n字段2")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("提示"));
    EXPECT_EQ(dialogs.messages[0].icon, common::MessageIcon::Information);
    EXPECT_EQ(model.sheet()->editorText, before.editorText);
    EXPECT_EQ(model.levelParams(), named("测试一级").fields());
}

TEST_F(DrillgenModelFixture, AnUnusableLevelFileIsReportedAndLeavesNoLevel)
{
    // The temporary directory is empty, so this file does not exist.
    EXPECT_FALSE(model.loadLevels(dir.filePath(QStringLiteral("等级标准.ini"))));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("找不到等级标准文件")));
    EXPECT_TRUE(model.levels().isEmpty());
    EXPECT_TRUE(model.levelParams().isEmpty());
    // With no levels loaded, choosing fails without a second message, so the count stays at one.
    EXPECT_FALSE(model.chooseLevel(0));
    EXPECT_EQ(dialogs.messages.size(), 1);
}

// Each sheet from a seed of its own: the first the given one, then the
// next; a seed makes its sheet again, and a refused level uses none up.
// The answers for marking and the 成绩 dialog are the printed ones.
TEST(DrillgenModelSeeds, EachSheetHasItsSeedAndPrintedAnswers)
{
    QTemporaryDir dir;
    testsupport::FakeDialogs dialogs;
    TestLevel broken = named("坏的等级");
    broken.rows = 21;
    const QString file = testlevels::writeLevelFile(dir.path(), {named("测试二级").line(), broken.line()});
    // Started from seed 40 instead of a random source; each sheet made takes the next seed.
    DrillgenModel model(dialogs, quint64(40));
    ASSERT_TRUE(model.loadLevels(file));
    EXPECT_FALSE(model.sheetSeed());
    ASSERT_TRUE(model.chooseLevel(0));
    EXPECT_EQ(model.sheetSeed(), 40u);
    // The refused level uses no seed, so the next sheet gets 41 rather than 42.
    EXPECT_FALSE(model.chooseLevel(1));
    ASSERT_TRUE(model.chooseLevel(0));
    EXPECT_EQ(model.sheetSeed(), 41u);

    // A second model started at 41 must reproduce the first model's second sheet exactly.
    DrillgenModel again(dialogs, quint64(41));
    ASSERT_TRUE(again.loadLevels(file));
    ASSERT_TRUE(again.chooseLevel(0));
    EXPECT_EQ(again.sheet()->editorText, model.sheet()->editorText);

    const SheetAnswers answers = model.answers();
    ASSERT_FALSE(answers.mul.isEmpty());
    for (const QStringList* section : {&answers.mul, &answers.div})
        for (const QString& answer : *section) {
            if (!answer.isEmpty()) {
                // An answer with two decimals has its dot three characters from the end; an answer
                // with no dot gives indexOf -1 and fails too.
                EXPECT_EQ(answer.size() - answer.indexOf(u'.'), 3) << answer.toStdString();  // two decimals
            }
        }
}
