#include "abacusmodel.h"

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

}  // namespace abacus
