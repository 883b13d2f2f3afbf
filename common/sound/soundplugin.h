#pragma once

#include "common/platform.h"

#include <QtPlugin>

#include <memory>

namespace common {

// The audio stack behind a plugin boundary. Qt Multimedia brings PulseAudio,
// libsndfile and a row of codecs into the process; linked into the programs
// they would all be loaded and relocated before the first window. The plugin
// tallyon-sound.so beside the programs links it instead, and QtSoundOutput
// loads it when a sound is first due, or on a worker thread after the
// window's first paint.
class SoundPlugin {
public:
    virtual ~SoundPlugin() = default;
    // The sound output over the audio stack; it fails quietly without an
    // audio device.
    virtual std::unique_ptr<SoundOutput> createOutput() = 0;
};

}  // namespace common

#define TALLYON_SOUND_PLUGIN_IID "org.tallyon.SoundPlugin/1.0"
Q_DECLARE_INTERFACE(common::SoundPlugin, TALLYON_SOUND_PLUGIN_IID)
