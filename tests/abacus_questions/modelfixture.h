/*
 * Shared fixture for the model-level question tests. It gives each test an AbacusModel wired to
 * recording fake dialogs and desktop, its own install folder holding placeholder practice sounds,
 * a seeded generator and a private data folder. The helpers read back the question lines, the
 * texts of the messages shown, and files written into the install folder.
 */
#pragma once

#include "abacus/shell/abacusmodel.h"
#include "common/paths.h"
#include "support/fakeplatform.h"
#include "support/testapplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The program's model with recording dialogs, an install folder of its own
// with the practice sounds, and a seeded question generator.
struct QuestionsModel : ::testing::Test {
    QTemporaryDir installDir;
    QTemporaryDir dataDir;  // the test's recovery file and locks
    testsupport::FakeDialogs dialogs;
    testsupport::FakeDesktop desktop;
    abacus::AbacusModel model{dialogs, desktop};

    QuestionsModel()
    {
        testsupport::testApplication<QCoreApplication>();  // for the practice clock
        QDir(installDir.path()).mkpath(QStringLiteral("wav"));
        // The sound files hold only "RIFF"; tests look at which sounds are queued, not at their
        // content. One name is upper-case to keep the case of its suffix.
        for (const QString& name : {QStringLiteral("1.wav"), QStringLiteral("2.wav"), QStringLiteral("点.wav"),
                                    QStringLiteral("错.WAV")}) {
            QFile file(installDir.filePath(QStringLiteral("wav/") + name));
            if (file.open(QIODevice::WriteOnly))
                file.write("RIFF");
        }
        // The trailing slash matters because paths are built by appending to this folder. The
        // destructor clears it again so later tests do not see this folder.
        common::setInstallDir(installDir.path() + u'/');
        model.mechuti().setRandom(std::make_unique<abacus::SeededUniform>(5));
        model.test().setDataFolder(dataDir.path());
    }
    ~QuestionsModel() override { common::setInstallDir({}); }

    // questions() is reached through a non-const model, hence the cast in this const helper.
    QStringList lines() const { return const_cast<abacus::AbacusModel&>(model).questions().lines(); }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& shown : dialogs.messages)
            texts << shown.text;
        return texts;
    }
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = installDir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }
};
