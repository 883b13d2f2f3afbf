#include "results/reportfiles.h"

#include "packagereader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace results {
namespace {

// Reads RFC 4180 CSV text back into rows of fields.
QList<QStringList> parseCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"')
                field += text.at(++i);
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

ReportTable awkwardTable()
{
    ReportTable table;
    table.title = u"成绩记录"_qs;
    table.name = u"成绩[1]:总/表"_qs;
    table.headers = QStringList{u"学员"_qs, u"题数"_qs, u"正确率"_qs, u"每题秒"_qs};
    table.rows << QList<ReportCell>{ReportCell::plain(u"王\"小\",明"_qs), ReportCell::integer(20),
                                    ReportCell::percent(19, 20), ReportCell::secondsPerQuestion(95500, 20)};
    table.rows << QList<ReportCell>{ReportCell::plain(u"two\r\nlines 😀"_qs), ReportCell::integer(0),
                                    ReportCell::percent(0, 0), ReportCell::secondsPerQuestion(0, 0)};
    return table;
}

TEST(ReportFiles, CsvFileHasAByteOrderMarkCrLfAndReadsBackAsShown)
{
    ReportTable second;
    second.headers = QStringList{u"项目"_qs};
    second.rows << QList<ReportCell>{ReportCell::plain(u"练习"_qs)};
    const QByteArray bytes = csvFileBytes({awkwardTable(), second});
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QList<QStringList> rows = parseCsv(QString::fromUtf8(bytes.mid(3)));
    const QList<QStringList> expected{
        {u"成绩记录"_qs},
        {u"学员"_qs, u"题数"_qs, u"正确率"_qs, u"每题秒"_qs},
        {u"王\"小\",明"_qs, u"20"_qs, u"95.0%"_qs, u"4.8"_qs},
        {u"two\r\nlines 😀"_qs, u"0"_qs, u"—"_qs, u"—"_qs},
        {QString()},
        {u"项目"_qs},
        {u"练习"_qs},
    };
    EXPECT_EQ(rows, expected);
}

TEST(ReportFiles, WorkbookHasASheetPerTableWithNumbersAndExactShareFormulas)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"成绩.xlsx"_qs);
    ReportTable again = awkwardTable();
    ASSERT_TRUE(saveReportFile(path, workbookBytes({awkwardTable(), again})).isEmpty());
    const QMap<QString, QByteArray> package = packagetest::readPackage(path);
    ASSERT_TRUE(package.contains(u"xl/worksheets/sheet2.xml"_qs));
    const packagetest::Node workbook = packagetest::parseXml(package.value(u"xl/workbook.xml"_qs));
    QStringList names;
    for (const packagetest::Node* sheet : workbook.all(u"sheet"_qs))
        names << sheet->attr(u"name"_qs);
    EXPECT_EQ(names, (QStringList{u"成绩_1__总_表"_qs, u"表2"_qs}));  // forbidden characters, a name taken

    const packagetest::Node sheet = packagetest::parseXml(package.value(u"xl/worksheets/sheet1.xml"_qs));
    QMap<QString, const packagetest::Node*> cells;
    for (const packagetest::Node* cell : sheet.all(u"c"_qs))
        cells.insert(cell->attr(u"r"_qs), cell);
    // Row 1 the title, row 2 the headers, then the rows.
    ASSERT_TRUE(cells.contains(u"B3"_qs));
    EXPECT_EQ(cells.value(u"B3"_qs)->first(u"v"_qs)->text, u"20"_qs);
    EXPECT_EQ(cells.value(u"C3"_qs)->first(u"f"_qs)->text, u"19/20"_qs);
    EXPECT_EQ(cells.value(u"D3"_qs)->first(u"f"_qs)->text, u"95500/1000/20"_qs);
    EXPECT_EQ(cells.value(u"C4"_qs)->attr(u"t"_qs), u"s"_qs);  // "—": no share of nothing
    const QString strings = QString::fromUtf8(package.value(u"xl/sharedStrings.xml"_qs));
    EXPECT_TRUE(strings.contains(u"王\"小\",明"_qs) || strings.contains(u"王&quot;小&quot;,明"_qs));
    EXPECT_TRUE(strings.contains(u"😀"_qs));
}

TEST(ReportFiles, AFailedSaveNamesTheFileAndKeepsTheOldOne)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"old.csv"_qs);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    EXPECT_TRUE(saveReportFile(folder.filePath(u"missing/x.csv"_qs), "x").contains(u"missing"_qs));
    EXPECT_FALSE(saveReportFile(folder.path(), "x").isEmpty());
    EXPECT_FALSE(saveReportFile(path, QByteArray()).isEmpty());
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");

    const struct {
        const char* path;
        ReportFormat format;
    } kinds[] = {{"a.csv", ReportFormat::Csv},
                 {"a.XLSX", ReportFormat::Xlsx},
                 {"a.pdf", ReportFormat::Pdf},
                 {"a.xls", ReportFormat::Unknown},
                 {"csv", ReportFormat::Unknown}};
    for (const auto& k : kinds)
        EXPECT_EQ(reportFormat(QString::fromUtf8(k.path)), k.format) << k.path;
}

}  // namespace
}  // namespace results
