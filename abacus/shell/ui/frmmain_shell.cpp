// Start-up, shutdown, the two views, skins, shadows and topmost.

#include "frmmain.h"

#include "abacus/board/ui/boardwidget.h"
#include "abacus/board/ui/effectplayer.h"
#include "abacus/shell/lessonrecording.h"
#include "common/paths.h"
#include "common/ui/firstpaint.h"
#include "common/ui/panelshadow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <cmath>

namespace abacus {

namespace {

QString skinFolder()
{
    return common::installDir() + QStringLiteral("skin");
}

// A skin is a style sheet of a few kilobytes; a file far larger is not one
// (read whole, it would hold up the start and take its size in memory).
constexpr qint64 kMaxSkinBytes = 1024 * 1024;

// False when the file does not open or is no skin: it changes nothing, as a
// missing skin file does.
bool applySkinStyle(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSkinBytes)
        return false;
    const QString sheet = QString::fromUtf8(file.readAll());
    // Applied before the window was built: setting it again would polish
    // every widget a second time.
    if (sheet != qApp->styleSheet())
        qApp->setStyleSheet(sheet);
    return true;
}

}  // namespace

QPixmap Frmmain::installPicture(const QString& relativeName)
{
    const QString path = common::installDir() + relativeName;
    return QFileInfo::exists(path) ? QPixmap(path) : QPixmap();
}

void Frmmain::startUp(const QStringList& arguments)
{
    loadInstallPictures();
    QSettings store(QStringLiteral("abacus"), QStringLiteral("abacus"));
    const StoredSettings settings = readSettings(store, designSettings());
    applySettings(settings);
    m_model->flash().setSettings(readFlashSettings(store));
    m_model->board().setCursorRod(Board::kDefaultUnitRod);
    m_player->finish();
    m_model->loadStartupQuestions(arguments, QApplication::clipboard()->text());
    m_settingsStored = true;
    attachStartSkin(settings.skin);
    centreOnScreen();
    restorePupil();
    prepareSoundsAfterFirstPaint();
}

// The audio stack is loaded once the window is on screen, when the event loop
// next comes round after the first paint (a --first-paint run has ended by
// then), and only with sounds on; the first sound of a user's click then
// starts on time.
void Frmmain::prepareSoundsAfterFirstPaint()
{
    common::afterFirstPaint(*this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (m_model->board().soundOn())
                m_platform.sound->prepare();
        });
    });
}

void Frmmain::centreOnScreen()
{
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Frmmain::startUpWithoutSettings(const QString& skinName)
{
    loadInstallPictures();
    StoredSettings settings = designSettings();
    settings.questionDigits = 4;
    applySettings(settings);
    m_settingsStored = false;
    attachStartSkin(skinName);
}

void Frmmain::loadInstallPictures()
{
    const QPixmap board = installPicture(QStringLiteral("image/minbg.jpg"));
    if (!board.isNull())
        m_board->setBackgroundPicture(board);
    setPanelBackground(m_canvas, installPicture(QStringLiteral("image/maxbg.jpg")));
    // The practice panel's picture is read when the panel is made.
    m_board->setBeadPicture(installPicture(QStringLiteral("image/z.gif")));
}

void Frmmain::setPanelBackground(QWidget* panel, const QPixmap& picture)
{
    if (picture.isNull())
        return;
    QPalette palette = panel->palette();
    palette.setBrush(QPalette::Window, picture);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

void Frmmain::applySettings(const StoredSettings& settings)
{
    m_model->setQuestionDigits(settings.questionDigits);
    m_model->setRodsShown(settings.rodsShown);
}

StoredSettings Frmmain::currentSettings() const
{
    StoredSettings settings;
    settings.questionDigits = m_model->questionDigits();
    settings.rodsShown = m_model->rodsShown();
    settings.skin = m_skins.isEmpty() ? QString() : m_skins.currentName();
    return settings;
}

void Frmmain::closeEvent(QCloseEvent* event)
{
    if (m_model->testMode()) {
        m_platform.dialogs->inform(
            QStringLiteral("    正在测试中，程序不能关闭，要关闭本程序，请先退出测试模式!    "),
            common::defaultMessageTitle(), common::MessageIcon::Information);
        event->ignore();
        return;
    }
    if (m_settingsStored) {
        QSettings store(QStringLiteral("abacus"), QStringLiteral("abacus"));
        StoredSettings settings = currentSettings();
        if (m_skins.isEmpty())  // no skin list: the stored name stays
            settings.skin = readSettings(store, designSettings()).skin;
        writeSettings(store, settings);
        writeFlashSettings(store, m_model->flash().settings());
    }
    m_lessons->finish();
    event->accept();
}

// Skins are Qt style sheets; with none in the folder the two skin items
// stay hidden.
void Frmmain::attachStartSkin(const QString& savedName)
{
    m_skins.load(skinFolder());
    if (m_skins.isEmpty())
        return;
    attachSkin(m_skins.startIndex(savedName));
    m_menuview[7]->setVisible(true);
    m_menuview[8]->setVisible(true);
    setShadows(m_menuview[8]->isChecked());
}

QString Frmmain::storedSkinName()
{
    QSettings store(QStringLiteral("abacus"), QStringLiteral("abacus"));
    return readSettings(store, designSettings()).skin;
}

void Frmmain::applyStartSkinStyle(const QString& skinName)
{
    SkinList skins;
    skins.load(skinFolder());
    if (!skins.isEmpty())
        applySkinStyle(skins.path(skins.startIndex(skinName)));
}

void Frmmain::attachSkin(int index)
{
    m_skins.setSkinIndex(index);
    if (!applySkinStyle(m_skins.path(index)))
        return;
    setView(m_view);  // the skin may change the menu bar's height
}

void Frmmain::nextSkin()
{
    if (!m_skins.isEmpty())
        attachSkin(m_skins.nextIndex());
}

void Frmmain::setShadows(bool on)
{
    const common::PanelShadow::Look look{12, QPoint(3, 3), QColor(0, 0, 0, 110)};
    const std::pair<QWidget*, common::PanelShadow::Outline> panels[] = {
        {m_board, [board = m_board](QPainter& painter) { board->paintFace(painter); }},
        {m_frame0, [box = m_frame0](QPainter& painter) { box->paintFace(painter); }},
        {m_frame1, [box = m_frame1](QPainter& painter) { box->paintFace(painter); }},
    };
    for (const auto& [panel, outline] : panels) {
        common::PanelShadow* shadow = common::PanelShadow::of(panel);
        if (!on)
            delete shadow;
        else if (!shadow)
            new common::PanelShadow(panel, look, outline);
    }
}

void Frmmain::setTopmost(bool on)
{
    const QRect where = geometry();
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    setGeometry(where);
    if (visible)
        show();
}

// 精简外观 and 专业外观: both ticks swap, and the window takes the other
// view's height; the size rule does the rest.
void Frmmain::toggleView()
{
    const bool simple = m_view == View::Professional;
    resize(width(), viewSize(simple ? View::Simple : View::Professional).height());
    setView(simple ? View::Simple : View::Professional);
}

void Frmmain::setView(View view)
{
    m_view = view;
    const bool professional = view == View::Professional;
    menuBar()->setVisible(professional);
    m_menuview[5]->setChecked(!professional);
    m_menuview[6]->setChecked(professional);
    m_snapping = true;
    resize(viewSize(view));
    m_snapping = false;
}

// The size rule: the width sets the zoom, a height above the simple view's
// gives the professional view, anything else the simple one; the window then
// snaps to that view's size.
void Frmmain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_snapping)
        return;
    QTimer::singleShot(0, this, &Frmmain::snapToView);
}

void Frmmain::snapToView()
{
    const double zoom = std::clamp(width() * TwipLayout::kTwipsPerPixel / kCanvasWidth, 0.75, 3.0);
    if (std::abs(zoom - m_layout.zoom()) > 0.01)
        setZoom(zoom);
    if (size() == viewSize(View::Professional) || size() == viewSize(View::Simple))
        return;
    setView(height() > viewSize(View::Simple).height() ? View::Professional : View::Simple);
}

double Frmmain::initialZoom() const
{
    const QScreen* screen = QApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const QRect available = screen->availableGeometry();
    const double fit = std::min(available.width() * 0.7 / 658.0, available.height() * 0.7 / 390.0);
    return std::clamp(std::floor(fit * 4) / 4, 1.0, 2.0);
}

}  // namespace abacus
