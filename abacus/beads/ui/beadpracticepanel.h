#pragma once

#include "abacus/beads/beadcourse.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace abacus {

// The panel `Picbeads` below the board while the pupil works a question on
// the board bead by bead: the question, the term and digit being worked, the
// errors, the time, the hint after a wrong click and the summary at the end.
// It shows what its BeadCourse says; its buttons are forwarded as signals.
class BeadPracticePanel : public QWidget {
    Q_OBJECT
public:
    explicit BeadPracticePanel(BeadCourse& course, QWidget* parent = nullptr);

    void refresh();

Q_SIGNALS:
    void selectedRequested();  // 做选中的题
    void nextRequested();      // 下一题
    void targetedRequested();  // 针对练习
    void statsRequested();     // 口诀统计
    void closeRequested();     // 关闭

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* addButton(const QString& name, const QString& caption, const QString& tip);
    void scaleFonts();

    BeadCourse& m_course;
    QLabel* m_question = nullptr;  // Labbeadquestion
    QLabel* m_step = nullptr;      // Labbeadstep
    QLabel* m_errors = nullptr;    // Labbeaderrors
    QLabel* m_time = nullptr;      // Labbeadtime
    QLabel* m_hint = nullptr;      // Labbeadhint
    QWidget* m_buttons = nullptr;
    QTimer m_clock;
};

}  // namespace abacus
