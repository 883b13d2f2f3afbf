#pragma once

#include "common/ui/qtplatform.h"

namespace drillgen {

// drillgen's dialog layer: the desktop's message boxes, and a save dialog
// that adds the extension of its filter to a name typed without one and asks
// before it replaces an existing file (the name with the extension included).
class CommonDialog : public common::QtUserDialogs {
public:
    using common::QtUserDialogs::QtUserDialogs;
    QString askSaveFileName(const QString& title, const QString& filter, const QString& defaultPath) override;
};

}  // namespace drillgen
