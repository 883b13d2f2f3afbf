// The sound output loads the audio stack through its plugin, only when asked,
// and stays silent where the plugin or its libraries cannot be loaded.
#include "common/paths.h"
#include "common/ui/qtplatform.h"
#include "support/testapplication.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <link.h>

namespace {

// Whether a shared library whose file name contains `name` is in the process.
bool libraryLoaded(const char* name)
{
    struct Search {
        const char* name;
        bool found = false;
    } search{name};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, s->name))
                s->found = true;
            return 0;
        },
        &search);
    return search.found;
}

const QString kClick = QStringLiteral(INSTALL_DIR_FOR_TESTS "/wav/click.wav");

}  // namespace

// One test: once loaded, Qt Multimedia stays in the process.
TEST(SoundOutput, TheAudioStackLoadsOnlyWhenASoundIsDueOrPrepared)
{
    testsupport::testApplication<QApplication>();
    ASSERT_FALSE(libraryLoaded("libQt6Multimedia")) << "the test program links no audio library";

    // A missing plugin, or a file that is no plugin: silent, nothing loaded.
    QTemporaryDir folder;
    const QString notAPlugin = folder.filePath(QStringLiteral("tallyon-sound.so"));
    QFile file(notAPlugin);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    for (const QString& path : {folder.filePath(QStringLiteral("missing.so")), notAPlugin}) {
        common::QtSoundOutput sound(path);
        sound.prepare();
        sound.play(kClick);
        sound.preload(kClick);
        QCoreApplication::processEvents();
        sound.play(kClick);
    }
    EXPECT_FALSE(libraryLoaded("libQt6Multimedia"));

    // Made, the output loads nothing; prepared, it loads the stack on a worker
    // thread and opens it here.
    {
        common::QtSoundOutput sound(QStringLiteral(SOUND_PLUGIN_PATH));
        QCoreApplication::processEvents();
        EXPECT_FALSE(libraryLoaded("libQt6Multimedia"));
        sound.prepare();
        EXPECT_TRUE(QTest::qWaitFor([] { return libraryLoaded("libQt6Multimedia"); }));
        sound.play(kClick);  // without an audio device: silent
        QCoreApplication::processEvents();
    }
    // A sound due before any preparation loads the stack itself.
    common::QtSoundOutput later(QStringLiteral(SOUND_PLUGIN_PATH));
    later.play(kClick);
    later.preload(kClick);
}
