#include "recordlist.h"

#include "abacus/addsub/calculationrecord.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <cmath>

namespace abacus {
namespace {

// Narrower than this the characters grow hard to read; the size gives way instead.
constexpr int kMinimumStretch = 62;
constexpr int kMinimumPixelSize = 6;

// The record's kinds of lines at their widest: a rhyme line, the 大九九 line
// of a division estimate (not cut to the columns) and the separator.
QStringList sampleLines()
{
    const QString board = QStringLiteral("999999999999999");
    return {CalculationRecord::formatLine(QStringLiteral("一去五进一"), QStringLiteral("破五进十加"), board),
            QStringLiteral("九九八一        │大九九(除首加1估商) │") + CalculationRecord::boardColumn(board),
            CalculationRecord::kSeparator};
}

}  // namespace

RecordList::RecordList(const QString& family, double designedPixelsPerWidth, QWidget* parent)
    : QListWidget(parent), m_family(family), m_designedPixelsPerWidth(designedPixelsPerWidth)
{
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_fitPending && isVisible())
            fitFont();
    });
}

int RecordList::widestLineWidth(const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : sampleLines())
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int RecordList::lineRoom(const QFont& font) const
{
    // What an item takes beyond its text: the style's margins and a skin's
    // padding and borders, as the view itself sizes its items.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.font = font;
    option.fontMetrics = QFontMetrics(font);
    option.text = CalculationRecord::kSeparator;
    option.features |= QStyleOptionViewItem::HasDisplay;
    const int item = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    const int aroundText = std::max(0, item - option.fontMetrics.horizontalAdvance(option.text));
    // The vertical scroll bar is counted in: the record soon outgrows the list.
    return width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width() - aroundText;
}

void RecordList::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    if (isVisible())
        fitFontWhenLinesShow();
}

void RecordList::showEvent(QShowEvent* event)
{
    fitFontWhenLinesShow();
    QListWidget::showEvent(event);
}

// An empty record shows no text: the font is fitted (and its face loaded)
// when the first line arrives.
void RecordList::fitFontWhenLinesShow()
{
    if (count() == 0)
        m_fitPending = true;
    else
        fitFont();
}

void RecordList::fitFont()
{
    m_fitPending = false;
    QFont font(m_family);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(std::max(kMinimumPixelSize, int(std::lround(width() * m_designedPixelsPerWidth))));
    int room = lineRoom(font);
    int needed = widestLineWidth(font);
    if (needed > room) {
        font.setStretch(std::max(kMinimumStretch, 100 * room / needed));
        room = lineRoom(font);
        needed = widestLineWidth(font);
    }
    while (needed > room && font.pixelSize() > kMinimumPixelSize) {
        font.setPixelSize(font.pixelSize() - 1);
        room = lineRoom(font);
        needed = widestLineWidth(font);
    }
    if (font != this->font())
        setFont(font);
}

}  // namespace abacus
