/*
 * Tests the plain record helpers. Activities map to their display names and keys and back. A
 * SessionRecord survives the JSON payload the outbox stores. The CSV helpers quote fields, write
 * seconds and lay out the export.
 */
#include "results/records.h"
#include "results/sessioncsv.h"

#include <gtest/gtest.h>

namespace {

using results::Activity;
using results::SessionRecord;

TEST(Records, ActivitiesHaveTheirNamesAndKeys)
{
    QStringList names;
    for (Activity activity : results::kAllActivities) {
        names << results::activityName(activity);
        // Both lookups must invert the forward mapping for every activity in kAllActivities.
        EXPECT_EQ(results::activityFromKey(results::activityKey(activity)), activity);
        EXPECT_EQ(results::activityFromName(results::activityName(activity)), activity);
    }
    // The names come in kAllActivities order, which is the order reports use.
    EXPECT_EQ(names.join(u','), QStringLiteral("测试,练习,闪电心算,听心算,拨珠练习,电脑测试"));
    // An unknown key gives an empty optional rather than a default activity.
    EXPECT_FALSE(results::activityFromKey(QStringLiteral("exam")));
}

TEST(Records, ASessionSurvivesTheOutboxPayload)
{
    // A name with an emoji, a space and double quotes exercises JSON escaping.
    SessionRecord s = SessionRecord::begin(Activity::Listening, QStringLiteral("小红😀 \"Q\""));
    s.classText = QStringLiteral("一班");
    s.started = QDateTime::fromMSecsSinceEpoch(1'797'000'000'123, Qt::UTC);
    s.milliseconds = 9'007'199'254'740'991;  // the largest whole number JSON keeps exactly
    s.detail = QStringLiteral("{\"digits\":2}");
    s.addItem(QStringLiteral("12 -5 +30"), QStringLiteral("37"), true, 4200, QStringLiteral("x"));
    // addItem keeps the counts: two items, of which only the first is right.
    s.addItem(QStringLiteral("8 +9"), QString(), false, 0);
    EXPECT_EQ(s.itemCount, 2);
    EXPECT_EQ(s.rightCount, 1);
    EXPECT_EQ(results::sessionFromJson(results::sessionToJson(s)), s);
    // A payload missing required fields is rejected, just like text that is not JSON.
    EXPECT_FALSE(results::sessionFromJson("{\"uuid\":\"u\"}"));
    EXPECT_FALSE(results::sessionFromJson("not json"));
}

TEST(SessionCsv, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    const struct {
        const char16_t* text;
        const char16_t* field;
    } cases[] = {
        {u"王小明", u"王小明"},          {u"a,b", u"\"a,b\""},          {u"say \"hi\"", u"\"say \"\"hi\"\"\""},
        {u"two\nlines", u"\"two\nlines\""}, {u"cr\rhere", u"\"cr\rhere\""}, {u"it's; fine", u"it's; fine"},
        {u"", u""},
    };
    // A field is quoted only when it holds a comma, a double quote, LF or CR, and inner quotes are
    // doubled. Apostrophes, semicolons and the empty string pass through as they are.
    for (const auto& c : cases)
        EXPECT_EQ(results::csvField(QString::fromUtf16(c.text)), QString::fromUtf16(c.field));
}

TEST(SessionCsv, SecondsAreExactDecimals)
{
    // Milliseconds become seconds with no trailing zeros: 95000 → "95", 95250 → "95.25", 1 →
    // "0.001".
    EXPECT_EQ(results::secondsText(95000), QStringLiteral("95"));
    EXPECT_EQ(results::secondsText(95250), QStringLiteral("95.25"));
    EXPECT_EQ(results::secondsText(1), QStringLiteral("0.001"));
    EXPECT_EQ(results::secondsText(0), QStringLiteral("0"));
}

TEST(SessionCsv, OneLinePerSessionUnderTheHeader)
{
    // Local time is forced to UTC so the start prints as 09:05:07. The 400 ms are dropped, and
    // 125500 ms prints as 125.5.
    qputenv("TZ", "UTC");
    SessionRecord s = SessionRecord::begin(Activity::ComputerTest, QStringLiteral("Li, \"Lei\""));
    s.uuid = QStringLiteral("0e6d0f4e-4f7e-4c1e-9a55-0d3c2b1a0f9e");
    s.started = QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7, 400), Qt::UTC);
    s.milliseconds = 125500;
    s.itemCount = 50;
    s.rightCount = 48;
    EXPECT_EQ(results::sessionsCsv({s}),
              QStringLiteral("时间,学员,项目,题数,答对,用时秒,编号\n"
                             "2026-12-13T09:05:07,\"Li, \"\"Lei\"\"\",电脑测试,50,48,125.5,"
                             "0e6d0f4e-4f7e-4c1e-9a55-0d3c2b1a0f9e\n"));
}

}  // namespace
