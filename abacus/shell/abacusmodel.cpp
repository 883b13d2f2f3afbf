#include "abacusmodel.h"

#include "abacus/board/beadgeometry.h"

#include <malloc.h>

namespace abacus {

AbacusModel::AbacusModel(common::UserDialogs& dialogs, common::Desktop& desktop, QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_desktop(desktop)
{
}

void AbacusModel::setResultText(const QString& text)
{
    m_resultText = text;
    m_presentation.append({Effect::Kind::ResultText, 0, 0, text});
    Q_EMIT stateChanged();
}

void AbacusModel::setTestMode(bool on)
{
    m_testMode = on;
    Q_EMIT stateChanged();
}

void AbacusModel::clearBoard()
{
    m_board.resetBeads();
    m_board.moveUnitRodTo(Board::kDefaultUnitRod);
    m_board.setCursorRod(Board::kDefaultUnitRod);
    setResultText({});
    m_record.clear();
    m_board.setClearEnabled(false);
    malloc_trim(0);
    Q_EMIT stateChanged();
}

void AbacusModel::clickBead(int imageIndex)
{
    if (imageIndex < 1 || imageIndex > 5 * Board::kRods)
        return;
    const geometry::BeadRef bead = geometry::beadOfImage(imageIndex);
    m_board.toggleBead(bead.rod, bead.bead);
    showBoardValue();
}

void AbacusModel::typeBoardKey(QChar key)
{
    const int cursor = m_board.cursorRod();
    if (key == u'.')
        m_board.setCursorRod(cursor - 1);  // nothing past rod 0
    else if (key == u'0')
        m_board.setCursorRod(cursor + 1);  // nothing past rod 14
    else if (key >= u'1' && key <= u'5')
        m_board.toggleBead(cursor, key.digitValue());
    else if (key == u'6')
        clearBoard();
    showBoardValue();
}

void AbacusModel::clickCaption(int index)
{
    if (index == 0)
        m_board.shiftRuler(Board::Direction::Right);
    else if (index == Board::kRods - 1)
        m_board.shiftRuler(Board::Direction::Left);
    else
        m_board.refreshRulerColours();
    Q_EMIT stateChanged();
}

void AbacusModel::setRodsShown(bool shown)
{
    m_rodsShown = shown;
    Q_EMIT stateChanged();
}

void AbacusModel::setSoundOn(bool on)
{
    m_board.setSoundOn(on);
    Q_EMIT stateChanged();
}

void AbacusModel::loadStartupQuestions(const QStringList& arguments, const QString& clipboardText)
{
    // The question bank files fill this in: the bank named by the first
    // argument, then a question on the clipboard.
    Q_UNUSED(arguments);
    Q_UNUSED(clipboardText);
}

}  // namespace abacus
