// The .xlsx written for a sheet, read back cell by cell.
#include "packagereader.h"
#include "papersheets.h"

#include "common/chinesenumeral.h"
#include "drillgen/generator/answers.h"
#include "drillgen/output/workbook.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace drillgen;
using packagetest::Node;
using papertest::kDiv;
using papertest::kMul;
using papertest::smallSheet;

namespace {

// What the package says of one cell, with its format resolved.
struct Cell {
    // For a shared string (t = "s") the looked-up string, otherwise the raw text of the v element.
    QString text;           // a string, or the number as written
    bool numeric = false;
    QString font;
    QString size;
    bool italic = false;
    bool underline = false;
    QString colour;
    // Letters in L, R, T, B order, each present only when that edge's style is "thin".
    QString borders;        // of "LRTB", those that are thin
    // formatCode of a custom numFmt entry. Built-in formats leave it empty, since only numFmts is
    // searched.
    QString numberFormat;
    QString horizontal;
    QString vertical;
    QString indent;
    bool wrap = false;
};

// Read-only view of an .xlsx file. It parses the first worksheet, the styles and the shared
// strings once, and indexes cells by reference such as "B5".
class Workbook {
public:
    explicit Workbook(const QString& path)
    {
        m_parts = packagetest::readPackage(path);
        m_sheet = packagetest::parseXml(m_parts.value("xl/worksheets/sheet1.xml"));
        m_styles = packagetest::parseXml(m_parts.value("xl/styles.xml"));
        const Node strings = packagetest::parseXml(m_parts.value("xl/sharedStrings.xml"));
        // An si entry may be split into several runs, so allText joins them. The list index is the
        // shared-string number stored in v.
        for (const Node* si : strings.all("si"))
            m_strings << si->allText();
        // A missing part parses to an empty Node, which leaves no cells to index.
        for (const Node* c : m_sheet.all("c"))
            m_cells.insert(c->attr("r"), c);
    }

    const QMap<QString, QByteArray>& parts() const { return m_parts; }
    const Node& sheet() const { return m_sheet; }
    bool has(const QString& ref) const { return m_cells.contains(ref); }

    // Resolves the style chain: the cell's s picks a cellXfs xf, whose fontId, borderId and
    // numFmtId pick the font, border and number format. An unknown reference returns a default
    // Cell.
    Cell cell(const QString& ref) const
    {
        Cell cell;
        const Node* c = m_cells.value(ref);
        if (!c)
            return cell;
        if (const Node* v = c->first("v")) {
            // Any t other than "s" counts as numeric, including no t at all: c r="B5" with v "-2"
            // gives numeric "-2".
            cell.numeric = c->attr("t") != "s";
            cell.text = cell.numeric ? v->text : m_strings.value(v->text.toInt());
        }
        // An absent s converts to index 0, the first cellXfs entry.
        const Node* xf = m_styles.first("cellXfs")->kids("xf").value(c->attr("s").toInt());
        const Node* font = m_styles.first("fonts")->kids("font").value(xf->attr("fontId").toInt());
        cell.font = font->first("name") ? font->first("name")->attr("val") : QString();
        cell.size = font->first("sz") ? font->first("sz")->attr("val") : QString();
        // Only the presence of i or u is checked, not their val.
        cell.italic = font->first("i");
        cell.underline = font->first("u");
        cell.colour = font->first("color") ? font->first("color")->attr("rgb") : QString();
        const Node* border = m_styles.first("borders")->kids("border").value(xf->attr("borderId").toInt());
        const std::pair<const char*, char> edges[] = {{"left", 'L'}, {"right", 'R'}, {"top", 'T'}, {"bottom", 'B'}};
        for (const auto& [edge, letter] : edges)
            if (border->first(QLatin1String(edge)) && border->first(QLatin1String(edge))->attr("style") == "thin")
                cell.borders += QLatin1Char(letter);
        // numFmts may be absent when only built-in formats are used; numberFormat then stays
        // empty.
        if (const Node* formats = m_styles.first("numFmts"))
            for (const Node* f : formats->kids("numFmt"))
                if (f->attr("numFmtId") == xf->attr("numFmtId"))
                    cell.numberFormat = f->attr("formatCode");
        if (const Node* a = xf->first("alignment")) {
            cell.horizontal = a->attr("horizontal");
            cell.vertical = a->attr("vertical");
            cell.indent = a->attr("indent");
            cell.wrap = a->attr("wrapText") == "1";
        }
        return cell;
    }

    QStringList merges() const
    {
        QStringList refs;
        for (const Node* m : m_sheet.all("mergeCell"))
            refs << m->attr("ref");
        return refs;
    }

    // The ht of the row whose r matches; empty when the row is absent or has no explicit height.
    QString rowHeight(int row) const
    {
        for (const Node* r : m_sheet.all("row"))
            if (r->attr("r").toInt() == row)
                return r->attr("ht");
        return {};
    }

private:
    QMap<QString, QByteArray> m_parts;
    Node m_sheet;
    Node m_styles;
    QStringList m_strings;
    // Pointers into m_sheet's subtree; they stay valid while this object lives, because m_sheet
    // owns the children through shared_ptr.
    QMap<QString, const Node*> m_cells;
};

// Single-letter columns only: ref('G', 14) gives "G14".
QString ref(char column, int row) { return QLatin1Char(column) + QString::number(row); }

// Owns the temporary directory for as long as the test holds the result. The book itself is read
// fully into memory on construction.
struct WrittenWorkbook {
    QTemporaryDir dir;
    std::unique_ptr<Workbook> book;
};

// A failed write is reported as a non-fatal test failure carrying the writer's error. The path is
// still parsed, giving an empty book.
std::unique_ptr<WrittenWorkbook> write(const Sheet& sheet, bool answers = false)
{
    auto written = std::make_unique<WrittenWorkbook>();
    const QString path = written->dir.filePath(QStringLiteral("卷.xlsx"));
    const common::TextFileResult result = writeWorkbook(path, {sheet.level.name, sheet, answers});
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    written->book = std::make_unique<Workbook>(path);
    return written;
}

// Ten numbers per item, as in the layout's own example.
const Sheet kTenRows = smallSheet(12, 10, kMul, kDiv);

}  // namespace

TEST(Workbook, ThreeSheetsWithBook1Active)
{
    const auto written = write(kTenRows);
    const Node workbook = packagetest::parseXml(written->book->parts().value("xl/workbook.xml"));
    QStringList names;
    for (const Node* s : workbook.all("sheet"))
        names << s->attr("name");
    EXPECT_EQ(names, (QStringList{"book1", "book2", "book3"}));
    const Node* view = workbook.first("workbookView");
    // No activeTab and "0" both select the first sheet.
    EXPECT_TRUE(view->attr("activeTab").isEmpty() || view->attr("activeTab") == "0");
    const Node* sheetView = written->book->sheet().first("sheetView");
    EXPECT_EQ(sheetView->attr("tabSelected"), "1");
    EXPECT_TRUE(sheetView->attr("view").isEmpty() || sheetView->attr("view") == "normal");
    EXPECT_TRUE(sheetView->attr("zoomScale").isEmpty() || sheetView->attr("zoomScale") == "100");
}

TEST(Workbook, TitleAndHeadingsAreMergedAndSized)
{
    const auto written = write(kTenRows);
    const Workbook& book = *written->book;
    // With M = 2 multiplication items, the heading is in row 2, the items in rows 3-4 and row 5 is
    // empty, so the division heading lands in row 2 + M + 2 = 6.
    EXPECT_EQ(book.merges(), (QStringList{"A1:I1", "A2:B2", "G2:I2", "G6:I6"}));  // M = 2: division heading in row 6

    const Cell title = book.cell("A1");
    EXPECT_EQ(title.text, "珠心算鉴定标准试题(测试一级)");
    EXPECT_EQ(title.font, "楷书");
    EXPECT_EQ(title.size, "16");
    EXPECT_TRUE(title.underline);
    EXPECT_EQ(title.horizontal, "center");
    EXPECT_EQ(title.vertical, "center");
    EXPECT_EQ(book.rowHeight(1), "30");

    EXPECT_EQ(book.cell("A2").text, "一、加减算：限时10分钟");
    EXPECT_EQ(book.cell("A2").size, "10");
    EXPECT_EQ(book.cell("G2").text, "二、乘算：保留小数二位，以下四舍五入。（限时5分钟）");
    EXPECT_EQ(book.cell("G6").text, "二、除算：保留小数二位，以下四舍五入。（限时5分钟）");
    for (const char* heading : {"G2", "G6"}) {
        EXPECT_EQ(book.cell(heading).size, "10");
        EXPECT_EQ(book.cell(heading).horizontal, "left");
    }
}

TEST(Workbook, ColumnsAndRowsHaveTheirSizes)
{
    const auto written = write(kTenRows);
    const Node& sheet = written->book->sheet();
    EXPECT_EQ(sheet.first("sheetFormatPr")->attr("defaultRowHeight"), "18");
    QMap<int, double> widths;  // first column of each range (1 = A)
    for (const Node* col : sheet.all("col"))
        widths.insert(col->attr("min").toInt(), col->attr("width").toDouble());
    // The file holds the character width plus the cell padding (under one character).
    const QList<QPair<int, double>> expected = {{1, 17}, {6, 3.5}, {7, 6}, {8, 30}, {9, 15}, {10, 17}};
    for (const auto& [column, width] : expected) {
        // Each width must fall in [expected, expected + 1).
        EXPECT_GE(widths.value(column), width) << column;
        EXPECT_LT(widths.value(column), width + 1) << column;
    }
}

TEST(Workbook, TheAdditionBlocksFollowTheRowsOfTheLayout)
{
    // b = 10: items 1-5 in rows 4-13, answer row 14, row 15 empty, second
    // title row 16, items 6-10 in rows 17-26, answer row 27.
    const auto written = write(kTenRows);
    const Workbook& book = *written->book;
    const QStringList titles{"(一)", "(二)", "(三)", "(四)", "(五)", "(六)", "(七)", "(八)", "(九)", "(十)"};
    // Titles are numbered across the row first: in the second block, column C holds item 5 + 2 + 1
    // = 8, title "(八)".
    for (int c = 0; c < 5; ++c) {
        const char column = char('A' + c);
        for (int block = 0; block < 2; ++block) {
            // With ten numbers: title 3, numbers 4-13, answer 14, empty 15, so the second title is
            // in row 16.
            const int titleRow = block == 0 ? 3 : 16;
            const Cell title = book.cell(ref(column, titleRow));
            EXPECT_EQ(title.text, titles.at(block * 5 + c));
            EXPECT_EQ(title.borders, "LRTB");
            EXPECT_EQ(title.horizontal, "center");
            const QStringList numbers = kTenRows.addSubItems.at(block * 5 + c).split("\r\n");
            for (int r = 0; r < 10; ++r) {
                const Cell n = book.cell(ref(column, titleRow + 1 + r));
                EXPECT_TRUE(n.numeric);
                EXPECT_EQ(n.text, numbers.at(r)) << column << titleRow + 1 + r;  // "-2" stays negative
                EXPECT_EQ(n.font, "Cnumfont");
                EXPECT_TRUE(n.italic);
                // A, C and E are boxed without lines between the numbers; B and D are not.
                QString borders = c % 2 == 0 ? "LR" : "";
                // In column A, row 4 is LRT, rows 5-12 are LR and row 13 is LRB; column B has no
                // borders.
                if (c % 2 == 0 && r == 0)
                    borders += "T";
                if (c % 2 == 0 && r == 9)
                    borders += "B";
                EXPECT_EQ(n.borders, borders) << column << titleRow + 1 + r;
            }
            const Cell answer = book.cell(ref(column, titleRow + 11));
            EXPECT_EQ(answer.borders, "LRTB");
            EXPECT_TRUE(answer.text.isEmpty());
        }
        EXPECT_FALSE(book.has(ref(column, 15)));
        // kTenRows has twelve items, but only ten are laid out.
        EXPECT_FALSE(book.has(ref(column, 28)));  // items 11 and 12 are not in the workbook
    }
    // Column B is item 2, and row 5 is its second number.
    EXPECT_EQ(book.cell("B5").text, "-2");
}

TEST(Workbook, TwoDecimalsForABlockWhoseLastNumberHasThem)
{
    Sheet sheet = smallSheet(10, 3, kMul, kDiv);
    // Item 10 is in column E of the second block. Its last number, -0.15, has two decimals, so A10
    // in the same block also takes the two-decimal format, while the first block's A4 has none.
    sheet.addSubItems[9] = QStringLiteral("1.05\r\n2.30\r\n-0.15");
    const auto written = write(sheet);
    const Workbook& book = *written->book;
    // Rows: first block 4-6, answers 7, second title 9, numbers 10-12.
    EXPECT_EQ(book.cell("A10").numberFormat, "0.00_ ");
    // The stored value drops the trailing zero of 2.30; the format restores it on display.
    EXPECT_EQ(book.cell("E11").text, "2.3");
    EXPECT_EQ(book.cell("E11").numberFormat, "0.00_ ");
    EXPECT_EQ(book.cell("E12").text, "-0.15");
    EXPECT_EQ(book.cell("A4").numberFormat, "");
}

TEST(Workbook, MultiplicationAndDivisionRowsAreNumberedInChinese)
{
    Sheet sheet = kTenRows;
    sheet.mulItems = QStringList{"12×34=", "23×45=", "34×56=", "45×67=", "56×78=",
                                 "67×89=", "78×91=", "89×12=", "91×23=", "1.23×4.05="};
    const auto written = write(sheet);
    const Workbook& book = *written->book;
    // Ten multiplication items in rows 3-12, row 13 empty, the division heading in 14, its items from 15.
    for (int k = 1; k <= 10; ++k) {
        // Item k sits in row 2 + k because the heading takes row 2.
        const Cell number = book.cell(ref('G', 2 + k));
        EXPECT_EQ(number.text, common::chineseNumeral(k));
        EXPECT_EQ(number.horizontal, "center");
        EXPECT_EQ(number.borders, "LRTB");
        const Cell item = book.cell(ref('H', 2 + k));
        EXPECT_EQ(item.text, sheet.mulItems.at(k - 1));
        // Multiplication items are stored as strings, not numbers, so "×" and "=" stay in the
        // cell.
        EXPECT_FALSE(item.numeric);
        EXPECT_EQ(item.font, "Cnumfont");
        EXPECT_TRUE(item.italic);
        EXPECT_EQ(item.horizontal, "right");
        EXPECT_EQ(item.indent, "1");
        EXPECT_EQ(item.borders, "LRTB");
        EXPECT_EQ(book.cell(ref('I', 2 + k)).borders, "LRTB");
        EXPECT_TRUE(book.cell(ref('I', 2 + k)).text.isEmpty());
    }
    EXPECT_FALSE(book.has("G13"));
    EXPECT_EQ(book.cell("G14").text, "二、除算：保留小数二位，以下四舍五入。（限时5分钟）");
    EXPECT_EQ(book.cell("G15").text, "一");
    EXPECT_EQ(book.cell("H15").text, "1,234÷2=");
    EXPECT_TRUE(book.merges().contains("G14:I14"));
}

TEST(Workbook, ASectionWithoutItemsLeavesItsRowsOut)
{
    const auto noMul = write(smallSheet(10, 3, {}, kDiv));
    // With no multiplication items the division heading is in row 2 + 0 + 2 = 4 and its first item
    // in row 5.
    EXPECT_EQ(noMul->book->merges(), (QStringList{"A1:I1", "A2:B2", "G4:I4"}));  // the division keeps its place (M = 0)
    EXPECT_FALSE(noMul->book->has("G2"));
    EXPECT_EQ(noMul->book->cell("H5").text, "1,234÷2=");

    // A division list holding one empty string counts as no division items: no heading and no
    // merge.
    const auto noDiv = write(smallSheet(10, 3, kMul, {QString()}));
    EXPECT_EQ(noDiv->book->merges(), (QStringList{"A1:I1", "A2:B2", "G2:I2"}));
    EXPECT_FALSE(noDiv->book->has("G6"));
}

TEST(Workbook, TheAnswerKeyHoldsNumericAnswers)
{
    const auto written = write(kTenRows, true);
    const Workbook& book = *written->book;
    for (int c = 0; c < 5; ++c) {
        for (int block = 0; block < 2; ++block) {
            // With ten numbers per item, the answer rows are 14 for the first block and 27 for the
            // second.
            const Cell answer = book.cell(ref(char('A' + c), block == 0 ? 14 : 27));
            EXPECT_TRUE(answer.numeric);
            EXPECT_EQ(answer.text, addSubAnswer(kTenRows.addSubItems.at(block * 5 + c)));
            EXPECT_EQ(answer.colour, "FFC00000");
        }
    }
    EXPECT_EQ(book.cell("I3").text, "408");
    EXPECT_EQ(book.cell("I4").text, "4.98");
    EXPECT_EQ(book.cell("I7").text, "617");  // the value; the format shows "617.00"
    EXPECT_TRUE(book.cell("I7").numeric);
}

TEST(Workbook, ProgressCountsItemsOutOfTenThenRowsOutOfTheirCountPlusTwo)
{
    QTemporaryDir dir;
    QList<QPair<int, int>> calls;
    const Sheet sheet = smallSheet(7, 3, kMul, kDiv);
    ASSERT_TRUE(writeWorkbook(dir.filePath("卷.xlsx"), {sheet.level.name, sheet, false},
                              [&](int value, int maximum) { calls.append({value, maximum}); })
                    .ok);
    // Seven add/sub items report 1 to 7 of 10. The two multiplication rows then report out of 2 +
    // 2 = 4, and the one division row out of 1 + 2 = 3; neither count reaches its maximum.
    EXPECT_EQ(calls,
              (QList<QPair<int, int>>{{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {1, 4}, {2, 4}, {1, 3}}));
}

TEST(Workbook, AFailedWriteNamesTheFileAndLeavesNothingBehind)
{
    QTemporaryDir dir;
    const Sheet sheet = smallSheet(5, 3, kMul, kDiv);
    // The parent folder does not exist.
    const QString missing = dir.filePath(QStringLiteral("无/卷.xlsx"));
    const common::TextFileResult result = writeWorkbook(missing, {sheet.level.name, sheet, false});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(missing))) << result.error.toStdString();

    const QString folderInTheWay = dir.filePath(QStringLiteral("卷.xlsx"));
    // A directory at the target path must survive the failed write, and no temporary sibling file
    // may remain.
    ASSERT_TRUE(QDir().mkpath(folderInTheWay));
    EXPECT_FALSE(writeWorkbook(folderInTheWay, {sheet.level.name, sheet, false}).ok);
    EXPECT_TRUE(QFileInfo(folderInTheWay).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());  // no temporary file left

    const QString good = dir.filePath(QStringLiteral("好.xlsx"));
    ASSERT_TRUE(writeWorkbook(good, {sheet.level.name, sheet, false}).ok);
    // The finished file is readable by other users, not only by its owner.
    EXPECT_TRUE(QFileInfo(good).permissions() & QFileDevice::ReadOther);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"好.xlsx"});
}

// The answers show their decimals as the key prints them: one two-decimal
// format down the whole × ÷ answer column, blank cells too; a sum with as
// many decimals as its numbers. Longer than a double holds, an answer stays
// exact as text.
TEST(Workbook, AnswerCellsCarryThePrintedDecimals)
{
    Sheet sheet = smallSheet(10, 3, {QStringLiteral("12×34="), QStringLiteral("999,999,999×999,999,999=")}, kDiv);
    // 12.5 - 2 + 3 = 13.5, a sum with one decimal like its numbers.
    sheet.addSubItems[0] = QStringLiteral("12.5\r\n-2\r\n3");  // one decimal
    sheet.addSubItems[1] = QStringLiteral("1.25\r\n2\r\n3");   // two
    // The formats are the same with and without answers, so a blank paper carries the key's
    // formats.
    for (bool answers : {true, false}) {
        const auto written = write(sheet, answers);
        const Workbook& book = *written->book;
        for (const char* cell : {"I3", "I4", "I7"})
            EXPECT_EQ(book.cell(cell).numberFormat, "0.00_ ") << cell << answers;
        // Rows: first block 4-6, answers 7; the block has no two-decimal last number.
        EXPECT_EQ(book.cell("A7").numberFormat, "0.0_ ");
        EXPECT_EQ(book.cell("B7").numberFormat, "0.00_ ");
        // Item 3 has only whole numbers, so its answer cell gets no custom format.
        EXPECT_EQ(book.cell("C7").numberFormat, "");
    }
    const auto key = write(sheet, true);
    EXPECT_EQ(key->book->cell("A7").text, "13.5");
    EXPECT_TRUE(key->book->cell("A7").numeric);
    EXPECT_EQ(key->book->cell("I3").text, "408");
    // 999,999,999 squared is 999999998000000001, beyond 2^53, the largest range of exact integers
    // in a double. It is therefore stored as a right-aligned string with its two decimals written
    // out.
    const Cell exact = key->book->cell("I4");
    EXPECT_FALSE(exact.numeric);
    EXPECT_EQ(exact.text, "999999998000000001.00");
    EXPECT_EQ(exact.horizontal, "right");
}

// A long level name wraps in the merged title row, which grows only then;
// the columns, and so the printed scale, stay as they are.
TEST(Workbook, ALongTitleWrapsInItsRow)
{
    Sheet sheet = smallSheet(5, 3, kMul, kDiv);
    const auto shortTitle = write(sheet);
    EXPECT_EQ(shortTitle->book->rowHeight(1), "30");
    EXPECT_TRUE(shortTitle->book->cell("A1").wrap);

    // A 60-character level name makes the merged title row taller than 30.
    sheet.level.name = QString(60, QChar(u'级'));
    const auto longTitle = write(sheet);
    EXPECT_GT(longTitle->book->rowHeight(1).toDouble(), 30);
    EXPECT_EQ(longTitle->book->cell("A1").text, "珠心算鉴定标准试题(" + sheet.level.name + ")");
    EXPECT_EQ(longTitle->book->merges().first(), "A1:I1");
    EXPECT_EQ(longTitle->book->parts().value("xl/worksheets/sheet1.xml").contains("<cols>"), true);
    auto columns = [](const Workbook& book) { return book.sheet().first("cols") ? book.sheet().first("cols")->kids("col").size() : 0; };
    EXPECT_EQ(columns(*longTitle->book), columns(*shortTitle->book));
    // Equal pageSetup attributes mean the print scaling is unchanged by the long title.
    EXPECT_EQ(longTitle->book->sheet().first("pageSetup")->attributes,
              shortTitle->book->sheet().first("pageSetup")->attributes);
}
