#pragma once

#include "results/recorder.h"

#include <QObject>

#include <optional>

namespace abacus {

class AbacusModel;

// Records what the pupil does in abacus, as it happens, for the current
// pupil: each practice run (every question with the typed answer, right or
// wrong and the seconds) when it ends.
class LessonRecording : public QObject {
    Q_OBJECT
public:
    LessonRecording(AbacusModel& model, results::Recorder& recorder, QObject* parent = nullptr);
    ~LessonRecording() override;

    // Records a practice run that is still open (the window closes).
    void finish();

private:
    void practiceAnswered(const QString& question, const QString& answer, bool right, qint64 milliseconds);
    void practiceEnded();

    results::Recorder& m_recorder;
    std::optional<results::SessionRecord> m_practice;
};

}  // namespace abacus
