#pragma once

#include "common/platform.h"

#include <QPointer>

#include <memory>
#include <thread>

class QPluginLoader;
class QWidget;

namespace common {

class QtUserDialogs : public UserDialogs {
public:
    explicit QtUserDialogs(QWidget* parent) : m_parent(parent) {}
    void inform(const QString& text, const QString& title, MessageIcon icon) override;
    QString askText(const QString& prompt, const QString& title, const QString& defaultText) override;
    bool askOkCancel(const QString& text, const QString& title, MessageIcon icon) override;
    QString askSaveFileName(const QString& title, const QString& filter, const QString& defaultPath) override;
    QString askOpenFileName(const QString& title, const QString& filter, const QString& defaultPath) override;
    std::optional<QString> askSecret(const QString& prompt, const QString& title) override;

protected:
    QWidget* parentWidget() const { return m_parent; }

private:
    QPointer<QWidget> m_parent;
};

// Sounds through the sound plugin (common/sound/soundplugin.h): nothing of
// the audio stack is loaded before the first sound is due or prepare() is
// called. prepare() loads the plugin and its libraries on a worker thread and
// then opens the output on this one. Each file is loaded once and kept for
// the program's life. Without the plugin, its libraries or an audio device,
// sounds stay silent.
class QtSoundOutput : public SoundOutput {
public:
    // `pluginPath` empty: tallyon-sound.so beside the program.
    explicit QtSoundOutput(QString pluginPath = {});
    ~QtSoundOutput() override;
    void play(const QString& filePath) override;
    void preload(const QString& filePath) override;
    void prepare() override;

private:
    QPluginLoader& loader();
    SoundOutput* output();

    QString m_pluginPath;
    std::unique_ptr<QPluginLoader> m_loader;
    std::thread m_loading;                // loads the plugin's libraries
    std::unique_ptr<QObject> m_receiver;  // takes the worker's "loaded" on this thread
    std::unique_ptr<SoundOutput> m_output;
    bool m_failed = false;
};

class QtDesktop : public Desktop {
public:
    bool openPath(const QString& pathOrUrl) override;
    bool startProgram(const QString& path, const QStringList& arguments) override;
    bool startCalculator() override;
};

}  // namespace common
