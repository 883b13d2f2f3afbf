#pragma once

// A drillgen window on a level file of test levels, with recording dialogs
// and desktop and a seeded generator.

#include "drillgen/editor/ui/frmmain.h"
#include "support/fakeplatform.h"
#include "testlevels.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace windowtest {

inline QApplication& application()
{
    static int argc = 1;
    static char name[] = "test_drillgen_window";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);  // lives to the end of the process
    return *app;
}

class DrillgenWindow : public ::testing::Test {
protected:
    void SetUp() override { application(); }

    // A window started on a level file of these lines (none: no file).
    drillgen::Frmmain& start(const QStringList& lines)
    {
        const QString file = lines.isEmpty() ? m_dir.filePath(QStringLiteral("等级标准.ini"))
                                             : testlevels::writeLevelFile(m_dir.path(), lines);
        testsupport::Fakes fakes;
        drillgen::Frmmain::Platform platform = testsupport::fakePlatform<drillgen::Frmmain::Platform>(fakes);
        m_dialogs = fakes.dialogs;
        m_desktop = fakes.desktop;
        platform.random = std::make_unique<drillgen::SeededRandom>(11);
        m_window = std::make_unique<drillgen::Frmmain>(std::move(platform));
        m_window->startUp(file);
        return *m_window;
    }

    template <typename T> T* find(const QString& name)
    {
        T* child = m_window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    QString editorText() { return find<QPlainTextEdit>(QStringLiteral("Text1"))->toPlainText(); }

    static QStringList texts(const QMenu* menu)
    {
        QStringList list;
        for (const QAction* action : menu->actions())
            list << action->text() + (action->isEnabled() ? QString() : QStringLiteral("(disabled)"));
        return list;
    }

    QTemporaryDir m_dir;
    testsupport::FakeDialogs* m_dialogs = nullptr;
    testsupport::FakeDesktop* m_desktop = nullptr;
    std::unique_ptr<drillgen::Frmmain> m_window;
};

}  // namespace windowtest
