/*
 * Pins the division rhyme table: its 126 rows in order, each a key, a colon and a non-empty rhyme,
 * with every key unique. It also checks what findDivisionRhyme returns for sample keys, including
 * the empty string for a key with no row.
 */
#include "abacus/muldiv/divisionrhymes.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace abacus;

TEST(DivisionRhymes, TableHoldsTheRowsInOrder)
{
    const QStringList& table = divisionRhymeTable();
    ASSERT_EQ(table.size(), 126);
    EXPECT_EQ(table.first(), QStringLiteral("11S1:逢一进一"));
    EXPECT_EQ(table.at(9), QStringLiteral("21S2:二一二余四"));
    // The 6 rows keep the list's order: 62S3 before 62S2.
    EXPECT_LT(table.indexOf(QStringLiteral("62S3:六二三余二")), table.indexOf(QStringLiteral("62S2:六二下加八")));
    // After the 9 rows at index 123 come the last two rows, with the longer keys 612S2 and 714S2.
    EXPECT_EQ(table.at(123), QStringLiteral("99S1:逢九进一"));
    EXPECT_EQ(table.at(124), QStringLiteral("612S2:逢十二进二"));
    EXPECT_EQ(table.last(), QStringLiteral("714S2:逢十四进二"));
}

TEST(DivisionRhymes, KeysAreUniqueAndWellFormed)
{
    QSet<QString> keys;
    for (const QString& row : divisionRhymeTable()) {
        const QString key = row.section(u':', 0, 0);
        EXPECT_FALSE(keys.contains(key)) << row.toStdString();
        keys.insert(key);
        EXPECT_EQ(key.at(key.size() - 2), u'S') << row.toStdString();
        EXPECT_FALSE(row.section(u':', 1).isEmpty()) << row.toStdString();
    }
}

TEST(DivisionRhymes, Lookup)
{
    const std::pair<const char*, const char*> cases[] = {
        {"11S1", "逢一进一"}, {"13S3", "逢三进三"},     {"26S3", "逢六进三"},
        {"41S2", "四一二余二"}, {"21S5", "二一添作五"}, {"15S5", "逢五进五"},
        {"98S9", "九八改九下减一"}, {"26S2", ""}, {"61S", "六一下加四"},
    };
    // 26S2, which has no row, gives the empty string. 61S, which lacks the digit after S, still
    // finds a rhyme.
    for (const auto& [key, rhyme] : cases)
        EXPECT_EQ(findDivisionRhyme(QString::fromUtf8(key)), QString::fromUtf8(rhyme)) << key;
}
