#pragma once

class QApplication;
class QString;

namespace common {

// Before the QApplication exists: choose the GStreamer sound backend (the
// FFmpeg one crashes on machines without an audio device).
void prepareGuiEnvironment();

// After it exists: organisation/application names for QSettings and the
// simplified-Chinese fonts (without them Qt may pick Japanese glyphs).
void setUpApplication(QApplication& app, const QString& applicationName);

}  // namespace common
