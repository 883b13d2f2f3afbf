// minimal_window --screenshot FILE: one QMainWindow with a menu and a label,
// shown offscreen, painted and saved, as abacus --screenshot does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
    if (at < 0 || at + 1 >= arguments.size())
        return 2;
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    window.setCentralWidget(new QLabel(QStringLiteral("Tallyon V3.02")));
    window.resize(667, 433);
    window.show();
    QApplication::processEvents();
    return window.grab().save(arguments.at(at + 1), "PNG") ? 0 : 2;
}
