#pragma once

#include "common/platform.h"

#include <QHash>
#include <QPointer>

class QSoundEffect;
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
    QString askSecret(const QString& prompt, const QString& title) override;

protected:
    QWidget* parentWidget() const { return m_parent; }

private:
    QPointer<QWidget> m_parent;
};

// Each file is loaded once, on first use, and kept for the program's life.
// Without an audio device the effects fail quietly.
class QtSoundOutput : public SoundOutput {
public:
    ~QtSoundOutput() override;
    void play(const QString& filePath) override;
    void preload(const QString& filePath) override;

private:
    QSoundEffect* effect(const QString& filePath);
    QHash<QString, QSoundEffect*> m_effects;
};

class QtDesktop : public Desktop {
public:
    bool openPath(const QString& pathOrUrl) override;
    bool startProgram(const QString& path, const QStringList& arguments) override;
    bool startCalculator() override;
};

}  // namespace common
