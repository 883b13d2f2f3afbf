// The menus, the toolbar Toolbar1 and the status bar. Menu items and toolbar
// buttons of one command share its handler (connectCommand).

#include "frmmain.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <exception>

namespace drillgen {
namespace {

// Appends an item, or a separator when the caption is empty, to both the menu and the list, and
// names it after the list and its position there, so list index and name number always match.
QAction* addItem(QMenu* menu, QList<QAction*>& items, const QString& arrayName, const QString& caption)
{
    QAction* action = caption.isEmpty() ? menu->addSeparator() : menu->addAction(caption);
    // The number is the list size before appending: after menufile_0 to menufile_4, 退出 becomes
    // menufile_5.
    action->setObjectName(QStringLiteral("%1_%2").arg(arrayName).arg(items.size()));
    items << action;
    return action;
}

QMenu* addTopMenu(QMenuBar* bar, const QString& name, const QString& title)
{
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(name);
    return menu;
}

}  // namespace

// Each call adds its menu at the end of the menu bar, so this order gives 文件, 编辑, 测试, 帮助.
void Frmmain::createMenus()
{
    createFileMenu();
    createEditMenu();
    createTestMenu();
    createHelpMenu();
}

void Frmmain::createFileMenu()
{
    m_mnfile = addTopMenu(menuBar(), QStringLiteral("mnfile"), QStringLiteral("文件(&F)"));
    m_menutiku = new QMenu(QStringLiteral("新建试题(&N)"), m_mnfile);
    m_menutiku->setObjectName(QStringLiteral("menutiku"));
    QAction* levels = m_mnfile->addMenu(m_menutiku);
    // The submenu's action is named and listed by hand as index 0, so the items addItem adds next
    // are numbered from 1.
    levels->setObjectName(QStringLiteral("menufile_0"));
    m_menufile << levels;
    const QString name = QStringLiteral("menufile");
    addItem(m_mnfile, m_menufile, name, QStringLiteral("保存为文本文件(&T)..."));
    addItem(m_mnfile, m_menufile, name, QStringLiteral("导出为WORD文件(&W)"));
    addItem(m_mnfile, m_menufile, name, QStringLiteral("导出为EXCEL文件(&E)"));
    // The separator is index 4, between the exports at 2 and 3 and 退出 at 5.
    addItem(m_mnfile, m_menufile, name, QString());
    addItem(m_mnfile, m_menufile, name, QStringLiteral("退出(&Q)"));
    // Index 5 is 退出 only while the additions above keep their order; close() still goes through
    // closeEvent, which asks before leaving a running test.
    connect(m_menufile[5], &QAction::triggered, this, &QWidget::close);
}

void Frmmain::createEditMenu()
{
    m_mnedit = addTopMenu(menuBar(), QStringLiteral("mnedit"), QStringLiteral("编辑(&E)"));
    const QString name = QStringLiteral("menuedit");
    // These become menuedit_0 to menuedit_3, the positions commandsLockedInTest disables during a
    // test.
    addItem(m_mnedit, m_menuedit, name, QStringLiteral("计算(&C)"));
    addItem(m_mnedit, m_menuedit, name, QStringLiteral("字频统计(&T)..."));
    addItem(m_mnedit, m_menuedit, name, QStringLiteral("查找(&F).."));
    addItem(m_mnedit, m_menuedit, name, QStringLiteral("查找替换(&R)..."));
}

void Frmmain::createTestMenu()
{
    m_mntest = addTopMenu(menuBar(), QStringLiteral("mntest"), QStringLiteral("测试(&T)"));
    const QString name = QStringLiteral("menutest");
    addItem(m_mntest, m_menutest, name, QStringLiteral("开始(&S)"));
    addItem(m_mntest, m_menutest, name, QStringLiteral("交卷(&J)"));
    // The separator takes index 2, so 上一页 and 下一页 are menutest_3 and menutest_4, the indices
    // connectTestCommands uses.
    addItem(m_mntest, m_menutest, name, QString());
    addItem(m_mntest, m_menutest, name, QStringLiteral("上一页(&P)"));
    addItem(m_mntest, m_menutest, name, QStringLiteral("下一页(&N)"));
}

void Frmmain::createHelpMenu()
{
    m_mnhelp = addTopMenu(menuBar(), QStringLiteral("mnhelp"), QStringLiteral("帮助(&H)"));
    const QString name = QStringLiteral("menuhelp");
    addItem(m_mnhelp, m_menuhelp, name, QStringLiteral("帮助主题(&M)"));
    addItem(m_mnhelp, m_menuhelp, name, QStringLiteral("访问作者网站(&W)"));
    addItem(m_mnhelp, m_menuhelp, name, QStringLiteral("写信给作者(&E)"));
    addItem(m_mnhelp, m_menuhelp, name, QString());
    addItem(m_mnhelp, m_menuhelp, name, QStringLiteral("关于(&A)..."));
}

void Frmmain::createToolbar()
{
    m_toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The bar cannot be dragged, floated or hidden from a right-click menu, because
    // PreventContextMenu keeps the right click from reaching the main window's toolbar menu.
    m_toolbar1->setMovable(false);
    m_toolbar1->setFloatable(false);
    m_toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    m_tbnew = addToolButton(QStringLiteral("tbnew"), QStringLiteral("新建"), QStringLiteral("新建试题"));
    // The split button fires clicked only for its main part; the arrow opens the menu, which
    // starts empty here.
    m_tbnew->setPopupMode(QToolButton::MenuButtonPopup);
    m_tbnew->setMenu(new QMenu(m_tbnew));
    // The button itself (not its drop-down) empties the editor.
    connect(m_tbnew, &QToolButton::clicked, this, [this] {
        // This button is connected directly rather than through connectCommand, so it checks the
        // test lock itself; during a test it shows the notice and leaves the editor as it is.
        if (!refusedInTest(m_tbnew))
            replaceEditorText({});
    });
    m_tbsave = addToolButton(QStringLiteral("tbsave"), QStringLiteral("保存"), QStringLiteral("保存为Tallyon支持的文本题库"));
    m_tbword = addToolButton(QStringLiteral("tbword"), QStringLiteral("WORD"), QStringLiteral("导出为WORD格式"));
    m_tbexcel = addToolButton(QStringLiteral("tbexcel"), QStringLiteral("EXCEL"), QStringLiteral("导出为EXCEL格式"));
    addToolSeparator(QStringLiteral("tbfg1"));
    m_tbcalc = addToolButton(QStringLiteral("tbcalc"), QStringLiteral("计算"), QStringLiteral("计算选定行表达式的结果"));
    m_tbtongji =
        addToolButton(QStringLiteral("tbtongji"), QStringLiteral("统计"), QStringLiteral("统计本套试题数字出现频率"));
    m_tbfind = addToolButton(QStringLiteral("tbfind"), QStringLiteral("查找"), QStringLiteral("查找试题中的数字"));
    m_tbreplace = addToolButton(QStringLiteral("tbreplace"), QStringLiteral("替换"), QStringLiteral("替换试题中的数字"));
    addToolSeparator(QStringLiteral("tbfg2"));
    m_tbtest = addToolButton(QStringLiteral("tbtest"), QStringLiteral("开考"), QStringLiteral("进入考试模式"));
    m_tbjiao = addToolButton(QStringLiteral("tbjiao"), QStringLiteral("交卷"), QStringLiteral("退出考试模式"));
    m_tbup = addToolButton(QStringLiteral("tbup"), QStringLiteral("上页"), QStringLiteral("翻到上一页试题"));
    m_tbdown = addToolButton(QStringLiteral("tbdown"), QStringLiteral("下页"), QStringLiteral("翻到下一页试题"));
    addToolSeparator(QStringLiteral("tbfg3"));
    m_tbhelp = addToolButton(QStringLiteral("tbhelp"), QStringLiteral("帮助"), QStringLiteral("本软件帮助文件"));
}

// The toolbar shows buttons left to right in creation order, as text only and at least 44 pixels
// wide.
QToolButton* Frmmain::addToolButton(const QString& key, const QString& caption, const QString& toolTip)
{
    auto* button = new QToolButton(m_toolbar1);
    button->setObjectName(key);
    button->setText(caption);
    button->setToolTip(toolTip);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(44);
    m_toolbar1->addWidget(button);
    return button;
}

void Frmmain::addToolSeparator(const QString& key)
{
    m_toolbar1->addSeparator()->setObjectName(key);
}

void Frmmain::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    m_pbar = new QProgressBar(bar);
    m_pbar->setObjectName(QStringLiteral("PBar"));
    // Integer division gives 100 by 17 pixels.
    m_pbar->setFixedSize(1500 / 15, 255 / 15);
    m_pbar->setTextVisible(false);
    // The bar stays hidden until an export reports progress; addWidget places it at the left,
    // apart from the permanent panels.
    m_pbar->hide();
    bar->addWidget(m_pbar);
    // StatusBar_1 to StatusBar_3 go to the right in order, so the list index is the panel number
    // minus one; the date panel is 96 pixels wide, the others 72.
    for (int panel = 1; panel <= 3; ++panel) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusBar_%1").arg(panel));
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(panel == 1 ? 96 : 72);
        bar->addPermanentWidget(label);
        m_statusPanels << label;
    }
    m_statusPanels[0]->setToolTip(QStringLiteral("今天的日期"));
    m_statusPanels[1]->setToolTip(QStringLiteral("现在的时间"));
    // Only the first two panels get text here; connectTestCommands fills the third from the test
    // clock.
    m_statusPanels[2]->setToolTip(QStringLiteral("考试用时"));
    // The panels are filled at once so they are not empty during the second before the first tick.
    updateDateAndTime();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &Frmmain::updateDateAndTime);
    // The timer ticks each second although only minutes are shown, so the clock lags a minute
    // change by less than a second.
    clock->start(1000);
}

void Frmmain::updateDateAndTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_statusPanels[0]->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
    m_statusPanels[1]->setText(now.toString(QStringLiteral("HH:mm")));
}

// Either item or button may be null; each non-null one gets the same guarded handler, so menu and
// toolbar share the lock check and the error report.
void Frmmain::connectCommand(QAction* item, QToolButton* button, const std::function<void()>& handler)
{
    // No failure may leave a command silently: anything thrown is reported.
    auto guarded = [this, handler, item, button] {
        // When the item is refused, its notice has been shown and the button is not checked, so
        // one trigger gives at most one notice.
        if (refusedInTest(item) || refusedInTest(button))
            return;
        try {
            handler();
        } catch (const std::exception& error) {
            // Only std::exception is caught; its text is decoded as local 8-bit and shown, and the
            // command ends there.
            m_dialogs->inform(QStringLiteral("操作未能完成：%1").arg(QString::fromLocal8Bit(error.what())));
        }
    };
    if (item)
        connect(item, &QAction::triggered, this, guarded);
    if (button)
        connect(button, &QToolButton::clicked, this, guarded);
}

}  // namespace drillgen
