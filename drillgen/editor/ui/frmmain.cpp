#include "frmmain.h"

#include "results/recorder.h"
#include "results/ui/historyopener.h"

#include "commondialog.h"

#include "common/paths.h"
#include "common/ui/fontsetup.h"
#include "common/ui/numeralfont.h"
#include "common/ui/qtplatform.h"
#include "drillgen/test/ui/pictest.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTextCursor>
#include <QToolButton>

namespace drillgen {
namespace {

constexpr int kTwipsPerPixel = 15;

// A caption shown as it is: "&" would otherwise mark a shortcut letter.
QString literalCaption(QString caption)
{
    return caption.replace(u'&', QStringLiteral("&&"));
}

// 宋体 of the design, with the CJK serif faces of this platform.
QFont editorFont()
{
    QFont font(QStringLiteral("Noto Serif CJK SC"));
    font.setFamilies(
        {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(10.5);
    return font;
}

}  // namespace

Frmmain::Frmmain(Platform platform, QWidget* parent) : QMainWindow(parent)
{
    // Adding a font to the font database drops every font already loaded:
    // registered before the window measures its first text, nothing is
    // loaded twice. The database needs fontconfig's set-up, read on its own
    // thread since the program began (EarlyFontSetup).
    common::waitForEarlyFontSetup();
    m_numeralFontFamily = common::numeralFontFamily();
    setObjectName(QStringLiteral("Frmmain"));
    setWindowTitle(QStringLiteral("Tallyon之自动出题器 V3.02"));
    m_dialogs = platform.dialogs ? std::move(platform.dialogs) : std::make_unique<CommonDialog>(this);
    m_desktop = platform.desktop ? std::move(platform.desktop) : std::make_unique<common::QtDesktop>();
    m_model = platform.random
                  ? std::make_unique<DrillgenModel>(*m_dialogs, std::move(platform.random))
                  : std::make_unique<DrillgenModel>(*m_dialogs, platform.seed.value_or(SeededRandom::clockSeed()));

    createMenus();
    createPupilItems();
    createToolbar();
    m_workArea = new QStackedWidget(this);
    m_text1 = new QPlainTextEdit(m_workArea);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setFont(editorFont());
    m_text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_workArea->addWidget(m_text1);
    setCentralWidget(m_workArea);
    createStatusBar();
    connectEditorCommands();
    connectTestCommands();
    connectExports();

    // Fixed size, centred, no minimize or maximize button.
    setFixedSize(kWidthTwips / kTwipsPerPixel, kHeightTwips / kTwipsPerPixel);
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &
                   ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Frmmain::~Frmmain() = default;

void Frmmain::startUp(const QString& levelFile)
{
    m_model->loadLevels(levelFile);
    fillLevelMenus();
    restorePupil();
}

void Frmmain::fillLevelMenus()
{
    m_menutiku->clear();
    m_tbnew->menu()->clear();
    const QList<LevelEntry>& levels = m_model->levels();
    if (levels.isEmpty()) {
        // The design's placeholder entries, with nothing to choose.
        for (QMenu* menu : {m_menutiku, m_tbnew->menu()})
            menu->addAction(QStringLiteral("无"))->setEnabled(false);
        return;
    }
    for (qsizetype i = 0; i < levels.size(); ++i) {
        const QString caption = literalCaption(levels.at(i).caption);
        levelAction(m_menutiku, QStringLiteral("menutiku_%1").arg(i), caption, i);
        levelAction(m_tbnew->menu(), QStringLiteral("tbti%1").arg(i + 1), caption, i);
    }
}

QAction* Frmmain::levelAction(QMenu* menu, const QString& name, const QString& caption, qsizetype index)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, index] { chooseLevel(index); });
    return action;
}

void Frmmain::chooseLevel(qsizetype index)
{
    if (refusedInTest(m_tbnew))  // a new sheet would take the one being tested
        return;
    if (m_model->chooseLevel(index))
        showSheet();
}

void Frmmain::showSheet()
{
    QString text = m_model->sheet()->editorText;
    replaceEditorText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void Frmmain::replaceEditorText(const QString& text)
{
    // As one edit, so that 撤消 (Ctrl+Z) brings back what a teacher had typed.
    QTextCursor cursor(m_text1->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.movePosition(QTextCursor::Start);
    m_text1->setTextCursor(cursor);
}

}  // namespace drillgen
