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

    // Direct entry on the board. A click on bead image `Imgzhu`(1..75); a key
    // typed on the board ("." and "0" move the cursor, "1".."5" toggle a bead
    // of the cursor rod, "6" clears); a click on caption `Lab`(0..14), where
    // 0 and 14 shift the ruler and the others only refresh its colours.
    void clickBead(int imageIndex);
    void typeBoardKey(QChar key);
    void clickCaption(int index);

    // 设置 › 显示盘轴: rod lines and beam drawn ("spz").
    bool rodsShown() const { return m_rodsShown; }
    void setRodsShown(bool shown);
    // 设置 › 使用音效.
    void setSoundOn(bool on);

    // Integer digits of generated operands ("nyd"); 0 stands for 2.
    int questionDigits() const { return m_questionDigits; }
    void setQuestionDigits(int digits) { m_questionDigits = digits; }

    // Start-up hand-over: a question bank named on the command line, then a
    // question found on the clipboard (filled in with the question bank files).
    void loadStartupQuestions(const QStringList& arguments, const QString& clipboardText);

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
    bool m_rodsShown = true;
    int m_questionDigits = 4;
};

}  // namespace abacus
