#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace common {

// What the programs need from the desktop, behind small interfaces: the window
// uses the Qt implementations (common/ui), the headless modes the console ones
// (console.h), the tests recording fakes (tests/support).

enum class MessageIcon { Information, Warning, Critical, Question };

inline QString defaultMessageTitle() { return QStringLiteral("提示"); }

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // A modal message box.
    virtual void inform(const QString& text, const QString& title = defaultMessageTitle(),
                        MessageIcon icon = MessageIcon::Information) = 0;
    // A one-line input dialog; Cancel gives the empty text.
    virtual QString askText(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // OK gives true, Cancel false.
    virtual bool askOkCancel(const QString& text, const QString& title = defaultMessageTitle(),
                             MessageIcon icon = MessageIcon::Question) = 0;
    // A save-file dialog; Cancel gives the empty text.
    virtual QString askSaveFileName(const QString& title, const QString& filter, const QString& defaultPath) = 0;
    // An open-file dialog; Cancel gives the empty text.
    virtual QString askOpenFileName(const QString& title, const QString& filter, const QString& defaultPath) = 0;
    // A password: what is typed is not shown. Cancel gives nothing, so that
    // it differs from an empty password.
    virtual std::optional<QString> askSecret(const QString& prompt, const QString& title) = 0;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts playing a .wav file and returns at once. The caller has decided
    // that sound is on and that the file exists.
    virtual void play(const QString& filePath) = 0;
    // Loads a file that is about to be played at a set moment, so that its
    // first play starts on time. Nothing by default.
    virtual void preload(const QString& filePath) { Q_UNUSED(filePath); }
    // The window is on screen: get what the first sound needs ready now, off
    // the start-up path. Nothing by default.
    virtual void prepare() {}
};

class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens a file, folder or link with the desktop's default program.
    virtual bool openPath(const QString& pathOrUrl) = 0;
    // Starts a program as a detached process.
    virtual bool startProgram(const QString& path, const QStringList& arguments = {}) = 0;
    // Starts the first calculator found on PATH; false when there is none.
    virtual bool startCalculator() = 0;
};

}  // namespace common
