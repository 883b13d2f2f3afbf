// tallyon-sound.so: the sound output over Qt Multimedia, loaded by
// QtSoundOutput (common/ui/qtplatform.cpp) when it is first needed.

#include "soundplugin.h"

#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace common {
namespace {

// Each file is loaded once, on first use, and kept for the program's life.
// Without an audio device the effects fail quietly.
class MultimediaSoundOutput : public SoundOutput {
public:
    ~MultimediaSoundOutput() override { qDeleteAll(m_effects); }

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
