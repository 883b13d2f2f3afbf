/*
 * Lets the user keep results on this computer only or name a PostgreSQL server, and test that
 * server before accepting. typedAddress is the single check used by both the test button and
 * accept: it warns through the shared UserDialogs and reports failure in its flag. testConnection
 * opens a throwaway OutboxStore against the typed server. accept closes the dialog only after a
 * valid choice, and address() gives the result.
 */
#include "databasedialog.h"

#include "results/outboxstore.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace results {

DatabaseDialog::DatabaseDialog(const QString& address, const QString& localPath, int waiting,
                               common::UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("resultsDatabase"));
    setWindowTitle(QStringLiteral("成绩数据库"));
    m_local = new QRadioButton(QStringLiteral("只保存在本机(&L)"), this);
    m_local->setObjectName(QStringLiteral("localOnly"));
    auto* localNote = new QLabel(QStringLiteral("成绩文件: %1").arg(QDir::toNativeSeparators(localPath)), this);
    localNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_server = new QRadioButton(QStringLiteral("保存到学校的 PostgreSQL 数据库服务器(&S):"), this);
    m_server->setObjectName(QStringLiteral("serverChoice"));
    m_address = new QLineEdit(address, this);
    m_address->setObjectName(QStringLiteral("serverAddress"));
    m_address->setPlaceholderText(QStringLiteral("postgresql://用户@服务器[:端口]/数据库[?sslmode=require]"));
    m_address->setMinimumWidth(420);
    auto* passwordNote = new QLabel(
        QStringLiteral("本程序不保存密码: 请把密码写在 ~/.pgpass (或 PGPASSFILE 指定的文件) 中。\n"
                       "服务器连不上时，成绩暂存在本机，连接恢复后自动上传。"),
        this);
    auto* waitingNote = new QLabel(waiting > 0 ? QStringLiteral("本机有 %1 次成绩等待上传。").arg(waiting) : QString(), this);
    waitingNote->setObjectName(QStringLiteral("waiting"));
    waitingNote->setVisible(waiting > 0);
    (address.isEmpty() ? m_local : m_server)->setChecked(true);
    m_address->setEnabled(!address.isEmpty());
    connect(m_server, &QRadioButton::toggled, m_address, &QLineEdit::setEnabled);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    QPushButton* test = buttons->addButton(QStringLiteral("测试连接(&T)"), QDialogButtonBox::ActionRole);
    test->setObjectName(QStringLiteral("testConnection"));
    connect(test, &QPushButton::clicked, this, &DatabaseDialog::testConnection);
    connect(buttons, &QDialogButtonBox::accepted, this, &DatabaseDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_local);
    layout->addWidget(localNote);
    layout->addSpacing(8);
    layout->addWidget(m_server);
    layout->addWidget(m_address);
    layout->addWidget(passwordNote);
    layout->addWidget(waitingNote);
    layout->addWidget(buttons);
}

// The text is trimmed and returned only when the server is chosen, so an empty result means this
// computer only.
QString DatabaseDialog::address() const { return m_server->isChecked() ? m_address->text().trimmed() : QString(); }

QString DatabaseDialog::typedAddress(bool* ok)
{
    const QString text = address();
    *ok = true;
    // With the server chosen but no text, the user is warned and the flag is false.
    if (text.isEmpty() && m_server->isChecked()) {
        m_dialogs.inform(QStringLiteral("请输入数据库服务器的地址。"), windowTitle(), common::MessageIcon::Warning);
        *ok = false;
        return {};
    }
    if (text.isEmpty())
        return {};
    const ParsedAddress parsed = parseServerAddress(text);
    // An address that fails to parse also warns and clears the flag, yet its text is still
    // returned.
    if (!parsed.address) {
        m_dialogs.inform(parsed.error, windowTitle(), common::MessageIcon::Warning);
        *ok = false;
    }
    return text;
}

void DatabaseDialog::testConnection()
{
    bool ok = false;
    const QString text = typedAddress(&ok);
    if (!ok)
        return;
    if (text.isEmpty()) {
        m_dialogs.inform(QStringLiteral("成绩只保存在本机，不需要连接。"), windowTitle());
        return;
    }
    // Only the server is tried: a throwaway local file stands in for the outbox.
    QTemporaryDir scratch;
    // typedAddress has already parsed this text, so the address here is present. `store` is
    // declared after `scratch`, so it is destroyed first, before the temporary folder and its file
    // are removed.
    OutboxStore store(scratch.filePath(QStringLiteral("t.sqlite")), parseServerAddress(text).address,
                      [](const QString&) {});
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Success needs the store to open and a pupil query to succeed; on failure the store's last
    // error is shown. The wait cursor is restored before any message appears.
    const bool reached = store.open() && store.pupils().has_value();
    QGuiApplication::restoreOverrideCursor();
    if (reached)
        m_dialogs.inform(QStringLiteral("连接成功。"), windowTitle());
    else
        m_dialogs.inform(store.lastError(), windowTitle(), common::MessageIcon::Warning);
}

void DatabaseDialog::accept()
{
    bool ok = false;
    // Only the flag matters here; the caller reads the chosen address through address().
    typedAddress(&ok);
    if (ok)
        QDialog::accept();
}

}  // namespace results
