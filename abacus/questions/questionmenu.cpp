/*
 * Handles the question menu. choose dispatches an item index to generation, bank import or export,
 * or the digits and decimals prompts, then has the list shown again. Generated and imported lines
 * replace the whole list through replaceList, between the optional listReplacing and listReplaced
 * hooks. m_questionDigits and m_questionDecimals hold the settings every generation uses, and
 * numbers typed into prompts go through convertInteger.
 */
#include "questionmenu.h"

#include "common/numbers.h"
#include "common/paths.h"
#include "questionbank.h"

#include <QLocale>

#include <limits>

namespace abacus {
namespace {

const QString kDigitsPrompt = QStringLiteral(
    "请输入所出题目整数最大位数，程序允许的最大位数为10位数，超过此数，程序将出错，默认为3位");
const QString kDecimalsPrompt = QStringLiteral("请输入程序所出题目的小数位数，默认为0位");
const QString kDecimalsRefusal = QStringLiteral("小数位数设置无效，请重设!    ");
const QString kBankDialogImport = QStringLiteral("导入题库");
const QString kBankDialogExport = QStringLiteral("导出题库");

QuestionKind kindOfItem(int index)
{
    static const QuestionKind kinds[] = {QuestionKind::Addition, QuestionKind::Subtraction,
                                         QuestionKind::Multiplication, QuestionKind::Division};
    // The index reads the array directly, so it must be one of the four generation items, in this
    // order.
    return kinds[index];
}

}  // namespace

const QString QuestionMenu::kTestRefusal = QStringLiteral("正式测试中，不允许重新出题!     ");
const QString QuestionMenu::kCountPrompt = QStringLiteral(
    "请告诉我你想要出多少题，程序默认的出题数是20题，你可以输入比这个小或大的数，但不建议超过100道");
const QString QuestionMenu::kBankFilter = QStringLiteral("文本题库 (*.txt);;所有文件 (*)");

std::optional<int> convertInteger(const QString& text, int bits)
{
    bool ok = false;
    // The text is parsed in the C locale, so "." is the decimal point, then rounded half to even
    // and range-checked: "2.5" gives 2, and "70000" is refused for 16 bits.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    const std::optional<qint32> whole = common::toInt32HalfEven(value);
    const int limit = bits == 16 ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
    if (!whole || *whole > limit || *whole < -limit - 1)
        return std::nullopt;
    return *whole;
}

QuestionMenu::QuestionMenu(QuestionList& questions, common::UserDialogs& dialogs, QuestionMenuHooks hooks)
    : m_questions(questions), m_dialogs(dialogs), m_hooks(std::move(hooks)),
      m_random(std::make_unique<ClockStirredUniform>())
{
}

void QuestionMenu::choose(int index)
{
    if (index < kAddition || index > kDecimals)
        return;
    // During a test the items up to import are refused, while the later items stay open.
    if (index <= kImport && m_hooks.testMode()) {
        m_dialogs.inform(kTestRefusal);
        return;
    }
    // A digit count of 0 is taken as 2.
    if (m_questionDigits == 0)
        m_questionDigits = 2;
    if (index <= kDivision)
        generateItem(kindOfItem(index));
    else if (index == kImport)
        importItem();
    else if (index == kExport)
        exportItem();
    else if (index == kDigits)
        askDigits();
    else if (index == kDecimals)
        askDecimals();
    m_questions.showQuestions();
}

QuestionMenu::Generation QuestionMenu::generate(QuestionKind kind, int count, UniformSource& random) const
{
    const int digits = m_questionDigits == 0 ? 2 : m_questionDigits;
    if (kind == QuestionKind::Multiplication || kind == QuestionKind::Division) {
        const int largest = m_hooks.largestMulDivDigits(kind, m_questionDecimals);
        // × and ÷ wider than the rods allow are refused with the message and no lines.
        if (digits > largest)
            return {{}, sizeRefusalMessage(kind, m_questionDecimals, largest)};
    }
    return {generateQuestions(kind, count, digits, m_questionDecimals, random), std::nullopt};
}

// × and ÷ sizes the board cannot work are refused before the count is asked.
void QuestionMenu::generateItem(QuestionKind kind)
{
    // A count of 0 runs only the size check and draws no random numbers.
    if (const Generation nothing = generate(kind, 0, *m_random); nothing.refusal) {
        m_dialogs.inform(*nothing.refusal);
        return;
    }
    const QString answer = m_dialogs.askText(kCountPrompt, QStringLiteral("出题数设置"), QStringLiteral("20"));
    // An unreadable or out-of-range count becomes 0, which, like a negative count, replaces the
    // list with no lines.
    const int count = convertInteger(answer, 16).value_or(0);
    replaceList(generate(kind, count, *m_random).lines);
}

void QuestionMenu::replaceList(const QStringList& lines)
{
    if (m_hooks.listReplacing)
        m_hooks.listReplacing();
    m_questions.setLines(lines);
    if (m_hooks.listReplaced)
        m_hooks.listReplaced();
}

void QuestionMenu::importItem()
{
    const QString path = m_dialogs.askOpenFileName(kBankDialogImport, kBankFilter, common::outputDir());
    if (!path.isEmpty())
        importBank(path);
}

// Returns false only when the file could not be read; skipped long lines are reported after the
// list is replaced.
bool QuestionMenu::importBank(const QString& path)
{
    const BankRead bank = readBank(path);
    if (!bank.ok) {
        m_dialogs.inform(bank.error);
        return false;
    }
    replaceList(bank.lines);
    if (bank.skippedLongLines > 0)
        m_dialogs.inform(skippedLinesMessage(bank.skippedLongLines));
    return true;
}

void QuestionMenu::exportItem()
{
    // An empty list asks for no file.
    if (m_questions.isEmpty())
        return;
    const QString path = m_dialogs.askSaveFileName(kBankDialogExport, kBankFilter,
                                                   common::outputPath(QStringLiteral("题库.txt")));
    if (!path.isEmpty())
        exportBank(bankFileName(path));
}

bool QuestionMenu::exportBank(const QString& path)
{
    if (const std::optional<QString> failed = writeBank(path, m_questions.lines())) {
        m_dialogs.inform(*failed);
        return false;
    }
    return true;
}

void QuestionMenu::askDigits()
{
    const QString answer = m_dialogs.askText(kDigitsPrompt, QStringLiteral("难度设置"), QStringLiteral("3"));
    if (const std::optional<int> digits = convertInteger(answer, 32))
        m_questionDigits = *digits < 0 || *digits > kMaxQuestionDigits ? 3 : *digits;
}

void QuestionMenu::askDecimals()
{
    const QString answer = m_dialogs.askText(kDecimalsPrompt, QStringLiteral("小数位数设置"), QStringLiteral("0"));
    const std::optional<int> decimals = convertInteger(answer, 32);
    if (!decimals)
        return;
    // Outside 0 to 12 the setting stays and the pupil is told, while an unreadable answer silently
    // changes nothing.
    if (*decimals < 0 || *decimals > kMaxQuestionDecimals) {
        m_dialogs.inform(kDecimalsRefusal);
        return;
    }
    m_questionDecimals = *decimals;
}

}  // namespace abacus
