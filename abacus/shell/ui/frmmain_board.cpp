// The board area of the main window: captions, board picture, digit labels,
// and the playback of the model's effect queue.

#include "frmmain.h"

#include "abacus/board/ui/boardwidget.h"
#include "abacus/board/ui/effectplayer.h"
#include "abacus/board/ui/rulercaption.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace abacus {
namespace {

// Row tops in twips, the same units as the rectangles given to m_layout.place.
constexpr int kCaptionTop = 120;
constexpr int kDigitTop = 2670;
const QColor kUnitRed(255, 0, 0);

// Centre of rod p on the window, in twips.
int rodCentre(int rod) { return 9105 - 600 * rod; }

// A colour marked isDefault gives the caller's standard colour; any other gives its own red, green
// and blue.
QColor toColour(const LineColour& colour, const QColor& standard)
{
    return colour.isDefault ? standard : QColor(colour.red, colour.green, colour.blue);
}

// A style sheet of the label's own, so that a skin's text colour does not
// cover the red of the unit rod; an invalid colour gives the skin's text colour.
void setTextColour(QLabel* label, const QColor& colour)
{
    label->setStyleSheet(colour.isValid() ? QStringLiteral("color: %1;").arg(colour.name()) : QString());
}

}  // namespace

// Board::kRods must not exceed 15, since m_lab and m_labs hold 15 entries and the loop fills them
// by rod.
void Frmmain::buildBoardArea(QWidget* canvas)
{
    m_board = new BoardWidget(canvas);
    // Subtracting the frame offsets puts the board's inner corner at (345, 420) twips.
    m_layout.place(m_board, {345 - BoardWidget::kFrameLeft, 420 - BoardWidget::kFrameTop, BoardWidget::kTwipWidth,
                             BoardWidget::kTwipHeight});
    for (int rod = 0; rod < Board::kRods; ++rod) {
        auto* caption = new RulerCaption(canvas);
        caption->setObjectName(QStringLiteral("Lab_%1").arg(rod));
        caption->setAlignment(Qt::AlignCenter);
        // Each caption and digit label is 600 twips wide around its rod centre. Rod 0 centres at
        // 9105 and spans 8805..9405; rod 14 centres at 705 and spans 405..1005.
        m_layout.place(caption, {rodCentre(rod) - 300, kCaptionTop, 600, 240}, 8.5);
        // Pending effects are played out first, so the model's caption click acts on the board the
        // user sees.
        connect(caption, &RulerCaption::clicked, this, [this, rod] {
            actOnBoard();
            m_model->clickCaption(rod);
        });
        m_lab[rod] = caption;

        auto* digit = new QLabel(QStringLiteral("0"), canvas);
        digit->setObjectName(QStringLiteral("Labs_%1").arg(rod));
        digit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QFont font = digit->font();
        font.setBold(true);
        digit->setFont(font);
        // Digit labels on rods 2, 5, 8, 11 and 14 stay red whatever the skin is.
        if (rod % 3 == 2)
            setTextColour(digit, kUnitRed);
        m_layout.place(digit, {rodCentre(rod) - 300, kDigitTop, 600, 270}, 10.5);
        m_labs[rod] = digit;
    }
    // Only the two end captions get a hint and a pointing cursor, but a click on any caption
    // reaches the model.
    m_lab[0]->setToolTip(QStringLiteral("向右移动数位标尺"));
    m_lab[Board::kRods - 1]->setToolTip(QStringLiteral("向左移动数位标尺"));
    m_lab[0]->setCursor(Qt::PointingHandCursor);
    m_lab[Board::kRods - 1]->setCursor(Qt::PointingHandCursor);
}

// m_board, m_player, m_txtjg, m_listls and m_cmdnew must exist before this runs.
void Frmmain::connectBoard()
{
    connect(m_board, &BoardWidget::pressed, this, &Frmmain::actOnBoard);
    connect(m_board, &BoardWidget::beadClicked, this, [this](int index) { m_model->clickBead(index); });
    connect(m_board, &BoardWidget::keyTyped, this, [this](QChar key) { m_model->typeBoardKey(key); });
    connect(m_board, &BoardWidget::rightClicked, this, [this] { m_model->clearBoard(); });
    connect(m_board, &BoardWidget::backgroundChanged, this, [this] {
        const QColor sample = m_board->backgroundSample();
        m_model->board().setBackgroundSample({sample.red(), sample.green(), sample.blue(), false});
    });
    connect(m_cmdnew, &QPushButton::clicked, this, [this] {
        actOnBoard();
        m_model->clearBoard();
    });

    connect(m_player, &EffectPlayer::beadShown, this, &Frmmain::showBeadDigit);
    connect(m_player, &EffectPlayer::cursorShown, m_board, &BoardWidget::setCursorRod);
    connect(m_player, &EffectPlayer::boardResetShown, this, &Frmmain::showEmptyBoard);
    connect(m_player, &EffectPlayer::rulerShown, this, &Frmmain::showRuler);
    // With m_txtjg as the context object, the connection ends when the box is destroyed.
    connect(m_player, &EffectPlayer::resultShown, m_txtjg, [this](const QString& text) {
        if (m_txtjg->text() != text)  // the user may be typing an answer here
            m_txtjg->setText(text);
    });
    connect(m_player, &EffectPlayer::recordAppended, m_listls, [this](const QString& line) {
        m_listls->addItem(line);
        m_listls->setCurrentRow(m_listls->count() - 1);  // the newest line in view
    });
    connect(m_player, &EffectPlayer::recordCleared, m_listls, &QListWidget::clear);
    connect(m_player, &EffectPlayer::soundDue, this, [this](const QString& path) { m_platform.sound->play(path); });
    connect(m_model.get(), &AbacusModel::stateChanged, this, &Frmmain::refreshFromModel);

    // The signals above only carry later changes, so the model's present board, cursor, digits and
    // ruler are pushed across once here.
    const QColor sample = m_board->backgroundSample();
    m_model->board().setBackgroundSample({sample.red(), sample.green(), sample.blue(), false});
    m_board->setCursorRod(m_model->board().cursorRod());
    for (int rod = 0; rod < Board::kRods; ++rod)
        showBeadDigit(rod, m_model->board().digit(rod));
    showRuler(m_model->board().unitRod());
}

// Input that acts on what the user sees of the board first shows everything
// the model has already done.
void Frmmain::actOnBoard()
{
    // finish() shows at once every effect still queued in the player.
    m_player->finish();
}

void Frmmain::showBeadDigit(int rod, int digit)
{
    m_board->setDigit(rod, digit);
    // at() bounds-checks the rod, unlike the [] used elsewhere.
    m_labs.at(rod)->setText(QString::number(digit));
}

void Frmmain::showEmptyBoard()
{
    m_board->resetDigits();
    for (QLabel* label : m_labs)
        label->setText(QStringLiteral("0"));
}

void Frmmain::showRuler(int unitRod)
{
    const QStringList captions = Board::captionsForUnitRod(unitRod);
    std::array<QColor, Board::kRods> rodColours;
    const Board& board = m_model->board();
    for (int rod = 0; rod < Board::kRods; ++rod) {
        m_lab[rod]->setText(captions.at(rod));
        // An invalid QColor clears the label's own style sheet, so every rod except the unit rod
        // takes the skin's text colour.
        setTextColour(m_lab[rod], rod == unitRod ? kUnitRed : QColor());
        // Rod lines fall back to brown (92, 62, 36) and the beam to grey (64, 64, 64) when the
        // model's colour is marked default.
        rodColours[rod] = toColour(board.rodLineColours()[rod], QColor(92, 62, 36));
    }
    m_board->setRulerColours(rodColours, toColour(board.beamColour(), QColor(64, 64, 64)));
}

// What the model says outside the effect queue: button states and ticks.
void Frmmain::refreshFromModel()
{
    refreshDemonstrator();
    refreshQuestions();
    m_cmdnew->setEnabled(m_model->board().clearEnabled());
    // refreshBeadPanel may call showBeadPanel(false), which re-enters this method. That nested
    // pass sees the panel hidden and does not recurse again.
    refreshBeadPanel();
    m_board->setRodsShown(m_model->rodsShown());
    // Items 10 and 11 of the view menu are ticked only when that menu holds more than 12 items;
    // otherwise the ticks are left as they are.
    if (m_menuview.size() > 12) {
        m_menuview[10]->setChecked(m_model->rodsShown());
        m_menuview[11]->setChecked(m_model->board().soundOn());
    }
}

}  // namespace abacus
