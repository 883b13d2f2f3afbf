/*
 * Starts a program from the install folder fixed at build time by INSTALL_DIR_FOR_TESTS, with the
 * system environment plus the given overrides. It waits for the program and collects the exit
 * code, stdout and stderr. Both public functions share run; the full-disk variant adds a file-size
 * limit that is applied inside the child before the program executes.
 */
#include "programrun.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

namespace {

ProgramRun run(QProcess& process, const QString& program, const QStringList& arguments,
               const QStringList& environment)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    process.setProcessEnvironment(variables);
    process.start(QStringLiteral(INSTALL_DIR_FOR_TESTS "/") + program, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

ProgramRun runInstalledProgram(const QString& program, const QStringList& arguments, const QStringList& environment)
{
    QProcess process;
    return run(process, program, arguments, environment);
}

ProgramRun runInstalledProgramOnAFullDisk(const QString& program, const QStringList& arguments, long fileSizeLimit)
{
    QProcess process;
    // The modifier runs in the child between fork and exec, so the limit and the ignored SIGXFSZ
    // apply only to the started program. With SIGXFSZ ignored, a write past the limit fails with
    // EFBIG instead of killing the process.
    process.setChildProcessModifier([fileSizeLimit] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    return run(process, program, arguments, {});
}

}  // namespace testsupport
