/*
 * Holds the program's state behind the main window and routes each user action to the part that
 * owns it: the board, the demonstrator, the question list and its menu, mental practice and test
 * mode. The parts receive hooks, small lambdas that call back into this model, so that for example
 * test mode can stop practice or reset the work area. Most actions end with stateChanged, which
 * the view answers by reading the state again. focusRequested names the widget that should take
 * the focus.
 */
#include "abacusmodel.h"

#include "abacus/addsub/questiontext.h"
#include "abacus/board/beadgeometry.h"
#include "abacus/questions/questionbank.h"
#include "abacus/shell/muldivlimits.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "common/writtenfile.h"

#include <QDir>

#include <algorithm>

#include <malloc.h>

namespace abacus {
namespace {

// The bank file of the command line: the single argument that is no option,
// trimmed of blanks, one double quote at its start and one at its end removed
// (a desktop may pass "/path/my bank.txt" with its quotes).
QString startupBankPath(const QStringList& arguments)
{
    // For the arguments "-x" and "\"/data/my bank.txt\" " only the second counts, and the result
    // is /data/my bank.txt.
    QStringList paths;
    for (const QString& argument : arguments) {
        if (!argument.startsWith(u'-'))
            paths << argument;
    }
    // No such argument, or more than one, loads no bank.
    if (paths.size() != 1)
        return {};
    QString path = paths.first().trimmed();
    if (path.startsWith(u'"'))
        path.remove(0, 1);
    if (path.endsWith(u'"'))
        path.chop(1);
    return path;
}

// A question is one line: the rest of a longer clipboard text is not
// loaded. Without its "=" (45×12) the second operand would be left out.
QString clipboardQuestion(const QString& clipboardText)
{
    // An empty text gives an empty first line, which becomes just "=".
    QString question = common::splitLines(clipboardText).value(0).trimmed();
    if (!question.contains(u'='))
        question += u'=';
    return question;
}

}  // namespace

const QString AbacusModel::kExportFileName = QStringLiteral("计算过程.txt");

AbacusModel::AbacusModel(common::UserDialogs& dialogs, common::Desktop& desktop, QObject* parent)
    : QObject(parent),
      m_dialogs(dialogs),
      m_desktop(desktop),
      m_demo(m_board, m_record, m_rhymes, m_questions, dialogs,
             DemoHooks{[this] { return testMode(); }, [this] { return m_resultText; },
                       [this](const QString& text) { setResultText(text); }, [this] { clearBoard(); }}),
      m_questionMenu(m_questions, dialogs,
                     QuestionMenuHooks{[this] { return testMode(); }, &largestMulDivDigits,
                                       [this] { m_practice.stop(); }, [this] { questionListReplaced(); }}),
      m_practice(m_questions, dialogs,
                 PracticeHooks{[this] { return refusedInTest(); }, [this](int row) { questionClicked(row); },
                               [this](const QString& fileName) { m_board.playSound(fileName); }}),
      m_test(m_questions, dialogs,
             TestModeHooks{[this](bool enabled) { m_demo.setDemoButtonsEnabled(enabled); },
                           [this] {
                               // Test mode's second hook stops both practice and flash.
                               m_practice.stop();
                               m_flash.stop();
                           },
                           [this] { resetWorkArea(); }, [this](int row) { questionClicked(row); },
                           [this](const FinishedTest& test) { Q_EMIT testEnded(test); }})
{
    // The demonstrator reaches the multiplication and division state through this pointer.
    m_demo.setMulDiv(&m_mulDiv);
    connect(&m_demo, &Demonstrator::stateChanged, this, &AbacusModel::stateChanged);
    connect(&m_demo, &Demonstrator::focusRequested, this, &AbacusModel::focusRequested);
    connect(&m_practice, &MentalPractice::stateChanged, this, &AbacusModel::stateChanged);
    connect(&m_practice, &MentalPractice::focusRequested, this, &AbacusModel::focusRequested);
}

void AbacusModel::setResultText(const QString& text)
{
    m_resultText = text;
    // Each result is also queued as a presentation effect, besides being kept as the current text.
    m_presentation.append({Effect::Kind::ResultText, 0, 0, text});
    Q_EMIT stateChanged();
}

void AbacusModel::setTestMode(bool on)
{
    m_test.setOn(on);
    Q_EMIT stateChanged();
}

void AbacusModel::toggleTestMode()
{
    m_test.toggle();
    // The focus moves to the question list only when test mode has just come on.
    if (testMode())
        Q_EMIT focusRequested(QStringLiteral("ListAQ"));
    Q_EMIT stateChanged();
}

void AbacusModel::resumeInterruptedTest()
{
    m_test.resumeInterrupted();
    Q_EMIT stateChanged();
}

void AbacusModel::typeResult(const QString& text)
{
    setResultText(text);
    // In test mode with a question selected, a typed result enables clearing, and clearBoard is
    // where saveAnswer writes the answer into the list.
    if (testMode() && m_questions.hasRow(m_questions.selectedRow())) {
        m_board.setClearEnabled(true);
        Q_EMIT stateChanged();
    }
}

void AbacusModel::chooseQuestionItem(int index)
{
    m_questionMenu.choose(index);
    if (m_questions.isShown())
        Q_EMIT focusRequested(QStringLiteral("ListAQ"));
    Q_EMIT stateChanged();
}

void AbacusModel::clearBoard()
{
    // While a bead question is open, nothing is saved or cleared.
    if (beadQuestionOpen())
        return;
    // saveAnswer must run first: it compares the demonstrator's operands with the selected line,
    // and resetWorkArea clears those operands.
    saveAnswer();
    resetWorkArea();
    m_test.recordProgress();  // a hand-in survives the program being stopped
    // This glibc call hands freed heap memory back to the system.
    malloc_trim(0);
    Q_EMIT stateChanged();
}

void AbacusModel::resetWorkArea()
{
    m_demo.resetBoard();
    m_demo.clearOperands();
    m_record.clear();
    m_board.setClearEnabled(false);
}

void AbacusModel::selectMultiplicationMethod(int index)
{
    const bool dialledIn = m_mulDiv.multiplicationDialsIn();
    m_mulDiv.selectMultiplicationMethod(index);
    // The demonstrator hears of the change only when the dial-in status differs from what it was
    // before.
    if (m_mulDiv.multiplicationDialsIn() != dialledIn)
        m_demo.multiplicationMethodChanged();
    Q_EMIT stateChanged();
}

void AbacusModel::selectDivisionMethod(int index)
{
    m_mulDiv.selectDivisionMethod(index);
    Q_EMIT stateChanged();
}

// MulDivWindow forwards the multiplication and division part's requests to the demonstrator or to
// the model.
QString AbacusModel::MulDivWindow::operandText(int field) const { return m_model.m_demo.operand(field); }

void AbacusModel::MulDivWindow::setOperandText(int field, const QString& text)
{
    m_model.m_demo.setOperand(field, text);
}

void AbacusModel::MulDivWindow::inform(const QString& text) { m_model.m_demo.refuse(text); }

void AbacusModel::MulDivWindow::focusDialIn() { Q_EMIT m_model.focusRequested(QStringLiteral("Cmdjishu")); }

void AbacusModel::MulDivWindow::clearBoard() { m_model.clearBoard(); }

void AbacusModel::MulDivWindow::setResultText(const QString& text) { m_model.setResultText(text); }

void AbacusModel::MulDivWindow::disableStep() { m_model.m_demo.setStepEnabled(false); }

void AbacusModel::clickBead(int imageIndex)
{
    // Each rod has five bead images, so the images run from 1 to 5 × kRods; any other index is
    // ignored.
    if (imageIndex < 1 || imageIndex > 5 * Board::kRods)
        return;
    const geometry::BeadRef bead = geometry::beadOfImage(imageIndex);
    // While a bead question is open, it takes the click instead of the board.
    if (beadQuestionOpen())
        m_beads.click(bead.rod, bead.bead);
    else
        m_board.toggleBead(bead.rod, bead.bead);
    showBoardValue();
}

void AbacusModel::typeBoardKey(QChar key)
{
    // Keys act on the cursor rod: "." and "0" move it, "1" to "5" click one of its beads, and "6"
    // clears the board.
    const int cursor = m_board.cursorRod();
    if (key == u'.')
        m_board.setCursorRod(cursor - 1);  // nothing past rod 0
    else if (key == u'0')
        m_board.setCursorRod(cursor + 1);  // nothing past rod 14
    else if (key >= u'1' && key <= u'5' && beadQuestionOpen())
        m_beads.click(cursor, key.digitValue());
    else if (key >= u'1' && key <= u'5')
        m_board.toggleBead(cursor, key.digitValue());
    else if (key == u'6')
        clearBoard();
    showBoardValue();
}

void AbacusModel::clickCaption(int index)
{
    if (beadQuestionOpen())
        return;  // the question's place values stay
    // Caption 0 shifts the ruler right and the last caption shifts it left; any other caption only
    // recolours it.
    if (index == 0)
        m_board.shiftRuler(Board::Direction::Right);
    else if (index == Board::kRods - 1)
        m_board.shiftRuler(Board::Direction::Left);
    else
        m_board.refreshRulerColours();
    Q_EMIT stateChanged();
}

void AbacusModel::setRodsShown(bool shown)
{
    m_rodsShown = shown;
    Q_EMIT stateChanged();
}

void AbacusModel::setSoundOn(bool on)
{
    m_board.setSoundOn(on);
    Q_EMIT stateChanged();
}

void AbacusModel::loadStartupQuestions(const QStringList& arguments, const QString& clipboardText)
{
    if (const QString bank = startupBankPath(arguments); !bank.isEmpty()) {
        // Each line read from the bank is appended to the current list.
        const BankRead read = readBank(bank);
        for (const QString& line : read.lines)
            m_questions.append(line);
    }
    // The clipboard is loaded as a question only when its first character is a digit.
    if (!clipboardText.isEmpty() && clipboardText.at(0) >= u'0' && clipboardText.at(0) <= u'9')
        m_demo.loadQuestion(clipboardQuestion(clipboardText));
    Q_EMIT stateChanged();
}

// A pupil's answer is the result box, written into the question line being
// worked; then the next question is loaded.
void AbacusModel::saveAnswer()
{
    // Nothing is written when the list is empty or when the result box still holds operand 0's
    // text.
    if (m_questions.isEmpty() || m_demo.operand(0) == m_resultText)
        return;
    const int row = m_questions.selectedRow();
    const QString line = m_questions.selectedLine();
    // An operand counts as found when it is empty or appears in the line, so the answer goes only
    // into a line that holds the demonstrator's operand. With the line "45×12=" and operand 0
    // "45", the line becomes "45×12=" followed by the result.
    const auto found = [&](const QString& operand) { return operand.isEmpty() || line.contains(operand); };
    if (m_questions.hasRow(row) && (found(m_demo.operand(0)) || found(m_demo.operand(1)))) {
        const qsizetype equals = line.indexOf(u'=');
        // A line without "=" keeps its question: the answer follows a new "=".
        const QString question = equals < 0 ? line + u'=' : line.left(equals + 1);
        m_questions.replaceLine(row, question + m_resultText);
    }
    // The next row, if there is one, is loaded whether or not an answer was written.
    if (m_questions.hasRow(row + 1))
        questionClicked(row + 1);
    m_questions.showQuestions();
    Q_EMIT focusRequested(QStringLiteral("ListAQ"));
}

void AbacusModel::toggleListArea()
{
    if (m_questions.isShown()) {
        m_questions.showRecord();
    } else {
        m_questions.showQuestions();
        Q_EMIT focusRequested(QStringLiteral("ListAQ"));
    }
    Q_EMIT stateChanged();
}

// The operand fields never keep a question of the old list.
void AbacusModel::questionListReplaced()
{
    // An empty list clears the operands; otherwise the first question is loaded.
    if (m_questions.isEmpty())
        m_demo.clearOperands();
    else
        questionClicked(0);
}

void AbacusModel::questionClicked(int row)
{
    // An invalid row changes nothing.
    if (!m_questions.select(row))
        return;
    m_demo.loadQuestion(m_questions.selectedLine());
    // Outside test mode, the list area switches to the record.
    if (!testMode())
        m_questions.showRecord();
    Q_EMIT stateChanged();
}

AbacusModel::InOutMenu AbacusModel::recordMenu() const
{
    // An empty record gives a default-constructed menu.
    if (m_record.isEmpty())
        return {};
    return {true, false, false, true};
}

AbacusModel::InOutMenu AbacusModel::questionMenu() const
{
    // The third entry follows whether the list holds any question.
    return {true, true, !m_questions.isEmpty(), false};
}

void AbacusModel::paste(const QString& clipboardText)
{
    const QString text = clipboardText.trimmed();
    // A whole question fills both operands itself, as at start-up; anything
    // else goes into operand field 1 as it is.
    const bool hasOperator = std::any_of(text.begin(), text.end(), [](QChar c) { return isOperator(operatorFromAscii(c)); });
    if (!text.isEmpty() && text.at(0) >= u'0' && text.at(0) <= u'9' &&
        m_demo.loadQuestion(hasOperator ? clipboardQuestion(text) : text))
        return;
    // When the text does not start with a digit, or loadQuestion returns false, the untrimmed
    // clipboard text goes into operand 0.
    m_demo.setOperand(0, clipboardText);
}

bool AbacusModel::exportRecord()
{
    // Export is refused during a test.
    if (refusedInTest())
        return false;
    const QString text = m_record.exportText(m_demo.operand(0), m_demo.operatorSign(), m_demo.operand(1),
                                              m_resultText);
    // An empty export text writes no file.
    if (text.isEmpty())
        return false;
    const QString path = common::outputPath(kExportFileName);
    // A CRLF closes the written text.
    const common::TextFileResult written = common::writeTextFile(path, text + QStringLiteral("\r\n"));
    if (!written.ok) {
        m_dialogs.inform(written.error);
        return false;
    }
    // One message at most: where the file went when it could not be opened,
    // else that it went to the documents folder.
    if (common::openWrittenFile(m_desktop, m_dialogs, path) && QDir(common::outputDir()) != QDir(common::installDir()))
        m_dialogs.inform(QStringLiteral(" 程序文件夹不能写入，计算过程已保存到:\n") + QDir::toNativeSeparators(path));
    // The result is true once the file is written, whether or not it could be opened.
    return true;
}

}  // namespace abacus
