#pragma once

#include "abacus/addsub/calculationrecord.h"
#include "abacus/addsub/demonstrator.h"
#include "abacus/addsub/questionlist.h"
#include "abacus/addsub/rhymeengine.h"
#include "abacus/board/board.h"
#include "abacus/beads/beadcourse.h"
#include "abacus/beads/beadpractice.h"
#include "abacus/board/presentation.h"
#include "abacus/flash/flashdrill.h"
#include "abacus/muldiv/muldivmethods.h"
#include "abacus/questions/practice.h"
#include "abacus/questions/questionmenu.h"
#include "abacus/questions/testmode.h"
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
    QuestionList& questions() { return m_questions; }
    Demonstrator& demonstrator() { return m_demo; }
    MulDivMethods& mulDiv() { return m_mulDiv; }
    FlashDrill& flash() { return m_flash; }
    QuestionMenu& mechuti() { return m_questionMenu; }  // the 出题 menu
    MentalPractice& practice() { return m_practice; }
    // 拨珠练习: while a question is being worked, bead clicks and the bead
    // keys go to it, and clearing the board or shifting the ruler waits.
    BeadPractice& beads() { return m_beads; }
    BeadCourse& beadCourse() { return m_beadCourse; }
    bool beadQuestionOpen() const { return m_beads.isActive() && !m_beads.isFinished(); }
    common::UserDialogs& dialogs() { return m_dialogs; }
    common::Desktop& desktop() { return m_desktop; }

    // The result box `txtjg`.
    const QString& resultText() const { return m_resultText; }
    void setResultText(const QString& text);
    // The pupil typing into the result box: in a test, with a question
    // line selected, 清盘 may hand the answer in.
    void typeResult(const QString& text);
    void showBoardValue() { setResultText(m_board.showBoardValue()); }

    // Test mode: on while 开始测试 carries its check mark.
    bool testMode() const { return m_test.isOn(); }
    // On or off at once, without the password, the files and the marking.
    void setTestMode(bool on);
    // 设置 › 开始测试 / 测试中: switched with the exit password.
    void toggleTestMode();
    QString testMenuCaption() const { return m_test.menuCaption(); }
    TestMode& test() { return m_test; }
    // The one guard of every helper that computes (tools, the record
    // export, practice, flash, bead practice): during a test it shows the
    // test mode's message and returns true, and the helper does nothing.
    bool refusedInTest() { return m_test.refuses(); }
    // Start-up of a window: false while a test runs in another window of
    // this user; otherwise an interrupted test is resumed by
    // resumeInterruptedTest().
    bool claimWindow() { return m_test.claimWindow(); }
    void resumeInterruptedTest();

    // 乘算方法 `mecheng` and 除算方法 `mechu`: the ticked item (0..2 each).
    int multiplicationMethod() const { return m_mulDiv.multiplicationMethod(); }
    int divisionMethod() const { return m_mulDiv.divisionMethod(); }

    // 清盘: saves the answer of the question being worked, then board, ruler,
    // cursor, operands, result, record and counters back to the start.
    void clearBoard();

    // 设置 › 乘算方法 / 除算方法: item `index` of `mecheng` / `mechu` clicked.
    void selectMultiplicationMethod(int index);
    void selectDivisionMethod(int index);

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
    int questionDigits() const { return m_questionMenu.questionDigits(); }
    void setQuestionDigits(int digits) { m_questionMenu.setQuestionDigits(digits); }
    // The 出题 menu, item `index` of `menuchuti` (the 出入 popup's bank items
    // come here as 5 and 6).
    void chooseQuestionItem(int index);
    // 工具 › 心算练习与测试 and the panel's start button.
    void togglePracticePanel() { m_practice.toggleShown(); }
    void startOrStopPractice() { m_practice.startOrStop(); }

    // Start-up hand-over: the question bank named by the one argument that is
    // no option (none with any other count; a file that cannot be read is
    // skipped silently), then a question on the clipboard.
    void loadStartupQuestions(const QStringList& arguments, const QString& clipboardText);

    // --- The lower-left frame: record or question list ---
    void toggleListArea();  // a click on Frame(1)
    // A question line clicked, or selected by the program.
    void questionClicked(int row);
    struct InOutMenu {  // the popup `meinout`
        bool opens = false;
        bool importBank = false;    // 导入题库(&I)
        bool exportBank = false;    // 导出题库(&O)
        bool exportRecord = false;  // 导出过程(&O)
    };
    InOutMenu recordMenu() const;
    InOutMenu questionMenu() const;

    // --- Edit menu ---
    QString copyText() const { return m_resultText; }  // 复制: the result box
    void paste(const QString& clipboardText);            // 粘贴
    // 导出计算过程: "计算过程.txt" written and opened; false when nothing was
    // written (nothing to export, or the write failed and the user was told).
    bool exportRecord();
    static const QString kExportFileName;

Q_SIGNALS:
    // Something the window shows (fields, button states, ticks) changed.
    void stateChanged();
    // A test ended with its password; its marks are known.
    void testEnded(const abacus::FinishedTest& test);
    // The window gives the keyboard focus to the control of this objectName.
    void focusRequested(const QString& objectName);

private:
    // The window as the multiplication and division methods see it.
    class MulDivWindow : public MulDivHost {
    public:
        explicit MulDivWindow(AbacusModel& model) : m_model(model) {}
        QString operandText(int field) const override;
        void setOperandText(int field, const QString& text) override;
        void inform(const QString& text) override;
        void focusDialIn() override;
        void clearBoard() override;
        void setResultText(const QString& text) override;
        void disableStep() override;

    private:
        AbacusModel& m_model;
    };

    void saveAnswer();
    void questionListReplaced();
    // Board, ruler, operands, result box, record and counters back to the start.
    void resetWorkArea();

    common::UserDialogs& m_dialogs;
    common::Desktop& m_desktop;
    Presentation m_presentation;
    Board m_board{m_presentation};
    CalculationRecord m_record{m_presentation};
    RhymeEngine m_rhymes{m_board, m_record};
    QuestionList m_questions;
    Demonstrator m_demo;
    MulDivWindow m_mulDivWindow{*this};
    MulDivMethods m_mulDiv{m_board, m_record, m_rhymes, m_mulDivWindow};
    FlashDrill m_flash{[this] { return m_board.soundOn(); }};
    QuestionMenu m_questionMenu;
    MentalPractice m_practice;
    BeadPractice m_beads{m_board};
    BeadCourse m_beadCourse{m_beads, m_questions, m_dialogs};
    TestMode m_test;
    QString m_resultText;
    bool m_rodsShown = true;
};

}  // namespace abacus
