#pragma once

#include "platform.h"

#include <QStringList>

namespace common {

// Platform for the headless modes: a message box goes to stderr and is
// remembered (the mode then stops with status 2); questions are cancelled;
// no sound; nothing is opened or started.
class ConsoleDialogs : public UserDialogs {
public:
    void inform(const QString& text, const QString& title, MessageIcon icon) override;
    QString askText(const QString& prompt, const QString& title, const QString& defaultText) override;
    bool askOkCancel(const QString& text, const QString& title, MessageIcon icon) override;
    QString askSaveFileName(const QString& title, const QString& filter, const QString& defaultPath) override;
    QString askOpenFileName(const QString& title, const QString& filter, const QString& defaultPath) override;
    std::optional<QString> askSecret(const QString& prompt, const QString& title) override;

    bool messageShown() const { return m_messageShown; }

private:
    bool m_messageShown = false;
};

class SilentSound : public SoundOutput {
public:
    void play(const QString&) override {}
};

class InertDesktop : public Desktop {
public:
    bool openPath(const QString&) override { return false; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    bool startCalculator() override { return false; }
};

// Writes UTF-8 text to stdout / stderr, with LF line ends.
void printOut(const QString& text);
void printError(const QString& text);

// The command-line argument after `option`; empty when either is missing.
QString optionValue(const QStringList& arguments, const QString& option);

}  // namespace common
