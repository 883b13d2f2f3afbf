#include "lessonrecording.h"

#include "abacusmodel.h"

namespace abacus {

LessonRecording::LessonRecording(AbacusModel& model, results::Recorder& recorder, QObject* parent)
    : QObject(parent), m_recorder(recorder)
{
    connect(&model.practice(), &MentalPractice::answerMarked, this, &LessonRecording::practiceAnswered);
    connect(&model.practice(), &MentalPractice::runEnded, this, &LessonRecording::practiceEnded);
}

LessonRecording::~LessonRecording() { finish(); }

void LessonRecording::finish() { practiceEnded(); }

void LessonRecording::practiceAnswered(const QString& question, const QString& answer, bool right,
                                       qint64 milliseconds)
{
    if (m_recorder.pupil().isEmpty())
        return;
    if (!m_practice) {
        m_practice = results::SessionRecord::begin(results::Activity::Practice, m_recorder.pupil());
        m_practice->started = m_practice->started.addMSecs(-milliseconds);
    }
    m_practice->addItem(question, answer, right, milliseconds);
    m_practice->milliseconds += milliseconds;
}

void LessonRecording::practiceEnded()
{
    if (!m_practice)
        return;
    results::SessionRecord session = std::move(*m_practice);
    m_practice.reset();
    m_recorder.record(session);
}

}  // namespace abacus
