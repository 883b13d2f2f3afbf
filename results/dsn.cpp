#include "dsn.h"

#include <QRegularExpression>
#include <QStringList>

namespace results {
namespace {

const QString kScheme = QStringLiteral("postgresql://");
const QStringList kSslModes = {QStringLiteral("disable"),   QStringLiteral("allow"),
                               QStringLiteral("prefer"),    QStringLiteral("require"),
                               QStringLiteral("verify-ca"), QStringLiteral("verify-full")};

// Every refusal adds the expected format after the reason, so the user sees the right shape
// whatever part was wrong.
ParsedAddress refused(const QString& why)
{
    return {std::nullopt, QStringLiteral("成绩数据库地址不正确: %1\n格式: postgresql://用户@服务器[:端口]/数据库[?sslmode=...]")
                              .arg(why)};
}

// anchoredPattern makes the whole text match, not just a substring: "ab!" fails "[a-z]+". A new
// expression is built on each call.
bool matches(const QString& text, const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

}  // namespace

QString ServerAddress::text() const
{
    // A host with a colon is an IPv6 literal and is bracketed, so the parser's bracket branch can
    // tell it from a port suffix: ::1 with port 5433 gives [::1]:5433.
    QString host_ = host.contains(u':') ? u'[' + host + u']' : host;
    QString text = kScheme + user + u'@' + host_;
    if (port != 5432)
        text += u':' + QString::number(port);
    text += u'/' + database;
    if (!sslMode.isEmpty())
        text += QStringLiteral("?sslmode=") + sslMode;
    return text;
}

ParsedAddress parseServerAddress(const QString& text)
{
    if (!text.startsWith(kScheme)) {
        const qsizetype colon = text.indexOf(QStringLiteral("://"));
        if (colon > 0)
            return refused(QStringLiteral("只支持 PostgreSQL 数据库 (postgresql://)，不支持 %1").arg(text.left(colon)));
        return refused(QStringLiteral("应以 postgresql:// 开头"));
    }
    QString rest = text.mid(kScheme.size());
    ServerAddress address;
    const qsizetype question = rest.indexOf(u'?');
    if (question >= 0) {
        const QString query = rest.mid(question + 1);
        rest.truncate(question);
        if (!query.startsWith(QStringLiteral("sslmode=")))
            return refused(QStringLiteral("只允许参数 sslmode"));
        // 8 is the length of "sslmode=". Only one parameter fits: "sslmode=require&x=1" leaves
        // "require&x=1", which is not in kSslModes and is refused.
        address.sslMode = query.mid(8);
        if (!kSslModes.contains(address.sslMode))
            return refused(QStringLiteral("sslmode 应为 %1 之一").arg(kSslModes.join(QStringLiteral("、"))));
    }
    const qsizetype at = rest.indexOf(u'@');
    if (at < 0)
        return refused(QStringLiteral("缺少用户名"));
    address.user = rest.left(at);
    // This is tested before the name pattern, which would also reject a colon, so that
    // user:password gets the message about ~/.pgpass.
    if (address.user.contains(u':'))
        return refused(QStringLiteral("地址中不能写密码，密码请写在 ~/.pgpass 中"));
    if (!matches(address.user, QStringLiteral("[A-Za-z_][A-Za-z0-9_.-]{0,62}")))
        return refused(QStringLiteral("用户名只能用字母、数字、_、. 和 -"));
    rest = rest.mid(at + 1);
    const qsizetype slash = rest.indexOf(u'/');
    if (slash < 0)
        return refused(QStringLiteral("缺少数据库名"));
    QString hostPort = rest.left(slash);
    address.database = rest.mid(slash + 1);
    if (!matches(address.database, QStringLiteral("[A-Za-z_][A-Za-z0-9_.-]{0,62}")))
        return refused(QStringLiteral("数据库名只能用字母、数字、_、. 和 -"));
    QString portText;
    if (hostPort.startsWith(u'[')) {
        const qsizetype close = hostPort.indexOf(u']');
        if (close < 0)
            return refused(QStringLiteral("服务器地址不完整"));
        // For "[::1]:5433", close is 4, the host is "::1" and after is ":5433", giving port text
        // "5433". With nothing after the bracket the port text is empty and 5432 stays.
        address.host = hostPort.mid(1, close - 1);
        const QString after = hostPort.mid(close + 1);
        if (!after.isEmpty() && !after.startsWith(u':'))
            return refused(QStringLiteral("服务器地址不正确"));
        portText = after.mid(1);
        if (!matches(address.host, QStringLiteral("[0-9A-Fa-f:.]{2,45}")))
            return refused(QStringLiteral("服务器地址不正确"));
    } else {
        const qsizetype colon = hostPort.indexOf(u':');
        address.host = colon < 0 ? hostPort : hostPort.left(colon);
        portText = colon < 0 ? QString() : hostPort.mid(colon + 1);
        // A trailing colon with no digits, as in "db.local:", is refused rather than taken as the
        // default port.
        if (colon >= 0 && portText.isEmpty())
            return refused(QStringLiteral("端口应为 1 到 65535 的整数"));
        if (!matches(address.host, QStringLiteral("[A-Za-z0-9]([A-Za-z0-9.-]{0,252})")))
            return refused(QStringLiteral("服务器名只能用字母、数字、. 和 -"));
    }
    if (!portText.isEmpty()) {
        bool ok = false;
        // The digit pattern runs first, so signs, spaces or more than five digits leave ok false.
        // "99999" passes it but fails the range check.
        address.port = matches(portText, QStringLiteral("[0-9]{1,5}")) ? portText.toInt(&ok) : 0;
        if (!ok || address.port < 1 || address.port > 65535)
            return refused(QStringLiteral("端口应为 1 到 65535 的整数"));
    }
    return {address, {}};
}

}  // namespace results
