/*
 * Draws pupil and class reports onto a paged device and wraps the drawing as PDF bytes. PageWriter
 * keeps a running vertical position, in device units, within the printable area and places each
 * heading, note, chart and table below the last, starting a page when a piece would cross the
 * bottom. A page number is stamped in the bottom margin each time a page is left and when finish
 * is called, so finish must end every drawing. pdfBytes sets resolution and an A4 layout on a PDF
 * writer over an in-memory buffer before the painter functions run.
 */
#include "reportpdf.h"

#include "historycharts.h"

#include <QBuffer>
#include <QChart>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace results {
namespace {

// mm() depends on this: 25.4 mm make 300 units.
constexpr int kResolution = 300;  // dots per inch of the PDF's device units
constexpr double kMarginMm = 15;
const QString kFontFamily = QStringLiteral("Noto Sans CJK SC");

// Lays text, charts and tables down a page and starts a new page when the
// next piece does not fit. Sizes are given in millimetres.
class PageWriter {
public:
    PageWriter(QPagedPaintDevice& device, QPainter& painter) : m_device(device), m_painter(painter)
    {
        m_width = device.width();
        m_height = device.height();
    }

    // For example mm(6) = 6 × 300 / 25.4 ≈ 70.9 units, the height of one table row.
    double mm(double millimetres) const { return millimetres * kResolution / 25.4; }

    void heading(const QString& text, double points)
    {
        QFont font(kFontFamily);
        font.setPointSizeF(points);
        font.setBold(true);
        line(text, font);
    }

    void note(const QString& text)
    {
        QFont font(kFontFamily);
        font.setPointSizeF(9.5);
        line(text, font);
    }

    void space(double millimetres) { m_y += mm(millimetres); }

    void chart(QChart* made, double heightMm)
    {
        // The chart is owned from here and deleted on return.
        std::unique_ptr<QChart> chart(made);
        room(mm(heightMm));
        paintChart(*chart, m_painter, QRectF(0, m_y, m_width, mm(heightMm)));
        m_y += mm(heightMm);
    }

    // A table with its header repeated at the top of every page it runs onto.
    void table(const ReportTable& table)
    {
        QFont font(kFontFamily);
        font.setPointSizeF(8.5);
        QFont bold = font;
        bold.setBold(true);
        const QList<double> widths = columnWidths(table, font, bold);
        const double rowHeight = mm(6);
        if (!table.title.isEmpty()) {
            room(mm(8) + 2 * rowHeight);
            // The title asks for room for itself and two rows, so it is never left alone at the
            // foot of a page.
            heading(table.title, 11);
        }
        room(2 * rowHeight);
        headerRow(table, widths, bold, rowHeight);
        int index = 0;
        for (const QList<ReportCell>& cells : table.rows) {
            // Checked per row; each continued page begins with the header again.
            if (m_y + rowHeight > m_height) {
                newPage();
                headerRow(table, widths, bold, rowHeight);
            }
            // Every second row is shaded, counting on across page breaks.
            if (index++ % 2 == 1)
                m_painter.fillRect(QRectF(0, m_y, m_width, rowHeight), QColor(0xF2, 0xF4, 0xF7));
            m_painter.setFont(font);
            double x = 0;
            for (int c = 0; c < widths.size(); ++c) {
                // value() gives an empty cell where a row is shorter than the header.
                const ReportCell cell = cells.value(c);
                const Qt::Alignment align =
                    (cell.kind == ReportCell::Kind::Text || cell.kind == ReportCell::Kind::DateTime ? Qt::AlignLeft
                                                                                                    : Qt::AlignRight) |
                    Qt::AlignVCenter;
                drawCell(QRectF(x, m_y, widths.at(c), rowHeight), cell.text, align);
                x += widths.at(c);
            }
            m_y += rowHeight;
        }
        // A pen width of 0 draws a one-device-pixel line closing the table.
        m_painter.setPen(QPen(Qt::gray, 0));
        m_painter.drawLine(QPointF(0, m_y), QPointF(m_width, m_y));
        m_y += mm(5);
    }

    void newPage()
    {
        pageNumber();
        m_device.newPage();
        m_y = 0;
    }

    void finish() { pageNumber(); }

private:
    void line(const QString& text, const QFont& font)
    {
        const QFontMetricsF metrics(font, &m_device);
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, m_width, m_height), Qt::TextWordWrap, text);
        room(bounds.height());
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(0, m_y, m_width, bounds.height()), Qt::TextWordWrap, text);
        m_y += bounds.height() + mm(1.5);
    }

    void room(double height)
    {
        // At the top of a page (m_y 0) nothing breaks, so a piece taller than the page is drawn
        // anyway instead of producing blank pages.
        if (m_y > 0 && m_y + height > m_height)
            newPage();
    }

    void pageNumber()
    {
        QFont font(kFontFamily);
        font.setPointSizeF(8);
        m_painter.setFont(font);
        m_painter.setPen(Qt::darkGray);
        // Drawn 3 mm below the printable area, inside the bottom margin, which prepare makes 5 mm
        // deeper than the others.
        m_painter.drawText(QRectF(0, m_height + mm(3), m_width, mm(6)), Qt::AlignHCenter | Qt::AlignTop,
                           QStringLiteral("第 %1 页").arg(++m_page));
    }

    // Each column as wide as its widest text, the whole stretched or
    // squeezed to the page's width.
    QList<double> columnWidths(const ReportTable& table, const QFont& font, const QFont& bold) const
    {
        const QFontMetricsF plain(font, &m_device), strong(bold, &m_device);
        QList<double> widths;
        for (const QString& header : table.headers)
            widths << strong.horizontalAdvance(header) + mm(3);
        for (const QList<ReportCell>& cells : table.rows)
            for (int c = 0; c < widths.size() && c < cells.size(); ++c)
                widths[c] = std::max(widths[c], plain.horizontalAdvance(cells.at(c).text) + mm(3));
        double total = 0;
        for (const double width : widths)
            total += width;
        for (double& width : widths)
            width *= total > 0 ? m_width / total : 1;
        return widths;
    }

    void headerRow(const ReportTable& table, const QList<double>& widths, const QFont& bold, double rowHeight)
    {
        m_painter.fillRect(QRectF(0, m_y, m_width, rowHeight), QColor(0xDD, 0xE3, 0xEA));
        m_painter.setFont(bold);
        double x = 0;
        for (int c = 0; c < widths.size(); ++c) {
            drawCell(QRectF(x, m_y, widths.at(c), rowHeight), table.headers.at(c), Qt::AlignCenter);
            x += widths.at(c);
        }
        m_y += rowHeight;
    }

    void drawCell(const QRectF& rect, const QString& text, Qt::Alignment align)
    {
        m_painter.setPen(Qt::black);
        // A 1 mm inset on each side; text too long for the cell is cut with an ellipsis.
        const QRectF inner = rect.adjusted(mm(1), 0, -mm(1), 0);
        m_painter.drawText(inner, int(align),
                           QFontMetricsF(m_painter.font(), &m_device).elidedText(text, Qt::ElideRight, inner.width()));
    }

    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    double m_width = 0;
    double m_height = 0;
    double m_y = 0;
    int m_page = 0;
};

// A table without the columns a printed page has no room for.
ReportTable withoutColumns(ReportTable table, const QStringList& headers)
{
    for (const QString& header : headers) {
        // Only the first column with this header is removed; a missing header is skipped.
        const qsizetype at = table.headers.indexOf(header);
        if (at < 0)
            continue;
        table.headers.removeAt(at);
        for (QList<ReportCell>& cells : table.rows)
            if (at < cells.size())
                cells.removeAt(at);
    }
    return table;
}

void prepare(QPagedPaintDevice& device)
{
    // The bottom margin is 20 mm against 15 mm elsewhere, leaving room for the page number.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm + 5),
                                     QPageLayout::Millimeter));
}

template <typename Paint> QByteArray pdfBytes(const QString& title, Paint paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tallyon"));
        prepare(writer);
        paint(writer);
    }
    return buffer.data();
}

}  // namespace

void paintPupilReport(QPagedPaintDevice& device, const PupilReport& report)
{
    QPainter painter(&device);
    PageWriter page(device, painter);
    page.heading(QStringLiteral("成绩记录　") + report.pupil +
                     (report.classText.isEmpty() ? QString() : QStringLiteral("（") + report.classText + u'）'),
                 16);
    page.note(filterText(report.filter) + QStringLiteral("　　制表：") +
              report.made.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    page.note(summaryText(report.sessions));
    page.space(2);
    const QList<ActivityDays> days = dailyTotals(report.sessions);
    page.chart(dailyChart(days, DailyMeasure::Accuracy), 70);
    page.space(2);
    page.chart(dailyChart(days, DailyMeasure::SecondsPerQuestion), 70);
    const QList<GradeDay> grades = flashGradeDays(report.sessions, report.flashItems);
    // The grade chart appears only when there are grade days.
    if (!grades.isEmpty()) {
        page.space(2);
        page.chart(gradeChart(grades), 60);
    }
    page.space(4);
    const QList<ReportTable> tables = pupilReportTables(report);
    // Needs pupilReportTables to give at least two tables; the second loses the pupil and number
    // columns, which are the same on every row of one pupil's report.
    page.table(tables.at(0));
    page.table(withoutColumns(tables.at(1), {QStringLiteral("学员"), QStringLiteral("编号")}));
    page.finish();
}

void paintClassReports(QPagedPaintDevice& device, const QList<ClassReport>& reports)
{
    QPainter painter(&device);
    PageWriter page(device, painter);
    bool first = true;
    for (const ClassReport& report : reports) {
        // Each class after the first starts on a new page.
        if (!first)
            page.newPage();
        first = false;
        page.heading(QStringLiteral("班级成绩　") + classTitle(report.classText), 16);
        // Seven days ending on weekEnd, counted inclusively: a week ending on day 10 runs from day
        // 4.
        page.note(QStringLiteral("近7天：") + report.weekEnd.addDays(-6).toString(Qt::ISODate) +
                  QStringLiteral(" 至 ") + report.weekEnd.toString(Qt::ISODate) +
                  QStringLiteral("　　趋势：与前7天的正确率相比"));
        page.space(2);
        ReportTable table = classReportTableOf(report);
        // The title is dropped because the heading above already names the class.
        table.title.clear();
        page.table(table);
    }
    // An empty list still gives one page, carrying this note.
    if (reports.isEmpty())
        page.note(QStringLiteral("没有学员。"));
    page.finish();
}

QByteArray pupilReportPdf(const PupilReport& report)
{
    return pdfBytes(QStringLiteral("成绩记录 ") + report.pupil,
                    [&report](QPagedPaintDevice& device) { paintPupilReport(device, report); });
}

QByteArray classReportsPdf(const QList<ClassReport>& reports)
{
    return pdfBytes(QStringLiteral("班级成绩"),
                    [&reports](QPagedPaintDevice& device) { paintClassReports(device, reports); });
}

}  // namespace results
