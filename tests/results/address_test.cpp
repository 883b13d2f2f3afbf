/*
 * Checks the results-database address reader. Each accepted address must give the expected user,
 * host, port, database and sslmode. Its text() must also read back to the same parts. Each refused
 * one must give no address and an error that carries a common prefix and its specific reason.
 */
#include "results/dsn.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerAddress, WellFormedAddressesAreRead)
{
    const struct {
        const char* text;
        // The expected parts are user, host, port, database and sslmode. Without a port the
        // expected one is 5432, without sslmode it is empty, and an IPv6 host is expected without
        // its brackets.
        results::ServerAddress address;
    } cases[] = {
        {"postgresql://teacher@school.example/tallyon", {"teacher", "school.example", 5432, "tallyon", ""}},
        {"postgresql://t_1@10.0.0.5:6543/results-2026?sslmode=require",
         {"t_1", "10.0.0.5", 6543, "results-2026", "require"}},
        {"postgresql://u@[::1]:5433/db?sslmode=verify-full", {"u", "::1", 5433, "db", "verify-full"}},
        {"postgresql://u@localhost:5432/db", {"u", "localhost", 5432, "db", ""}},
    };
    for (const auto& c : cases) {
        const results::ParsedAddress parsed = results::parseServerAddress(QString::fromUtf8(c.text));
        ASSERT_TRUE(parsed.address) << c.text << ' ' << parsed.error.toStdString();
        EXPECT_EQ(*parsed.address, c.address) << c.text;
        // The address written back as text must read back to the same parts.
        EXPECT_EQ(results::parseServerAddress(parsed.address->text()).address, c.address) << c.text;
    }
}

TEST(ServerAddress, AnythingElseIsRefusedWithAReason)
{
    const struct {
        // reason is only the distinguishing part of the message, matched as a substring.
        const char* text;
        const char16_t* reason;
    } cases[] = {
        {"mysql://u@h/db", u"只支持 PostgreSQL 数据库 (postgresql://)，不支持 mysql"},
        {"postgres://u@h/db", u"只支持 PostgreSQL 数据库 (postgresql://)，不支持 postgres"},
        {"sqlite:///tmp/x.db", u"不支持 sqlite"},
        {"u@h/db", u"应以 postgresql:// 开头"},
        {"postgresql://u:secret@h/db", u"地址中不能写密码"},
        {"postgresql://h/db", u"缺少用户名"},
        {"postgresql://u@h", u"缺少数据库名"},
        {"postgresql://u@h/", u"数据库名只能用"},
        {"postgresql://u@h:0/db", u"端口应为 1 到 65535 的整数"},
        {"postgresql://u@h:65536/db", u"端口应为"},
        {"postgresql://u@h:/db", u"端口应为"},
        {"postgresql://u@h:54x/db", u"端口应为"},
        {"postgresql://u@h/db?sslmode=maybe", u"sslmode 应为"},
        {"postgresql://u@h/db?host=/tmp", u"只允许参数 sslmode"},
        {"postgresql://u@h/db?sslmode=require&host=x", u"sslmode 应为"},
        {"postgresql://u@h a/db", u"服务器名只能用"},
        {"postgresql://u@h/db name", u"数据库名只能用"},
        {"postgresql://u'x@h/db", u"用户名只能用"},
        {"postgresql://u@h/a/b", u"数据库名只能用"},
        {"", u"应以 postgresql:// 开头"},
    };
    for (const auto& c : cases) {
        const results::ParsedAddress parsed = results::parseServerAddress(QString::fromUtf8(c.text));
        EXPECT_FALSE(parsed.address) << c.text;
        // Matching on a substring lets one reason cover a family of causes, such as every bad
        // port.
        EXPECT_TRUE(parsed.error.contains(QString::fromUtf16(c.reason))) << c.text << ": " << parsed.error.toStdString();
        // Every refusal carries the same leading words, whatever its cause.
        EXPECT_TRUE(parsed.error.startsWith(QStringLiteral("成绩数据库地址不正确"))) << c.text;
    }
}

}  // namespace
