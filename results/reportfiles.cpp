/*
 * Turns report tables into file bytes and writes those bytes to disk. csvFileBytes flattens every
 * table to text lines, quoting fields with csvField. workbookBytes has libxlsxwriter build a
 * workbook in a temporary folder. In it, sheetName picks each worksheet's name and WorkbookWriter
 * fills each sheet; the finished file is then read back into memory. saveReportFile is the only
 * step that touches the target path, so both exports reach disk the same way.
 */
#include "reportfiles.h"

#include "sessioncsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace results {
namespace {

QString unwritableMessage(const QString& path)
{
    return QStringLiteral("无法保存文件“%1”。\n请检查文件夹是否存在、磁盘是否可写。")
        .arg(QDir::toNativeSeparators(path));
}

// A worksheet name Excel accepts: at most 31 characters, none of []:*?/\,
// not starting or ending with an apostrophe, unique in the workbook.
QString sheetName(const ReportTable& table, int index, QStringList& taken)
{
    QString name = table.name.isEmpty() ? table.title : table.name;
    for (QChar& c : name)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = u'_';
    name = name.left(31);
    while (name.startsWith(u'\''))
        name.remove(0, 1);
    while (name.endsWith(u'\''))
        name.chop(1);
    // A name left blank by the steps above, or equal to an earlier one when case is ignored, falls
    // back to its position, so the third table becomes 表3. `taken` carries the names between calls
    // and has to start empty for each workbook.
    if (name.trimmed().isEmpty() || taken.contains(name, Qt::CaseInsensitive))
        name = QStringLiteral("表") + QString::number(index + 1);
    taken << name;
    return name;
}

// Its formats are created by the workbook and stay owned by it, so a writer is only used between
// workbook_new_opt and workbook_close of that same workbook.
class WorkbookWriter {
public:
    explicit WorkbookWriter(lxw_workbook* workbook) : m_workbook(workbook)
    {
        m_header = workbook_add_format(workbook);
        format_set_bold(m_header);
        format_set_bottom(m_header, LXW_BORDER_THIN);
        m_percent = workbook_add_format(workbook);
        format_set_num_format(m_percent, "0.0%");
        m_tenths = workbook_add_format(workbook);
        format_set_num_format(m_tenths, "0.0");
        m_dateTime = workbook_add_format(workbook);
        format_set_num_format(m_dateTime, "yyyy-mm-dd hh:mm:ss");
        m_title = workbook_add_format(workbook);
        format_set_bold(m_title);
        format_set_font_size(m_title, 14);
    }

    void sheet(const ReportTable& table, const QString& name)
    {
        lxw_worksheet* sheet = workbook_add_worksheet(m_workbook, name.toUtf8().constData());
        lxw_row_t row = 0;
        if (!table.title.isEmpty())
            worksheet_write_string(sheet, row++, 0, table.title.toUtf8().constData(), m_title);
        for (lxw_col_t column = 0; column < lxw_col_t(table.headers.size()); ++column) {
            worksheet_write_string(sheet, row, column, table.headers.at(column).toUtf8().constData(), m_header);
            worksheet_set_column(sheet, column, column, column == 0 ? 20 : 11, nullptr);
        }
        // The freeze goes just below the header row. Without a title only row 0 stays in view;
        // with a title the header is row 1, so rows 0 and 1 both stay fixed.
        worksheet_freeze_panes(sheet, row + 1, 0);
        ++row;
        for (const QList<ReportCell>& cells : table.rows) {
            for (lxw_col_t column = 0; column < lxw_col_t(cells.size()); ++column)
                cell(sheet, row, column, cells.at(column));
            ++row;
        }
    }

private:
    void cell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const ReportCell& cell)
    {
        // Chooses a cell's form by its kind. A Percent or SecondsPerQuestion cell without a
        // positive whole falls through to its text, written as a string. So do a DateTime cell
        // with an invalid time and every Text cell.
        switch (cell.kind) {
        case ReportCell::Kind::Integer:
            // Counts are far below 2^53: the number is exact.
            worksheet_write_number(sheet, row, column, double(cell.value), nullptr);
            return;
        case ReportCell::Kind::Seconds:
            // Seconds stay a formula over the stored milliseconds: 95250 is written as
            // =95250/1000, and 95.25 is shown until the spreadsheet recalculates.
            formula(sheet, row, column, QStringLiteral("=%1/1000").arg(cell.value), nullptr,
                    double(cell.value) / 1000.0);
            return;
        case ReportCell::Kind::Percent:
            if (cell.whole > 0) {
                formula(sheet, row, column, QStringLiteral("=%1/%2").arg(cell.value).arg(cell.whole), m_percent,
                        double(cell.value) / double(cell.whole));
                return;
            }
            break;
        case ReportCell::Kind::SecondsPerQuestion:
            if (cell.whole > 0) {
                // For 95250 ms over 10 questions the cell holds =95250/1000/10. Its cached value
                // is 9.525, which the one-decimal format shows as 9.5.
                formula(sheet, row, column, QStringLiteral("=%1/1000/%2").arg(cell.value).arg(cell.whole), m_tenths,
                        double(cell.value) / 1000.0 / double(cell.whole));
                return;
            }
            break;
        case ReportCell::Kind::DateTime:
            if (cell.when.isValid()) {
                const QDateTime local = cell.when.toLocalTime();
                lxw_datetime when{local.date().year(), local.date().month(),  local.date().day(),
                                  local.time().hour(), local.time().minute(), double(local.time().second())};
                worksheet_write_datetime(sheet, row, column, &when, m_dateTime);
                return;
            }
            break;
        case ReportCell::Kind::Text:
            break;
        }
        worksheet_write_string(sheet, row, column, cell.text.toUtf8().constData(), nullptr);
    }

    // The value is only what a viewer shows before it calculates the formula.
    void formula(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text, lxw_format* format,
                 double shown)
    {
        worksheet_write_formula_num(sheet, row, column, text.toUtf8().constData(), format, shown);
    }

    lxw_workbook* m_workbook;
    lxw_format* m_header;
    lxw_format* m_percent;
    lxw_format* m_tenths;
    lxw_format* m_dateTime;
    lxw_format* m_title;
};

// The fields of one line joined by commas (no line end).
QString csvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << csvField(field);
    return quoted.join(u',');
}

}  // namespace

QByteArray csvFileBytes(const QList<ReportTable>& tables)
{
    QStringList lines;
    for (const ReportTable& table : tables) {
        if (!lines.isEmpty())
            lines << QString();
        if (!table.title.isEmpty())
            lines << csvField(table.title);
        lines << csvLine(table.headers);
        for (const QList<ReportCell>& cells : table.rows) {
            QStringList fields;
            // Only each cell's display text reaches the CSV, so percentages and seconds appear as
            // their formatted text rather than as formulas.
            for (const ReportCell& cell : cells)
                fields << cell.text;
            lines << csvLine(fields);
        }
    }
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray workbookBytes(const QList<ReportTable>& tables)
{
    // The folder and the workbook file in it are deleted when `folder` goes out of scope, which is
    // why the file is read back before returning.
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("report.xlsx")));
    lxw_workbook_options options{};
    options.tmpdir = nullptr;
    lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
    if (!workbook)
        return {};
    WorkbookWriter writer(workbook);
    QStringList taken;
    for (int i = 0; i < tables.size(); ++i)
        writer.sheet(tables.at(i), sheetName(tables.at(i), i, taken));
    if (tables.isEmpty())
        workbook_add_worksheet(workbook, nullptr);
    // Any failure here yields empty bytes: the folder, creating the workbook, closing it or
    // reading it back. saveReportFile then refuses to write those empty bytes.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        return {};
    QFile written(QFile::decodeName(path));
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

QString saveReportFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Empty bytes and a path naming a folder are refused before anything is written. QSaveFile
    // writes to a separate file and replaces `path` only on commit. So a short write or a failed
    // commit leaves any old file as it was.
    if (bytes.isEmpty() || QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.commit())
        return unwritableMessage(path);
    return {};
}

}  // namespace results
