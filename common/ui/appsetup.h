#pragma once

class QApplication;
class QString;
class QWidget;

namespace common {

// Before the QApplication exists: choose the GStreamer sound backend (the
// FFmpeg one crashes on machines without an audio device).
void prepareGuiEnvironment();

// After it exists: organisation/application names for QSettings and the
// simplified-Chinese fonts (without them Qt may pick Japanese glyphs).
void setUpApplication(QApplication& app, const QString& applicationName);

// Lets a shown window lay out and paint, then saves it as a PNG: exit status
// 0, or 2 with a message when the file cannot be written.
int saveWindowPicture(QWidget& window, const QString& fileName);

}  // namespace common
