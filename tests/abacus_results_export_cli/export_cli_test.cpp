/*
 * Runs the installed abacus with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM set empty, and
 * checks what --results --out writes. SetUp writes a three-line bank and marks it for two pupils
 * in this test's own XDG folders. One of the pupils has a comma and quotes in the name. The tests
 * compare the CSV bytes with the stdout listing, read .xlsx packages through packagetest to get
 * their sheet names, and check the start of each PDF. They also require that failures exit with 2,
 * give a reason and write no file, including when the results module beside a copied program is
 * missing or broken.
 */
#include "packagereader.h"
#include "support/programrun.h"
#include "support/testapplication.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ResultsExportCommandLine : public testing::Test {
protected:
    void SetUp() override
    {
        testsupport::testApplication<QCoreApplication>();
        const QString bank = m_folder.filePath(QStringLiteral("test.txt"));
        QFile file(bank);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("12+34=46\r\n5×6=31\r\n100-1=99\r\n").toUtf8());
        file.close();
        // The second name needs CSV quoting, which is checked in the exported bytes below.
        for (const QString& pupil : {QStringLiteral("王小明"), QStringLiteral("李, \"红\"")})
            ASSERT_EQ(abacus({QStringLiteral("--mark"), bank, QStringLiteral("--pupil"), pupil}).status, 0);
    }

    // Without a display and without a chosen platform, as on a server.
    testsupport::ProgramRun abacus(const QStringList& arguments)
    {
        // An entry ending in "=" sets that variable to an empty value, so the export must work
        // with no display platform chosen.
        return testsupport::runInstalledProgram(
            QStringLiteral("abacus"), arguments,
            {QStringLiteral("XDG_DATA_HOME=") + m_folder.filePath(QStringLiteral("data")),
             QStringLiteral("XDG_CONFIG_HOME=") + m_folder.filePath(QStringLiteral("config")),
             QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY="), QStringLiteral("QT_QPA_PLATFORM=")});
    }

    // Returns an empty array when the file cannot be opened, so a missing file fails the content
    // checks instead of stopping the test.
    QByteArray written(const QString& name)
    {
        QFile file(m_folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
};

TEST_F(ResultsExportCommandLine, CsvFileIsTheListWithAByteOrderMarkAndCrLf)
{
    // The stdout listing is the reference that the CSV file must match.
    const testsupport::ProgramRun listed = abacus({QStringLiteral("--results")});
    ASSERT_EQ(listed.status, 0) << listed.err.toStdString();
    const testsupport::ProgramRun run =
        abacus({QStringLiteral("--results"), QStringLiteral("--out"), m_folder.filePath(QStringLiteral("全部.csv"))});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    const QByteArray bytes = written(QStringLiteral("全部.csv"));
    // The CSV file starts with the three-byte UTF-8 byte order mark.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // After the mark, the file text equals stdout with every LF turned into CRLF.
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), QString(listed.out).replace(u'\n', QStringLiteral("\r\n")));
    EXPECT_TRUE(bytes.contains("\"李, \"\"红\"\"\""));
}

TEST_F(ResultsExportCommandLine, WorkbookAndPdfOfAPupilAndOfTheClasses)
{
    const struct {
        QStringList pupil;
        const char* file;
    } cases[] = {{{QStringLiteral("--pupil"), QStringLiteral("王小明")}, "王小明.xlsx"},
                 {{QStringLiteral("--pupil"), QStringLiteral("王小明")}, "王小明.pdf"},
                 {{}, "班级.xlsx"},
                 {{}, "班级.pdf"}};
    for (const auto& c : cases) {
        const QString file = QString::fromUtf8(c.file);
        SCOPED_TRACE(c.file);
        const testsupport::ProgramRun run = abacus(QStringList{QStringLiteral("--results")} + c.pupil +
                                                   QStringList{QStringLiteral("--out"), m_folder.filePath(file)});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        if (file.endsWith(QStringLiteral(".pdf"))) {
            EXPECT_TRUE(written(file).startsWith("%PDF-"));
            continue;
        }
        // readPackage gives the package's parts by name. xl/workbook.xml lists the sheets in
        // order.
        const auto package = packagetest::readPackage(m_folder.filePath(file));
        const packagetest::Node workbook = packagetest::parseXml(package.value(QStringLiteral("xl/workbook.xml")));
        QStringList sheets;
        for (const packagetest::Node* sheet : workbook.all(QStringLiteral("sheet")))
            sheets << sheet->attr(QStringLiteral("name"));
        // The whole-class workbook has the sheets "成绩" and "未分班". A single pupil's workbook has
        // "成绩" and "每天".
        EXPECT_EQ(sheets, c.pupil.isEmpty() ? QStringList({QStringLiteral("成绩"), QStringLiteral("未分班")})
                                            : QStringList({QStringLiteral("成绩"), QStringLiteral("每天")}));
    }
}

TEST_F(ResultsExportCommandLine, FailuresSayWhyAndWriteNothing)
{
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{QStringLiteral("--out"), QStringLiteral("成绩.doc")}, ".csv、.xlsx 或 .pdf"},
        {{QStringLiteral("--out"), QStringLiteral("没有的文件夹/成绩.csv")}, "无法保存文件"},
        {{QStringLiteral("--out")}, "--out 后缺少值"},
        {{QStringLiteral("--out"), QStringLiteral("a.pdf"), QStringLiteral("--results-db"),
          QStringLiteral("mysql://x@y/z")},
         ""},
    };
    for (const auto& c : cases) {
        QStringList arguments{QStringLiteral("--results")};
        for (const QString& argument : c.arguments)
            arguments << (argument.contains(u'.') && !argument.contains(u':') ? m_folder.filePath(argument) : argument);
        const testsupport::ProgramRun run = abacus(arguments);
        EXPECT_EQ(run.status, 2) << c.arguments.join(u' ').toStdString();
        // The last case expects an empty message, which any stderr contains, so for it only the
        // status, the empty stdout and the missing a.pdf are checked.
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("成绩.doc"))));
    // a.pdf is missing, so the bad --results-db is refused before anything is written.
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("a.pdf"))));
}

// The program copied into a folder without the history module beside it, or
// with a broken one: the export says so and writes nothing.
TEST_F(ResultsExportCommandLine, WithoutAWorkingModuleItSaysSoAndWritesNothing)
{
    QTemporaryDir install;
    const QString program = install.filePath(QStringLiteral("abacus"));
    // Only the program binary is copied into a fresh folder, so in the first round no module sits
    // beside it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(INSTALL_DIR_FOR_TESTS "/abacus"), program));
    const QString module = install.filePath(QStringLiteral("tallyon-results.so"));
    // Round one has no module file. Round two writes plain text under the module's name, so
    // loading it fails. The order matters because the file exists only from round two on.
    for (const bool broken : {false, true}) {
        const char* says = broken ? "无法载入" : "没有找到它";
        SCOPED_TRACE(says);
        if (broken) {
            QFile file(module);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a library");
        }
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folder.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
        run.setProcessEnvironment(environment);
        run.start(program, {QStringLiteral("--results"), QStringLiteral("--out"),
                            m_folder.filePath(QStringLiteral("成绩.xlsx"))});
        ASSERT_TRUE(run.waitForFinished(60000));
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 2);
        const QString err = QString::fromUtf8(run.readAllStandardError());
        // The message must name the module file as well as the reason.
        EXPECT_TRUE(err.contains(QString::fromUtf8(says)) && err.contains(QStringLiteral("tallyon-results.so")))
            << err.toStdString();
        EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("成绩.xlsx"))));
    }
}

}  // namespace
