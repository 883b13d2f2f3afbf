#include "headless_test.h"

#include "abacus/questions/testrecovery.h"
#include "common/console.h"

#include <QDir>

namespace abacus {

bool isTestStatusCommand(const QStringList& arguments)
{
    return arguments.value(0) == QStringLiteral("--test-status");
}

// "无测试", or "测试中，已交N题"; a file that is not a test of this program
// is reported (exit 2) and left where it is for the window to set aside.
int runTestStatus()
{
    const TestRecoveryFile file(testDataFolder());
    const TestRecoveryFile::Read read = file.read();
    switch (read.status) {
    case TestRecoveryFile::Read::Status::None:
        common::printOut(QStringLiteral("无测试"));
        return 0;
    case TestRecoveryFile::Read::Status::Ok:
        common::printOut(QStringLiteral("测试中，已交%1题").arg(read.test.handedIn()));
        return 0;
    case TestRecoveryFile::Read::Status::Refused:
        break;
    }
    common::printError(QStringLiteral("测试恢复文件%1: %2").arg(read.reason, QDir::toNativeSeparators(file.path())));
    return 2;
}

}  // namespace abacus
