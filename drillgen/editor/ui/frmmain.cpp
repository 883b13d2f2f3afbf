#include "frmmain.h"

namespace drillgen {

Frmmain::Frmmain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Frmmain"));
    setWindowTitle(QStringLiteral("Tallyon之自动出题器 V3.02"));
    resize(800, 600);
}

}  // namespace drillgen
