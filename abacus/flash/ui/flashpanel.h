#pragma once

#include "abacus/flash/flashdrill.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace abacus {

class FlashDisplay;

// The panel `Picflash` over the board and buttons: the settings of a run, the
// card the terms flash on, the answer box and the tally of the sitting. It
// shows what its FlashDrill says and forwards every input to it.
class FlashPanel : public QWidget {
    Q_OBJECT
public:
    explicit FlashPanel(FlashDrill& drill, QWidget* parent = nullptr);

    // Shows the drill's state: settings, card, answer box, tally.
    void refresh();
    void focusAnswer();
    // The card full screen on the window's screen (F11), the settings hidden;
    // Esc or F11 brings it back into the panel.
    void setProjected(bool projected);
    bool projected() const { return m_projection != nullptr; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildSettingsRow();
    QWidget* buildDisplayRow();
    QWidget* buildStage();
    QWidget* buildAnswerRow();
    QWidget* buildTallyRow();
    void connectSettings();
    void settingsEdited();
    void startOrStop();
    bool handleKey(int key);
    void refreshSettings();
    void refreshCard();
    void refreshAnswer();
    void refreshTally();
    QString equationText() const;
    void scaleFonts();

    FlashDrill& m_drill;
    FlashDrill::Phase m_shownPhase = FlashDrill::Phase::Idle;
    QComboBox* m_preset = nullptr;      // Cboflash
    QSpinBox* m_digits = nullptr;       // Txtflashws
    QSpinBox* m_digitsMax = nullptr;    // Txtflashws2: the longest numbers of a run
    QSpinBox* m_terms = nullptr;        // Txtflashks
    QDoubleSpinBox* m_seconds = nullptr;  // Txtflashms
    QCheckBox* m_subtract = nullptr;    // Chkflashjian
    QButtonGroup* m_display = nullptr;  // Optflash_0 digits, Optflash_1 beads
    QCheckBox* m_voice = nullptr;       // Chkflashld
    QComboBox* m_focus = nullptr;       // Cboflashkj: the rhyme kind to practise
    QDoubleSpinBox* m_gap = nullptr;    // Txtflashjg: pause after each reading when listening
    QComboBox* m_speed = nullptr;       // Cboflashys: 慢 中 快
    QPushButton* m_exam = nullptr;      // Cmdflashjd: 检定
    QPushButton* m_again = nullptr;     // Cmdflashzl: 再来一次
    QPushButton* m_nextGrade = nullptr; // Cmdflashxj: the grade after a passed 检定
    QPushButton* m_fullScreen = nullptr;  // Cmdflashqp
    QWidget* m_stage = nullptr;         // card, sum and answer: what the projection shows
    QWidget* m_projection = nullptr;    // the full-screen window while projecting
    QLabel* m_examLabel = nullptr;      // Labflashjd
    FlashDisplay* m_card = nullptr;     // Picflashshow
    QLineEdit* m_answer = nullptr;      // Txtflash
    QPushButton* m_start = nullptr;     // Cmdflash
    QLabel* m_equation = nullptr;       // Labflash
    QLabel* m_note = nullptr;           // Labflashts
    std::array<QLabel*, 4> m_tally{};   // Labflashtj_0..3: answered, right, streak, rate
};

}  // namespace abacus
