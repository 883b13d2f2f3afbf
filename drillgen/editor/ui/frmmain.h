#pragma once

#include "common/platform.h"
#include "common/ui/lazywidget.h"
#include "drillgen/editor/drillgenmodel.h"
#include "drillgen/generator/random.h"
#include "drillgen/output/sheetexports.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QStackedWidget;
class QToolBar;
class QToolButton;

namespace results {
class HistoryOpener;
class Recorder;
}

namespace drillgen {

class FindDialog;
class Pictest;

// The exam-sheet generator's main window: menus, the toolbar Toolbar1, the
// editor Text1 (or the test panel Pictest in its place) and the status bar.
// It forwards commands to the model and shows what the model says; the rules
// live in the model. Frmmain is split by concern: frmmain.cpp (controls and
// layout), frmmain_menus.cpp (menus, toolbar, status bar), frmmain_editor.cpp
// (editor tools, find/replace, saving, help), frmmain_test.cpp (the on-screen
// test) and frmmain_exports.cpp (document exports).
class Frmmain : public QMainWindow {
    Q_OBJECT
public:
    // Platform pieces; any left empty gets the desktop's own (dialogs,
    // desktop). Sheets come from `random` when it is given, else each from a
    // seed of its own, the first `seed` or one taken from the clock.
    struct Platform {
        std::unique_ptr<common::UserDialogs> dialogs;
        std::unique_ptr<RandomSource> random;
        std::unique_ptr<common::Desktop> desktop;
        std::optional<quint64> seed;
    };
    // The window's fixed size in twips (15 twips = 1 pixel).
    static constexpr int kWidthTwips = 12270;
    static constexpr int kHeightTwips = 8475;

    explicit Frmmain(Platform platform = {}, QWidget* parent = nullptr);
    ~Frmmain() override;

    // Start-up: reads the level file (the install folder's 等级标准.ini
    // unless another is given) into the level menu and the drop-down and
    // registers the numeral font. No sheet yet; the editor stays empty.
    void startUp(const QString& levelFile = levelFilePath());

    // Choosing level `index` from the menu or the drop-down.
    void chooseLevel(qsizetype index);

    DrillgenModel& model() { return *m_model; }

    static const QString kRestartQuestion;  // 开考 on a marked sheet
    static const QString kCloseQuestion;    // closing during a test
    static const QString kLockedInTest;     // a command reached during a test
    common::UserDialogs& dialogs() { return *m_dialogs; }
    common::Desktop& desktop() { return *m_desktop; }
    // The family of the registered numeral font; empty when it could not be registered.
    const QString& numeralFontFamily() const { return m_numeralFontFamily; }

    // Controls, by their design names (also their objectName).
    QMenu* m_mnfile = nullptr;
    QList<QAction*> m_menufile;  // [0] 新建试题 … [5] 退出; [4] is the separator
    QMenu* m_menutiku = nullptr;  // the level submenu
    QMenu* m_mnedit = nullptr;
    QList<QAction*> m_menuedit;  // 计算, 字频统计, 查找, 查找替换
    QMenu* m_mntest = nullptr;
    QList<QAction*> m_menutest;  // 开始, 交卷, separator, 上一页, 下一页
    QMenu* m_mnhelp = nullptr;
    QList<QAction*> m_menuhelp;  // 帮助主题, 网站, 写信, separator, 关于
    QToolBar* m_toolbar1 = nullptr;
    QToolButton* m_tbnew = nullptr;  // its drop-down lists the levels
    QToolButton* m_tbsave = nullptr;
    QToolButton* m_tbword = nullptr;   // connected by the exports
    QToolButton* m_tbexcel = nullptr;  // connected by the exports
    QToolButton* m_tbcalc = nullptr;
    QToolButton* m_tbtongji = nullptr;
    QToolButton* m_tbfind = nullptr;
    QToolButton* m_tbreplace = nullptr;
    QToolButton* m_tbtest = nullptr;
    QToolButton* m_tbjiao = nullptr;
    QToolButton* m_tbup = nullptr;
    QToolButton* m_tbdown = nullptr;
    QToolButton* m_tbhelp = nullptr;
    QStackedWidget* m_workArea = nullptr;  // Text1, or Pictest during a test
    QPlainTextEdit* m_text1 = nullptr;
    // Made when the first test starts (common/ui/lazywidget.h).
    common::LazyWidget<Pictest> m_pictest;
    QList<QLabel*> m_statusPanels;    // StatusBar_1 date, StatusBar_2 time, StatusBar_3 test clock
    QProgressBar* m_pbar = nullptr;   // PBar, shown only during the exports
    QAction* m_menupdf = nullptr;     // 导出为PDF文件, after 导出为EXCEL文件
    QAction* m_menuyulan = nullptr;   // 打印预览
    QAction* m_menudaan = nullptr;    // 同时导出答案, ticked from the start

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createFileMenu();
    void createEditMenu();
    void createTestMenu();
    void createHelpMenu();
    void createToolbar();
    QToolButton* addToolButton(const QString& key, const QString& caption, const QString& toolTip);
    void addToolSeparator(const QString& key);
    void createStatusBar();
    void updateDateAndTime();
    void fillLevelMenus();
    QAction* levelAction(QMenu* menu, const QString& name, const QString& caption, qsizetype index);
    void showSheet();
    void replaceEditorText(const QString& text);

    // Menu item and toolbar button run one handler.
    void connectCommand(QAction* item, QToolButton* button, const std::function<void()>& handler);

    // frmmain_editor.cpp
    void connectEditorCommands();
    void calculateSelection();
    void countDigits();
    void openFindDialog(bool replace);
    bool findNext(bool downOnly);
    void replaceSelection();
    void replaceEverywhere();
    void informFromSearch(const QString& text);
    void saveTextBank();
    void showHelpTopics();
    void openLink(const QString& link);
    void showAbout();

    // frmmain_test.cpp
    Pictest* makeTestPanel();
    void connectTestCommands();
    void startTest();
    void handIn();
    void showTestState();
    QList<QObject*> commandsLockedInTest() const;
    bool refusedInTest(QObject* command);

    // frmmain_pupils.cpp: the pupil taking the test and the results store.
    void createPupilItems();
    void restorePupil();
    void showPupilInTitle();
    bool choosePupil();
    void chooseResultsDatabase();
    void recordTest(const Marking& marking);
    void showHistory();

    // frmmain_exports.cpp
    void connectExports();
    void exportPaper(PaperKind kind);
    void showPrintPreview();

    std::unique_ptr<common::UserDialogs> m_dialogs;
    std::unique_ptr<common::Desktop> m_desktop;
    std::unique_ptr<DrillgenModel> m_model;
    std::unique_ptr<results::Recorder> m_recorder;
    std::unique_ptr<results::HistoryOpener> m_history;  // 成绩记录, a window of its own
    QString m_numeralFontFamily;
    // The one open Find or Replace dialog; it deletes itself on closing.
    QPointer<FindDialog> m_findDialog;
    std::unique_ptr<SheetExports> m_exports;
};

}  // namespace drillgen
