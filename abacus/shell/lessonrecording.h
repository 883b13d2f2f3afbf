#pragma once

#include "abacus/flash/flashdrill.h"
#include "results/recorder.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <optional>

namespace abacus {

class AbacusModel;

// Records what the pupil does in abacus, as it happens, for the current
// pupil: each practice run (every question with the typed answer, right or
// wrong and the seconds) when it ends; the locked test when it ends with the
// password (every question line as marked, the score); each bead practice
// question (its rhyme uses and errors) when it is done or left; the counted
// flash and listening runs of a sitting (one session per kind, kept when the
// kind changes or the window closes) and each 检定 as a session of its ten
// runs with its grade and result.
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
    void watchTestMode();
    void beadQuestionEnded();
    void flashRunMarked(const FlashRunRecord& run);
    void flashExamFinished(bool passed);
    void flashSittingEnded();

    // Records the session under way, if there is one, and forgets it.
    void recordAndForget(std::optional<results::SessionRecord>& session);

    AbacusModel& m_model;
    results::Recorder& m_recorder;
    std::optional<results::SessionRecord> m_practice;
    std::optional<results::SessionRecord> m_flash;  // ordinary runs of the sitting
    std::optional<results::SessionRecord> m_exam;   // the 检定 under way
    bool m_testOn = false;
    int m_endChecks = 0;  // changes still to look at for the marks of an ended test
    QDateTime m_testStarted;
    QStringList m_linesAtStart;
};

}  // namespace abacus
