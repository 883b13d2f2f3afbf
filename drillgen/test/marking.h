#pragma once

#include "testpager.h"

#include "drillgen/generator/answers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace drillgen {

// Marking a handed-in test against the exact answers of its sheet.

// An item on one line: addition/subtraction items (numbers on lines, "-"
// before subtracted ones) as 12+34-5=, × and ÷ items as they are.
QString oneLineQuestion(const QString& item, TestSection section);

// The answers of one section, correct or typed.
const QStringList& answersOf(const SheetAnswers& answers, TestSection section);

// A typed answer as a plain decimal: commas and blanks dropped (full-width
// ones too), full-width digits read as digits, leading zeros of the whole
// part and trailing zeros of the decimals dropped ("0,591.50" gives "591.5").
// Nothing when it is no number.
std::optional<QString> normalizedAnswer(const QString& typed);

// Right when the typed answer is the correct one as a number.
bool answerIsRight(const QString& typed, const QString& correct);

// Right by the marking rule of both programs, on the exact value of the
// question ("12×34=", "123+456-78="): the exact value, or it rounded half up
// to two decimals (the key), or for a quotient that does not end within 12
// decimals it rounded half up to the answer's own decimals (two or more).
// A question that cannot be worked is marked against `correct`.
bool answerIsRightFor(const QString& typed, const QString& question, const QString& correct);

struct SectionMark {
    TestSection section = TestSection::AddSub;
    int right = 0;
    int answered = 0;
    int total = 0;
};

struct MarkedItem {
    TestSection section = TestSection::AddSub;
    int item = 0;       // index in its section
    QString question;   // the item on one line, as 12+34-5= or 12×34=
    QString typed;      // empty: not answered
    QString correct;
};

struct Marking {
    QList<SectionMark> sections;  // the sections that have items, in sheet order
    QList<MarkedItem> wrong;      // wrong or empty, in sheet order
    qint64 seconds = 0;
};

// The typed answers, per section in item order, against the correct ones
// of the sheet.
Marking markTest(const TestItems& items, const SheetAnswers& correct, const SheetAnswers& typed, qint64 seconds);

// What the pupil reads: one line per section and the time used.
QStringList markingSummary(const Marking& marking);
QString sectionName(TestSection section);
// The item's label in the list of wrong ones: "加减算第3题".
QString itemLabel(const MarkedItem& item);

}  // namespace drillgen
