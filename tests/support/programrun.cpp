#include "programrun.h"

#include <QProcess>

namespace testsupport {

ProgramRun runInstalledProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(INSTALL_DIR_FOR_TESTS "/") + program, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace testsupport
