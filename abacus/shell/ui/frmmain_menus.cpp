// The menus of the main window: top menus with their item arrays, and the
// two pop-up menus. The 设置 view items and 帮助 act here; the other items are
// wired where their behaviour lives (demonstrators, questions, tools).

#include "frmmain.h"

#include "common/authorinfo.h"

#include "common/paths.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace abacus {
namespace {

// Built once from the shared about-text helper with this program's one-line description; showAbout
// shows it in an information box.
const QString kAboutText = common::aboutText(QStringLiteral("珠心算训练器：算盘演示、出题练习与测试。"));
using common::kMailTo;
using common::kWebSite;

}  // namespace

// Each item gets an object name as well as its caption, so it can be found by name; the returned
// action belongs to the menu, and callers keep it in their own arrays to wire it later by index.
QAction* Frmmain::addItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

// Menus appear on the bar in the order they are added here; buildPupilMenu later inserts 学员 before
// m_mehelp and appends to m_meview, so it can only run after this has made both.
void Frmmain::buildMenus()
{
    buildEditMenu();
    buildQuestionMenu();
    buildViewMenu();
    buildToolMenu();
    buildHelpMenu();
    buildPopupMenus();
}

void Frmmain::buildEditMenu()
{
    m_meedit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    m_meedit->setObjectName(QStringLiteral("meedit"));
    const QString n = QStringLiteral("menuedit_%1");
    // The number in each object name is the item's index in m_menuedit.
    m_menuedit << addItem(m_meedit, n.arg(0), QStringLiteral("复制(&C)"), QKeySequence(QStringLiteral("Ctrl+C")))
               << addItem(m_meedit, n.arg(1), QStringLiteral("粘贴(&P)"), QKeySequence(QStringLiteral("Ctrl+V")))
               << addItem(m_meedit, n.arg(2), QStringLiteral("导出计算过程(&J)"),
                          QKeySequence(QStringLiteral("Ctrl+D")));
}

void Frmmain::buildQuestionMenu()
{
    m_mechuti = menuBar()->addMenu(QStringLiteral("出题(&T)"));
    m_mechuti->setObjectName(QStringLiteral("mechuti"));
    const QString n = QStringLiteral("menuchuti_%1");
    // Separators go into the array too, so each array index is also the item's position in the
    // menu and its object-name number; separators take indices 4 and 7, which is why names 4 and 7
    // are skipped. connectQuestions skips separators and passes the index to chooseQuestionItem,
    // so inserting an item here shifts what every later index means.
    m_menuchuti << addItem(m_mechuti, n.arg(0), QStringLiteral("加法题(&A)"), QKeySequence(Qt::Key_F5))
                << addItem(m_mechuti, n.arg(1), QStringLiteral("减法题(&J)"), QKeySequence(Qt::Key_F6))
                << addItem(m_mechuti, n.arg(2), QStringLiteral("乘法题(&C)"), QKeySequence(Qt::Key_F7))
                << addItem(m_mechuti, n.arg(3), QStringLiteral("除法题(&U)"), QKeySequence(Qt::Key_F8))
                << m_mechuti->addSeparator()
                << addItem(m_mechuti, n.arg(5), QStringLiteral("题库导入(&I)..."))
                << addItem(m_mechuti, n.arg(6), QStringLiteral("题库导出(&O)"), QKeySequence(QStringLiteral("Ctrl+S")))
                << m_mechuti->addSeparator()
                << addItem(m_mechuti, n.arg(8), QStringLiteral("整数位数(&Z)..."), QKeySequence(Qt::Key_F9))
                << addItem(m_mechuti, n.arg(9), QStringLiteral("小数位数(&X)..."));
}

void Frmmain::buildViewMenu()
{
    m_meview = menuBar()->addMenu(QStringLiteral("设置(&V)"));
    m_meview->setObjectName(QStringLiteral("meview"));
    const QString n = QStringLiteral("menuview_%1");

    // A submenu's own action stands for it in m_menuview; its object name takes index 0, and the
    // division submenu takes index 1.
    QMenu* multiplication = m_meview->addMenu(QStringLiteral("乘算方法(&E)"));
    multiplication->menuAction()->setObjectName(n.arg(0));
    auto* mulGroup = new QActionGroup(this);
    const QStringList mulMethods = {QStringLiteral("破头挨位公式定位法(&P)"), QStringLiteral("破头挨位固定个位法(&G)"),
                                    QStringLiteral("空盘掉尾移档定位法(&K)")};
    const QStringList mulKeys = {QStringLiteral("Ctrl+P"), QStringLiteral("Ctrl+A"), QStringLiteral("Ctrl+K")};
    // The action group makes the three methods exclusive; the third, 空盘掉尾移档定位法, starts ticked.
    for (int i = 0; i < 3; ++i) {
        QAction* item = addItem(multiplication, QStringLiteral("mecheng_%1").arg(i), mulMethods[i], mulKeys[i]);
        item->setCheckable(true);
        item->setChecked(i == 2);
        mulGroup->addAction(item);
        m_mecheng << item;
    }
    QMenu* division = m_meview->addMenu(QStringLiteral("除算方法(&U)"));
    division->menuAction()->setObjectName(n.arg(1));
    auto* divGroup = new QActionGroup(this);
    const QStringList divMethods = {QStringLiteral("算后公式定位法(&H)"), QStringLiteral("算前移档定位法(&Q)"),
                                    QStringLiteral("固定个位定位法(&G)")};
    const QStringList divKeys = {QStringLiteral("Ctrl+H"), QStringLiteral("Ctrl+Q"), QStringLiteral("Ctrl+G")};
    // Same pattern as multiplication, but here the first method, 算后公式定位法, starts ticked.
    for (int i = 0; i < 3; ++i) {
        QAction* item = addItem(division, QStringLiteral("mechu_%1").arg(i), divMethods[i], divKeys[i]);
        item->setCheckable(true);
        item->setChecked(i == 0);
        divGroup->addAction(item);
        m_mechu << item;
    }

    // Indices into m_menuview, counting separators: 0 and 1 submenus, 3 开始测试, 5 精简, 6 专业, 7 更换皮肤,
    // 8 阴影, 10 盘轴, 11 音效, 12 置顶. Code in other files (connectQuestions, setView, attachStartSkin)
    // reaches items by these numbers, so the order must stay.
    m_menuview << multiplication->menuAction() << division->menuAction() << m_meview->addSeparator()
               << addItem(m_meview, n.arg(3), QStringLiteral("开始测试(&T)...")) << m_meview->addSeparator()
               << addItem(m_meview, n.arg(5), QStringLiteral("精简外观(&J)"), QKeySequence(QStringLiteral("Ctrl+J")))
               << addItem(m_meview, n.arg(6), QStringLiteral("专业外观(&F)"), QKeySequence(QStringLiteral("Ctrl+Y")))
               << addItem(m_meview, n.arg(7), QStringLiteral("更换皮肤(&S)"), QKeySequence(QStringLiteral("Ctrl+N")))
               << addItem(m_meview, n.arg(8), QStringLiteral("阴影效果(&G)")) << m_meview->addSeparator()
               << addItem(m_meview, n.arg(10), QStringLiteral("显示盘轴(&Z)"))
               << addItem(m_meview, n.arg(11), QStringLiteral("使用音效(&R)"), QKeySequence(QStringLiteral("Ctrl+M")))
               << addItem(m_meview, n.arg(12), QStringLiteral("置顶显示(&D)"), QKeySequence(QStringLiteral("Ctrl+T")));
    // Item 7 stays uncheckable: changing skin is an action with no on or off state.
    for (int i : {3, 5, 6, 8, 10, 11, 12})
        m_menuview[i]->setCheckable(true);
    // Professional view, shadows and sound start ticked; setView resets 5 and 6 from m_view
    // whenever the view is set.
    m_menuview[6]->setChecked(true);
    // attachStartSkin passes this tick to setShadows once a skin list is found.
    m_menuview[8]->setChecked(true);
    m_menuview[7]->setVisible(false);  // shown once a skin is attached
    m_menuview[8]->setVisible(false);
    m_menuview[11]->setChecked(true);
    // The view items stay reachable by their keys while the menu bar is hidden.
    addAction(m_menuview[5]);
    addAction(m_menuview[6]);

    // Both items flip whatever view m_view holds; setView then sets both ticks from the new view,
    // replacing the tick a click changed.
    connect(m_menuview[5], &QAction::triggered, this, &Frmmain::toggleView);
    connect(m_menuview[6], &QAction::triggered, this, &Frmmain::toggleView);
    connect(m_menuview[7], &QAction::triggered, this, &Frmmain::nextSkin);
    // Shadows and topmost listen to toggled, which fires on any change of the tick, including
    // setChecked from code; the rods and sound items use triggered, which fires only when the item
    // is activated.
    connect(m_menuview[8], &QAction::toggled, this, &Frmmain::setShadows);
    // The lambda receives the item's new checked state and hands it to the model.
    connect(m_menuview[10], &QAction::triggered, this, [this](bool on) { m_model->setRodsShown(on); });
    connect(m_menuview[11], &QAction::triggered, this, [this](bool on) { m_model->setSoundOn(on); });
    connect(m_menuview[12], &QAction::toggled, this, &Frmmain::setTopmost);
}

void Frmmain::buildToolMenu()
{
    m_metool = menuBar()->addMenu(QStringLiteral("工具(&T)"));
    m_metool->setObjectName(QStringLiteral("metool"));
    const QString n = QStringLiteral("menutool_%1");
    m_menutool << addItem(m_metool, n.arg(0), QStringLiteral("心算练习与测试(&X)"), QKeySequence(QStringLiteral("Ctrl+L")))
               << addItem(m_metool, n.arg(1), QStringLiteral("珠心算出题器(&Q)")) << m_metool->addSeparator()
               << addItem(m_metool, n.arg(3), QStringLiteral("计算器(&C)"))
               << addItem(m_metool, n.arg(4), QStringLiteral("表达式计算(&B)..."))
               << addItem(m_metool, n.arg(5), QStringLiteral("小写金额转大写(&M)..."))
               << addItem(m_metool, n.arg(6), QStringLiteral("分解自然数(&F)..."))
               << addItem(m_metool, n.arg(7), QStringLiteral("求两数最小公倍数(&B)"))
               << addItem(m_metool, n.arg(8), QStringLiteral("求两数最大公因数(&Y)")) << m_metool->addSeparator()
               << addItem(m_metool, n.arg(10), QStringLiteral("闪电心算与听心算(&S)..."),
                          QKeySequence(QStringLiteral("Ctrl+F")));
}

void Frmmain::buildHelpMenu()
{
    m_mehelp = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    m_mehelp->setObjectName(QStringLiteral("mehelp"));
    const QString n = QStringLiteral("menuhelp_%1");
    m_menuhelp << addItem(m_mehelp, n.arg(0), QStringLiteral("帮助主题(&H)"), QKeySequence(Qt::Key_F1))
               << addItem(m_mehelp, n.arg(1), QStringLiteral("访问作者网站(&N)"))
               << addItem(m_mehelp, n.arg(2), QStringLiteral("写信给作者(&E)")) << m_mehelp->addSeparator()
               << addItem(m_mehelp, n.arg(4), QStringLiteral("关于(&A)..."));
    // Help indices are 0, 1, 2 and 4; index 3 is the separator.
    connect(m_menuhelp[0], &QAction::triggered, this, &Frmmain::showHelp);
    // Both open through the platform's desktop service, which is given the site and mail constants
    // as paths.
    connect(m_menuhelp[1], &QAction::triggered, this, [this] { m_platform.desktop->openPath(kWebSite); });
    connect(m_menuhelp[2], &QAction::triggered, this, [this] { m_platform.desktop->openPath(kMailTo); });
    connect(m_menuhelp[4], &QAction::triggered, this, &Frmmain::showAbout);
}

void Frmmain::buildPopupMenus()
{
    // The two pop-ups are never put on the menu bar; the operator items carry &1 to &4
    // accelerators so a digit key picks one while the menu is open.
    m_mejjcc = new QMenu(this);
    m_mejjcc->setObjectName(QStringLiteral("mejjcc"));
    const QStringList operators = {QStringLiteral("＋(&1)"), QStringLiteral("－(&2)"), QStringLiteral("×(&3)"),
                                   QStringLiteral("÷(&4)")};
    for (int i = 0; i < operators.size(); ++i)
        m_menujjcc << addItem(m_mejjcc, QStringLiteral("menujjcc_%1").arg(i), operators[i]);

    // connectQuestions connects items 0 and 1 of this menu to the question bank's import and
    // export.
    m_meinout = new QMenu(QStringLiteral("出入"), this);
    m_meinout->setObjectName(QStringLiteral("meinout"));
    const QString n = QStringLiteral("menuinout_%1");
    m_menuinout << addItem(m_meinout, n.arg(0), QStringLiteral("导入题库(&I)"))
                << addItem(m_meinout, n.arg(1), QStringLiteral("导出题库(&O)"))
                << addItem(m_meinout, n.arg(2), QStringLiteral("导出过程(&O)"));
}

void Frmmain::showHelp()
{
    // The compiled help file is preferred; when it is absent the readme is opened instead, without
    // checking that the readme exists.
    const QString chm = common::installDir() + QStringLiteral("help.chm");
    const QString readme = common::installDir() + QStringLiteral("readme.txt");
    m_platform.desktop->openPath(QFileInfo::exists(chm) ? chm : readme);
}

void Frmmain::showAbout()
{
    // Shown through the platform dialog service, with an information icon.
    m_platform.dialogs->inform(kAboutText, QStringLiteral(" 关于..."), common::MessageIcon::Information);
}

}  // namespace abacus
