/*
 * Finds how many integer digits generated × and ÷ questions may have by working them. For each
 * size it builds the extreme questions, computes their exact values by string arithmetic, and runs
 * each through a fresh headless model with each of the three methods. A size is accepted only when
 * every result matches exactly and no message box came up. Sizes are tried upward from 1, the
 * first failing size ends the search, and results are cached per kind and decimal count for the
 * rest of the run.
 */
#include "muldivlimits.h"

#include "abacus/addsub/questiontext.h"
#include "abacus/shell/abacusmodel.h"
#include "abacus/shell/demorun.h"
#include "common/console.h"

#include <array>
#include <map>
#include <optional>

namespace abacus {
namespace {

// Remembers whether any message box was shown; questions are cancelled.
class WatchingDialogs : public common::UserDialogs {
public:
    // Any message box marks the run as failed; askOkCancel also answers Cancel, and every other
    // question gets an empty answer.
    void inform(const QString&, const QString&, common::MessageIcon) override { shown = true; }
    QString askText(const QString&, const QString&, const QString&) override { return {}; }
    bool askOkCancel(const QString&, const QString&, common::MessageIcon) override
    {
        shown = true;
        return false;
    }
    QString askSaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString askOpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> askSecret(const QString&, const QString&) override { return std::nullopt; }
    bool shown = false;
};

// For example nines(3, 2) gives "999.99" and nines(2, 0) gives "99".
QString nines(int digits, int decimals)
{
    return QString(digits, u'9') + (decimals > 0 ? u'.' + QString(decimals, u'9') : QString());
}

// For example (3, 0) gives "100", (3, 1) gives "100.1" and (3, 2) gives "100.01".
QString onesAtTheEnds(int digits, int decimals)
{
    if (decimals == 0)
        return u'1' + QString(digits - 1, u'0');
    return u'1' + QString(digits - 1, u'0') + u'.' + QString(decimals - 1, u'0') + u'1';
}

bool workedExactly(const QString& question, const QString& exact, QChar op, int method)
{
    WatchingDialogs dialogs;
    common::InertDesktop desktop;
    // A new model for each run, so no board, record or chosen method carries over from an earlier
    // question.
    AbacusModel model(dialogs, desktop);
    model.presentation().setRecording(false);
    model.board().setSoundOn(false);
    if (op == kTimes)
        model.selectMultiplicationMethod(method);
    else
        model.selectDivisionMethod(method);
    const std::optional<QString> record = demonstrateQuestion(model, question, [&dialogs] { return dialogs.shown; });
    // The run must finish without a message and its result, normalized, must equal `exact`.
    return record && normalizeOperand(model.resultText()) == exact;
}

}  // namespace

QStringList extremeQuestions(QuestionKind kind, int digits, int decimals)
{
    // The second operand or divisor has one digit fewer, but never fewer than one.
    const int shorter = std::max(1, digits - 1);
    const std::array<QString, 2> first = {nines(digits, decimals), onesAtTheEnds(digits, decimals)};
    QStringList questions;
    for (const QString& a : first) {
        if (kind == QuestionKind::Multiplication) {
            for (const QString& b : {nines(shorter, decimals), onesAtTheEnds(shorter, decimals)})
                questions << a + kTimes + b + u'=';
        } else {
            // Divisors are whole numbers, and the dividend is the exact product of `a` and the
            // divisor, so each division comes out even with quotient `a`.
            for (const QString& divisor : {nines(shorter, 0), onesAtTheEnds(shorter, 0)})
                questions << exactProduct(a, divisor) + kDivide + divisor + u'=';
        }
    }
    return questions;
}

QString exactValue(const QString& question)
{
    const QuestionParts parts = parseQuestion(question);
    if (!parts.op || !parts.first || !parts.second)
        return {};
    if (*parts.op == kTimes)
        return exactProduct(*parts.first, *parts.second);
    // Long division by the whole divisor, as far as it goes on.
    const QString dividend = normalizeOperand(*parts.first);
    const QString divisor = normalizeOperand(*parts.second);
    const qint64 by = divisor.toLongLong();
    // Only a positive whole divisor of at most 9 digits is taken, so remainder times 10 plus a
    // digit stays far inside qint64.
    if (by <= 0 || fractionDigits(divisor) > 0 || divisor.size() > 9)
        return {};
    QString digits = dividend;
    int decimals = fractionDigits(dividend);
    digits.remove(u'.');
    QString quotient;
    qint64 remainder = 0;
    for (qsizetype i = 0; i < digits.size() || (remainder != 0 && decimals < 40); ++i) {
        if (i >= digits.size())
            ++decimals;
        remainder = remainder * 10 + (i < digits.size() ? digits.at(i).digitValue() : 0);
        quotient += QChar(u'0' + int(remainder / by));
        remainder %= by;
    }
    // A remainder left after 40 decimals means the quotient does not end, and no exact value is
    // given.
    if (remainder != 0)
        return {};
    if (decimals > 0)
        quotient.insert(quotient.size() - decimals, u'.');
    return normalizeOperand(quotient);
}

bool workedExactlyByEveryMethod(const QString& question, const QString& exact)
{
    const QuestionParts parts = parseQuestion(question);
    if (!parts.op)
        return false;
    for (int method = 0; method < 3; ++method) {
        if (!workedExactly(question, exact, *parts.op, method))
            return false;
    }
    return true;
}

int largestMulDivDigits(QuestionKind kind, int decimals)
{
    static std::map<std::pair<QuestionKind, int>, int> known;
    const auto key = std::pair(kind, decimals);
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    int largest = 0;
    // The first size that fails ends the search, even if a larger size would pass.
    for (int digits = 1; digits <= kMaxQuestionDigits; ++digits) {
        const QStringList questions = extremeQuestions(kind, digits, decimals);
        const bool fits = std::all_of(questions.begin(), questions.end(), [](const QString& question) {
            return workedExactlyByEveryMethod(question, exactValue(question));
        });
        if (!fits)
            break;
        largest = digits;
    }
    known[key] = largest;
    return largest;
}

}  // namespace abacus
