// The .docx written for a small sheet, read back part by part.
#include "packagereader.h"
#include "papersheets.h"

#include "drillgen/generator/answers.h"
#include "drillgen/output/docxdocument.h"
#include "drillgen/output/docxpackage.h"

#include "common/paths.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace drillgen;
using packagetest::Node;
using papertest::kDiv;
using papertest::kMul;
using papertest::smallSheet;

namespace {

// Namespace URI that document.xml must bind to the w prefix; it is checked against the raw bytes.
const QString kWordNs = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// The package parts by path, plus document.xml parsed. body() returns a copy of the first w:body,
// and tables() lists its w:tbl nodes in document order.
struct WrittenDocx {
    QMap<QString, QByteArray> parts;
    Node document;
    Node body() const { return *document.first(QStringLiteral("w:body")); }
    QList<const Node*> tables() const { return document.all(QStringLiteral("w:tbl")); }
};

// The temporary folder is removed on return, so every part is read before then. A failed write
// records a failure but reading still goes on.
WrittenDocx writeAndRead(const Sheet& sheet, bool answers = false)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("卷.docx"));
    const common::TextFileResult written = writeDocx(path, examPaper(sheet.level.name, sheet, answers));
    EXPECT_TRUE(written.ok) << written.error.toStdString();
    WrittenDocx docx;
    docx.parts = packagetest::readPackage(path);
    docx.document = packagetest::parseXml(docx.parts.value(QStringLiteral("word/document.xml")));
    return docx;
}

QStringList texts(const QList<const Node*>& nodes)
{
    QStringList list;
    for (const Node* node : nodes)
        list << node->allText();
    return list;
}

// Returns an empty string when the child is absent, so a missing property compares equal to "".
QString val(const Node& node, const QString& child)
{
    const Node* found = node.first(child);
    return found ? found->attr(QStringLiteral("w:val")) : QString();
}

// Column widths in twentieths of a point; for example 1000 is 50 pt.
QList<int> gridColumns(const Node& table)
{
    QList<int> widths;
    for (const Node* column : table.all(QStringLiteral("w:gridCol")))
        widths << column->attr(QStringLiteral("w:w")).toInt();
    return widths;
}

QList<const Node*> rows(const Node& table) { return table.kids(QStringLiteral("w:tr")); }
QList<const Node*> cells(const Node& row) { return row.kids(QStringLiteral("w:tc")); }

// Row height in twentieths of a point, or empty when the row sets none.
QString rowHeight(const Node& row)
{
    const Node* height = row.first(QStringLiteral("w:trHeight"));
    return height ? height->attr(QStringLiteral("w:val")) : QString();
}

QString eastAsiaFont(const Node& run) { return run.first(QStringLiteral("w:rFonts"))->attr(QStringLiteral("w:eastAsia")); }

}  // namespace

TEST(Docx, APackageOfTheMinimalParts)
{
    const WrittenDocx docx = writeAndRead(smallSheet(10, 3, kMul, kDiv));
    // QMap keys come out sorted, so this list follows name order, not the order of the parts in
    // the package.
    EXPECT_EQ(docx.parts.keys(),
              (QStringList{"[Content_Types].xml", "_rels/.rels", "docProps/core.xml", "word/_rels/document.xml.rels",
                           "word/document.xml", "word/fontTable.xml", "word/settings.xml", "word/styles.xml"}));
    const Node types = packagetest::parseXml(docx.parts.value("[Content_Types].xml"));
    QStringList overrides;
    for (const Node* o : types.all("Override"))
        overrides << o->attr("PartName");
    // The Override entries, unlike the part names above, are compared in the order they appear in
    // the file.
    EXPECT_EQ(overrides, (QStringList{"/word/document.xml", "/word/styles.xml", "/word/settings.xml", "/docProps/core.xml",
                                      "/word/fontTable.xml"}));
    const Node rels = packagetest::parseXml(docx.parts.value("_rels/.rels"));
    EXPECT_EQ(rels.all("Relationship").first()->attr("Target"), "word/document.xml");
    const Node documentRels = packagetest::parseXml(docx.parts.value("word/_rels/document.xml.rels"));
    EXPECT_EQ(documentRels.all("Relationship").size(), 3);

    const Node styles = packagetest::parseXml(docx.parts.value("word/styles.xml"));
    const Node* grid = nullptr;
    for (const Node* style : styles.all("w:style"))
        if (style->attr("w:styleId") == "TableGrid")
            grid = style;
    ASSERT_TRUE(grid);
    EXPECT_EQ(val(*grid, "w:name"), "Table Grid");
    // The TableGrid style must draw single lines on all six edges, inner ones included.
    for (const char* edge : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
        EXPECT_EQ(grid->first(QStringLiteral("w:tblBorders"))->first(QLatin1String(edge))->attr("w:val"), "single") << edge;
    const Node* defaults = styles.first("w:rPrDefault");
    EXPECT_EQ(eastAsiaFont(*defaults), "宋体");
    // Measured in half-points.
    EXPECT_EQ(val(*defaults, "w:sz"), "24");  // 12 pt
    // Marked as Chinese text, so office suites pick the simplified glyphs.
    EXPECT_EQ(defaults->first("w:lang")->attr("w:eastAsia"), "zh-CN");

    const Node core = packagetest::parseXml(docx.parts.value("docProps/core.xml"));
    EXPECT_EQ(core.first("dc:title")->allText(), "珠心算(测试一级)练习题");
    EXPECT_TRUE(docx.parts.value("word/document.xml").contains(QByteArray("xmlns:w=\"" + kWordNs.toUtf8() + '"')));
}

// The level name comes from the level file as the teacher typed it: markup
// characters, ASCII next to Chinese and characters beyond the BMP must come
// back unchanged from well-formed XML.
TEST(Docx, ALevelNameWithMarkupCharactersReadsBackAsTyped)
{
    // The three names cover markup characters and quotes, literal "&amp;" text next to a character
    // outside the BMP, and the CDATA end sequence.
    const QString names[] = {QStringLiteral("<一级>&\"二\"'"), QStringLiteral("A1级 𠀀 &amp;"),
                             QStringLiteral("]]>九级")};
    for (const QString& name : names) {
        Sheet sheet = smallSheet(5, 3, kMul, kDiv);
        sheet.level.name = name;
        const WrittenDocx docx = writeAndRead(sheet);
        // Checked first: an unparseable document yields no w:body.
        ASSERT_NE(docx.document.first(QStringLiteral("w:body")), nullptr) << "not well-formed: " << name.toStdString();
        ASSERT_FALSE(docx.body().children.isEmpty()) << name.toStdString();
        EXPECT_EQ(docx.body().children.first()->allText(), QStringLiteral("珠心算(") + name + QStringLiteral(")练习题"))
            << name.toStdString();
    }
}

TEST(Docx, TheBodyRunsFromTitleToTheDivisionTable)
{
    const WrittenDocx docx = writeAndRead(smallSheet(10, 3, kMul, kDiv));
    QStringList order;
    for (const auto& child : docx.body().children)
        order << child->name.mid(2) + (child->name == "w:p" && !child->allText().isEmpty() ? "*" : "");
    // * marks a paragraph with text: title, then the three headings.
    EXPECT_EQ(order.join(u' '), "p* p tbl p p* tbl p p p* tbl p p p* tbl p sectPr");

    const Node& title = *docx.body().children.first();
    EXPECT_EQ(title.allText(), "珠心算(测试一级)练习题");
    EXPECT_EQ(val(title, "w:jc"), "center");
    EXPECT_EQ(eastAsiaFont(*title.first("w:r")), "黑体");
    // 40 half-points.
    EXPECT_EQ(val(*title.first("w:r"), "w:sz"), "40");  // 20 pt

    QStringList headings;
    for (const auto& child : docx.body().children)
        if (child->name == "w:p" && !child->allText().isEmpty() && child.get() != &title) {
            headings << child->allText();
            EXPECT_EQ(val(*child, "w:jc"), "left");
            EXPECT_EQ(eastAsiaFont(*child->first("w:r")), "楷体");
        }
    EXPECT_EQ(headings, (QStringList{"一、加减算（限时10分钟)：", "二、乘算，保留小数二位，以下四舍五入（限时5分钟)：",
                                     "三、除算，保留小数二位，以下四舍五入（限时5分钟)："}));

    const Node* page = docx.body().first("w:pgSz");
    // Width and height in twentieths of a point.
    EXPECT_EQ(page->attr("w:w"), "11906");  // A4 portrait
    EXPECT_EQ(page->attr("w:h"), "16838");
}

TEST(Docx, EveryTableIsBorderedWithTheStyleSwitchesOn)
{
    const WrittenDocx docx = writeAndRead(smallSheet(10, 3, kMul, kDiv));
    // The four tables are the name and score box, the add/subtract grid, the × table and the ÷
    // table.
    ASSERT_EQ(docx.tables().size(), 4);
    for (const Node* table : docx.tables()) {
        EXPECT_EQ(val(*table, "w:tblStyle"), "TableGrid");
        const Node* look = table->first("w:tblLook");
        for (const char* flag : {"w:firstRow", "w:lastRow", "w:firstColumn", "w:lastColumn"})
            EXPECT_EQ(look->attr(QLatin1String(flag)), "1") << flag;
    }
}

TEST(Docx, TheNameAndScoreBoxStandsAtTheRight)
{
    const WrittenDocx docx = writeAndRead(smallSheet(10, 3, kMul, kDiv));
    const Node& box = *docx.tables().at(0);
    EXPECT_EQ(box.first("w:tblInd")->attr("w:w"), "5868");  // 293.4 pt
    EXPECT_EQ(gridColumns(box), (QList<int>{1000, 1600}));  // 50 and 80 pt
    ASSERT_EQ(rows(box).size(), 2);
    for (const Node* row : rows(box))
        EXPECT_EQ(rowHeight(*row), "400");  // 20 pt
    EXPECT_EQ(texts(cells(*rows(box).at(0))), (QStringList{"姓名", ""}));
    EXPECT_EQ(texts(cells(*rows(box).at(1))), (QStringList{"得分", ""}));
}

// Ten items in five columns: each block of five items takes three rows, for titles, numbers and
// answers.
TEST(Docx, TheGridHasATitleRowAnItemRowAndAnAnswerRowPerFiveItems)
{
    const WrittenDocx docx = writeAndRead(smallSheet(10, 3, kMul, kDiv));
    const Node& grid = *docx.tables().at(1);
    EXPECT_EQ(gridColumns(grid).size(), 5);
    const QList<const Node*> r = rows(grid);
    ASSERT_EQ(r.size(), 6);

    EXPECT_EQ(texts(cells(*r.at(0))), (QStringList{"(一)", "(二)", "(三)", "(四)", "(五)"}));
    EXPECT_EQ(texts(cells(*r.at(3))), (QStringList{"(六)", "(七)", "(八)", "(九)", "(十)"}));
    EXPECT_EQ(val(*r.at(0)->first("w:trPr"), "w:jc"), "center");
    EXPECT_EQ(rowHeight(*r.at(0)), "400");
    for (const Node* cell : cells(*r.at(0))) {
        EXPECT_EQ(val(*cell, "w:vAlign"), "center");
        EXPECT_EQ(eastAsiaFont(*cell->first("w:r")), "宋体");
    }

    const Node& items = *r.at(1);
    EXPECT_EQ(val(*items.first("w:trPr"), "w:jc"), "right");
    const Node& first = *cells(items).at(0);
    const QList<const Node*> lines = first.kids("w:p");
    // The first item's numbers are 11, -2 and 31.
    EXPECT_EQ(texts(lines), (QStringList{"11", "-2", "31"}));  // one paragraph per number, "-" kept
    for (const Node* line : lines) {
        EXPECT_EQ(val(*line, "w:jc"), "right");
        const Node& run = *line->first("w:r");
        EXPECT_EQ(run.first("w:rFonts")->attr("w:ascii"), "CNumFont");
        EXPECT_EQ(eastAsiaFont(run), "CNumFont");
        EXPECT_TRUE(run.first("w:i"));
    }
    // allText joins the item's paragraphs without separators, so the tenth item's three numbers
    // read as one string.
    EXPECT_EQ(texts(cells(*r.at(4))).last(), "110-2310");

    const Node& answers = *r.at(2);
    EXPECT_EQ(rowHeight(answers), "400");
    EXPECT_EQ(texts(cells(answers)), QStringList(5, QString()));
    EXPECT_EQ(val(*cells(answers).at(0), "w:vAlign"), "center");
    // Only the first answer cell carries a vertical alignment; the others have none.
    EXPECT_EQ(val(*cells(answers).at(1), "w:vAlign"), "");
}

TEST(Docx, TheGridHasOneBlockPerFiveItemsUpToFifteen)
{
    struct Case {
        int items;
        int rows;
        QStringList lastTitles;
    };
    // Three rows per started block of five, at most three blocks. A partial block pads its title
    // row with empty cells. Index rows − 3 is always the title row of the last block.
    const Case cases[] = {
        {5, 3, {"(一)", "(二)", "(三)", "(四)", "(五)"}},
        {10, 6, {"(六)", "(七)", "(八)", "(九)", "(十)"}},
        {15, 9, {"(十一)", "(十二)", "(十三)", "(十四)", "(十五)"}},
        {20, 9, {"(十一)", "(十二)", "(十三)", "(十四)", "(十五)"}},  // items after the fifteenth are left out
        {7, 6, {"(六)", "(七)", "", "", ""}},
        {1, 3, {"(一)", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        const WrittenDocx docx = writeAndRead(smallSheet(c.items, 2, kMul, kDiv));
        const Node& grid = *docx.tables().at(1);
        const QList<const Node*> r = rows(grid);
        ASSERT_EQ(r.size(), c.rows) << c.items;
        EXPECT_EQ(texts(cells(*r.at(c.rows - 3))), c.lastTitles) << c.items;
        EXPECT_FALSE(grid.allText().contains("116")) << c.items;  // item 16's first number
    }
}

TEST(Docx, MultiplicationAndDivisionTablesAreNumberedWithAnAnswerColumn)
{
    // The empty entry added after the × items stands for an unused slot.
    const WrittenDocx docx = writeAndRead(smallSheet(10, 3, kMul + QStringList{QString()}, kDiv));
    for (int t : {2, 3}) {
        const Node& table = *docx.tables().at(t);
        const QStringList items = t == 2 ? kMul : kDiv;
        EXPECT_EQ(gridColumns(table), (QList<int>{1000, 4000, 3400}));  // 50, 200 and 170 pt
        const QList<const Node*> r = rows(table);
        ASSERT_EQ(r.size(), items.size() + 1);  // the empty entry of an unused slot is no row
        EXPECT_EQ(rowHeight(*r.at(0)), "600");
        EXPECT_EQ(texts(cells(*r.at(0))), (QStringList{"序号", "题目", "答案"}));
        for (qsizetype k = 1; k < r.size(); ++k) {
            EXPECT_EQ(rowHeight(*r.at(k)), "400");
            EXPECT_EQ(texts(cells(*r.at(k))), (QStringList{QString::number(k), items.at(k - 1), ""}));
            const Node& item = *cells(*r.at(k)).at(1);
            EXPECT_EQ(val(item, "w:jc"), "right");
            EXPECT_EQ(item.first("w:ind")->attr("w:rightChars"), "300");  // three characters
            QStringList properties;  // Word refuses properties out of the schema's order
            for (const auto& property : item.first("w:pPr")->children)
                properties << property->name;
            // keepNext goes on every item row except the last, so each row keeps with the one
            // after it.
            const QStringList expected = k + 1 < r.size() ? QStringList{"w:keepNext", "w:ind", "w:jc"}
                                                          : QStringList{"w:ind", "w:jc"};
            EXPECT_EQ(properties, expected);
            EXPECT_EQ(eastAsiaFont(*item.first("w:r")), "CNumFont");
            EXPECT_TRUE(item.first("w:r")->first("w:i"));
        }
        for (const Node* cell : table.all("w:tc"))
            EXPECT_EQ(val(*cell, "w:vAlign"), "center");
    }
}

TEST(Docx, ASectionWithoutItemsHasNeitherHeadingNorTable)
{
    struct Case {
        QStringList mul;
        QStringList div;
        int tables;
        bool mulHeading;
        bool divHeading;
    };
    // An empty list and a list of only empty entries both drop the section; the name box and the
    // grid stay in every case.
    const Case cases[] = {
        {{}, kDiv, 3, false, true},
        {kMul, {}, 3, true, false},
        {{}, {}, 2, false, false},
        {{QString(), QString()}, {}, 2, false, false},  // unused slots only
    };
    for (const Case& c : cases) {
        const WrittenDocx docx = writeAndRead(smallSheet(10, 3, c.mul, c.div));
        EXPECT_EQ(docx.tables().size(), c.tables);
        const QString text = docx.body().allText();
        EXPECT_EQ(text.contains("二、乘算"), c.mulHeading);
        EXPECT_EQ(text.contains("三、除算"), c.divHeading);
    }
}

TEST(Docx, TheAnswerKeyFillsTheAnswerRowsAndColumns)
{
    const Sheet sheet = smallSheet(10, 3, kMul, kDiv);
    // Writes the same sheet once as an answer key and once as a plain paper.
    const WrittenDocx key = writeAndRead(sheet, true);
    const QList<const Node*> grid = rows(*key.tables().at(1));
    QStringList expected;
    for (int i = 0; i < 5; ++i)
        expected << addSubAnswer(sheet.addSubItems.at(i), AnswerForm::Printed);
    EXPECT_EQ(texts(cells(*grid.at(2))), expected);
    EXPECT_EQ(expected.first(), "40");  // 11 - 2 + 31
    // Answers are filled in for ×, and ÷ answers keep two decimals, as "617.00" shows.
    EXPECT_EQ(texts(cells(*rows(*key.tables().at(2)).at(2))), (QStringList{"2", "1.23×4.05=", "4.98"}));
    EXPECT_EQ(texts(cells(*rows(*key.tables().at(3)).at(1))), (QStringList{"1", "1,234÷2=", "617.00"}));
    // Key answers are written in the colour C00000.
    EXPECT_EQ(val(*cells(*grid.at(2)).at(0)->first("w:r"), "w:color"), "C00000");

    const WrittenDocx paper = writeAndRead(sheet, false);
    EXPECT_FALSE(paper.body().allText().contains("4.98"));
    EXPECT_EQ(texts(cells(*rows(*paper.tables().at(1)).at(2))), QStringList(5, QString()));
}

TEST(Docx, ProgressGoesItemByItemThroughEachTable)
{
    QList<QPair<int, int>> calls;
    // The callback gets (value, maximum) once per item, table by table: seven add/subtract items,
    // then two × items and one ÷ item from kMul and kDiv.
    docx::documentXml(examPaper(QStringLiteral("测试"), smallSheet(7, 3, kMul, kDiv), false),
                      [&](int value, int maximum) { calls.append({value, maximum}); });
    EXPECT_EQ(calls, (QList<QPair<int, int>>{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {1, 2}, {2, 2}, {1, 1}}));
}

TEST(Docx, AFailedWriteNamesTheFileAndLeavesTheOldOneAsItWas)
{
    QTemporaryDir dir;
    const ExamPaper paper = examPaper(QStringLiteral("测试"), smallSheet(5, 3, kMul, kDiv), false);

    const QString missing = dir.filePath(QStringLiteral("无/卷.docx"));
    common::TextFileResult written = writeDocx(missing, paper);
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.error.contains(QDir::toNativeSeparators(missing))) << written.error.toStdString();

    // A folder already at the target name is left as it is, and the write fails.
    const QString folderInTheWay = dir.filePath(QStringLiteral("卷.docx"));
    ASSERT_TRUE(QDir().mkpath(folderInTheWay));
    EXPECT_FALSE(writeDocx(folderInTheWay, paper).ok);
    EXPECT_TRUE(QFileInfo(folderInTheWay).isDir());

    const QString old = dir.filePath(QStringLiteral("旧.docx"));
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    // Overwriting a plain file succeeds. Afterwards a readable package is there, and no other
    // file, hidden ones included, is left in the folder.
    ASSERT_TRUE(writeDocx(old, paper).ok);
    EXPECT_FALSE(packagetest::readPackage(old).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"旧.docx"});  // no temporary files
}

// A × or ÷ table that fits on a page never splits: no row breaks, every row
// but the last keeps with the next, and the heading keeps with the table.
// A table longer than a page repeats its header row instead.
TEST(Docx, MultiplicationAndDivisionTablesStayWholeOrRepeatTheirHeader)
{
    // Row marks: S for cantSplit, H for a repeated header row, and K when every paragraph in the
    // row has keepNext. "?" means only some paragraphs do, and "" means none do.
    auto flags = [](const Node& row) -> QString {
        const Node* properties = row.first("w:trPr");
        QString f;
        if (properties && properties->first("w:cantSplit"))
            f += u'S';
        if (properties && properties->first("w:tblHeader"))
            f += u'H';
        QSet<bool> keep;
        for (const Node* p : row.all("w:p"))
            keep.insert(p->first("w:keepNext") != nullptr);
        return f + (keep == QSet<bool>{true} ? "K" : keep == QSet<bool>{false} ? "" : "?");
    };
    // Returns the body child just before the given table, or nullptr when the table is the first
    // child or is not found.
    auto headingBefore = [](const WrittenDocx& docx, const Node* table) {
        const Node body = docx.body();
        const auto& children = body.children;
        for (qsizetype i = 1; i < children.size(); ++i)
            if (children.at(i).get() == table)
                return children.at(i - 1).get();
        return static_cast<Node*>(nullptr);
    };

    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << QStringLiteral("%1×7=").arg(i);
    // Ten × items, few enough for one page, so the table must stay whole.
    const WrittenDocx whole = writeAndRead(smallSheet(15, 10, ten, kDiv));
    for (int t : {2, 3}) {
        const Node* table = whole.tables().at(t);
        QStringList kinds;
        for (const Node* row : rows(*table))
            kinds << flags(*row);
        QStringList expected{"SHK"};
        for (int k = 1; k < rows(*table).size(); ++k)
            expected << (k + 1 < rows(*table).size() ? "SK" : "S");
        EXPECT_EQ(kinds, expected) << t;
        EXPECT_TRUE(headingBefore(whole, table)->first("w:keepNext")) << t;
    }

    QStringList forty;
    for (int i = 1; i <= 40; ++i)
        forty << QStringLiteral("%1×7=").arg(i);
    // Forty items with no ÷ section: a header row plus forty item rows.
    const WrittenDocx longer = writeAndRead(smallSheet(5, 3, forty, {}));
    const QList<const Node*> r = rows(*longer.tables().at(2));
    ASSERT_EQ(r.size(), 41);
    EXPECT_EQ(flags(*r.first()), "HK");  // the header row keeps with the first item
    for (qsizetype k = 1; k < r.size(); ++k)
        EXPECT_EQ(flags(*r.at(k)), "") << k;
}

TEST(Docx, TheNumeralFontIsEmbeddedAsAnObfuscatedPart)
{
    // Points the install folder at the source tree so CNumFont.ttf is found, then clears it so the
    // later write finds no font.
    common::setInstallDir(QStringLiteral(INSTALL_SOURCE_DIR));
    const WrittenDocx docx = writeAndRead(smallSheet(5, 3, kMul, kDiv));
    common::setInstallDir({});
    QFile fontFile(QStringLiteral(INSTALL_SOURCE_DIR "/CNumFont.ttf"));
    ASSERT_TRUE(fontFile.open(QIODevice::ReadOnly));
    const QByteArray font = fontFile.readAll();

    const Node table = packagetest::parseXml(docx.parts.value("word/fontTable.xml"));
    const Node* numeral = nullptr;
    for (const Node* f : table.all("w:font"))
        if (f->attr("w:name") == "CNumFont")
            numeral = f;
    ASSERT_TRUE(numeral);
    const Node* embedded = numeral->first("w:embedRegular");
    ASSERT_TRUE(embedded);
    const QString key = embedded->attr("w:fontKey");
    // The key must be a braced GUID in uppercase hex.
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$").match(key).hasMatch()) << key.toStdString();

    const Node rels = packagetest::parseXml(docx.parts.value("word/_rels/fontTable.xml.rels"));
    const Node* relation = rels.first("Relationship");
    ASSERT_TRUE(relation);
    EXPECT_EQ(relation->attr("Id"), embedded->attr("r:id"));
    EXPECT_EQ(relation->attr("Target"), "fonts/font1.odttf");
    EXPECT_TRUE(relation->attr("Type").endsWith("/relationships/font"));

    const QByteArray stored = docx.parts.value("word/fonts/font1.odttf");
    ASSERT_EQ(stored.size(), font.size());
    EXPECT_NE(stored.left(32), font.left(32));
    EXPECT_EQ(stored.mid(32), font.mid(32));
    EXPECT_EQ(obfuscatedFont(stored, QUuid::fromString(key)), font);

    const Node types = packagetest::parseXml(docx.parts.value("[Content_Types].xml"));
    QStringList defaults;
    for (const Node* d : types.all("Default"))
        defaults << d->attr("Extension") + '=' + d->attr("ContentType");
    EXPECT_TRUE(defaults.contains("odttf=application/vnd.openxmlformats-officedocument.obfuscatedFont"));
    // settings.xml must also ask for TrueType fonts to be embedded.
    EXPECT_TRUE(packagetest::parseXml(docx.parts.value("word/settings.xml")).first("w:embedTrueTypeFonts"));

    // Without the font in the install folder the document names it and embeds nothing.
    const WrittenDocx plain = writeAndRead(smallSheet(5, 3, kMul, kDiv));
    EXPECT_FALSE(plain.parts.contains("word/fonts/font1.odttf"));
    EXPECT_FALSE(plain.parts.value("word/fontTable.xml").contains("embedRegular"));
}

// The obfuscation of the standard's example: the key is the GUID's bytes in
// reverse order, XORed over the first 16 bytes and again over the next 16.
TEST(Docx, FontObfuscationUsesTheKeyBytesInReverseOrder)
{
    const QUuid key = QUuid::fromString(QStringLiteral("{001B70DC-AA60-4AD5-90EC-18A0948E1EAE}"));
    const QByteArray reversed = QByteArray::fromHex("AE1E8E94A018EC90D54A60AADC701B00");
    // XOR over zero bytes gives the key bytes themselves: twice across the first 32 bytes, while
    // the last 8 stay zero.
    EXPECT_EQ(obfuscatedFont(QByteArray(40, '\0'), key), reversed + reversed + QByteArray(8, '\0'));
    EXPECT_EQ(obfuscatedFont(QByteArray(3, '\0'), key), reversed.left(3));  // a short file is no fault
    // fontKeyText returns the braced uppercase form that the w:fontKey attribute uses.
    EXPECT_EQ(fontKeyText(key), "{001B70DC-AA60-4AD5-90EC-18A0948E1EAE}");
}
