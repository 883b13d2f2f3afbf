#pragma once

#include <QMainWindow>

namespace abacus {

// The abacus main window.
class Frmmain : public QMainWindow {
    Q_OBJECT
public:
    explicit Frmmain(QWidget* parent = nullptr);
};

}  // namespace abacus
