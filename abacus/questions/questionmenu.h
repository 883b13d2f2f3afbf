#pragma once

#include "abacus/addsub/questionlist.h"
#include "common/platform.h"
#include "generator.h"
#include "uniformsource.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace abacus {

struct QuestionMenuHooks {
    std::function<bool()> testMode;
    // The largest 整数位数 of × or ÷ questions that the board works with
    // every method, for these 小数位数.
    std::function<int(QuestionKind kind, int decimals)> largestMulDivDigits;
    // Before a generation or an import replaces the list (a practice run
    // over the old list stops), and after it (line 1 goes onto the operand
    // fields, or they are emptied with the list).
    std::function<void()> listReplacing;
    std::function<void()> listReplaced;
};

// The 出题 menu (`menuchuti`): generated questions, the bank import and
// export, and the two size settings. A step that fails leaves the question
// list as it was; nothing half-fills it.
class QuestionMenu {
public:
    // Item indices; 4 and 7 are separators.
    static constexpr int kAddition = 0;
    static constexpr int kSubtraction = 1;
    static constexpr int kMultiplication = 2;
    static constexpr int kDivision = 3;
    static constexpr int kImport = 5;
    static constexpr int kExport = 6;
    static constexpr int kDigits = 8;
    static constexpr int kDecimals = 9;
    static const QString kTestRefusal;     // "正式测试中，不允许重新出题!     "
    static const QString kCountPrompt;
    static const QString kBankFilter;      // "文本题库 (*.txt);;所有文件 (*)"

    QuestionMenu(QuestionList& questions, common::UserDialogs& dialogs, QuestionMenuHooks hooks);

    // The shared handler of the menu's items.
    void choose(int index);

    // `questionDigits` ("nyd"): 0 stands for 2. `questionDecimals`: not kept.
    int questionDigits() const { return m_questionDigits; }
    void setQuestionDigits(int digits) { m_questionDigits = digits; }
    int questionDecimals() const { return m_questionDecimals; }
    void setQuestionDecimals(int decimals) { m_questionDecimals = decimals; }

    // The window's source is stirred by the clock; tests set their own.
    void setRandom(std::unique_ptr<UniformSource> random) { m_random = std::move(random); }

    // The lines a generation item puts into the list with the present sizes,
    // or the message why × or ÷ questions of these sizes do not fit.
    struct Generation {
        QStringList lines;
        std::optional<QString> refusal;
    };
    Generation generate(QuestionKind kind, int count, UniformSource& random) const;

    // The list emptied and filled from a bank file; on failure the message
    // names the file and the list stays.
    bool importBank(const QString& path);
    // Every list line written to a bank file; a failed write is reported.
    bool exportBank(const QString& path);

private:
    void replaceList(const QStringList& lines);
    void generateItem(QuestionKind kind);
    void importItem();
    void exportItem();
    void askDigits();
    void askDecimals();

    QuestionList& m_questions;
    common::UserDialogs& m_dialogs;
    QuestionMenuHooks m_hooks;
    std::unique_ptr<UniformSource> m_random;
    int m_questionDigits = kDefaultQuestionDigits;
    int m_questionDecimals = 0;
};

// A typed answer as a whole number of `bits` bits (16 or 32): blanks around
// it are ignored, a decimal is rounded half to even; nothing when it is no
// number or out of range.
std::optional<int> convertInteger(const QString& text, int bits);

}  // namespace abacus
