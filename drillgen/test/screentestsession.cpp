/*
 * Turns a handed-in on-screen test into one results session. It walks the three sections in sheet
 * order and records each non-empty question as an item, with the trimmed typed answer. Each item
 * is marked again with answerIsRightFor on its one-line question, and its section and correct
 * answer go in its detail. The session detail then takes the level, the section scores copied from
 * the marking, the seconds and, when given, the seed.
 */
#include "screentestsession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace drillgen {
namespace {

QString compact(const QJsonObject& object)
{
    // Compact JSON decoded from UTF-8 into a QString, so the Chinese section names stay as they
    // are in the stored text.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}  // namespace

results::SessionRecord screenTestSession(const TestItems& items, const SheetAnswers& typed,
                                         const SheetAnswers& correct, const Marking& marking,
                                         const QStringList& levelParams, std::optional<quint64> seed)
{
    results::SessionRecord session = results::SessionRecord::begin(results::Activity::ComputerTest, QString());
    // The session begins now, and its start is moved back by the time used: 95 seconds gives 95000
    // ms and a start 95 seconds earlier.
    session.milliseconds = marking.seconds * 1000;
    session.started = session.started.addMSecs(-session.milliseconds);
    QJsonArray sections;
    for (TestSection section : {TestSection::AddSub, TestSection::Mul, TestSection::Div}) {
        const QStringList& questions = items.of(section);
        for (int i = 0; i < questions.size(); ++i) {
            // Empty entries are skipped but i stays the item's index into the section, so typed
            // and correct answers line up with it.
            if (questions.at(i).isEmpty())
                continue;  // an unused slot
            // A blank answer is recorded as wrong without being worked.
            const QString answer = answersOf(typed, section).value(i).trimmed();
            const QString expected = answersOf(correct, section).value(i);
            const QString question = oneLineQuestion(questions.at(i), section);
            session.addItem(question, answer, !answer.isEmpty() && answerIsRightFor(answer, question, expected), 0,
                            compact({{QStringLiteral("section"), sectionName(section)},
                                     {QStringLiteral("correct"), expected}}));
        }
    }
    for (const SectionMark& mark : marking.sections)
        sections.append(QJsonObject{{QStringLiteral("name"), sectionName(mark.section)},
                                    {QStringLiteral("right"), mark.right},
                                    {QStringLiteral("answered"), mark.answered},
                                    {QStringLiteral("total"), mark.total}});
    // levelParams.value(0) gives an empty level when no parameters are given; levelLine joins all
    // of them with commas.
    QJsonObject detail{{QStringLiteral("level"), levelParams.value(0)},
                       {QStringLiteral("levelLine"), levelParams.join(u',')},
                       {QStringLiteral("sections"), sections},
                       {QStringLiteral("seconds"), double(marking.seconds)}};
    if (seed)  // as text: a 64-bit seed does not fit JSON's numbers
        detail.insert(QStringLiteral("seed"), QString::number(*seed));
    session.detail = compact(detail);
    return session;
}

}  // namespace drillgen
