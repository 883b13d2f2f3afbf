#pragma once

#include "abacus/addsub/calculationrecord.h"
#include "abacus/addsub/rhymeengine.h"
#include "abacus/board/board.h"
#include "abacus/board/presentation.h"
#include "common/platform.h"

#include <QObject>
#include <QString>

namespace abacus {

// Everything the abacus window shows, and every handler of it, without a
// widget: the window forwards input here and shows what this says, the
// headless modes and tests drive it directly.
class AbacusModel : public QObject {
    Q_OBJECT
public:
    AbacusModel(common::UserDialogs& dialogs, common::Desktop& desktop, QObject* parent = nullptr);

    Presentation& presentation() { return m_presentation; }
    Board& board() { return m_board; }
    const Board& board() const { return m_board; }
    CalculationRecord& record() { return m_record; }
    RhymeEngine& rhymes() { return m_rhymes; }
    common::UserDialogs& dialogs() { return m_dialogs; }
    common::Desktop& desktop() { return m_desktop; }

    // The result box `txtjg`.
    const QString& resultText() const { return m_resultText; }
    void setResultText(const QString& text);
    void showBoardValue() { setResultText(m_board.showBoardValue()); }

    // Test mode: on while 开始测试 carries its check mark.
    bool testMode() const { return m_testMode; }
    void setTestMode(bool on);

    // 清盘: board, ruler, cursor, counters back to the start.
    void clearBoard();

Q_SIGNALS:
    // Something the window shows (fields, button states, ticks) changed.
    void stateChanged();

private:
    common::UserDialogs& m_dialogs;
    common::Desktop& m_desktop;
    Presentation m_presentation;
    Board m_board{m_presentation};
    CalculationRecord m_record{m_presentation};
    RhymeEngine m_rhymes{m_board, m_record};
    QString m_resultText;
    bool m_testMode = false;
};

}  // namespace abacus
