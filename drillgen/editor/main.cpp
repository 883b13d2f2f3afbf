#include "ui/frmmain.h"

#include "common/ui/appsetup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    common::prepareGuiEnvironment();
    QApplication app(argc, argv);
    common::setUpApplication(app, QStringLiteral("drillgen"));
    drillgen::Frmmain window;
    window.show();
    return app.exec();
}
