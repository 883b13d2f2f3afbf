/*
 * Implements the test fakes of the platform interfaces. Each dialog call appends its arguments to
 * a public list and answers by taking the front of a scripted answer list, falling back to Cancel
 * (an empty string or false) once that list runs out. The desktop calls record what was asked and
 * return the shared succeed flag.
 */
#include "fakeplatform.h"

namespace testsupport {

void FakeDialogs::inform(const QString& text, const QString& title, common::MessageIcon icon)
{
    messages.append({text, title, icon});
}

QString FakeDialogs::askText(const QString& prompt, const QString& title, const QString& defaultText)
{
    prompts << prompt;
    askTitles << title;
    askDefaults << defaultText;
    return textAnswers.isEmpty() ? QString() : textAnswers.takeFirst();
}

bool FakeDialogs::askOkCancel(const QString& text, const QString& title, common::MessageIcon icon)
{
    messages.append({text, title, icon});
    return okCancelAnswers.isEmpty() ? false : okCancelAnswers.takeFirst();
}

QString FakeDialogs::askSaveFileName(const QString& title, const QString& filter, const QString& defaultPath)
{
    saveRequests.append({title, filter, defaultPath});
    return saveFileNames.isEmpty() ? QString() : saveFileNames.takeFirst();
}

QString FakeDialogs::askOpenFileName(const QString& title, const QString& filter, const QString& defaultPath)
{
    openRequests.append({title, filter, defaultPath});
    return openFileNames.isEmpty() ? QString() : openFileNames.takeFirst();
}

const QString FakeDialogs::kCancel = QStringLiteral("<Cancel>");

std::optional<QString> FakeDialogs::askSecret(const QString& prompt, const QString& title)
{
    // This is read before askText, because askText consumes the front answer: afterwards a
    // scripted empty answer and an exhausted list would both look like an empty string.
    const bool answered = !textAnswers.isEmpty();
    // An empty default is passed, so askDefaults gets an entry too and stays aligned with prompts
    // and askTitles.
    const QString text = askText(prompt, title, {});
    if (!answered || text == kCancel)
        return std::nullopt;
    return text;
}

bool FakeDesktop::openPath(const QString& pathOrUrl)
{
    opened << pathOrUrl;
    return succeed;
}

bool FakeDesktop::startProgram(const QString& path, const QStringList&)
{
    started << path;
    return succeed;
}

bool FakeDesktop::startCalculator()
{
    ++calculatorStarts;
    return succeed;
}

}  // namespace testsupport
