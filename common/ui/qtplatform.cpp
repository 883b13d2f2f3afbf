/*
 * Qt versions of the platform services: modal dialogs parented to one window, sound through a
 * plugin loaded only when needed, and handing paths and programs to the desktop. Each dialog is
 * built on the stack and run with exec(), and a cancel comes back as an empty string, false or
 * nullopt. QtSoundOutput's prepare() starts a worker thread that only loads the plugin library,
 * then posts to m_receiver, which runs on the thread that built the object and there calls
 * output() to make the real output. play() and preload() also go through output(), which joins an
 * unfinished worker first, so a sound asked for during loading waits for it. m_failed stops any
 * further attempt once the plugin cannot be instantiated.
 */
#include "qtplatform.h"

#include "common/calculators.h"
#include "common/sound/soundplugin.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace common {
namespace {

// Information and any value the switch does not list both fall through to the Information icon.
QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Information: break;
    }
    return QMessageBox::Information;
}

}  // namespace

void QtUserDialogs::inform(const QString& text, const QString& title, MessageIcon icon)
{
    // m_parent is a QPointer, so a parent that has been deleted gives a box with no parent rather
    // than a dangling pointer.
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, m_parent);
    box.exec();
}

QString QtUserDialogs::askText(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // A long prompt wraps at a reading width instead of stretching the dialog off the screen.
    if (auto* label = dialog.findChild<QLabel*>()) {
        // With an average character width of 7 px the limit is 420 px; only a prompt wider than
        // that gets wrapping and the fixed minimum width.
        const int width = label->fontMetrics().averageCharWidth() * 60;
        if (label->fontMetrics().horizontalAdvance(prompt) > width) {
            label->setWordWrap(true);
            label->setMinimumWidth(width);
        }
    }
    // A cancel gives an empty QString, the same as an accepted empty entry.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

bool QtUserDialogs::askOkCancel(const QString& text, const QString& title, MessageIcon icon)
{
    // Only the Ok button gives true; Cancel or any other way of closing the box gives false.
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok | QMessageBox::Cancel, m_parent);
    return box.exec() == QMessageBox::Ok;
}

QString QtUserDialogs::askSaveFileName(const QString& title, const QString& filter, const QString& defaultPath)
{
    QFileDialog dialog(m_parent, title, defaultPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the filter's, before the dialog
    // asks whether to replace an existing file of that name.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    if (match.hasMatch())
        dialog.setDefaultSuffix(match.captured(1));
    // A cancel, or an accept with no file selected, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString QtUserDialogs::askOpenFileName(const QString& title, const QString& filter, const QString& defaultPath)
{
    return QFileDialog::getOpenFileName(m_parent, title, defaultPath, filter);
}

std::optional<QString> QtUserDialogs::askSecret(const QString& prompt, const QString& title)
{
    bool ok = false;
    // ok is false only on cancel, so nullopt tells a cancel apart from an accepted empty secret.
    const QString text = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

// The receiver is made here, so it belongs to the constructing thread, and the worker's queued
// call runs on that thread.
QtSoundOutput::QtSoundOutput(QString pluginPath)
    : m_pluginPath(pluginPath.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/tallyon-sound.so")
                                        : std::move(pluginPath)),
      m_receiver(std::make_unique<QObject>())
{
}

QtSoundOutput::~QtSoundOutput()
{
    // The worker posts to the receiver: it ends before the receiver goes.
    if (m_loading.joinable())
        m_loading.join();
    // Deleting the receiver also drops a queued call that has not run yet, so that lambda, which
    // captures this, cannot run after destruction.
    m_receiver.reset();
    // The effects go before the plugin's code would; the plugin itself stays
    // loaded for the program's life, as Qt's own plugins do.
    m_output.reset();
}

void QtSoundOutput::prepare()
{
    // A second call does nothing while an output exists, after a failure, or while the worker has
    // not been joined yet, even if it has already finished.
    if (m_output || m_failed || m_loading.joinable())
        return;
    // dlopen of the plugin and of Qt Multimedia with its libraries, off this
    // thread; the objects are made here, where the effects will live.
    QPluginLoader& plugin = loader();
    // The worker only calls load(); instance() and createOutput() run later in output(), on the
    // owning thread. plugin refers to the loader held in m_loader, which lives as long as this
    // object.
    m_loading = std::thread([this, &plugin] {
        plugin.load();
        QMetaObject::invokeMethod(
            m_receiver.get(), [this] {
                if (SoundOutput* ready = output())
                    ready->prepare();
            },
            Qt::QueuedConnection);
    });
}

QPluginLoader& QtSoundOutput::loader()
{
    // Made once, on first use, and shared by the worker and output().
    if (!m_loader)
        m_loader = std::make_unique<QPluginLoader>(m_pluginPath);
    return *m_loader;
}

SoundOutput* QtSoundOutput::output()
{
    // Both a made output and a failure are final: later calls return the stored result (null after
    // a failure) without loading again.
    if (m_output || m_failed)
        return m_output.get();
    if (m_loading.joinable())
        m_loading.join();
    // instance() loads the library itself if the worker did not; it gives null for a missing or
    // unloadable file and the cast gives null for a plugin of another kind.
    auto* plugin = qobject_cast<SoundPlugin*>(loader().instance());
    if (!plugin) {
        m_failed = true;
        return nullptr;
    }
    m_output = plugin->createOutput();
    return m_output.get();
}

void QtSoundOutput::play(const QString& filePath)
{
    // Without an output, play and preload do nothing, which keeps sounds silent.
    if (SoundOutput* sound = output())
        sound->play(filePath);
}

void QtSoundOutput::preload(const QString& filePath)
{
    if (SoundOutput* sound = output())
        sound->preload(filePath);
}

bool QtDesktop::openPath(const QString& pathOrUrl)
{
    // A path that exists becomes a file URL; any other text, such as a web address, is parsed as a
    // URL as it stands.
    const QUrl url = QFileInfo::exists(pathOrUrl) ? QUrl::fromLocalFile(pathOrUrl) : QUrl(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

bool QtDesktop::startProgram(const QString& path, const QStringList& arguments)
{
    // The program is started detached and not waited for; true only means it started.
    return QProcess::startDetached(path, arguments);
}

bool QtDesktop::startCalculator()
{
    // The calculators are tried in the order of kCalculators; the first one found on the search
    // path is started, and later entries are not tried even if that start fails.
    for (const CalculatorProgram& calculator : kCalculators) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(calculator.program));
        if (!program.isEmpty())
            return QProcess::startDetached(program, {});
    }
    return false;
}

}  // namespace common
