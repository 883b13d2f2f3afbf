#include "workbook.h"

#include "replacefile.h"

#include "common/chinesenumeral.h"
#include "drillgen/generator/answers.h"
#include "drillgen/generator/sheet.h"

#include <QFile>
#include <QHash>

#include <xlsxwriter.h>

namespace drillgen {
namespace {

constexpr int kItemsInWorkbook = 10;
constexpr double kColumnWidth = 17;
constexpr double kRowHeight = 18;
constexpr double kTitleRowHeight = 30;
const char* const kTitleFont = "楷书";
const char* const kNumeralFont = "Cnumfont";
const char* const kTwoDecimalFormat = "0.00_ ";
const char* const kOneDecimalFormat = "0.0_ ";
// A double holds 15 significant digits; a longer answer is written as text, exact.
constexpr int kMostNumericDigits = 15;
// The merged title row: its width in character units (A-E, F, G, H, I), and
// the height of a title line of 16 pt.
constexpr double kTitleWidthChars = 5 * 17 + 3.5 + 6 + 30 + 15;
constexpr double kTitleLineHeight = 21;
constexpr double kTitleFontSize = 16;
constexpr lxw_col_t kColumnG = 6;  // multiplication and division: G number, H item, I answer

// Everything a cell's format can say, as the table of the layout gives it.
struct CellStyle {
    explicit CellStyle(const char* fontName = nullptr, double fontSize = 0) : font(fontName), size(fontSize) {}

    const char* font = nullptr;
    double size = 0;
    bool italic = false;
    bool underline = false;
    bool wrap = false;
    bool answer = false;  // the key's answers stand out in red
    uint8_t align = LXW_ALIGN_NONE;
    bool centredVertically = false;
    uint8_t indent = 0;
    const char* numberFormat = nullptr;
    bool left = false, right = false, top = false, bottom = false;

    CellStyle& boxed()
    {
        left = right = top = bottom = true;
        return *this;
    }

    QByteArray key() const
    {
        return QByteArray(font ? font : "") + '|' + QByteArray::number(size) + '|' + char('0' + italic) +
               char('0' + underline) + char('0' + wrap) + char('0' + answer) + char('0' + align) + char('0' + centredVertically) +
               char('0' + indent) + '|' + (numberFormat ? numberFormat : "") + '|' + char('0' + left) +
               char('0' + right) + char('0' + top) + char('0' + bottom);
    }
};

// Lays out the workbook through libxlsxwriter; rows are counted from 1 and
// columns from 0 (A), as in the layout's table.
class WorkbookLayout {
public:
    WorkbookLayout(lxw_workbook* workbook, lxw_worksheet* sheet, const ExportProgress& progress)
        : m_workbook(workbook), m_sheet(sheet), m_progress(progress)
    {
    }

    void write(const WorkbookPaper& paper)
    {
        const SheetAnswers answers = sheetAnswers(paper.sheet, AnswerForm::Printed);
        columnsAndRows();
        title(paper.levelName);
        addSubBlocks(paper, answers.addSub);
        const qsizetype mulRows = section(2, QStringLiteral("二、乘算：保留小数二位，以下四舍五入。（限时5分钟）"),
                                          paper.sheet.mulItems, paper.answers ? answers.mul : QStringList());
        section(int(mulRows) + 4, QStringLiteral("二、除算：保留小数二位，以下四舍五入。（限时5分钟）"),
                paper.sheet.divItems, paper.answers ? answers.div : QStringList());
    }

private:
    lxw_format* format(const CellStyle& style)
    {
        lxw_format*& cached = m_formats[style.key()];
        if (cached)
            return cached;
        cached = workbook_add_format(m_workbook);
        if (style.font)
            format_set_font_name(cached, style.font);
        if (style.size > 0)
            format_set_font_size(cached, style.size);
        if (style.italic)
            format_set_italic(cached);
        if (style.underline)
            format_set_underline(cached, LXW_UNDERLINE_SINGLE);
        if (style.wrap)
            format_set_text_wrap(cached);
        if (style.answer)
            format_set_font_color(cached, 0xC00000);
        if (style.align != LXW_ALIGN_NONE)
            format_set_align(cached, style.align);
        if (style.centredVertically)
            format_set_align(cached, LXW_ALIGN_VERTICAL_CENTER);
        if (style.indent > 0)
            format_set_indent(cached, style.indent);
        if (style.numberFormat)
            format_set_num_format(cached, style.numberFormat);
        if (style.left)
            format_set_left(cached, LXW_BORDER_THIN);
        if (style.right)
            format_set_right(cached, LXW_BORDER_THIN);
        if (style.top)
            format_set_top(cached, LXW_BORDER_THIN);
        if (style.bottom)
            format_set_bottom(cached, LXW_BORDER_THIN);
        return cached;
    }

    void text(int row, lxw_col_t column, const QString& value, const CellStyle& style)
    {
        worksheet_write_string(m_sheet, lxw_row_t(row - 1), column, value.toUtf8().constData(), format(style));
    }

    // A number of the sheet as a numeric value; an empty text leaves a
    // formatted blank. A number longer than a double holds stays exact as
    // right-aligned text.
    void number(int row, lxw_col_t column, const QString& value, const CellStyle& style)
    {
        const QString plain = QString(value).remove(u',');
        bool ok = false;
        const double n = plain.toDouble(&ok);
        if (ok && significantDigits(plain) > kMostNumericDigits) {
            CellStyle exact = style;
            exact.align = LXW_ALIGN_RIGHT;
            text(row, column, plain, exact);
        } else if (ok) {
            worksheet_write_number(m_sheet, lxw_row_t(row - 1), column, n, format(style));
        } else {
            worksheet_write_blank(m_sheet, lxw_row_t(row - 1), column, format(style));
        }
    }

    static int significantDigits(const QString& number)
    {
        QString digits;
        for (const QChar c : number)
            if (c.isDigit())
                digits += c;
        while (digits.startsWith(u'0'))
            digits.remove(0, 1);
        return int(digits.size());
    }

    void merged(int row, lxw_col_t first, lxw_col_t last, const QString& value, const CellStyle& style)
    {
        worksheet_merge_range(m_sheet, lxw_row_t(row - 1), first, lxw_row_t(row - 1), last,
                              value.toUtf8().constData(), format(style));
    }

    void columnsAndRows()
    {
        worksheet_set_default_row(m_sheet, kRowHeight, LXW_FALSE);
        worksheet_set_column(m_sheet, 0, 4, kColumnWidth, nullptr);
        worksheet_set_column(m_sheet, 5, 5, 3.5, nullptr);
        worksheet_set_column(m_sheet, kColumnG, kColumnG, 6, nullptr);
        worksheet_set_column(m_sheet, kColumnG + 1, kColumnG + 1, 30, nullptr);
        worksheet_set_column(m_sheet, kColumnG + 2, kColumnG + 2, 15, nullptr);
        worksheet_set_column(m_sheet, kColumnG + 3, LXW_COL_MAX - 1, kColumnWidth, nullptr);
    }

    // The title wraps within its merged row; the row grows past its 30 pt
    // only when the title needs more than one line, so the page keeps its scale.
    void title(const QString& levelName)
    {
        const QString title = QStringLiteral("珠心算鉴定标准试题(") + levelName + u')';
        CellStyle style{kTitleFont, kTitleFontSize};
        style.underline = true;
        style.wrap = true;
        style.align = LXW_ALIGN_CENTER;
        style.centredVertically = true;
        worksheet_set_row(m_sheet, 0, qMax(kTitleRowHeight, titleLines(title) * kTitleLineHeight + 6), nullptr);
        merged(1, 0, 8, title, style);
        merged(2, 0, 1, QStringLiteral("一、加减算：限时10分钟"), CellStyle{nullptr, 10});
    }

    // Lines of the title in the merged row, estimated as the spreadsheet
    // lays it out: a Chinese character is as wide as the font is high, other
    // characters about half that; a character unit of width is about 5.25 pt
    // (7 pixels at 96 dpi).
    static int titleLines(const QString& title)
    {
        const double width = kTitleWidthChars * 5.25;
        double line = 0;
        int lines = 1;
        for (const QChar c : title) {
            const double advance = (c.unicode() >= 0x2E80 ? 1.0 : 0.55) * kTitleFontSize;
            if (line + advance > width) {
                ++lines;
                line = 0;
            }
            line += advance;
        }
        return lines;
    }

    // Items 1 to 5 from row 3, items 6 to 10 three rows below the first
    // block's answer row; a block without items is left out.
    void addSubBlocks(const WorkbookPaper& paper, const QStringList& answers)
    {
        const int rows = paper.sheet.level.rows;
        const QStringList& items = paper.sheet.addSubItems;
        for (int block = 0; block * kPaperColumns < qMin<qsizetype>(items.size(), kItemsInWorkbook); ++block) {
            const int titleRow = 3 + block * (rows + 3);
            const int first = block * kPaperColumns;
            const int last = int(qMin<qsizetype>(items.size(), first + kPaperColumns)) - 1;
            // Two decimals for the whole block when the last number of its last column has them.
            const bool twoDecimal = items.at(last).split(QStringLiteral("\r\n")).last().contains(u'.');
            for (int c = 0; c < kPaperColumns; ++c) {
                const int item = first + c;
                CellStyle heading;
                heading.align = LXW_ALIGN_CENTER;
                text(titleRow, lxw_col_t(c),
                     item <= last ? u'(' + common::chineseNumeral(item + 1) + u')' : QString(), heading.boxed());
                const QStringList numbers = item <= last ? items.at(item).split(QStringLiteral("\r\n")) : QStringList();
                for (int r = 0; r < rows; ++r) {
                    CellStyle cell{kNumeralFont};
                    cell.italic = true;
                    cell.numberFormat = twoDecimal ? kTwoDecimalFormat : nullptr;
                    cell.left = cell.right = c % 2 == 0;  // A, C and E are boxed; B and D lie between
                    cell.top = cell.left && r == 0;
                    cell.bottom = cell.left && r == rows - 1;
                    number(titleRow + 1 + r, lxw_col_t(c), numbers.value(r), cell);
                }
                // The sum shows as many decimals as the numbers above it.
                CellStyle answer{kNumeralFont};
                answer.italic = answer.answer = true;
                const QString sum = item <= last ? answers.value(item) : QString();
                answer.numberFormat = twoDecimal ? kTwoDecimalFormat : decimalFormat(sum);
                number(titleRow + rows + 1, lxw_col_t(c), paper.answers ? sum : QString(), answer.boxed());
                if (item <= last)
                    report(item + 1, kItemsInWorkbook);
            }
        }
    }

    // The heading in `headingRow`, then one row per item; nothing without
    // items. Gives the number of item rows.
    qsizetype section(int headingRow, const QString& heading, const QStringList& items, const QStringList& answers)
    {
        QStringList present = items;
        present.removeAll(QString());  // the empty entries of unused slots are no items
        if (present.isEmpty())
            return 0;
        CellStyle headingStyle{nullptr, 10};
        headingStyle.align = LXW_ALIGN_LEFT;
        merged(headingRow, kColumnG, kColumnG + 2, heading, headingStyle);
        int k = 0;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items.at(i).isEmpty())
                continue;
            const int row = headingRow + ++k;
            CellStyle numeral;
            numeral.align = LXW_ALIGN_CENTER;
            text(row, kColumnG, common::chineseNumeral(k), numeral.boxed());
            CellStyle item{kNumeralFont};
            item.italic = true;
            item.align = LXW_ALIGN_RIGHT;
            item.indent = 1;
            text(row, kColumnG + 1, items.at(i), item.boxed());
            // One format for the whole answer column, written or blank: two decimals.
            CellStyle answer{kNumeralFont};
            answer.italic = answer.answer = true;
            answer.numberFormat = kTwoDecimalFormat;
            number(row, kColumnG + 2, answers.value(i), answer.boxed());
            report(k, int(present.size()) + 2);
        }
        return present.size();
    }

    // The number format of a printed answer: as many decimals as it has.
    static const char* decimalFormat(const QString& printed)
    {
        const qsizetype point = printed.indexOf(u'.');
        if (point < 0)
            return nullptr;
        return printed.size() - point - 1 >= 2 ? kTwoDecimalFormat : kOneDecimalFormat;
    }

    void report(int value, int maximum)
    {
        if (m_progress)
            m_progress(value, maximum);
    }

    lxw_workbook* m_workbook;
    lxw_worksheet* m_sheet;
    const ExportProgress& m_progress;
    QHash<QByteArray, lxw_format*> m_formats;
};

// Builds the whole workbook into `file`; false when libxlsxwriter failed.
bool buildWorkbook(const QString& file, const WorkbookPaper& paper, const ExportProgress& progress)
{
    lxw_workbook* workbook = workbook_new(QFile::encodeName(file).constData());
    if (!workbook)
        return false;
    lxw_worksheet* sheets[] = {workbook_add_worksheet(workbook, "book1"), workbook_add_worksheet(workbook, "book2"),
                               workbook_add_worksheet(workbook, "book3")};
    if (sheets[0] && sheets[1] && sheets[2]) {
        worksheet_activate(sheets[0]);
        worksheet_set_zoom(sheets[0], 100);
        // Printed, the paper is one A4 page wide.
        worksheet_set_paper(sheets[0], 9);
        worksheet_set_landscape(sheets[0]);
        worksheet_fit_to_pages(sheets[0], 1, 0);
        WorkbookLayout(workbook, sheets[0], progress).write(paper);
    }
    const bool complete = sheets[0] && sheets[1] && sheets[2];
    return workbook_close(workbook) == LXW_NO_ERROR && complete;
}

}  // namespace

common::TextFileResult writeWorkbook(const QString& path, const WorkbookPaper& paper, const ExportProgress& progress)
{
    return replaceFile(path, [&](const QString& temporary) { return buildWorkbook(temporary, paper, progress); });
}

}  // namespace drillgen
