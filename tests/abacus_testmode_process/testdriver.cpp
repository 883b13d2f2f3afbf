// The abacus window as the program starts it, with scripted dialogs:
//   abacus_test_driver start BANK   starts a test (password "pw" twice), hands
//                                   in "46" for the first line, prints
//                                   "handed in" and waits to be stopped;
//   abacus_test_driver resume       starts as the program does and prints
//                                   what it resumed, then waits;
//   abacus_test_driver claim        prints "claimed", or "refused" (exit 1)
//                                   when a test runs in another window.

#include "abacus/shell/ui/frmmain.h"
#include "support/fakeplatform.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <cstdio>

namespace {

void say(const QString& text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString mode = arguments.value(0);
    testsupport::Fakes fakes;
    abacus::Frmmain window(testsupport::fakePlatform<abacus::Frmmain::Platform>(fakes));
    testsupport::FakeDialogs& shown = *fakes.dialogs;
    abacus::AbacusModel& model = window.model();
    if (!model.claimWindow()) {
        say(QStringLiteral("refused"));
        return 1;
    }
    if (mode == QStringLiteral("claim")) {
        say(QStringLiteral("claimed"));
        return 0;
    }
    window.startUp(arguments.mid(1));
    window.show();
    if (mode == QStringLiteral("start")) {
        shown.textAnswers = {QStringLiteral("pw"), QStringLiteral("pw")};
        window.findChild<QAction*>(QStringLiteral("menuview_3"))->trigger();
        model.questionClicked(0);
        model.typeResult(QStringLiteral("46"));
        window.findChild<QPushButton*>(QStringLiteral("Cmdnew"))->click();
        say(model.testMode() ? QStringLiteral("handed in") : QStringLiteral("no test"));
    } else {
        model.resumeInterruptedTest();
        QStringList messages;
        for (const auto& message : shown.messages)
            messages << message.text;
        say(QStringLiteral("test %1").arg(model.testMode() ? QStringLiteral("on") : QStringLiteral("off")));
        say(QStringLiteral("lines %1").arg(model.questions().lines().join(u'|')));
        say(QStringLiteral("selected %1").arg(model.questions().selectedRow()));
        say(QStringLiteral("messages %1").arg(messages.join(u'|')));
    }
    return app.exec();
}
