#pragma once

#include "common/platform.h"
#include "drillgen/editor/drillgenmodel.h"
#include "drillgen/generator/random.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

namespace drillgen {

// The exam-sheet generator's main window: the level menu, the toolbar's
// level drop-down and the editor Text1. It forwards a chosen level to the
// model and shows the sheet the model made; the rules live in the model.
class Frmmain : public QMainWindow {
    Q_OBJECT
public:
    // Platform pieces; any left empty gets the desktop's own (dialogs) or a
    // generator seeded from the clock (random).
    struct Platform {
        std::unique_ptr<common::UserDialogs> dialogs;
        std::unique_ptr<RandomSource> random;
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
    // The family of the registered numeral font; empty when it could not be registered.
    const QString& numeralFontFamily() const { return m_numeralFontFamily; }

    // Controls, by their design names (also their objectName).
    QMenu* m_mnfile = nullptr;
    QAction* m_menufile0 = nullptr;  // 新建试题(&N)
    QMenu* m_menutiku = nullptr;     // the level submenu
    QToolBar* m_toolbar1 = nullptr;
    QToolButton* m_tbnew = nullptr;  // its drop-down lists the levels
    QPlainTextEdit* m_text1 = nullptr;

private:
    void createMenus();
    void createToolbar();
    void fillLevelMenus();
    QAction* levelAction(QMenu* menu, const QString& name, const QString& caption, qsizetype index);
    void showSheet();

    std::unique_ptr<common::UserDialogs> m_dialogs;
    std::unique_ptr<DrillgenModel> m_model;
    QString m_numeralFontFamily;
};

}  // namespace drillgen
