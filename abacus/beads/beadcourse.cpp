/*
 * Drives the bead practice panel. Each start path turns a question text into a plan with
 * planBeadQuestion and hands it to the BeadPractice. m_listRow remembers which question-list line
 * is being worked, so startNext can move down the list or fall back to a generated question. Every
 * finished or abandoned practice adds its rhyme-use events to this sitting's list, which
 * statistics reads when no stored events are given.
 */
#include "beadcourse.h"

#include "beadrecord.h"
#include "rhymetable.h"
#include "targetedquestions.h"

#include "abacus/addsub/questiontext.h"
#include "abacus/board/board.h"
#include "abacus/questions/generator.h"

namespace abacus {

BeadCourse::BeadCourse(BeadPractice& practice, QuestionList& questions, common::UserDialogs& dialogs,
                       QObject* parent)
    : QObject(parent), m_practice(practice), m_questions(questions), m_dialogs(dialogs)
{
    // Both ends of a practice count, so rhymes used before giving up still enter the statistics;
    // the events get the current UTC time.
    const auto keep = [this] { m_sitting += beadUseEvents(m_practice, QDateTime::currentDateTimeUtc()); };
    connect(&m_practice, &BeadPractice::finished, this, keep);
    connect(&m_practice, &BeadPractice::abandoned, this, keep);
}

QList<results::RhymeStat> BeadCourse::statistics() const
{
    // Stored events win whenever the callback is set and answers; an empty optional falls back to
    // this sitting.
    std::optional<QList<results::RhymeUseEvent>> stored = m_stored ? m_stored() : std::nullopt;
    return results::rhymeStatistics(allRhymes(), stored ? *stored : m_sitting);
}

QStringList BeadCourse::targetRhymes() const { return results::weakestRhymes(statistics(), kTargetRhymes); }

bool BeadCourse::start(const QString& question)
{
    const PlanOutcome outcome = planBeadQuestion(question);
    if (!outcome.plan) {
        m_dialogs.inform(outcome.message, common::defaultMessageTitle(), common::MessageIcon::Information);
        return false;
    }
    m_practice.start(*outcome.plan);
    return true;
}

bool BeadCourse::startRow(int row)
{
    if (!m_questions.hasRow(row))
        return false;
    m_questions.select(row);
    Q_EMIT questionsChanged();
    // Set before start so a plan that starts is tied to its row. A refused question leaves no row,
    // and startNext then generates.
    m_listRow = row;
    if (start(m_questions.lines().at(row)))
        return true;
    m_listRow = -1;
    return false;
}

bool BeadCourse::startSelected()
{
    if (m_questions.isEmpty())
        return false;
    // A selection outside the list falls back to row 0.
    startRow(m_questions.hasRow(m_questions.selectedRow()) ? m_questions.selectedRow() : 0);
    return true;
}

void BeadCourse::startGenerated(int digits, UniformSource& random)
{
    // Even chance of ＋ or －. Clearing the row makes startNext keep generating.
    const QuestionKind kind = random.next() < 0.5f ? QuestionKind::Addition : QuestionKind::Subtraction;
    m_listRow = -1;
    start(generateQuestion(kind, digits, 0, random));
}

void BeadCourse::startTargeted(const QStringList& rhymes, int count, int digits, UniformSource& random)
{
    const QStringList lines = targetedQuestions(rhymes, count, digits, random);
    // An empty set leaves the question list as it was.
    if (lines.isEmpty())
        return;
    m_questions.setLines(lines);
    m_questions.showQuestions();
    startRow(0);
}

void BeadCourse::startNext(int digits, UniformSource& random)
{
    if (m_listRow >= 0 && m_questions.hasRow(m_listRow + 1))
        startRow(m_listRow + 1);
    else
        startGenerated(digits, random);
}

QString BeadCourse::questionText() const
{
    return m_practice.isActive() ? m_practice.plan().question : QString();
}

QString BeadCourse::stepText() const
{
    const BeadStep* step = m_practice.currentStep();
    if (!step)
        return {};
    const BeadPlan& plan = m_practice.plan();
    // value() gives an empty text for a term or rod index out of range. Term 0 is the first number
    // being dialled in; later terms are counted from 1 with their sign.
    const QString term = plan.terms.value(step->term);
    const QString place = Board::captionsForUnitRod(plan.unitRod).value(step->rod);
    const QString digit = QStringLiteral("%1上的 <b><font color=\"#c00000\">%2</font></b>").arg(place).arg(step->digit);
    if (step->term == 0)
        return QStringLiteral("拨入 %1：%2").arg(term, digit);
    return QStringLiteral("第 %1 个数 %2%3：%4").arg(step->term + 1).arg(plan.signs.value(step->term)).arg(term, digit);
}

QString BeadCourse::errorsText() const { return QStringLiteral("错 %1 次").arg(m_practice.errors()); }

QString BeadCourse::clockText(qint64 milliseconds)
{
    // Whole seconds, with minutes unpadded and seconds to two digits: 95000 ms gives 1:35.
    const qint64 seconds = milliseconds / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

QString BeadCourse::timeText() const
{
    return QStringLiteral("用时 ") + clockText(m_practice.elapsedMilliseconds());
}

QString BeadCourse::summaryText() const
{
    if (!m_practice.isFinished())
        return {};
    QStringList rhymes;
    for (const BeadPractice::Tally& tally : m_practice.tallies()) {
        QString text = QStringLiteral("%1×%2").arg(tally.rhyme).arg(tally.uses);
        if (tally.errors > 0)
            text += QStringLiteral("<font color=\"#c00000\">(错%1)</font>").arg(tally.errors);
        rhymes << text;
    }
    return QStringLiteral("<b>完成！</b> 得数 <b>%1</b>，错 %2 次，用时 %3。<br>口诀：%4")
        .arg(m_practice.plan().result)
        .arg(m_practice.errors())
        .arg(clockText(m_practice.elapsedMilliseconds()))
        .arg(rhymes.join(QStringLiteral("、")));
}

}  // namespace abacus
