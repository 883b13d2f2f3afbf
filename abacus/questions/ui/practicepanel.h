#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace abacus {

class MentalPractice;
class TwipLayout;

// The mental-arithmetic practice panel `Picxslx`, lying over the board and
// the buttons: instruction, question `Labxslx`, answer box `Txt_xs`,
// start/stop `Cmdxslx`, the five statistics (`Labts`(1..10)) and the pop-up
// 心算选项. It shows what the MentalPractice says and forwards input to it.
class PracticePanel : public QWidget {
    Q_OBJECT
public:
    // Children are placed through the window's layout, so they scale with it.
    PracticePanel(MentalPractice& practice, TwipLayout& layout, QWidget* parent);

    // A picture of the install folder or dropped on the panel; null keeps the design look.
    void setBackgroundPicture(const QPixmap& picture);
    void refresh();

    QLabel* labts(int index) const { return m_labts.at(index); }
    QLabel* question() const { return m_labxslx; }
    QLineEdit* answerBox() const { return m_txtXs; }
    QPushButton* startButton() const { return m_cmdxslx; }
    QAction* cursorToFrontItem() const { return m_menumouse; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildInstruction(TwipLayout& layout);
    void buildStatistics(TwipLayout& layout);
    QLabel* addLabel(TwipLayout& layout, int index, const QString& text, const QRect& twips, const QFont& typeface,
                     double points);
    bool answerKeyEnters(QKeyEvent* key);
    void answerChanged();
    void placeRate();
    // The question's type: 36 pt, smaller for a long question down to
    // kSmallestQuestionPoints; false when even that is too wide.
    int questionPixelSize(const QString& text, int points) const;
    bool questionFits(const QString& text) const;
    void fitQuestion();

    MentalPractice& m_practice;
    TwipLayout& m_layout;
    std::array<QLabel*, 12> m_labts{};
    QLabel* m_labxslx = nullptr;
    QLineEdit* m_txtXs = nullptr;
    QPushButton* m_cmdxslx = nullptr;
    QMenu* m_mexslx = nullptr;     // 心算选项
    QAction* m_menumouse = nullptr; // 光标自动前置(&G)
    QPixmap m_background;
    QPixmap m_backgroundScaled;  // at the panel's size, made again when it changes
};

}  // namespace abacus
