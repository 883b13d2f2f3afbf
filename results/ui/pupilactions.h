#pragma once

#include "common/platform.h"
#include "results/recorder.h"

class QWidget;

namespace results {

// The 学员 commands as both programs run them on their Recorder.

// The pupil list (choosing: 选择学员). The pupil working now follows a
// rename and goes with a removal; true when a pupil was chosen.
bool showPupilList(Recorder& recorder, common::UserDialogs& dialogs, bool choosing, QWidget* parent);

// 成绩数据库: a new choice is saved and the next use opens the new store.
void chooseDatabase(Recorder& recorder, common::UserDialogs& dialogs, QWidget* parent);

}  // namespace results
