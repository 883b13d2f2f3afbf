#pragma once

#include "drillgen/editor/textsearch.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace drillgen {

// The modeless Find dialog (查找) and, with replace on, the Replace dialog
// (查找替换). It only collects the texts and options; the window runs the
// search on the editor when a button asks for it.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Find, Replace };

    FindDialog(Kind kind, const QString& findText, QWidget* owner);

    Kind kind() const { return m_kind; }
    QString findText() const;
    QString replacementText() const;
    SearchOptions options() const;

    static QString helpMessage() { return QStringLiteral("找不到指定的帮助文件,请添加."); }
    static QString helpTitle() { return QStringLiteral("查找帮助!!!!"); }

Q_SIGNALS:
    void findNextRequested();
    void replaceRequested();
    void replaceAllRequested();
    void helpRequested();

private:
    void updateButtons();

    Kind m_kind;
    QLineEdit* m_find = nullptr;
    QLineEdit* m_replacement = nullptr;
    QCheckBox* m_wholeWord = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QRadioButton* m_up = nullptr;
    QList<QPushButton*> m_needText;  // buttons that need a find text
};

}  // namespace drillgen
