/*
 * Pictest shows the current page of an OnScreenTest with widget sets built once: five columns
 * (title, items, answer box) for addition/subtraction pages and ten rows (number, item, answer
 * box) for the others, placed from the design's twip positions. Each pageChanged re-runs showPage,
 * which fills the matching set from the page's slots and typed answers and hides the other set.
 * Box edits go to setAnswer, Enter goes through enter(), and mouse clicks turn pages. Each box's
 * slot index is fixed when it is built, so box c always stands for slot c of the current page.
 */
#include "pictest.h"

#include "drillgen/test/onscreentest.h"

#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace drillgen {
namespace {

// Design geometry in twips (15 twips = 1 pixel).
constexpr int px(int twips) { return twips / 15; }
constexpr int kColumnX[kColumnsPerPage] = {120, 2505, 4890, 7275, 9660};
constexpr int kTitleY = 1140;
constexpr int kColumnY = 1500;
constexpr int kRowLineTwips = 325;  // one number of a column
constexpr int kRowHeight = 405;
// A step of 390 twips with rows 405 tall makes neighbouring rows share 15 twips, one pixel, of
// border.
constexpr int kRowStep = kRowHeight - 15;  // rows overlap by their border

QFont designFont(const QStringList& families, double points, bool underline = false)
{
    // The first family is the base and the whole list the fallbacks.
    QFont font(families.first());
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setUnderline(underline);
    return font;
}

const QStringList kSongti = {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN")};
const QStringList kKaiti = {QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC")};

QLabel* label(const QString& name, QWidget* parent, const QFont& font, Qt::Alignment alignment, bool bordered)
{
    auto* item = new QLabel(parent);
    item->setObjectName(name);
    item->setFont(font);
    item->setAlignment(alignment);
    if (bordered) {
        item->setFrameShape(QFrame::Box);
        // Bordered labels fill their background with the base colour, so items stay readable over
        // the painted paper.
        item->setAutoFillBackground(true);
        item->setBackgroundRole(QPalette::Base);
        item->setMargin(2);
    }
    return item;
}

}  // namespace

Pictest::Pictest(OnScreenTest& test, QWidget* parent) : QFrame(parent), m_test(test)
{
    setObjectName(QStringLiteral("Pictest"));
    // The design panel is 12255 × 7230 twips; here it fills the editor's place.
    const QFont red = designFont(kSongti, 12);
    m_labbt << label(QStringLiteral("Labbt_0"), this, designFont(kKaiti, 18, true), Qt::AlignCenter, false)
            << label(QStringLiteral("Labbt_1"), this, red, Qt::AlignCenter, false);
    // The first heading's text is fixed; the second gets the page title in showPage.
    m_labbt[0]->setText(QStringLiteral("珠心算练习"));
    for (QLabel* heading : m_labbt)
        heading->setStyleSheet(QStringLiteral("color: #d00000; background: transparent;"));
    createColumns();
    createRows();
    // Needs the columns and rows built first, since it sets their fonts; an empty family picks the
    // fallback numeral fonts.
    setNumeralFont({});
    connect(&m_test, &OnScreenTest::pageChanged, this, &Pictest::showPage);
    showPage();
}

void Pictest::createColumns()
{
    for (int c = 0; c < kColumnsPerPage; ++c) {
        const int x = px(kColumnX[c]);
        QLabel* title = label(QStringLiteral("Labtitle_%1").arg(c), this, designFont(kSongti, 12), Qt::AlignCenter, true);
        title->setGeometry(x, px(kTitleY), px(2400), px(375));
        // The column is only placed here; showColumns sets its size for each page.
        QLabel* column = label(QStringLiteral("Labti_%1").arg(c), this, QFont(), Qt::AlignRight | Qt::AlignTop, true);
        column->move(x, px(kColumnY));
        m_labtitle << title;
        m_labti << column;
        m_txtda << answerBox(QStringLiteral("Txtda_%1").arg(c), c);
    }
}

void Pictest::createRows()
{
    for (int r = 0; r < kRowsPerPage; ++r) {
        // Row 1 sits at 1140 + 390 = 1530 twips, which is 102 pixels.
        const int y = px(kTitleY + r * kRowStep);
        QLabel* number = label(QStringLiteral("Labcc_%1").arg(r), this, designFont(kSongti, 12), Qt::AlignCenter, true);
        number->setGeometry(px(1680), y, px(810), px(kRowHeight));
        QLabel* item =
            label(QStringLiteral("Labchch_%1").arg(r), this, QFont(), Qt::AlignRight | Qt::AlignVCenter, true);
        item->setGeometry(px(2475), y, px(4605), px(kRowHeight));
        QLineEdit* box = answerBox(QStringLiteral("Txtcc_%1").arg(r), r);
        box->setGeometry(px(7065), y, px(2910), px(400));
        m_labcc << number;
        m_labchch << item;
        m_txtcc << box;
    }
}

QLineEdit* Pictest::answerBox(const QString& name, int slot)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMaxLength(40);
    // textEdited fires only on typing, so the setText calls that fill a page do not write back
    // into the answers.
    connect(box, &QLineEdit::textEdited, this, [this, slot](const QString& text) { m_test.setAnswer(slot, text); });
    connect(box, &QLineEdit::returnPressed, this, [this, slot] { enterPressed(slot); });
    return box;
}

void Pictest::setNumeralFont(const QString& family)
{
    // Arial 12.75 of the design where CNumFont is missing.
    const QFont numerals = family.isEmpty() ? designFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                                          QStringLiteral("DejaVu Sans")},
                                                         12.75)
                                            : designFont({family}, 13);
    // Kept as the base font that showColumns scales down for tall columns.
    m_numeralFont = numerals;
    for (QList<QLabel*>* labels : {&m_labti, &m_labchch})
        for (QLabel* item : *labels)
            item->setFont(numerals);
    for (QList<QLineEdit*>* boxes : {&m_txtda, &m_txtcc})
        for (QLineEdit* box : *boxes)
            box->setFont(numerals);
}

void Pictest::showPage()
{
    const TestPage& page = m_test.page();
    m_labbt[1]->setText(page.title);
    for (QLabel* heading : m_labbt) {
        // Each heading is sized to its text and then placed at x = 5145 twips (343 pixels).
        heading->adjustSize();
        heading->move(px(5145), heading->y());
    }
    m_labbt[0]->move(px(5145), px(210));
    m_labbt[1]->move(px(5145), px(735));
    // One of the two widget sets is shown and the other hidden, depending on the page kind.
    showColumns(page.columns());
    showRows(!page.columns());
    focusFirstBox();
}

void Pictest::focusFirstBox()
{
    // A pupil starts typing at once, whichever way the page was turned.
    QLineEdit* first = boxesOfPage().constFirst();
    if (isVisible() && first->isVisibleTo(this))
        first->setFocus();
}

void Pictest::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The page is laid out again because the column line height depends on the panel height.
    showPage();
}

void Pictest::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    focusFirstBox();
}

void Pictest::showColumns(bool visible)
{
    const TestPage& page = m_test.page();
    int lines = 1;
    for (const TestSlot& slot : page.slots)
        lines = qMax(lines, int(slot.text.count(u'\n')) + 1);
    if (page.slots.isEmpty() || page.slots.first().item < 0)
        lines = kRowsPerPage;  // the empty page as designed
    // Columns of many rows are drawn smaller, so that their answer boxes stay
    // on the panel.
    const bool laidOut = height() > px(kColumnY) + px(495);
    const int room = laidOut ? height() - px(kColumnY) - px(495) - 4 : lines * px(kRowLineTwips);
    // At height 400 with 20 lines the room is 400 - 100 - 33 - 4 = 263, giving 13 px a line and a
    // 10 px font; otherwise lines keep their full 21 px.
    const int linePixels = qMin(px(kRowLineTwips), room / lines);
    QFont numerals = m_numeralFont;
    if (linePixels < px(kRowLineTwips))
        numerals.setPixelSize(qMax(6, linePixels * 4 / 5));
    // With that example the column is 20 × 13 + 4 = 264 pixels tall.
    const int columnHeight = linePixels * lines + 4;
    for (int c = 0; c < kColumnsPerPage; ++c) {
        const bool shown = visible && c < page.slots.size();
        m_labtitle[c]->setVisible(shown);
        m_labti[c]->setVisible(shown);
        m_txtda[c]->setVisible(shown);
        if (!shown)
            continue;
        m_labtitle[c]->setText(page.slots[c].number);
        m_labti[c]->setText(page.slots[c].text);
        m_labti[c]->setFont(numerals);
        m_labti[c]->resize(px(2400), columnHeight);
        // The answer box goes right under the column's bottom edge, so its place follows the
        // column's height.
        m_txtda[c]->setGeometry(px(kColumnX[c]), m_labti[c]->geometry().bottom() + 1 - px(10), px(2400), px(495));
        // setText does not fire textEdited, so showing an answer never changes it.
        m_txtda[c]->setText(m_test.answer(c));
        showMark(m_txtda[c], c);
    }
}

void Pictest::showRows(bool visible)
{
    const TestPage& page = m_test.page();
    for (int r = 0; r < kRowsPerPage; ++r) {
        const bool shown = visible && r < page.slots.size();
        m_labcc[r]->setVisible(shown);
        m_labchch[r]->setVisible(shown);
        m_txtcc[r]->setVisible(shown);
        if (!shown)
            continue;
        m_labcc[r]->setText(page.slots[r].number);
        m_labchch[r]->setText(page.slots[r].text);
        m_txtcc[r]->setText(m_test.answer(r));
        showMark(m_txtcc[r], r);
    }
}

// A handed-in sheet keeps its answers, read-only, green when right and red
// when wrong or empty; a wrong box names the correct answer.
void Pictest::showMark(QLineEdit* box, int slot)
{
    const OnScreenTest::ItemMark mark = m_test.itemMark(slot);
    // Read-only whenever the sheet is marked, whatever the item's mark.
    box->setReadOnly(m_test.marked());
    switch (mark) {
    case OnScreenTest::ItemMark::None:
        // None clears the colours and tooltip, so a new attempt shows no old marks.
        box->setStyleSheet({});
        box->setToolTip({});
        break;
    case OnScreenTest::ItemMark::Right:
        box->setStyleSheet(QStringLiteral("QLineEdit { background: #d8f0d0; color: #0a5a0a; }"));
        box->setToolTip(QStringLiteral("正确"));
        break;
    case OnScreenTest::ItemMark::Wrong:
        box->setStyleSheet(QStringLiteral("QLineEdit { background: #f8d4d0; color: #a00000; }"));
        box->setToolTip(QStringLiteral("错误，正确答案: ") + m_test.correctAnswer(slot));
        break;
    }
}

QList<QLineEdit*>& Pictest::boxesOfPage()
{
    return m_test.page().columns() ? m_txtda : m_txtcc;
}

void Pictest::enterPressed(int slot)
{
    const OnScreenTest::EnterResult result = m_test.enter(slot);
    // On a marked sheet, Enter only moves focus; allDone is emitted only during an unmarked
    // attempt.
    if (result.endMessage && !m_test.marked())
        Q_EMIT allDone();
    if (result.focusSlot >= 0)
        boxesOfPage().at(result.focusSlot)->setFocus();
}

void Pictest::mousePressEvent(QMouseEvent* event)
{
    // The left button goes back a page, and any other button goes forward.
    if (event->button() == Qt::LeftButton)
        m_test.previousPage();
    else
        m_test.nextPage();
}

void Pictest::paintEvent(QPaintEvent* event)
{
    // A light, unobtrusive background: pale grey paper with faint ruling.
    QPainter painter(this);
    QLinearGradient paper(0, 0, 0, height());
    paper.setColorAt(0, QColor(0xf4, 0xf4, 0xf2));
    paper.setColorAt(1, QColor(0xe4, 0xe4, 0xe0));
    painter.fillRect(rect(), paper);
    // Alpha 14 keeps the ruling every 24 pixels faint.
    painter.setPen(QColor(0, 0, 0, 14));
    for (int y = 24; y < height(); y += 24)
        painter.drawLine(0, y, width(), y);
    // The frame is drawn after the background so it stays on top.
    QFrame::paintEvent(event);
}

}  // namespace drillgen
