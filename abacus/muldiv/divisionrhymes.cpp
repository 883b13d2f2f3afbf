/*
 * Holds the division rhyme table as a list built once, and looks rhymes up in it by key prefix.
 * divisionRhymeTable owns the rows. findDivisionRhyme walks them in list order and returns the
 * text after the colon of the first row that begins with the key. Because the first match wins,
 * the order of the rows decides which rhyme a short or shared prefix yields. Reordering or
 * inserting rows can change lookups even when no row's text changes.
 */
#include "divisionrhymes.h"

namespace abacus {

// Returns a reference to a function-local static, so callers share one list that lives until
// program exit and is never copied per call.
const QStringList& divisionRhymeTable()
{
    // The static is initialised on the first call only, and C++ makes that initialisation
    // thread-safe. Rows within a divisor group are not strictly sorted ("62S3" precedes "62S2"),
    // and lookup does not depend on sorting, only on which row comes first.
    static const QStringList table = {
        // divisor digit 1
        QStringLiteral("11S1:逢一进一"), QStringLiteral("12S2:逢二进二"), QStringLiteral("13S3:逢三进三"),
        QStringLiteral("14S4:逢四进四"), QStringLiteral("15S5:逢五进五"), QStringLiteral("16S6:逢六进六"),
        QStringLiteral("17S7:逢七进七"), QStringLiteral("18S8:逢八进八"), QStringLiteral("19S9:逢九进九"),
        // 2
        QStringLiteral("21S2:二一二余四"), QStringLiteral("21S4:二一四余二"), QStringLiteral("21S5:二一添作五"),
        QStringLiteral("21S6:二一改六下减二"), QStringLiteral("21S7:二一改七下减四"),
        QStringLiteral("21S8:二一改八下减六"), QStringLiteral("21S9:二一改九下减八"),
        QStringLiteral("22S1:逢二进一"), QStringLiteral("24S2:逢四进二"), QStringLiteral("26S3:逢六进三"),
        QStringLiteral("28S4:逢八进四"),
        // 3
        QStringLiteral("31S3:三一三余一"), QStringLiteral("31S4:三一改四下减二"),
        QStringLiteral("31S5:三一改五下减五"), QStringLiteral("31S6:三一改六下减八"),
        QStringLiteral("32S5:三二五余五"), QStringLiteral("32S6:三二六余二"), QStringLiteral("32S7:三二改七下减一"),
        QStringLiteral("32S8:三二改八下减四"), QStringLiteral("32S9:三二改九下减七"),
        QStringLiteral("33S1:逢三进一"), QStringLiteral("36S2:逢六进二"), QStringLiteral("39S3:逢九进三"),
        // 4
        QStringLiteral("41S2:四一二余二"), QStringLiteral("41S3:四一改三下减二"),
        QStringLiteral("41S4:四一改四下减六"), QStringLiteral("41S6:四一改六下减四"),
        QStringLiteral("42S4:四二四余四"), QStringLiteral("42S5:四二添作五"), QStringLiteral("42S7:四二改七下减八"),
        QStringLiteral("43S6:四三六余六"), QStringLiteral("43S7:四三七余二"), QStringLiteral("43S8:四三改八下减二"),
        QStringLiteral("43S9:四三改九下减七"), QStringLiteral("44S1:逢四进一"), QStringLiteral("48S2:逢八进二"),
        // 5
        QStringLiteral("51S1:五一下加五"), QStringLiteral("51S2:五一倍作二"), QStringLiteral("51S3:五一改三下减五"),
        QStringLiteral("52S3:五二三余五"), QStringLiteral("52S4:五二倍作四"), QStringLiteral("52S5:五二改五下减五"),
        QStringLiteral("53S5:五三五余五"), QStringLiteral("53S6:五三倍作六"), QStringLiteral("53S7:五三改七下减五"),
        QStringLiteral("54S7:五四七余五"), QStringLiteral("54S8:五四倍作八"), QStringLiteral("54S9:五四改九下减五"),
        QStringLiteral("55S1:逢五进一"),
        // 6
        QStringLiteral("61S1:六一下加四"), QStringLiteral("61S2:六一改二下减二"),
        QStringLiteral("61S3:六一改三下减八"), QStringLiteral("62S3:六二三余二"), QStringLiteral("62S2:六二下加八"),
        QStringLiteral("62S4:六二改四下减四"), QStringLiteral("63S4:六三四余六"), QStringLiteral("63S5:六三添作五"),
        QStringLiteral("63S6:六三改六下减六"), QStringLiteral("64S6:六四六余四"),
        QStringLiteral("64S7:六四改七下减二"), QStringLiteral("64S8:六四改八下减八"),
        QStringLiteral("65S7:六五七余八"), QStringLiteral("65S8:六五八余二"), QStringLiteral("65S9:六五改九下减四"),
        QStringLiteral("66S1:逢六进一"),
        // 7
        QStringLiteral("71S1:七一下加三"), QStringLiteral("71S2:七一改二下减四"), QStringLiteral("72S2:七二下加六"),
        QStringLiteral("72S3:七二改三下减一"), QStringLiteral("72S4:七二改四下减八"),
        QStringLiteral("73S3:七三下加九"), QStringLiteral("73S4:七三四余二"), QStringLiteral("73S5:七三改五下减五"),
        QStringLiteral("74S5:七四五余五"), QStringLiteral("74S6:七四改六下减二"),
        QStringLiteral("74S7:七四改七下减九"), QStringLiteral("75S6:七五六余八"), QStringLiteral("75S7:七五七余一"),
        QStringLiteral("75S8:七五改八下减六"), QStringLiteral("76S8:七六八余四"),
        QStringLiteral("76S9:七六改九下减三"), QStringLiteral("77S1:逢七进一"),
        // 8
        QStringLiteral("81S1:八一下加二"), QStringLiteral("81S2:八一改二下减六"), QStringLiteral("82S2:八二下加四"),
        QStringLiteral("82S3:八二改三下减四"), QStringLiteral("83S3:八三下加六"),
        QStringLiteral("83S4:八三改四下减六"), QStringLiteral("84S4:八四下加八"), QStringLiteral("84S5:八四添作五"),
        QStringLiteral("84S6:八四改六下减八"), QStringLiteral("85S6:八五六余二"),
        QStringLiteral("85S7:八五改七下减八"), QStringLiteral("86S7:八六七余四"),
        QStringLiteral("86S8:八六改八下减四"), QStringLiteral("87S8:八七八余六"),
        QStringLiteral("87S9:八七改九下减二"), QStringLiteral("88S1:逢八进一"),
        // 9
        QStringLiteral("91S1:九一下加一"), QStringLiteral("91S2:九一改二下减八"), QStringLiteral("92S2:九二下加二"),
        QStringLiteral("92S3:九二改三下减七"), QStringLiteral("93S3:九三下加三"),
        QStringLiteral("93S4:九三改四下减六"), QStringLiteral("94S4:九四下加四"),
        QStringLiteral("94S5:九四改五下减五"), QStringLiteral("95S5:九五下加五"),
        QStringLiteral("95S6:九五改六下减四"), QStringLiteral("96S6:九六下加六"),
        QStringLiteral("96S7:九六改七下减三"), QStringLiteral("97S7:九七下加七"),
        QStringLiteral("97S8:九七改八下减二"), QStringLiteral("98S8:九八下加八"),
        QStringLiteral("98S9:九八改九下减一"), QStringLiteral("99S1:逢九进一"),
        // two-digit dividend parts: never built by the key rule, kept as the list holds them
        QStringLiteral("612S2:逢十二进二"), QStringLiteral("714S2:逢十四进二"),
    };
    // Every call after the first returns this same list without rebuilding it.
    return table;
}

// The lookup is a linear scan over the whole table, so its cost grows with the row count.
QString findDivisionRhyme(const QString& key)
{
    // A prefix test, not an exact match. For example, "61" matches "61S1", not the later "612S2",
    // while "612" skips every "61S…" row and matches "612S2". A full key such as "21S5" matches
    // only its own row, giving "二一添作五".
    for (const QString& row : divisionRhymeTable())
        if (row.startsWith(key))
            return row.mid(row.indexOf(u':') + 1).trimmed();
    // A key no row begins with ends the scan here with an empty string, which callers can test
    // with isEmpty().
    return {};
}

}  // namespace abacus
