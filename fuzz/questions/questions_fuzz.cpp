// Whatever a bank file holds: reading it, loading each question line onto
// the operand fields and marking it as a test's end and practice do must end
// without a crash, and a marked line must keep its question in front.
#include "abacus/questions/marking.h"
#include "abacus/questions/questionbank.h"
#include "abacus/shell/abacusmodel.h"
#include "common/console.h"
#include "common/textfile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

abacus::AbacusModel& model()
{
    static common::ConsoleDialogs dialogs;
    static common::InertDesktop desktop;
    static abacus::AbacusModel* model = [] {
        auto* m = new abacus::AbacusModel(dialogs, desktop);
        m->presentation().setRecording(false);
        m->board().setSoundOn(false);
        return m;
    }();
    return *model;
}

void check(bool condition)
{
    if (!condition)
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList lines = abacus::bankQuestionLines(common::decodeText(bytes));
    for (const QString& line : lines) {
        check(abacus::isQuestionLine(line));
        model().demonstrator().loadQuestion(line);
        const QString question = abacus::questionPart(line);
        const common::CorrectValue value = abacus::questionValue(question);
        check(!abacus::isRightAnswer(line.mid(question.size()), value) || value.isWorked());
        const QString marked = abacus::markTestLine(line);
        check(marked.startsWith(question.isEmpty() ? line + u'=' : question));
        check(marked.endsWith(QStringLiteral("  √")) || marked.contains(QStringLiteral("  ×  ")) ||
              marked.endsWith(QStringLiteral("  ?  无法计算")));
        check(abacus::markTestLine(marked) == marked || !marked.endsWith(QStringLiteral("  √")));
    }
    const abacus::TestScore score = abacus::markTestLines(lines);
    check(score.questions + score.cannotBeWorked == lines.size() && score.right <= score.questions);
    return 0;
}
