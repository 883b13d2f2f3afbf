/*
 * Tests checkLevel, which turns a level's fields into a Level or an error message, and the Level
 * helpers for the zero quota and the pool size. The refusal table changes a few fields of the
 * default TestLevel and expects a refusal whose message starts with the level's name and contains
 * the field and the rule it breaks. The acceptance table applies changes that must still pass. It
 * goes through splitLevelParams so that spacing and extra fields are read as in a file.
 */
#include "drillgen/generator/level.h"
#include "drillgen/generator/levelfile.h"
#include "testlevels.h"

#include <gtest/gtest.h>

using namespace drillgen;
using testlevels::TestLevel;
using testlevels::withFields;

namespace {

// One table row: a label for failure output, the field changes as (field number, new text) pairs,
// and a fragment the error must contain.
struct RefusalCase {
    const char* rule;
    QList<QPair<int, QString>> changes;
    const char* message;  // part of the message: the field and what it breaks
};

}  // namespace

TEST(CheckLevel, TheDefaultTestLevelIsAccepted)
{
    const LevelCheck check = checkLevel(TestLevel().fields());
    ASSERT_TRUE(check.level) << check.error.toStdString();
    EXPECT_EQ(check.level->items, 10);
    // The default level's multiplication section has two two-decimal items.
    EXPECT_EQ(check.level->mul.twoDecimalItems(), 2);
}

TEST(CheckLevel, RefusesEachRuleWithOneMessageNamingTheField)
{
    // Every case starts from the default TestLevel, so its changes alone must cause the refusal.
    const RefusalCase cases[] = {
        {"field 1 below 1", {{1, "0"}}, "字段1（加减算题数）至少要 1"},
        {"field 1 above 100", {{1, "101"}}, "字段1（加减算题数）最多 100"},
        {"field 2 below 1", {{2, "0"}}, "字段2（每道加减算题的行数）应在 1 到 20 之间，现在是“0”"},
        {"field 2 above 20", {{2, "21"}}, "字段2（每道加减算题的行数）应在 1 到 20 之间"},
        {"a row with no digit", {{7, "0"}}, "字段7（加减算第 2 行的位数）应在 1 到 15 之间"},
        {"a row of 16 digits", {{15, "16"}}, "字段15（加减算第 10 行的位数）应在 1 到 15 之间"},
        {"a pool-only row of 16 digits", {{16, "16"}}, "字段16（第 11 行不出题"},
        {"a negative pool-only row", {{20, "-3"}}, "字段20（第 15 行不出题"},
        {"two-decimal items with two-digit rows",
         {{3, "5"}},
         "字段13（加减算第 8 行的位数）是 2，但从第 6 道题起是两位小数题"},
        {"ten one-digit rows",
         {{6, "1"}, {7, "1"}, {8, "1"}, {9, "1"}, {10, "1"}, {11, "1"}, {12, "1"}, {13, "1"}, {14, "1"}, {15, "1"}},
         "有 10 行是一位数"},
        // 5 items of 33 digits: 5 × 33 / 10 = 16.5 blocks, rounded to 16 = 160 digits for 165.
        {"a pool smaller than the digits drawn", {{1, "5"}, {6, "7"}, {16, "0"}}, "数字池太小：出题要用 165 个数字"},
        {"field 26 above 20", {{26, "21"}}, "字段26（乘算题数）应在 0 到 20 之间"},
        {"field 50 below 0", {{50, "-1"}}, "字段50（除算题数）应在 0 到 20 之间"},
        {"a slot without a first factor", {{30, "0.5"}}, "字段30（第 1 道乘算题的规格）是“0.5”"},
        {"a slot without a second number", {{59, "3"}}, "字段59（第 6 道除算题的规格）是“3”"},
        {"a factor of 16 digits", {{31, "16.1"}}, "字段31（第 2 道乘算题的规格）"},
        {"a product of 19 digits", {{32, "9.9"}, {33, "10.9"}}, "字段33（第 4 道乘算题的规格）"},
        {"a dividend of 19 digits", {{54, "10.9"}}, "字段54（第 1 道除算题的规格）"},
        {"more two-decimal products than the quotas",
         {{27, "7"}},
         "乘算有 3 道两位小数题（字段27 = 7 之后的题），多于舍去题与进位题的上限之和 2"},
        {"more two-decimal quotients than the quotas",
         {{52, "0"}},
         "除算有 2 道两位小数题（字段51 = 8 之后的题），多于舍去题与进位题的上限之和 1"},
    };
    for (const RefusalCase& c : cases) {
        // Applies the case's changes to the default fields before checking.
        const LevelCheck check = checkLevel(withFields(TestLevel().fields(), c.changes));
        EXPECT_FALSE(check.level) << c.rule;
        EXPECT_TRUE(check.error.startsWith(QStringLiteral("等级“测试一级”不能出题：\n"))) << c.rule;
        EXPECT_TRUE(check.error.contains(QString::fromUtf8(c.message)))
            << c.rule << "\n  got: " << check.error.toStdString();
    }
}

TEST(CheckLevel, RefusesAShortLineByItsFieldCount)
{
    QStringList fields = TestLevel().fields();
    // Dropping the last field leaves 73 of the required 74.
    fields.removeLast();
    const LevelCheck check = checkLevel(fields);
    EXPECT_FALSE(check.level);
    EXPECT_TRUE(check.error.contains(QStringLiteral("只有 73 个字段，需要 74 个"))) << check.error.toStdString();
    // With no fields there is no name, so the message falls back to the placeholder name.
    EXPECT_TRUE(checkLevel({}).error.contains(QStringLiteral("等级“（无名）”")));
}

TEST(CheckLevel, AcceptsWhatGenerationCanFinish)
{
    const RefusalCase cases[] = {
        {"text in an unchecked field reads as 0", {{4, "abc"}, {5, ""}}, ""},
        {"spaces after a comma", {{1, " 10"}, {2, " 10 "}}, ""},
        {"a half rounds to even", {{2, "10.5"}}, ""},
        {"more than 74 fields", {{73, "0,extra,fields"}}, ""},
        {"slots beyond the item count are not read", {{26, "2"}, {27, "2"}, {40, "0.5"}, {45, "99"}}, ""},
        {"a 0 slot inside the item count", {{30, "0"}}, ""},
        {"no multiplication or division", {{26, "0"}, {50, "0"}}, ""},
        {"negative quotas with no two-decimal items", {{27, "10"}, {28, "-1"}, {29, "-1"}}, ""},
        {"nine one-digit rows",
         {{6, "1"}, {7, "1"}, {8, "1"}, {9, "1"}, {10, "1"}, {11, "1"}, {12, "1"}, {13, "1"}, {14, "1"}},
         ""},
        {"the biggest pair", {{30, "9.9"}, {54, "15.3"}}, ""},
        {"all whole items two-decimal with three-digit rows", {{3, "0"}, {13, "3"}, {14, "3"}, {15, "3"}}, ""},
    };
    for (const RefusalCase& c : cases) {
        // Joined and split again so leading spaces and trailing extra fields pass through
        // splitLevelParams as in a real file.
        const QString line = withFields(TestLevel().fields(), c.changes).join(u',');
        const LevelCheck check = checkLevel(splitLevelParams(line));
        EXPECT_TRUE(check.level) << c.rule << ": " << check.error.toStdString();
    }
}

TEST(LevelShape, ZeroQuotaAndPoolRoundHalvesToEven)
{
    struct Case {
        int rows;
        int quota;
    };
    // The quota matches rows / 10 rounded half to even: 5 rows give 0.5, which rounds to 0, 15
    // rows give 1.5, which rounds to 2, and 7 rows give 0.7, which rounds to 1.
    for (const Case c : {Case{1, 0}, Case{4, 0}, Case{5, 0}, Case{7, 1}, Case{10, 1}, Case{15, 2}, Case{20, 2}}) {
        Level level;
        level.rows = c.rows;
        EXPECT_EQ(level.zeroQuota(), c.quota) << c.rows;
    }
    Level level;
    level.items = 5;
    level.rows = 2;
    level.rowDigits = {3, 3, 25};  // 31 digits: 15.5 blocks -> 16
    EXPECT_EQ(level.poolBlocks(), 16);
    // Only the first rows entries are drawn: 5 items × (3 + 3) = 30. The pool counts every entry:
    // 5 × 31 / 10 = 15.5 blocks.
    EXPECT_EQ(level.digitsDrawn(), 30);
    level.rowDigits = {3, 3, 27};  // 33 digits: 16.5 blocks -> 16
    // 5 × 33 / 10 = 16.5 lies halfway, so it rounds to the even 16 rather than 17.
    EXPECT_EQ(level.poolBlocks(), 16);
}
