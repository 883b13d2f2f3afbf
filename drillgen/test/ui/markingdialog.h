#pragma once

#include "drillgen/test/marking.h"

#include <QDialog>

namespace drillgen {

// 成绩: the result of a handed-in test, shown before the panel closes: per
// section the right answers out of the answered and out of all items, the
// time used, and every wrong or empty item with the pupil's answer and the
// correct one.
class MarkingDialog : public QDialog {
    Q_OBJECT
public:
    MarkingDialog(const Marking& marking, QWidget* parent);
};

}  // namespace drillgen
