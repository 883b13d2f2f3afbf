/*
 * Checks that screenTestSession turns a marked on-screen test into a results session record.
 * markTest runs first on the items and the correct and typed answers, and its Marking is passed in
 * along with them. The record must hold one item per real item, each with its one-line question,
 * the answer as typed and a right flag, plus the correct answer in that item's JSON detail. The
 * session's JSON detail must hold the sheet's level, seed, seconds and per-section counts.
 */
#include "drillgen/test/screentestsession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using drillgen::SheetAnswers;
using drillgen::TestItems;

TEST(ScreenTestSession, EveryItemWithItsTypedAnswerAndTheSheetsFacts)
{
    const TestItems items{{QStringLiteral("12\r\n-5\r\n30"), QString(), QStringLiteral("1\r\n2")},
                          {QStringLiteral("12×3")},
                          {QStringLiteral("8÷4")}};
    const SheetAnswers correct{{QStringLiteral("37"), QString(), QStringLiteral("3")}, {QStringLiteral("36")},
                               {QStringLiteral("2")}};
    // The typed answers cover a blank-padded right answer, a wrong "4" for 1+2, full-width digits
    // kept exactly as typed, and a division section with no entry at all, which is recorded as an
    // empty, wrong answer.
    const SheetAnswers typed{{QStringLiteral(" 37 "), QString(), QStringLiteral("4")}, {QStringLiteral("３６")}, {}};
    const drillgen::Marking marking = drillgen::markTest(items, correct, typed, 95);
    const results::SessionRecord session =
        drillgen::screenTestSession(items, typed, correct, marking, {QStringLiteral("五级试题"), QStringLiteral("3")}, 42);

    EXPECT_EQ(session.activity, results::Activity::ComputerTest);
    // The 95 seconds given to markTest come out as 95000 milliseconds.
    EXPECT_EQ(session.milliseconds, 95000);
    ASSERT_EQ(session.items.size(), 4);  // the unused slot is no item
    const QStringList expected[] = {
        {QStringLiteral("12-5+30="), QStringLiteral("37"), QStringLiteral("1")},
        {QStringLiteral("1+2="), QStringLiteral("4"), QStringLiteral("0")},
        {QStringLiteral("12×3"), QStringLiteral("３６"), QStringLiteral("1")},
        {QStringLiteral("8÷4"), QString(), QStringLiteral("0")},
    };
    for (int n = 0; n < 4; ++n) {
        const results::ItemRecord& item = session.items.at(n);
        EXPECT_EQ((QStringList{item.question, item.answer, QString::number(item.right)}), expected[n]) << n;
    }
    EXPECT_EQ(QJsonDocument::fromJson(session.items.at(1).detail.toUtf8()).object().value(QStringLiteral("correct")),
              QStringLiteral("3"));
    // The two right items are 12-5+30=37 and 12×3=36.
    EXPECT_EQ(session.rightCount, 2);
    const QJsonObject detail = QJsonDocument::fromJson(session.detail.toUtf8()).object();
    EXPECT_EQ(detail.value(QStringLiteral("level")).toString(), QStringLiteral("五级试题"));
    EXPECT_EQ(detail.value(QStringLiteral("seed")).toString(), QStringLiteral("42"));
    EXPECT_EQ(detail.value(QStringLiteral("seconds")).toInt(), 95);
    const QJsonArray sections = detail.value(QStringLiteral("sections")).toArray();
    ASSERT_EQ(sections.size(), 3);
    EXPECT_EQ(sections.at(0).toObject().value(QStringLiteral("right")).toInt(), 1);
    // The first section holds two items, of which 12-5+30 is the only right one.
    EXPECT_EQ(sections.at(0).toObject().value(QStringLiteral("total")).toInt(), 2);
}

}  // namespace
