// tallyon-sound.so: the sound output over Qt Multimedia, loaded by
// QtSoundOutput (common/ui/qtplatform.cpp) when it is first needed.

#include "soundplugin.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QHash>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>

namespace common {
namespace {

// Each file is loaded once, on first use, and kept for the program's life.
// Without an audio device the effects fail quietly.
class MultimediaSoundOutput : public SoundOutput {
public:
    ~MultimediaSoundOutput() override
    {
        // Qt's sample cache deadlocks at exit when its loader thread is still
        // decoding a file: let loads finish first (bounded, never a hang).
        const QDeadlineTimer deadline(2000);
        while (!deadline.hasExpired() && std::any_of(m_effects.cbegin(), m_effects.cend(), [](const QSoundEffect* e) {
                   return e->status() == QSoundEffect::Loading;
               })) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        qDeleteAll(m_effects);
    }

    void play(const QString& filePath) override { effect(filePath)->play(); }
    void preload(const QString& filePath) override { effect(filePath); }
    // Opens the audio stack (backend, device list, the sound server's
    // connection), so that the first effect starts at once.
    void prepare() override { QMediaDevices::defaultAudioOutput(); }

private:
    QSoundEffect* effect(const QString& filePath)
    {
        QSoundEffect*& effect = m_effects[filePath];
        if (!effect) {
            effect = new QSoundEffect;
            effect->setSource(QUrl::fromLocalFile(filePath));
        }
        return effect;
    }

    QHash<QString, QSoundEffect*> m_effects;
};

class MultimediaSoundPlugin : public QObject, public SoundPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TALLYON_SOUND_PLUGIN_IID)
    Q_INTERFACES(common::SoundPlugin)
public:
    std::unique_ptr<SoundOutput> createOutput() override { return std::make_unique<MultimediaSoundOutput>(); }
};

}  // namespace
}  // namespace common

#include "multimediasound.moc"
