/*
 * Finds the history plugin, first among plugins linked statically into the program and then as a
 * shared library beside the executable. historyModule caches the module it finds in a
 * function-local static, so later calls return it without another load. While nothing is found,
 * every call tries again and writes a message for the user into error.
 */
#include "historymodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace results {
namespace {

const QString kModuleFile = QStringLiteral("tallyon-results.so");

HistoryModule* linkedModule()
{
    const QObjectList instances = QPluginLoader::staticInstances();
    for (QObject* instance : instances) {
        if (auto* module = qobject_cast<HistoryModule*>(instance))
            return module;
    }
    return nullptr;
}

QString missingMessage(const QString& path)
{
    return QStringLiteral("成绩记录的窗口和导出需要文件“%1”，但没有找到它。请重新安装本程序。")
        .arg(QDir::toNativeSeparators(path));
}

QString brokenMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("成绩记录的窗口和导出需要文件“%1”，但它无法载入（%2）。请重新安装本程序。")
        .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

HistoryModule* historyModuleAt(const QString& path, QString* error)
{
    // Checking for the file first gives a separate missing-file message instead of the loader's
    // less specific error.
    if (!QFileInfo(path).isFile()) {
        *error = missingMessage(path);
        return nullptr;
    }
    // The loader goes, the module stays loaded for the program's life.
    QPluginLoader loader(path);
    QObject* instance = loader.instance();
    if (auto* module = qobject_cast<HistoryModule*>(instance))
        return module;
    *error = brokenMessage(path, instance ? QStringLiteral("不是成绩记录模块") : loader.errorString());
    return nullptr;
}

HistoryModule* historyModule(QString* error)
{
    // Only a found module is stored, so a failed load is retried on the next call.
    static HistoryModule* loaded = nullptr;
    if (!loaded)
        loaded = linkedModule();
    if (!loaded)
        loaded = historyModuleAt(QCoreApplication::applicationDirPath() + QLatin1Char('/') + kModuleFile, error);
    return loaded;
}

}  // namespace results
