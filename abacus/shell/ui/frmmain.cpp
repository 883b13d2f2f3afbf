#include "frmmain.h"

namespace abacus {

Frmmain::Frmmain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Frmmain"));
    setWindowTitle(QStringLiteral("Tallyon V3.02"));
    resize(667, 433);
}

}  // namespace abacus
