/*
 * Keeps the fixed rhyme lists as function-local statics built on first call, so each accessor
 * returns a reference valid for the rest of the program; allRhymes joins the two lists once and
 * the predicates search them by exact string match.
 */
#include "rhymetable.h"

namespace abacus {

const QStringList& additionRhymes()
{
    // Within a group the rhymes run by the added digit; 进十加 has no 五, whose carry rhyme sits under
    // 破五进十加, giving 8, 5, 4 and 9 rhymes: 26.
    static const QStringList rhymes = {
        // 进十加
        QStringLiteral("一去九进一"), QStringLiteral("二去八进一"), QStringLiteral("三去七进一"),
        QStringLiteral("四去六进一"), QStringLiteral("六去四进一"), QStringLiteral("七去三进一"),
        QStringLiteral("八去二进一"), QStringLiteral("九去一进一"),
        // 破五进十加
        QStringLiteral("五去五进一"), QStringLiteral("六上一去五进一"), QStringLiteral("七上二去五进一"),
        QStringLiteral("八上三去五进一"), QStringLiteral("九上四去五进一"),
        // 满五加
        QStringLiteral("一下五去四"), QStringLiteral("二下五去三"), QStringLiteral("三下五去二"),
        QStringLiteral("四下五去一"),
        // 直加
        QStringLiteral("一上一"), QStringLiteral("二上二"), QStringLiteral("三上三"), QStringLiteral("四上四"),
        QStringLiteral("五上五"), QStringLiteral("六上六"), QStringLiteral("七上七"), QStringLiteral("八上八"),
        QStringLiteral("九上九"),
    };
    return rhymes;
}

const QStringList& subtractionRhymes()
{
    // Nine 退位减 rhymes, one per digit including 五, then four 退十补五减, four 破五减 and nine 直减: 26 in
    // all.
    static const QStringList rhymes = {
        // 退位减
        QStringLiteral("一退一还九"), QStringLiteral("二退一还八"), QStringLiteral("三退一还七"),
        QStringLiteral("四退一还六"), QStringLiteral("五退一还五"), QStringLiteral("六退一还四"),
        QStringLiteral("七退一还三"), QStringLiteral("八退一还二"), QStringLiteral("九退一还一"),
        // 退十补五减
        QStringLiteral("六退一还五去一"), QStringLiteral("七退一还五去二"), QStringLiteral("八退一还五去三"),
        QStringLiteral("九退一还五去四"),
        // 破五减
        QStringLiteral("一上四去五"), QStringLiteral("二上三去五"), QStringLiteral("三上二去五"),
        QStringLiteral("四上一去五"),
        // 直减
        QStringLiteral("一下一"), QStringLiteral("二下二"), QStringLiteral("三下三"), QStringLiteral("四下四"),
        QStringLiteral("五下五"), QStringLiteral("六下六"), QStringLiteral("七下七"), QStringLiteral("八下八"),
        QStringLiteral("九下九"),
    };
    return rhymes;
}

const QStringList& allRhymes()
{
    static const QStringList rhymes = additionRhymes() + subtractionRhymes();
    return rhymes;
}

// A string in neither list is not an addition rhyme, so callers that split rhymes by this test put
// unknown ones with subtraction.
bool isAdditionRhyme(const QString& rhyme) { return additionRhymes().contains(rhyme); }

bool isKnownRhyme(const QString& rhyme) { return allRhymes().contains(rhyme); }

}  // namespace abacus
