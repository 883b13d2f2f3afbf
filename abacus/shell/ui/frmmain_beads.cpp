// 工具 › 拨珠练习: the panel lies below the board, over the record, the
// operand area and the buttons, while the pupil works a question on the board
// itself. The panel is made the first time it is shown; the practice's
// flashes, highlight and end are connected from the start.

#include "frmmain.h"

#include "abacus/beads/rhymetable.h"
#include "abacus/beads/ui/beadpracticepanel.h"
#include "abacus/board/ui/boardwidget.h"
#include "abacus/board/ui/effectplayer.h"
#include "abacus/flash/ui/flashpanel.h"
#include "abacus/questions/ui/practicepanel.h"
#include "common/ui/panelshadow.h"
#include "results/recorder.h"
#include "results/ui/rhymeheattable.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace abacus {
namespace {

constexpr int kTargetedCount = 10;

}  // namespace

void Frmmain::connectBeads()
{
    m_picbeads.setMaker([this] { return makeBeadPanel(); });
    QAction* item = addItem(m_metool, QStringLiteral("menutool_11"), QStringLiteral("拨珠练习(&Z)..."),
                            QKeySequence(QStringLiteral("Ctrl+B")));
    item->setToolTip(QStringLiteral("在算盘上按口诀拨珠做加减题，每拨一下都检查"));
    item->setCheckable(true);
    m_menutool << item;
    connect(item, &QAction::triggered, this, [this] { showBeadPanel(!m_picbeads.isVisible()); });

    BeadPractice& practice = m_model->beads();
    connect(&practice, &BeadPractice::wrongClick, m_board, &BoardWidget::flashRod);
    connect(&practice, &BeadPractice::changed, this, &Frmmain::refreshBeadHighlight);
    connect(&practice, &BeadPractice::finished, this, [this] { m_model->showBoardValue(); });
    connect(&m_model->beadCourse(), &BeadCourse::questionsChanged, this, &Frmmain::refreshFromModel);
    // The flash panel takes the place of this one.
    connect(m_menutool.value(10), &QAction::triggered, this, [this] {
        if (m_picflash.isVisible())
            showBeadPanel(false);
    });
    // The pupil's stored uses, when a pupil works and the store answers.
    m_model->beadCourse().setStoredEvents([this]() -> std::optional<QList<results::RhymeUseEvent>> {
        if (m_recorder->pupil().isEmpty())
            return std::nullopt;
        results::ResultsStore* store = m_recorder->store();
        if (!store)
            return std::nullopt;
        const results::SessionQuery query{.pupil = m_recorder->pupil(),
                                          .activities = {results::Activity::BeadPractice}};
        const auto sessions = store->sessions(query);
        const auto items = store->items(query);
        if (!sessions || !items)
            return std::nullopt;
        return results::rhymeUseEvents(*sessions, *items);
    });
}

// 口诀统计: the heat table of the pupil's rhymes (of this sitting without a pupil).
void Frmmain::showRhymeStats()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("Frmrhymes"));
    const QString pupil = m_recorder->pupil();
    dialog.setWindowTitle(pupil.isEmpty() ? QStringLiteral("口诀统计 — 本次练习") : QStringLiteral("口诀统计 — ") + pupil);
    auto* column = new QVBoxLayout(&dialog);
    auto* table = new results::RhymeHeatTable(&dialog);
    table->setRhymes(additionRhymes(), subtractionRhymes());
    table->showStats(m_model->beadCourse().statistics());
    column->addWidget(table);
    auto* legend = new QLabel(QStringLiteral("每格：口诀、用过几次、拨错几次、无错的比例、用时中位数。"
                                             "绿：已掌握（至少 10 次、无错 85% 以上、最近 5 次全对）；"
                                             "红到黄：薄弱；灰：还没练过。"),
                              &dialog);
    legend->setWordWrap(true);
    column->addWidget(legend);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    dialog.resize(m_layout.pixels(6600), m_layout.pixels(7200));
    dialog.exec();
}

BeadPracticePanel* Frmmain::makeBeadPanel()
{
    auto* panel = new BeadPracticePanel(m_model->beadCourse(), m_canvas);
    panel->hide();
    m_layout.place(panel, {240, 2960, 9375, 2425}, 10.5);
    BeadCourse& course = m_model->beadCourse();
    connect(panel, &BeadPracticePanel::selectedRequested, this, [this, &course] {
        if (!course.startSelected())
            m_model->dialogs().inform(QStringLiteral(" 题目列表是空的，请先出题，或按“下一题”!     "));
        m_board->setFocus();
    });
    connect(panel, &BeadPracticePanel::nextRequested, this, [this, &course] {
        course.startNext(beadDigits(), m_beadRandom);
        m_board->setFocus();
    });
    connect(panel, &BeadPracticePanel::targetedRequested, this, [this, &course] {
        course.startTargeted(course.targetRhymes(), kTargetedCount, beadDigits(), m_beadRandom);
        m_board->setFocus();
    });
    connect(panel, &BeadPracticePanel::statsRequested, this, &Frmmain::showRhymeStats);
    connect(panel, &BeadPracticePanel::closeRequested, this, [this] { showBeadPanel(false); });
    return panel;
}

int Frmmain::beadDigits() const { return std::clamp(m_model->questionDigits(), 1, 4); }

// Shown, the panel takes the lower part of the window and a question starts
// (the selected line of the list, else a new one); hidden, the question is
// abandoned and the demonstration's controls come back.
void Frmmain::showBeadPanel(bool shown)
{
    if (shown && m_model->refusedInTest())  // a computing helper: not during a test
        shown = false;
    m_menutool.value(11)->setChecked(shown);
    if (!shown) {
        m_model->beads().stop();
        if (BeadPracticePanel* panel = m_picbeads.created())
            panel->hide();
        refreshFromModel();
        return;
    }
    if (m_view == View::Simple)
        toggleView();
    if (m_model->practice().isShown())
        m_model->togglePracticePanel();
    showFlashPanel(false);
    m_player->finish();
    BeadPracticePanel* panel = m_picbeads.get();
    panel->show();
    panel->raise();
    if (!m_model->beads().isActive()) {
        BeadCourse& course = m_model->beadCourse();
        const QString selected = m_model->questions().selectedLine();
        if (selected.isEmpty() || !course.startSelected())
            course.startGenerated(beadDigits(), m_beadRandom);
    }
    refreshFromModel();
    m_board->setFocus();
}

// While a question is worked on the board, the demonstration's controls under
// the panel take no input (their shortcuts included).
void Frmmain::refreshBeadPanel()
{
    const bool shown = m_picbeads.isVisible();
    for (QWidget* control : std::initializer_list<QWidget*>{m_frame0, m_frame1, m_cmdjishu, m_cmdstep, m_cmdauto,
                                                            m_cmdgoon, m_cmdnew}) {
        if (shown)
            control->setEnabled(false);
    }
    // The practice panel takes its place; a test closes it (it would work the
    // test's questions with hints).
    if (shown && (m_model->practice().isShown() || m_model->testMode()))
        showBeadPanel(false);
    if (!shown) {
        m_frame0->setEnabled(true);
        m_frame1->setEnabled(true);
    }
    refreshBeadHighlight();
}

void Frmmain::refreshBeadHighlight()
{
    const BeadStep* step = m_picbeads.isVisible() ? m_model->beads().currentStep() : nullptr;
    m_board->setHighlightedRod(step ? step->rod : -1);
}

}  // namespace abacus
