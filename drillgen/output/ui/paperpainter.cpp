/*
 * Draws an ExamPaper onto a paged paint device, such as a PDF, in the same layout as the document.
 * papersize's twentieths are converted to points, and the drawing position m_y moves down the
 * page, starting a new page whenever the next piece does not fit. paint draws the title, the name
 * box, the grid and the tables in that order, and records in PaperPages the pages each table spans
 * and how many header rows it drew. writePaperPdf renders into a temporary file at 600 dpi through
 * replaceFile, so a failed PDF never replaces an old one.
 */
#include "paperpainter.h"

#include "common/ui/numeralfont.h"
#include "drillgen/output/replacefile.h"

#include <QFont>
#include <QHash>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>
#include <QFile>

#include <algorithm>
#include <numeric>

namespace drillgen {
namespace {

// The document's sizes, in points.
constexpr double points(int twentieths) { return twentieths / 20.0; }
// For example, 1440 twentieths give a 72 pt top and bottom margin, and the 240 body size gives 12
// pt.
constexpr double kMarginTopBottom = points(papersize::kMarginTopBottom);
constexpr double kMarginLeftRight = points(papersize::kMarginLeftRight);
constexpr double kBodySize = points(papersize::kBodyFont);
constexpr double kTitleSize = points(papersize::kTitleFont);
constexpr double kBoxIndent = points(papersize::kBoxIndent);
constexpr double kBoxColumns[] = {points(papersize::kBoxColumns[0]), points(papersize::kBoxColumns[1])};
constexpr double kSectionColumns[] = {points(papersize::kSectionColumns[0]), points(papersize::kSectionColumns[1]),
                                      points(papersize::kSectionColumns[2])};
constexpr double kRowHeight = points(papersize::kRowHeight);
constexpr double kHeaderHeight = points(papersize::kHeaderHeight);
constexpr double kCellMargin = points(papersize::kCellMargin);
// Three body-size characters: 3 × 12 = 36 pt kept free at the right of an item cell.
constexpr double kItemRightIndent = papersize::kItemRightIndentChars * kBodySize;
constexpr double kLineFactor = 1.3;  // line height of a font size
constexpr double kItemRowPadding = 4;
const QColor kAnswerColour(0xC0, 0x00, 0x00);

enum class Face { Heiti, Songti, Kaiti, Numeral };

// The design's Chinese fonts by their names, then the faces this platform has.
QFont makePaperFont(Face face, double points)
{
    const QString numeral = common::numeralFontFamily();
    QStringList families;
    switch (face) {
    case Face::Heiti:
        families = {QStringLiteral("黑体"), QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC")};
        break;
    case Face::Songti:
        families = {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")};
        break;
    case Face::Kaiti:
        families = {QStringLiteral("楷体"), QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN")};
        break;
    case Face::Numeral:
        // The numeral face uses the family numeralFontFamily reports, a fixed family name when it
        // reports none, and then DejaVu Sans.
        families = {numeral.isEmpty() ? QStringLiteral("CNumFont") : numeral, QStringLiteral("DejaVu Sans")};
        break;
    }
    // The first family is the primary one, and setFamilies lists the others as fallbacks in order.
    QFont font(families.first());
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setItalic(face == Face::Numeral);
    font.setHintingPreference(QFont::PreferNoHinting);  // outlines for print, no grid-fitting at 600 dpi
    return font;
}

// Fonts are resolved once per face and size, not once per cell.
const QFont& paperFont(Face face, double points)
{
    // Keyed by face and size. Being thread_local, each thread fills and reads only its own cache.
    thread_local QHash<QPair<int, double>, QFont> fonts;  // class sets draw papers on several threads
    const QPair<int, double> key{int(face), points};
    auto found = fonts.find(key);
    if (found == fonts.end())
        found = fonts.insert(key, makePaperFont(face, points));
    return *found;
}

double lineHeight(double points) { return points * kLineFactor; }

struct CellText {
    // By default a cell is centred horizontally and vertically, in Songti, in black.
    CellText(QStringList cellLines = {}, Qt::Alignment alignment = Qt::AlignHCenter, Face cellFace = Face::Songti,
             bool isAnswer = false, double indent = 0, bool centred = true)
        : lines(std::move(cellLines)), align(alignment), face(cellFace), answer(isAnswer), rightIndent(indent),
          centredVertically(centred)
    {
    }
    QStringList lines;
    Qt::Alignment align = Qt::AlignHCenter;
    Face face = Face::Songti;
    bool answer = false;
    double rightIndent = 0;
    bool centredVertically = true;
};

// Draws in points on a device whose pixels are finer.
class PaperPainter {
public:
    explicit PaperPainter(QPagedPaintDevice& device) : m_device(device), m_painter(&device)
    {
        // Device pixels per point: at 600 dpi the scale is 600 / 72 ≈ 8.33. On A4 the bottom limit
        // is about 842 − 72 = 770 pt, and the text width is about 595 − 180 ≈ 415 pt.
        m_scale = device.logicalDpiX() / 72.0;
        m_bottom = device.height() / m_scale - kMarginTopBottom;
        m_y = kMarginTopBottom;
        m_textWidth = device.width() / m_scale - 2 * kMarginLeftRight;
    }

    bool isActive() const { return m_painter.isActive(); }

    PaperPages paint(const ExamPaper& paper)
    {
        paragraph(paper.title, Face::Heiti, kTitleSize, Qt::AlignHCenter);
        skipLine();
        nameBox();
        skipLine();
        grid(paper);
        skipLine();
        skipLine();
        for (const PaperTable& table : paper.tables) {
            section(table);
            skipLine();
            skipLine();
        }
        // m_page counts from zero, so the count of pages is one more.
        m_pages.pages = m_page + 1;
        return m_pages;
    }

private:
    // Turns a rectangle in points into device pixels.
    QRectF device(double x, double y, double w, double h) const
    {
        return {x * m_scale, y * m_scale, w * m_scale, h * m_scale};
    }

    // A new page unless `height` more points fit on this one (or the page
    // is still empty); true when a page was begun.
    bool keep(double height)
    {
        // At m_y = 700 a piece 100 pt high passes the 770 pt bottom, so a new page begins. At the
        // top of a page no break is made, so a piece taller than a page is drawn anyway.
        if (m_y + height <= m_bottom || m_y <= kMarginTopBottom)
            return false;
        m_device.newPage();
        ++m_page;
        m_y = kMarginTopBottom;
        return true;
    }

    void skipLine() { m_y += lineHeight(kBodySize); }

    // A paragraph wraps within the text width: between words, and inside a
    // word too long for a line (a long level name in the title).
    void paragraph(const QString& text, Face face, double size, Qt::Alignment align)
    {
        QTextOption option(align);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTextLayout layout(text, paperFont(face, size), &m_device);
        layout.setTextOption(option);
        layout.beginLayout();
        // A 12 pt line gets a 15.6 pt slot.
        const double slot = lineHeight(size) * m_scale;  // each line centred in a slot of the paper's line height
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(m_textWidth * m_scale);
            line.setPosition(QPointF(0, slot * lines + (slot - line.height()) / 2));
            ++lines;
        }
        layout.endLayout();
        // Empty text still takes one line's height. The check for room comes only after layout,
        // because the height depends on how many lines the text wrapped to.
        const double height = lineHeight(size) * qMax(lines, 1);
        keep(height);
        m_painter.setPen(Qt::black);
        layout.draw(&m_painter, QPointF(kMarginLeftRight * m_scale, m_y * m_scale));
        m_y += height;
    }

    void cell(double x, double width, double height, const CellText& text)
    {
        // Every cell gets its 0.5 pt border, including empty ones.
        m_painter.setPen(QPen(Qt::black, 0.5 * m_scale));
        m_painter.drawRect(device(x, m_y, width, height));
        if (text.lines.isEmpty())
            return;
        m_painter.setFont(paperFont(text.face, kBodySize));
        m_painter.setPen(text.answer ? kAnswerColour : Qt::black);
        const double lines = lineHeight(kBodySize) * double(text.lines.size());
        // Item cells start at the top, below half the row padding; others are centred on the
        // height of their lines.
        double y = text.centredVertically ? m_y + (height - lines) / 2 : m_y + kItemRowPadding / 2;
        // The text width is the cell less the margin on both sides and the right indent.
        const double inner = width - 2 * kCellMargin - text.rightIndent;
        for (const QString& line : text.lines) {
            m_painter.drawText(device(x + kCellMargin, y, inner, lineHeight(kBodySize)), text.align | Qt::AlignVCenter,
                               line);
            y += lineHeight(kBodySize);
        }
    }

    void row(double x, const QList<double>& widths, double height, const QList<CellText>& cells)
    {
        for (qsizetype c = 0; c < widths.size(); ++c) {
            // value(c) gives an empty CellText when fewer cells than widths are passed, so the
            // extra boxes are drawn empty: the name box's second column, or the missing columns of
            // a short last block.
            cell(x, widths.at(c), height, cells.value(c));
            x += widths.at(c);
        }
        m_y += height;
    }

    void nameBox()
    {
        // Room for both rows is checked together, so the name and score rows stay on one page.
        keep(2 * kRowHeight);
        const QList<double> widths{kBoxColumns[0], kBoxColumns[1]};
        for (const QString& label : {paperNameLabel(), paperScoreLabel()})
            row(kMarginLeftRight + kBoxIndent, widths, kRowHeight, {{{label}}});
    }

    void grid(const ExamPaper& paper)
    {
        // Five equal columns, about 415 / 5 ≈ 83 pt each, even in a block with fewer columns.
        const QList<double> widths(kPaperColumns, m_textWidth / kPaperColumns);
        bool first = true;
        for (const PaperBlock& block : paper.blocks) {
            qsizetype numbers = 0;
            for (const PaperColumn& column : block)
                numbers = std::max(numbers, column.numbers.size());
            // The tallest column sets the height: four numbers give 4 × 15.6 + 4 = 66.4 pt.
            const double itemHeight = lineHeight(kBodySize) * double(numbers) + kItemRowPadding;
            const double heading = first ? lineHeight(kBodySize) : 0;
            // The first block's room includes the heading, so the heading moves to the next page
            // with its block instead of standing alone.
            keep(heading + 2 * kRowHeight + itemHeight);
            if (first)
                paragraph(paper.addSubHeading, Face::Kaiti, kBodySize, Qt::AlignLeft);
            first = false;
            QList<CellText> titles, items, answers;
            for (const PaperColumn& column : block) {
                titles.append({{column.title}});
                items.append({column.numbers, Qt::AlignRight, Face::Numeral, false, 0, false});
                answers.append({{column.answer}, Qt::AlignRight, Face::Numeral, true});
            }
            row(kMarginLeftRight, widths, kRowHeight, titles);
            row(kMarginLeftRight, widths, itemHeight, items);
            row(kMarginLeftRight, widths, kRowHeight, answers);
        }
        if (first)  // a sheet without addition/subtraction items keeps the heading
            paragraph(paper.addSubHeading, Face::Kaiti, kBodySize, Qt::AlignLeft);
    }

    // A table that fits on a page starts on a new page rather than split;
    // a longer one repeats its header row at the top of each further page.
    void section(const PaperTable& table)
    {
        const double heading = lineHeight(kBodySize);
        // A table that fits asks for its whole height and so moves to a new page whole; a longer
        // one asks only for its heading, header and first row.
        keep(tableFitsOnAPage(table) ? heading + kHeaderHeight + kRowHeight * double(table.rows.size())
                                     : heading + kHeaderHeight + kRowHeight);
        paragraph(table.heading, Face::Kaiti, kBodySize, Qt::AlignLeft);
        // headerRows counts the header row drawn here plus every repeat.
        PaperPages::Table& placed = m_pages.tables.emplace_back();
        placed.firstPage = m_page;
        const QList<double> widths{kSectionColumns[0], kSectionColumns[1], kSectionColumns[2]};
        QList<CellText> header;
        for (const QString& label : paperTableHeader())
            header.append({{label}});
        row(kMarginLeftRight, widths, kHeaderHeight, header);
        ++placed.headerRows;
        for (const PaperRow& r : table.rows) {
            // A row that begins a new page is preceded by the header row again, at header height.
            if (keep(kRowHeight)) {
                row(kMarginLeftRight, widths, kHeaderHeight, header);
                ++placed.headerRows;
            }
            // The last page is updated row by row, so it ends on the page of the final row.
            placed.lastPage = m_page;
            row(kMarginLeftRight, widths, kRowHeight,
                {{{r.number}},
                 {{r.item}, Qt::AlignRight, Face::Numeral, false, kItemRightIndent},
                 {{r.answer}, Qt::AlignHCenter, Face::Numeral, true}});
        }
    }

    QPagedPaintDevice& m_device;
    QPainter m_painter;
    PaperPages m_pages;
    int m_page = 0;
    double m_scale = 1;
    double m_y = 0;
    double m_bottom = 0;
    double m_textWidth = 0;
};

}  // namespace

PaperPages paintPaper(const ExamPaper& paper, QPagedPaintDevice& device)
{
    // A4 portrait with no margins, so device coordinates cover the whole page and the painter
    // applies the margins itself.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    PaperPainter painter(device);
    // When painting cannot begin on the device, the result is an empty PaperPages.
    return painter.isActive() ? painter.paint(paper) : PaperPages{};
}

void preparePaperFonts()
{
    common::numeralFontFamily();
}

common::TextFileResult writePaperPdf(const QString& path, const ExamPaper& paper)
{
    return replaceFile(path, [&paper](const QString& temporary) {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        {
            QPdfWriter pdf(&file);
            pdf.setTitle(paper.title);
            pdf.setCreator(QStringLiteral("Tallyon之自动出题器"));
            // At 600 dpi one point is about 8.33 device pixels.
            pdf.setResolution(600);
            paintPaper(paper, pdf);
        }
        // False here makes replaceFile drop the temporary file and keep any old PDF.
        return file.flush() && file.error() == QFileDevice::NoError;
    });
}

}  // namespace drillgen
