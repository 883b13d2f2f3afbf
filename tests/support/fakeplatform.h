#pragma once

#include "common/platform.h"

#include <QStringList>

#include <memory>

namespace testsupport {

// Records every message shown and answers questions from a script.
class FakeDialogs : public common::UserDialogs {
public:
    struct Shown {
        QString text;
        QString title;
        common::MessageIcon icon;
    };

    void inform(const QString& text, const QString& title, common::MessageIcon icon) override;
    QString askText(const QString& prompt, const QString& title, const QString& defaultText) override;
    bool askOkCancel(const QString& text, const QString& title, common::MessageIcon icon) override;
    QString askSaveFileName(const QString& title, const QString& filter, const QString& defaultPath) override;
    QString askOpenFileName(const QString& title, const QString& filter, const QString& defaultPath) override;
    // Recorded with the prompts and answered from textAnswers, like askText;
    // kCancel there (or no answer left) is Cancel.
    std::optional<QString> askSecret(const QString& prompt, const QString& title) override;
    static const QString kCancel;

    QList<Shown> messages;        // inform and askOkCancel, in order
    QStringList prompts;          // askText prompts, in order
    QStringList askTitles;        // askText titles and default texts, in the same order
    QStringList askDefaults;
    QStringList textAnswers;      // answers to askText, taken from the front; none left = Cancel
    QList<bool> okCancelAnswers;  // answers to askOkCancel; none left = Cancel
    QStringList saveFileNames;    // answers to askSaveFileName; none left = Cancel
    struct SaveRequest {
        QString title;
        QString filter;
        QString defaultPath;
    };
    QList<SaveRequest> saveRequests;  // askSaveFileName calls, in order
    QStringList openFileNames;          // answers to askOpenFileName; none left = Cancel
    QList<SaveRequest> openRequests;    // askOpenFileName calls, in order
};

class FakeSound : public common::SoundOutput {
public:
    void play(const QString& filePath) override { played << filePath; }
    QStringList played;
};

class FakeDesktop : public common::Desktop {
public:
    bool openPath(const QString& pathOrUrl) override;
    bool startProgram(const QString& path, const QStringList& arguments) override;
    bool startCalculator() override;

    QStringList opened;
    QStringList started;
    int calculatorStarts = 0;
    bool succeed = true;
};

// The fakes a window was given, still reachable once the window owns them.
struct Fakes {
    FakeDialogs* dialogs = nullptr;
    FakeSound* sound = nullptr;  // null for a window that plays no sound
    FakeDesktop* desktop = nullptr;
};

// A window's Platform (abacus's or drillgen's) made of fakes; `fakes` gets
// their addresses. Anything else of the Platform keeps its default.
template <typename Platform> Platform fakePlatform(Fakes& fakes)
{
    Platform platform;
    auto dialogs = std::make_unique<FakeDialogs>();
    fakes.dialogs = dialogs.get();
    platform.dialogs = std::move(dialogs);
    auto desktop = std::make_unique<FakeDesktop>();
    fakes.desktop = desktop.get();
    platform.desktop = std::move(desktop);
    if constexpr (requires { platform.sound; }) {
        auto sound = std::make_unique<FakeSound>();
        fakes.sound = sound.get();
        platform.sound = std::move(sound);
    }
    return platform;
}

}  // namespace testsupport
