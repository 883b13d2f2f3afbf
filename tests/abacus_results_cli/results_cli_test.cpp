/*
 * Runs the installed abacus program as a child process against a four-line bank, then checks what
 * --mark records for a pupil and what --results lists. Each test gets a fixture whose temporary
 * folder serves as both the XDG data home and the XDG config home, so recorded results are shared
 * only within one test. The rows() helper runs --results, checks and removes the header and the
 * empty piece after the final LF, and returns one CSV line per record. The tests also cover
 * quoting of names, refused options that exit with status 2, an unreachable PostgreSQL server that
 * leaves the test waiting in an outbox, and a live cluster that later receives what waited.
 */
#include "results/outboxstore.h"
#include "results/storefixture.h"
#include "support/programrun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The exact first line that --results prints. rows() requires it before any record.
const QString kHeader = QStringLiteral("时间,学员,项目,题数,答对,用时秒,编号");

// Every run gets this test's own data and settings folders.
class ResultsCommandLine : public testing::Test {
protected:
    void SetUp() override
    {
        testsupport::testApplication<QCoreApplication>();
        m_bank = m_folder.filePath(QStringLiteral("test.txt"));
        QFile file(m_bank);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Written with CRLF line ends. The listing expects 4 questions and 2 right: 12+34=46 and
        // "100-1=99 " count as right, so the trailing space must not spoil that answer. 5×6=31 is
        // wrong, and the unanswered 7+8= still counts among the 4.
        file.write(QStringLiteral("12+34=46\r\n5×6=31\r\n100-1=99 \r\n7+8=\r\n").toUtf8());
    }
    testsupport::ProgramRun abacus(const QStringList& arguments)
    {
        // Both XDG variables point inside m_folder, so the program's results and settings live
        // only in this test's temporary folder.
        return testsupport::runInstalledProgram(
            QStringLiteral("abacus"), arguments,
            {QStringLiteral("XDG_DATA_HOME=") + m_folder.filePath(QStringLiteral("data")),
             QStringLiteral("XDG_CONFIG_HOME=") + m_folder.filePath(QStringLiteral("config"))});
    }
    testsupport::ProgramRun mark(const QString& pupil, const QStringList& more = {})
    {
        // Extra arguments come after --pupil, which lets option tests append --results-db and
        // similar options.
        return abacus(QStringList{QStringLiteral("--mark"), m_bank, QStringLiteral("--pupil"), pupil} + more);
    }
    // The rows of --results without the header, each split into its 7 fields (names without commas).
    QStringList rows(const QStringList& more = {})
    {
        const testsupport::ProgramRun run = abacus(QStringList{QStringLiteral("--results")} + more);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // A listing that ends with LF splits into an empty last piece. After takeFirst and
        // takeLast remove the header and that piece, an empty listing gives an empty list.
        QStringList lines = run.out.split(u'\n');
        EXPECT_EQ(lines.takeFirst(), kHeader);
        EXPECT_EQ(lines.takeLast(), QString());  // the last line ends with LF
        return lines;
    }

    QTemporaryDir m_folder;
    QString m_bank;
};

TEST_F(ResultsCommandLine, AMarkedTestIsRecordedForThePupilAndListed)
{
    const testsupport::ProgramRun marked = mark(QStringLiteral("王小明"));
    EXPECT_EQ(marked.status, 0) << marked.err.toStdString();
    EXPECT_TRUE(marked.err.isEmpty()) << marked.err.toStdString();
    // The marking printed on stdout must not depend on --pupil. The run without a pupil records
    // nothing, so it does not add to the two rows checked below.
    EXPECT_EQ(marked.out, abacus({QStringLiteral("--mark"), m_bank}).out);  // marks as without --pupil
    EXPECT_EQ(mark(QStringLiteral("李雷")).status, 0);

    const QStringList all = rows();
    ASSERT_EQ(all.size(), 2);
    const QStringList first = all.first().split(u',');
    ASSERT_EQ(first.size(), 7);
    // Field 0 must parse as an ISO date-time. Fields 1 to 5 are pupil, "测试", 4 questions, 2 right
    // and 0 seconds, and field 6 is 36 characters long.
    EXPECT_TRUE(QDateTime::fromString(first[0], Qt::ISODate).isValid()) << first[0].toStdString();
    EXPECT_EQ(first.mid(1, 5), (QStringList{QStringLiteral("王小明"), QStringLiteral("测试"), QStringLiteral("4"),
                                            QStringLiteral("2"), QStringLiteral("0")}));
    EXPECT_EQ(first[6].size(), 36);
    EXPECT_TRUE(all.last().contains(QStringLiteral(",李雷,")));
    // --pupil filters to exactly that pupil's rows. An unknown pupil still gives status 0 and the
    // header, with no rows.
    EXPECT_EQ(rows({QStringLiteral("--pupil"), QStringLiteral("李雷")}), QStringList{all.last()});
    EXPECT_TRUE(rows({QStringLiteral("--pupil"), QStringLiteral("nobody")}).isEmpty());
}

TEST_F(ResultsCommandLine, NamesAreKeptAsTypedAndQuotedOnlyWhenTheyMustBe)
{
    // Each case pairs a typed name with its expected CSV field. Only the name holding a comma and
    // quotes is wrapped, with its quotes doubled. Apostrophes, semicolons and emoji pass through
    // unchanged.
    const struct {
        QString name;
        QString field;
    } cases[] = {
        {QStringLiteral("O'Brien"), QStringLiteral("O'Brien")},
        {QStringLiteral("Li, \"Lei\""), QStringLiteral("\"Li, \"\"Lei\"\"\"")},
        {QStringLiteral("x'); DROP TABLE sessions;--"), QStringLiteral("x'); DROP TABLE sessions;--")},
        {QStringLiteral("小红😀"), QStringLiteral("小红😀")},
    };
    for (const auto& c : cases)
        ASSERT_EQ(mark(c.name).status, 0) << c.name.toStdString();
    const testsupport::ProgramRun run = abacus({QStringLiteral("--results")});
    // SkipEmptyParts drops the empty piece after the final LF, leaving the header and four rows.
    // Row n+1 is compared with cases[n], so rows must come out in marking order.
    QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(lines.at(n + 1).contains(u',' + cases[n].field + QStringLiteral(",测试,4,2,0,")))
            << lines.at(n + 1).toStdString();
}

TEST_F(ResultsCommandLine, WithoutAPupilNothingIsRecorded)
{
    EXPECT_EQ(abacus({QStringLiteral("--mark"), m_bank}).status, 0);
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(ResultsCommandLine, WrongOptionsAreRefusedAndNothingIsRecorded)
{
    const struct {
        QStringList arguments;
        const char16_t* message;
    } cases[] = {
        {{QStringLiteral("--results-db"), QStringLiteral("postgresql://u@h:99999/db")}, u"端口应为"},
        {{QStringLiteral("--results-db"), QStringLiteral("mysql://u@h/db")}, u"只支持 PostgreSQL 数据库"},
        {{QStringLiteral("--results-db"), QStringLiteral("sqlite:///tmp/x.sqlite")}, u"不支持 sqlite"},
        {{QStringLiteral("--results-db")}, u"--results-db 后缺少值"},
        {{QStringLiteral("--class"), QStringLiteral("一班")}, u"不认识的选项: --class"},
    };
    for (const auto& c : cases) {
        // Every bad option must be refused with status 2 and its message, both when marking and
        // when listing. A refused --mark prints nothing on stdout. Port 99999 lies above the TCP
        // range.
        const testsupport::ProgramRun marked = mark(QStringLiteral("王小明"), c.arguments);
        EXPECT_EQ(marked.status, 2);
        EXPECT_TRUE(marked.out.isEmpty());
        EXPECT_TRUE(marked.err.contains(QString::fromUtf16(c.message))) << marked.err.toStdString();
        const testsupport::ProgramRun listed = abacus(QStringList{QStringLiteral("--results")} + c.arguments);
        EXPECT_EQ(listed.status, 2);
        EXPECT_TRUE(listed.err.contains(QString::fromUtf16(c.message))) << listed.err.toStdString();
    }
    // An empty pupil name is refused as well.
    EXPECT_EQ(mark(QString()).status, 2);
    // None of the refused runs may have recorded anything.
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(ResultsCommandLine, AnUnreachableServerKeepsTheTestLocallyAndCannotBeListed)
{
    // Nothing listens on a port just taken from the kernel and released.
    const QString server = QStringLiteral("postgresql://nobody@127.0.0.1:%1/db").arg(testsupport::freePort());
    const testsupport::ProgramRun marked = mark(QStringLiteral("王小明"), {QStringLiteral("--results-db"), server});
    // Marking still succeeds. Its stderr is exactly the outbox message, and the marking itself is
    // still printed.
    EXPECT_EQ(marked.status, 0);
    EXPECT_FALSE(marked.out.isEmpty());
    EXPECT_EQ(marked.err.trimmed(), results::OutboxStore::kOutboxMessage);
    // Listing needs the server itself, so it fails with status 2 instead of falling back to local
    // results.
    const testsupport::ProgramRun listed = abacus({QStringLiteral("--results"), QStringLiteral("--results-db"), server});
    EXPECT_EQ(listed.status, 2);
    EXPECT_TRUE(listed.err.contains(QStringLiteral("无法连接成绩数据库"))) << listed.err.toStdString();
    EXPECT_TRUE(rows().isEmpty());  // waiting in the outbox, not among the local results
}

TEST_F(ResultsCommandLine, AServerTakesTheTestsAndWhatWaitedWhileItWasDown)
{
    QString why;
    // Returns null and fills why when no PostgreSQL cluster can be provided, so the test is
    // skipped.
    testsupport::PgCluster* cluster = resultstest::cluster(&why);
    if (!cluster)
        GTEST_SKIP() << why.toStdString();
    const QString server = resultstest::freshDatabase();
    const QStringList onServer = {QStringLiteral("--results-db"), server};
    ASSERT_EQ(mark(QStringLiteral("甲"), onServer).status, 0);
    // The second test is marked while the server is down, so it goes to the outbox and is sent
    // once the cluster starts again.
    ASSERT_TRUE(cluster->stop());
    const testsupport::ProgramRun offline = mark(QStringLiteral("乙"), onServer);
    EXPECT_EQ(offline.status, 0);
    EXPECT_EQ(offline.err.trimmed(), results::OutboxStore::kOutboxMessage);
    ASSERT_TRUE(cluster->startAgain());
    const QStringList listed = rows(onServer);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed.at(0).contains(QStringLiteral(",甲,测试,4,2,")));
    EXPECT_TRUE(listed.at(1).contains(QStringLiteral(",乙,测试,4,2,")));
    // A second listing identical to the first shows that the outbox was emptied and its test was
    // not sent twice.
    EXPECT_EQ(rows(onServer), listed);  // sent once
    EXPECT_TRUE(rows().isEmpty());      // the local store holds none of them
}

}  // namespace
