#pragma once

#include <QFont>
#include <QFrame>
#include <QList>

class QLabel;
class QLineEdit;

namespace drillgen {

class OnScreenTest;

// The test panel: the current page of the on-screen test with an answer box
// for every item. It shows the model's page and forwards typing, Enter and
// mouse presses (left: previous page, any other button: next page).
class Pictest : public QFrame {
    Q_OBJECT
public:
    explicit Pictest(OnScreenTest& test, QWidget* parent = nullptr);

    // CNumFont for the items and answer boxes; an empty family keeps Arial.
    void setNumeralFont(const QString& family);

    // Shows the model's current page.
    void showPage();

    QList<QLabel*> m_labbt;     // 0 "珠心算练习", 1 the page title
    QList<QLabel*> m_labtitle;  // column titles
    QList<QLabel*> m_labti;     // addition/subtraction columns
    QList<QLineEdit*> m_txtda;  // their answer boxes
    QList<QLabel*> m_labcc;     // row numbers
    QList<QLabel*> m_labchch;   // multiplication/division items
    QList<QLineEdit*> m_txtcc;  // their answer boxes

Q_SIGNALS:
    // Enter in the last box of the last page.
    void allDone();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createColumns();
    void createRows();
    QLineEdit* answerBox(const QString& name, int slot);
    void showColumns(bool visible);
    void showRows(bool visible);
    void enterPressed(int slot);
    void showMark(QLineEdit* box, int slot);
    QList<QLineEdit*>& boxesOfPage();
    void focusFirstBox();

    OnScreenTest& m_test;
    QFont m_numeralFont;
};

}  // namespace drillgen
