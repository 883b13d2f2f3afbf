/*
 * Keeps one lock file for each open window and one shared test lock in the given folder, all built
 * by lockFile. registerWindow must run before otherWindowOpen, so that this window's own file can
 * be skipped. The test lock is taken and released apart from the window lock.
 */
#include "testlocks.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

namespace abacus {
namespace {

const QString kWindowPrefix = QStringLiteral("abacus-window-");
const QString kLockSuffix = QStringLiteral(".lock");

// Staleness by age would free the lock of a window that is still open.
std::unique_ptr<QLockFile> lockFile(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

const QString TestLocks::kTestLockName = QStringLiteral("abacus-test.lock");

TestLocks::TestLocks(QString folder) : m_folder(std::move(folder)) {}

TestLocks::~TestLocks() = default;

bool TestLocks::registerWindow()
{
    if (m_window && m_window->isLocked())
        return true;
    if (!QDir().mkpath(m_folder))
        return false;
    // The pid and this object's address in hex keep two TestLocks of one process apart, e.g.
    // "abacus-window-4242-7ffd10.lock".
    const QString name = kWindowPrefix + QString::number(QCoreApplication::applicationPid()) + u'-' +
                         QString::number(quintptr(this), 16) + kLockSuffix;
    m_window = lockFile(QDir(m_folder).filePath(name));
    return m_window->tryLock(0);
}

bool TestLocks::otherWindowOpen() const
{
    const QDir folder(m_folder);
    const QStringList names =
        folder.entryList({kWindowPrefix + u'*' + kLockSuffix}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        if (m_window && m_window->fileName() == path)
            continue;
        // Taking it means its window is gone; the stale file goes with the unlock.
        const std::unique_ptr<QLockFile> other = lockFile(path);
        // A lock that can be taken belonged to no live window. An error other than
        // LockFailedError, such as missing permission, is skipped rather than counted as an open
        // window.
        if (other->tryLock(0))
            other->unlock();
        else if (other->error() == QLockFile::LockFailedError)
            return true;
    }
    return false;
}

TestLocks::Taking TestLocks::lockTest()
{
    if (testLocked())
        return Taking::Taken;
    if (!QDir().mkpath(m_folder))
        return Taking::Failed;
    m_test = lockFile(QDir(m_folder).filePath(kTestLockName));
    if (m_test->tryLock(0))
        return Taking::Taken;
    // Only LockFailedError means another holder. m_test is dropped so testLocked() reports false.
    const bool busy = m_test->error() == QLockFile::LockFailedError;
    m_test.reset();
    return busy ? Taking::Busy : Taking::Failed;
}

void TestLocks::unlockTest()
{
    if (m_test)
        m_test->unlock();
    m_test.reset();
}

bool TestLocks::testLocked() const { return m_test && m_test->isLocked(); }

}  // namespace abacus
