#pragma once

#include "common/platform.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace results {

// 设置 › 成绩数据库: results kept on this computer only, or on a school's
// PostgreSQL server given by its address. The password is never asked for
// here: it belongs in ~/.pgpass (or PGPASSFILE / PGPASSWORD).
class DatabaseDialog : public QDialog {
    Q_OBJECT
public:
    DatabaseDialog(const QString& address, const QString& localPath, int waiting, common::UserDialogs& dialogs,
                   QWidget* parent = nullptr);

    // The chosen address ("" = this computer only), after accept().
    QString address() const;

    // 测试连接: connects and says what came of it.
    void testConnection();
    // OK: a malformed address is refused with a message and the dialog stays.
    void accept() override;

private:
    QString typedAddress(bool* ok);

    common::UserDialogs& m_dialogs;
    QRadioButton* m_local = nullptr;
    QRadioButton* m_server = nullptr;
    QLineEdit* m_address = nullptr;
};

}  // namespace results
