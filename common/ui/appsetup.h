#pragma once

class QApplication;
class QIcon;
class QString;
class QWidget;

namespace common {

// Before the QApplication exists: choose the GStreamer sound backend (the
// FFmpeg one crashes on machines without an audio device).
void prepareGuiEnvironment();

// After it exists: Qt's own translations, organisation/application names for
// QSettings and the simplified-Chinese fonts (without them Qt may pick
// Japanese glyphs).
void setUpApplication(QApplication& app, const QString& applicationName);

// The icon `iconName` as the package installs it beside the programs
// (hicolor PNGs, else the scalable SVG); null when it is not installed.
QIcon installedIcon(const QString& iconName);

// Qt's translations of its standard texts (OK/Cancel of the dialogs,
// Undo/Paste of the fields' context menus) for the user's locale, or
// simplified Chinese when Qt has none for it; false when neither is installed
// (Debian: qt6-translations-l10n).
bool installQtTranslations(QApplication& app);

// Lets a shown window lay out and paint, then saves it as a PNG: exit status
// 0, or 2 with a message when the file cannot be written.
int saveWindowPicture(QWidget& window, const QString& fileName);

}  // namespace common
