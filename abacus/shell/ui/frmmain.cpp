/*
 * Builds the main abacus window. Each platform service not supplied is filled in with a Qt one,
 * then the model and effect player are made, and menus, board, record list, operand fields and
 * command buttons are placed at designed twip rectangles through m_layout. The order matters: the
 * zoom is set before any control is placed, fonts are waited for only before the text fields, and
 * the model is wired up and read back before the professional view's size is set. Destruction
 * stops bead practice and deletes the event hook and player before QWidget tears down its
 * children.
 */
#include "frmmain.h"

#include "abacus/addsub/ui/recordlist.h"
#include "abacus/board/ui/boardwidget.h"
#include "abacus/board/ui/effectplayer.h"
#include "abacus/shell/lessonrecording.h"
#include "results/recorder.h"
#include "results/ui/historyopener.h"
#include "common/ui/fontsetup.h"
#include "common/ui/panelshadow.h"
#include "common/ui/qtplatform.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace abacus {
namespace {

const QString kSongti = QStringLiteral("Noto Serif CJK SC");
const QString kRecordFont = QStringLiteral("Noto Sans Mono CJK SC");

// The double rule `Line2` between the operands and the result.
class DoubleRule : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().windowText().color());
        // The gap is a third of the height but at least 2 px, centred: a height of 9 draws lines
        // at y 3 and 6.
        const int gap = std::max(2, height() / 3);
        const int top = (height() - gap) / 2;
        painter.drawLine(0, top, width(), top);
        painter.drawLine(0, top + gap, width(), top + gap);
    }
};

QLineEdit* operandField(QWidget* parent, const QString& name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return field;
}

}  // namespace

Frmmain::Frmmain(Platform platform, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_platform(std::move(platform))
{
    // Services passed in Platform are kept; only missing ones get Qt defaults, and the dialogs
    // take this window as parent.
    if (!m_platform.dialogs)
        m_platform.dialogs = std::make_unique<common::QtUserDialogs>(this);
    if (!m_platform.sound)
        m_platform.sound = std::make_unique<common::QtSoundOutput>();
    if (!m_platform.desktop)
        m_platform.desktop = std::make_unique<common::QtDesktop>();
    // The model holds references to the dialogs and desktop owned by m_platform.
    m_model = std::make_unique<AbacusModel>(*m_platform.dialogs, *m_platform.desktop);
    m_player = new EffectPlayer(m_model->presentation(), this);

    setObjectName(QStringLiteral("Frmmain"));
    setWindowTitle(QStringLiteral("Tallyon V3.02"));

    m_canvas = new QWidget(this);
    m_canvas->setObjectName(QStringLiteral("canvas"));
    setCentralWidget(m_canvas);
    // Menus, board and record need no font yet: they are made while
    // fontconfig reads its set-up on its own thread (EarlyFontSetup), which
    // the text fields after them wait for.
    buildMenus();
    buildPupilMenu();
    buildHistoryMenu();
    // Controls are placed at the zoom they start at: each takes its size and
    // font once, and no font is loaded at a size the window never shows.
    setZoom(initialZoom());
    buildBoardArea(m_canvas);
    buildRecordArea(m_canvas);
    common::waitForEarlyFontSetup();
    buildOperandArea(m_canvas);
    buildCommandButtons(m_canvas);
    m_listkj = new QListWidget(m_canvas);
    m_listkj->setObjectName(QStringLiteral("Listkj"));
    m_layout.place(m_listkj, {240, 6840, 3615, 2400}, 9);

    connectBoard();
    connectDemonstrator();
    connectTools();
    connectFlash();
    connectQuestions();
    connectBeads();
    refreshFromModel();
    setZoom(initialZoom());
    // The window opens at the professional view's size, which includes the menu bar.
    resize(viewSize(View::Professional));
}

Frmmain::~Frmmain()
{
    // A bead practice question left open is recorded as it stands.
    m_model->beads().stop();
    // The hook calls back into this window, and the fields it watches still
    // send events while QWidget's destructor deletes them.
    delete m_demoEventHook;
    m_demoEventHook = nullptr;
    // The player listens to the model's queue: it goes first.
    delete m_player;
    m_player = nullptr;
}

QSize Frmmain::viewSize(View view) const
{
    const int height = view == View::Professional ? kProfessionalHeight : kSimpleHeight;
    // Only the professional view counts the menu bar's height; the simple view has none.
    const int menu = view == View::Professional ? menuBar()->sizeHint().height() : 0;
    return {m_layout.pixels(kCanvasWidth), m_layout.pixels(height) + menu};
}

void Frmmain::setZoom(double zoom)
{
    m_layout.setZoom(zoom);
}

void Frmmain::buildRecordArea(QWidget* canvas)
{
    m_frame1 = new common::OutlinedGroupBox(QStringLiteral("使用口决和使用算法"), canvas);
    m_frame1->setObjectName(QStringLiteral("Frame_1"));
    m_frame1->setToolTip(QStringLiteral("点击查看题目还是计算记录"));
    m_layout.place(m_frame1, {345, 2970, 4260, 2250}, 9);
    // 9 points (180 twips) on a list 4060 twips wide at the designed size.
    m_listls = new RecordList(kRecordFont, 180.0 / 4060, m_frame1);
    m_listls->setObjectName(QStringLiteral("Listls"));
    m_layout.place(m_listls, {100, 330, 4060, 1820});
    m_listaq = new QListWidget(m_frame1);
    m_listaq->setObjectName(QStringLiteral("ListAQ"));
    // Both lists fill the same rectangle in the frame; the question list starts hidden so the
    // record shows first.
    m_layout.place(m_listaq, {100, 330, 4060, 1820}, 10.5, kSongti);
    m_listaq->hide();
}

void Frmmain::buildOperandArea(QWidget* canvas)
{
    m_frame0 = new common::OutlinedGroupBox(QStringLiteral("出题"), canvas);
    m_frame0->setObjectName(QStringLiteral("Frame_0"));
    m_layout.place(m_frame0, {4725, 2970, 3135, 2250}, 9);
    m_cmdjjcc = new QPushButton(QStringLiteral("＋"), m_frame0);
    m_cmdjjcc->setObjectName(QStringLiteral("Cmdjjcc"));
    m_cmdjjcc->setToolTip(QStringLiteral("点击切换算法"));
    m_layout.place(m_cmdjjcc, {195, 580, 375, 375}, 12);
    for (int i = 0; i < 2; ++i) {
        m_txtss[i] = operandField(m_frame0, QStringLiteral("Txtss_%1").arg(i));
        // The two operand fields sit one above the other, at 270 and 810 twips from the frame's
        // top.
        m_layout.place(m_txtss[i], {720, i == 0 ? 270 : 810, 2280, 450}, 12, kSongti);
    }
    auto* rule = new DoubleRule(m_frame0);
    rule->setObjectName(QStringLiteral("Line2"));
    m_layout.place(rule, {240, 1380, 2700, 50});
    m_txtjg = operandField(m_frame0, QStringLiteral("txtjg"));
    m_txtjg->setToolTip(QStringLiteral("测试时，请在此输入计算答案，然后再按清盘保存答案!"));
    m_layout.place(m_txtjg, {720, 1600, 2280, 450}, 12, kSongti);
}

QPushButton* Frmmain::addButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip,
                                const QRect& twips)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    m_layout.place(button, twips, 9);
    return button;
}

void Frmmain::buildCommandButtons(QWidget* canvas)
{
    // The five buttons share one column at x 7995, each 375 twips high, their tops about 446 twips
    // apart.
    constexpr int x = 7995, w = 1600, h = 375;
    m_cmdjishu = addButton(canvas, QStringLiteral("Cmdjishu"), QStringLiteral("拨入基数(&B)"),
                           QStringLiteral("自动拨入被加数、被减数、被乘数、被除数"), {x, 3045, w, h});
    m_cmdstep = addButton(canvas, QStringLiteral("Cmdstep"), QStringLiteral("逐步计算(&N)"),
                          QStringLiteral("点一步算一步"), {x, 3491, w, h});
    m_cmdauto = addButton(canvas, QStringLiteral("Cmdauto"), QStringLiteral("自动演示(&A)"),
                          QStringLiteral("自动计算并慢慢显示计算过程"), {x, 3937, w, h});
    m_cmdgoon = addButton(canvas, QStringLiteral("Cmdgoon"), QStringLiteral("继续计算(&Q)"),
                          QStringLiteral("将计算结果当成被加数或被减数继续计算"), {x, 4383, w, h});
    m_cmdnew = addButton(canvas, QStringLiteral("Cmdnew"), QStringLiteral("清    盘(&Q)"),
                         QStringLiteral("将算盘上的珠子全部归位，并清除计算式子、计算结果"), {x, 4830, w, h});
}

}  // namespace abacus
