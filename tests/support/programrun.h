#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// What a program of the install folder printed and how it ended.
struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs `program` ("abacus", "drillgen") from the build's install folder and
// waits for it (at most a minute); stdout and stderr are read as UTF-8.
// `environment` adds or replaces variables ("LC_ALL=ps_AF.UTF-8").
ProgramRun runInstalledProgram(const QString& program, const QStringList& arguments,
                               const QStringList& environment = {});

// The same with files limited to `fileSizeLimit` bytes, as on a full disk:
// writes past it fail (SIGXFSZ is ignored in the program).
ProgramRun runInstalledProgramOnAFullDisk(const QString& program, const QStringList& arguments, long fileSizeLimit);

}  // namespace testsupport
