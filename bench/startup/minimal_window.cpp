// The yardstick of tools/bench-startup.sh: one QMainWindow with a menu and a
// label.
//   minimal_window --first-paint      shown on the current platform at its
//                                     normal size, exits 0 after its first paint
//   minimal_window --screenshot FILE  shown offscreen, painted and saved, as
//                                     abacus --screenshot does
#include "common/ui/firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char* argv[])
{
    bool firstPaint = false;
    for (int i = 1; i < argc; ++i)
        firstPaint = firstPaint || QByteArray(argv[i]) == "--first-paint";
    if (!firstPaint)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
    if (!firstPaint && (at < 0 || at + 1 >= arguments.size()))
        return 2;
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    window.setCentralWidget(new QLabel(QStringLiteral("Tallyon V3.02")));
    window.resize(667, 433);
    window.show();
    if (firstPaint) {
        common::exitAfterFirstPaintIfAsked(window, arguments);
        return QApplication::exec();
    }
    QApplication::processEvents();
    return window.grab().save(arguments.at(at + 1), "PNG") ? 0 : 2;
}
