#pragma once

#include "beadpractice.h"

#include "abacus/addsub/questionlist.h"
#include "abacus/questions/uniformsource.h"
#include "common/platform.h"
#include "results/rhymestats.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace abacus {

// What the bead practice panel works and says: a question from the selected
// line of the question list, a generated one, or a targeted set put into the
// list; the texts of the question, the step, the tallies and the summary.
class BeadCourse : public QObject {
    Q_OBJECT
public:
    BeadCourse(BeadPractice& practice, QuestionList& questions, common::UserDialogs& dialogs,
               QObject* parent = nullptr);

    BeadPractice& practice() { return m_practice; }
    const BeadPractice& practice() const { return m_practice; }

    // A message box tells why a question cannot be practised.
    bool start(const QString& question);
    // The selected line of the question list (the first when none is
    // selected); false when the list is empty.
    bool startSelected();
    // A new ＋ or － question of `digits` digits.
    void startGenerated(int digits, UniformSource& random);
    // 针对练习: the targeted set replaces the question list and its first line starts.
    void startTargeted(const QStringList& rhymes, int count, int digits, UniformSource& random);
    // The next line of the list when a list line was being worked, else a generated one.
    void startNext(int digits, UniformSource& random);
    int listRow() const { return m_listRow; }

    // The per-rhyme statistics: over the pupil's stored uses when
    // `storedEvents` gives them (a pupil is chosen and the store answers),
    // else over this sitting's.
    using StoredEvents = std::function<std::optional<QList<results::RhymeUseEvent>>()>;
    void setStoredEvents(StoredEvents stored) { m_stored = std::move(stored); }
    QList<results::RhymeStat> statistics() const;
    // 针对练习 aims at the three weakest rhymes (weak ones first, then unseen ones).
    QStringList targetRhymes() const;
    static constexpr int kTargetRhymes = 3;

    // Texts of the panel.
    QString questionText() const;
    // "拨入 128：百位上的 1" / "第 2 个数 －34：十位上的 3" / "" (finished or idle).
    QString stepText() const;
    QString errorsText() const;  // "错 2 次"
    QString timeText() const;    // "用时 0:35"
    // At the end: result, errors, time, and every rhyme with its uses and errors.
    QString summaryText() const;
    static QString clockText(qint64 milliseconds);

Q_SIGNALS:
    // The question list was replaced or its selection moved.
    void questionsChanged();

private:
    bool startRow(int row);

    BeadPractice& m_practice;
    QuestionList& m_questions;
    common::UserDialogs& m_dialogs;
    int m_listRow = -1;  // the list line being worked, -1: none
    StoredEvents m_stored;
    QList<results::RhymeUseEvent> m_sitting;
};

}  // namespace abacus
