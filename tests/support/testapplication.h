#pragma once

#include <QByteArray>
#include <QTemporaryDir>

namespace testsupport {

// A data folder of the test program's own (the user's data folder: test
// recovery file and locks): tests run side by side, each must see only
// its own. Set from the first testApplication() on.
inline QTemporaryDir& dataFolder()
{
    static QTemporaryDir folder;
    static const bool set = qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
    Q_UNUSED(set);
    return folder;
}

// The one application object of a test program (QCoreApplication or
// QApplication), made on first use and never destroyed: Qt's own globals
// are gone by the time statics are.
template <typename Application> Application& testApplication()
{
    dataFolder();
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static Application* app = new Application(argc, argv);
    return *app;
}

// A settings folder of the test program's own; true once XDG_CONFIG_HOME
// points to it. Call it before anything reads settings.
inline QTemporaryDir& settingsFolder()
{
    static QTemporaryDir folder;
    static const bool set = qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    Q_UNUSED(set);
    return folder;
}

}  // namespace testsupport
