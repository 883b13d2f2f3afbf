#pragma once

#include "abacus/shell/abacusmodel.h"
#include "abacus/shell/shellsettings.h"
#include "abacus/shell/skinlist.h"
#include "abacus/tools/arithmetictools.h"
#include "common/platform.h"
#include "common/ui/lazywidget.h"
#include "twiplayout.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace common {
class OutlinedGroupBox;
}

namespace results {
class HistoryOpener;
class Recorder;
}

namespace abacus {

class BeadPracticePanel;
class BoardWidget;
class EffectPlayer;
class FlashPanel;
class LessonRecording;
class PracticePanel;
class RulerCaption;

// The abacus main window. It turns input into model calls and shows what the
// model says. Construction and layout live in frmmain.cpp, the menus in
// frmmain_menus.cpp, the board area in frmmain_board.cpp, start-up, views,
// skins and shutdown in frmmain_shell.cpp.
class Frmmain : public QMainWindow {
    Q_OBJECT
public:
    // Platform pieces; any left empty gets the desktop's own.
    struct Platform {
        std::unique_ptr<common::UserDialogs> dialogs;
        std::unique_ptr<common::SoundOutput> sound;
        std::unique_ptr<common::Desktop> desktop;
    };
    enum class View { Professional, Simple };
    // The window's inside in twips: everything (professional view) or the
    // captions, board and digit labels only (simple view).
    static constexpr int kCanvasWidth = 9870;
    static constexpr int kProfessionalHeight = 5460;
    static constexpr int kSimpleHeight = 2955;

    explicit Frmmain(Platform platform = {}, QWidget* parent = nullptr);
    ~Frmmain() override;

    AbacusModel& model() { return *m_model; }
    EffectPlayer& player() { return *m_player; }
    BoardWidget& board() { return *m_board; }

    // Start-up: pictures, stored settings, questions from the command line and
    // the clipboard, skins; settings are saved again at shutdown.
    void startUp(const QStringList& arguments);
    // The same with the design values and nothing stored (screenshots).
    void startUpWithoutSettings(const QString& skinName);
    // The start skin's style sheet (`skinName` as stored, or empty for the
    // first-start one), applied to the application before the window is built
    // so that its widgets are polished once; start-up then finds it in place.
    static void applyStartSkinStyle(const QString& skinName);
    // The skin name the stored settings hold.
    static QString storedSkinName();

    View view() const { return m_view; }
    void setView(View view);
    double zoom() const { return m_layout.zoom(); }
    void setZoom(double zoom);
    // The window's pixel size for a view at the present zoom.
    QSize viewSize(View view) const;

    const SkinList& skins() const { return m_skins; }

    // Controls, by their design names (also their objectName).
    QWidget* m_canvas = nullptr;
    BoardWidget* m_board = nullptr;
    std::array<RulerCaption*, 15> m_lab{};   // Lab_0..Lab_14
    std::array<QLabel*, 15> m_labs{};        // Labs_0..Labs_14
    common::OutlinedGroupBox* m_frame0 = nullptr;  // Frame_0, 出题
    std::array<QLineEdit*, 2> m_txtss{};     // Txtss_0, Txtss_1
    QPushButton* m_cmdjjcc = nullptr;
    QLineEdit* m_txtjg = nullptr;
    common::OutlinedGroupBox* m_frame1 = nullptr;  // Frame_1
    QListWidget* m_listls = nullptr;
    QListWidget* m_listaq = nullptr;
    quint64 m_shownQuestionsRevision = ~quint64(0);  // the question list's revision ListAQ shows
    QPushButton* m_cmdjishu = nullptr;
    QPushButton* m_cmdstep = nullptr;
    QPushButton* m_cmdauto = nullptr;
    QPushButton* m_cmdgoon = nullptr;
    QPushButton* m_cmdnew = nullptr;
    // Panels over the board, made the first time they are shown
    // (common/ui/lazywidget.h): created() is null until then.
    common::LazyWidget<PracticePanel> m_picxslx;  // practice panel
    common::LazyWidget<FlashPanel> m_picflash;    // flash and listening panel
    common::LazyWidget<BeadPracticePanel> m_picbeads;  // bead practice, below the board
    QListWidget* m_listkj = nullptr;         // division rhyme table, below the visible area
    std::unique_ptr<results::HistoryOpener> m_history;  // 成绩记录, a window of its own, made on first use

    // Menus: top menus and their item arrays (menuview_N is the 设置 menu).
    QMenu* m_meedit = nullptr;
    QMenu* m_mechuti = nullptr;
    QMenu* m_meview = nullptr;
    QMenu* m_metool = nullptr;
    QMenu* m_mehelp = nullptr;
    QMenu* m_mepupil = nullptr;  // 学员
    QMenu* m_mejjcc = nullptr;   // operator popup
    QMenu* m_meinout = nullptr;  // 出入 popup of the record and question list
    QList<QAction*> m_menuedit, m_menuchuti, m_menuview, m_menutool, m_menuhelp, m_menujjcc, m_menuinout;
    QList<QAction*> m_mecheng, m_mechu;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // frmmain.cpp: controls and layout.
    void buildOperandArea(QWidget* canvas);
    void buildRecordArea(QWidget* canvas);
    void buildCommandButtons(QWidget* canvas);
    QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip,
                           const QRect& twips);

    // frmmain_menus.cpp
    void buildMenus();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    void buildEditMenu();
    void buildQuestionMenu();
    void buildViewMenu();
    void buildToolMenu();
    void buildHelpMenu();
    void buildPopupMenus();
    void showHelp();
    void showAbout();

    // frmmain_board.cpp
    void buildBoardArea(QWidget* canvas);
    void connectBoard();
    void showRuler(int unitRod);
    void showBeadDigit(int rod, int digit);
    void showEmptyBoard();
    void refreshFromModel();
    void actOnBoard();

    // frmmain_demo.cpp
    void connectDemonstrator();
    bool demonstratorEvent(QObject* watched, QEvent* event);
    bool operandKeyEnters(int field, QKeyEvent* key);
    void popUpInOut(const AbacusModel::InOutMenu& menu);
    void refreshDemonstrator();

    // frmmain_tools.cpp: the 工具 items from 珠心算出题器 on.
    void connectTools();
    // frmmain_questions.cpp
    void connectQuestions();
    void refreshQuestions();
    PracticePanel* makePracticePanel();

    // frmmain_flash.cpp: the 闪电心算与听心算 panel.
    void connectFlash();
    FlashPanel* makeFlashPanel();
    void showFlashPanel(bool shown);

    // frmmain_beads.cpp: 工具 › 拨珠练习, its panel and the rhyme statistics.
    void connectBeads();
    BeadPracticePanel* makeBeadPanel();
    void showBeadPanel(bool shown);
    void refreshBeadPanel();
    void refreshBeadHighlight();
    void showRhymeStats();
    int beadDigits() const;

    // frmmain_pupils.cpp: the 学员 menu and 设置 › 成绩数据库.
    void buildPupilMenu();
    // The last pupil again; with a school's server, what waits in the outbox
    // is sent once the window shows.
    void restorePupil();
    void showPupilInTitle();
    void choosePupil();
    void showPupilList(bool choosing);
    void chooseResultsDatabase();

    // frmmain_history.cpp: 学员 › 成绩记录.
    void buildHistoryMenu();
    void showHistory();

    // frmmain_shell.cpp
    void loadInstallPictures();
    void applySettings(const StoredSettings& settings);
    StoredSettings currentSettings() const;
    void attachStartSkin(const QString& savedName);
    void attachSkin(int index);
    void nextSkin();
    void setShadows(bool on);
    void toggleView();
    void setTopmost(bool on);
    void snapToView();
    double initialZoom() const;
    void centreOnScreen();
    void prepareSoundsAfterFirstPaint();
    void setPanelBackground(QWidget* panel, const QPixmap& picture);
    static QPixmap installPicture(const QString& relativeName);

    Platform m_platform;
    std::unique_ptr<AbacusModel> m_model;
    std::unique_ptr<results::Recorder> m_recorder;
    std::unique_ptr<LessonRecording> m_lessons;
    std::unique_ptr<ToolsHost> m_toolsHost;
    std::unique_ptr<ArithmeticTools> m_tools;
    EffectPlayer* m_player = nullptr;
    ClockStirredUniform m_beadRandom;
    QObject* m_demoEventHook = nullptr;  // filters operand fields and lists; goes before they do
    TwipLayout m_layout;
    View m_view = View::Professional;
    SkinList m_skins;
    bool m_settingsStored = false;
    bool m_snapping = false;
};

}  // namespace abacus
