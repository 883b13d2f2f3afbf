/*
 * Implements the headless platform and console output. Message boxes from inform and askOkCancel
 * go to stderr through printError and set the flag that messageShown() reports; every other
 * question returns an empty or absent answer. printOut and printError both end in writeLine, and
 * optionValue reads one value from the argument list.
 */
#include "console.h"

#include <cstdio>

namespace common {

void ConsoleDialogs::inform(const QString& text, const QString&, MessageIcon)
{
    m_messageShown = true;
    printError(text.trimmed());
}

QString ConsoleDialogs::askText(const QString&, const QString&, const QString&)
{
    return {};
}

bool ConsoleDialogs::askOkCancel(const QString& text, const QString&, MessageIcon)
{
    m_messageShown = true;
    printError(text.trimmed());
    // False means the question counts as cancelled.
    return false;
}

QString ConsoleDialogs::askSaveFileName(const QString&, const QString&, const QString&)
{
    return {};
}

QString ConsoleDialogs::askOpenFileName(const QString&, const QString&, const QString&)
{
    return {};
}

std::optional<QString> ConsoleDialogs::askSecret(const QString&, const QString&)
{
    return std::nullopt;
}

namespace {
void writeLine(std::FILE* stream, const QString& text)
{
    QByteArray bytes = text.toUtf8();
    // Windows line ends become LF, and a trailing LF is added when missing, so every call ends
    // exactly one line.
    bytes.replace("\r\n", "\n");
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    // The flush sends the line out at once, so stdout and stderr lines show in the order they were
    // written.
    std::fflush(stream);
}
}  // namespace

void printOut(const QString& text) { writeLine(stdout, text); }
void printError(const QString& text) { writeLine(stderr, text); }

QString optionValue(const QStringList& arguments, const QString& option)
{
    const qsizetype at = arguments.indexOf(option);
    // Only the first occurrence of the option counts. For {"--out", "a.txt"} and "--out" this
    // gives "a.txt"; when the option is the last argument it gives empty.
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

}  // namespace common
