#pragma once

#include <QMainWindow>

namespace drillgen {

// The exam-sheet generator's main window.
class Frmmain : public QMainWindow {
    Q_OBJECT
public:
    explicit Frmmain(QWidget* parent = nullptr);
};

}  // namespace drillgen
