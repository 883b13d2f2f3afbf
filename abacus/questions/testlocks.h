#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace abacus {

// The locks beside the recovery file that keep one test to one window:
// every abacus window holds a lock of its own while it is open, and the
// window running a test holds the test lock. A lock left by a program that
// was stopped from outside counts for nothing.
class TestLocks {
public:
    static const QString kTestLockName;  // "abacus-test.lock"

    explicit TestLocks(QString folder);
    ~TestLocks();

    // This window's own lock, held until it closes; false when the folder
    // cannot be written.
    bool registerWindow();
    // Whether another abacus window of this user is open.
    bool otherWindowOpen() const;

    // Takes the test lock: Taken, Busy while another running window holds
    // it, Failed when the folder cannot be written.
    enum class Taking { Taken, Busy, Failed };
    Taking lockTest();
    void unlockTest();
    bool testLocked() const;

private:
    QString m_folder;
    std::unique_ptr<QLockFile> m_window;
    std::unique_ptr<QLockFile> m_test;
};

}  // namespace abacus
