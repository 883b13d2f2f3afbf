#pragma once

#include "common/platform.h"
#include "results/resultsstore.h"

#include <QDialog>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace results {

// 学员名单: the pupils of the store with their class or group; add, rename,
// change the class, remove (after a confirmation that says how many results
// go with the pupil). As 选择学员 the same list also chooses the pupil.
class PupilListDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Manage, Choose };
    PupilListDialog(ResultsStore& store, common::UserDialogs& dialogs, Mode mode, const QString& current,
                    QWidget* parent = nullptr);

    // The pupil chosen with 选择 (Choose mode, after accept()).
    const QString& chosen() const { return m_chosen; }

    // The confirmation shown before a removal.
    static QString removalQuestion(const QString& name, int sessions);

    void addPupil();
    void renamePupil();
    // Starts editing the selected pupil's class in place.
    void changeClass();
    void removePupil();
    void choose();

Q_SIGNALS:
    void pupilRenamed(const QString& from, const QString& to);
    void pupilRemoved(const QString& name);

private:
    void classEdited(QTableWidgetItem* item);
    bool reload(const QString& select);
    QString selectedName() const;
    bool check(bool ok);

    ResultsStore& m_store;
    common::UserDialogs& m_dialogs;
    Mode m_mode;
    QTableWidget* m_table = nullptr;
    QPushButton* m_choose = nullptr;
    QString m_chosen;
};

}  // namespace results
