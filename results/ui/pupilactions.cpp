/*
 * Runs the pupil list and the database choice against a Recorder and carries their outcome back to
 * it. showPupilList lends the recorder's store to the dialog and keeps the recorder's current
 * pupil in step through the dialog's rename and removal signals, while chooseDatabase saves a
 * changed server address and resets the recorder.
 */
#include "pupilactions.h"

#include "databasedialog.h"
#include "pupillistdialog.h"
#include "results/storesettings.h"

namespace results {

bool showPupilList(Recorder& recorder, common::UserDialogs& dialogs, bool choosing, QWidget* parent)
{
    ResultsStore* store = recorder.store();
    // With no open store there is no list to show, and the call reports that nothing was chosen.
    if (!store)
        return false;
    using Mode = PupilListDialog::Mode;
    PupilListDialog dialog(*store, dialogs, choosing ? Mode::Choose : Mode::Manage, recorder.pupil(), parent);
    // These signals fire while exec() runs, so the recorder follows a rename or removal at once,
    // even when the dialog is then cancelled.
    QObject::connect(&dialog, &PupilListDialog::pupilRenamed, &recorder, [&recorder](const QString& from, const QString& to) {
        if (from == recorder.pupil())
            recorder.setPupil(to);
    });
    QObject::connect(&dialog, &PupilListDialog::pupilRemoved, &recorder, [&recorder](const QString& name) {
        if (name == recorder.pupil())
            recorder.setPupil(QString());
    });
    // In Manage mode even an accepted dialog returns false; only Choose mode sets the pupil.
    if (dialog.exec() != QDialog::Accepted || !choosing)
        return false;
    recorder.setPupil(dialog.chosen());
    return true;
}

void chooseDatabase(Recorder& recorder, common::UserDialogs& dialogs, QWidget* parent)
{
    OutboxStore* store = recorder.outboxStore();
    DatabaseDialog dialog(savedServerAddress(), OutboxStore::defaultLocalPath(), store ? store->queuedCount() : 0,
                          dialogs, parent);
    // An unchanged address saves nothing and leaves the recorder as it is.
    if (dialog.exec() != QDialog::Accepted || dialog.address() == savedServerAddress())
        return;
    saveServerAddress(dialog.address());
    recorder.reset();
}

}  // namespace results
