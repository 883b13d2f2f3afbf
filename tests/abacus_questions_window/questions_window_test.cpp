// The questions part of the main window through its real widgets: the 出题
// menu, the practice panel, the test mode with its password and marks.

#include "abacus/board/ui/effectplayer.h"
#include "abacus/questions/ui/practicepanel.h"
#include "abacus/shell/ui/frmmain.h"
#include "common/paths.h"
#include "support/fakeplatform.h"
#include "support/testapplication.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace abacus;

namespace {


// Each test builds a fresh main window over fake platform services, in a temporary install folder
// that holds the sound files it may play. dialogs and sound point into the fakes, so tests can
// script text answers and read the messages shown and the sounds played.
struct QuestionsWindow : ::testing::Test {
    QTemporaryDir install;
    testsupport::FakeDialogs* dialogs = nullptr;
    testsupport::FakeSound* sound = nullptr;
    std::unique_ptr<Frmmain> window;

    void SetUp() override
    {
        testsupport::testApplication<QApplication>();
        testsupport::settingsFolder();
        QDir(install.path()).mkpath(QStringLiteral("wav"));
        // Each file holds only a RIFF tag; the practice test looks for 错.WAV among the played
        // sounds, so that name and its case must stay as written.
        for (const char* name : {"1.wav", "2.wav", "3.wav", "错.WAV"}) {
            QFile file(install.filePath(QString::fromUtf8("wav/") + QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("RIFF");
        }
        // Points the install folder at the temporary one, with a trailing slash, before the window
        // is built.
        common::setInstallDir(install.path() + u'/');
        testsupport::Fakes fakes;
        // fakes is filled by this call, so its pointers are read out only afterwards.
        window = std::make_unique<Frmmain>(testsupport::fakePlatform<Frmmain::Platform>(fakes));
        dialogs = fakes.dialogs;
        sound = fakes.sound;
        // Shown and given one pass of the event loop, so visibility checks and item rectangles are
        // real before any click.
        window->startUp({});
        window->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // A test may leave test mode on, and close() is refused in that mode; setTestMode(false)
        // ends it without a password before the window is destroyed.
        window->model().setTestMode(false);
        window.reset();
    }

    // Looks up a child by object name and records a failure naming it when there is none, still
    // returning the null pointer.
    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        T* child = window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QAction* item(const QString& name) const { return find<QAction>(name); }
    // Reads the texts of ListAQ row by row; tests read answers and marks from these lines.
    QStringList listLines() const
    {
        QStringList lines;
        auto* list = find<QListWidget>(QStringLiteral("ListAQ"));
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines;
    }
};

}  // namespace

TEST_F(QuestionsWindow, ToolItemShowsAndHidesThePanel)
{
    EXPECT_EQ(window->findChild<PracticePanel*>(QStringLiteral("Picxslx")), nullptr) << "made when first shown";
    // Starting from the Simple view lets the test see the view change that showing the panel
    // causes.
    window->setView(Frmmain::View::Simple);
    item(QStringLiteral("menutool_0"))->trigger();
    auto* panel = find<PracticePanel>(QStringLiteral("Picxslx"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(window->view(), Frmmain::View::Professional);  // the whole panel in view
    EXPECT_TRUE(item(QStringLiteral("menutool_0"))->isChecked());
    // A second trigger of the same checkable item hides the panel without deleting it, so the
    // panel pointer is still used below.
    item(QStringLiteral("menutool_0"))->trigger();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(item(QStringLiteral("menutool_0"))->isChecked());
}

TEST_F(QuestionsWindow, GenerateClickPracticeAndTestThroughTheWidgets)
{
    // A seeded random source and two-digit questions fix the generated lines; the text answer 3
    // makes 出题 produce three lines.
    window->model().mechuti().setRandom(std::make_unique<SeededUniform>(1));
    window->model().setQuestionDigits(2);
    dialogs->textAnswers = {QStringLiteral("3")};
    item(QStringLiteral("menuchuti_0"))->trigger();
    ASSERT_EQ(listLines().size(), 3);
    EXPECT_TRUE(find<QListWidget>(QStringLiteral("ListAQ"))->isVisible());
    EXPECT_EQ(find<QWidget>(QStringLiteral("Frame_1"))->property("title").toString(), QStringLiteral("请点击题目做题"));

    // A click on a line loads it and shows the record.
    auto* list = find<QListWidget>(QStringLiteral("ListAQ"));
    // Clicks the centre of row 1's rectangle in the viewport, as a user would, rather than setting
    // the current row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    const QString second = listLines().at(1);
    // Loading a line puts its first operand, the text before the full-width plus, into the first
    // input box.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Txtss_0"))->text(), second.section(QStringLiteral("＋"), 0, 0));
    EXPECT_TRUE(find<QListWidget>(QStringLiteral("Listls"))->isVisible());

    // Practice: the first answer right, the second wrong, the third right.
    item(QStringLiteral("menutool_0"))->trigger();
    auto* panel = find<PracticePanel>(QStringLiteral("Picxslx"));
    ASSERT_TRUE(panel->isVisible());
    list->setCurrentRow(0);
    QTest::mouseClick(find<QPushButton>(QStringLiteral("Cmdxslx")), Qt::LeftButton);
    auto* box = find<QLineEdit>(QStringLiteral("Txt_xs"));
    ASSERT_TRUE(box->isEnabled());
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Cmdxslx"))->text(), QStringLiteral("结束(&S)"));
    // Works a line such as 12＋34= into its sum: the text before the plus plus the text after it
    // with the trailing = chopped, printed as a number.
    const auto valueOf = [this](int row) {
        const QString line = listLines().at(row);
        return QString::number(line.section(QStringLiteral("＋"), 0, 0).toInt() +
                               line.section(QStringLiteral("＋"), 1).chopped(1).toInt());
    };
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(find<QLabel>(QStringLiteral("Labxslx"))->text(), listLines().at(row));
        // Row 1 gets 1x, which cannot be right, so the run ends with 2 right of 3.
        QTest::keyClicks(box, row == 1 ? QStringLiteral("1x") : valueOf(row));
        QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_TRUE(listLines().at(0).endsWith(QStringLiteral("  √")));
    EXPECT_TRUE(listLines().at(1).endsWith(QStringLiteral("  ×")));
    // The three labels hold the count, the right answers and the rate: 2 / 3 is shown as 66.67.
    EXPECT_EQ(find<QLabel>(QStringLiteral("Labts_6"))->text(), QStringLiteral("3"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Labts_7"))->text(), QStringLiteral("2"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Labts_8"))->text(), QStringLiteral("66.67"));
    EXPECT_EQ(dialogs->messages.size(), 2);  // the wrong answer and the verdict
    // The wrong-answer sound plays asynchronously, so the test waits for the player to stop before
    // reading what was played.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->player().isPlaying(); }));
    EXPECT_TRUE(sound->played.join(u' ').contains(QStringLiteral("错.WAV")));
    EXPECT_FALSE(box->isEnabled());
    item(QStringLiteral("menutool_0"))->trigger();

    // The test: locked, closing refused, practice refused, ended by the password.
    dialogs->messages.clear();
    // Starting the test takes the password twice, and the two answers given here match.
    dialogs->textAnswers = {QStringLiteral("老师"), QStringLiteral("老师")};
    item(QStringLiteral("menuview_3"))->trigger();
    EXPECT_TRUE(item(QStringLiteral("menuview_3"))->isChecked());
    EXPECT_EQ(item(QStringLiteral("menuview_3"))->text(), QStringLiteral("测试中(&T)..."));
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdstep"))->isEnabled());
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdauto"))->isEnabled());
    // close() returns false while the test is locked.
    EXPECT_FALSE(window->close());
    item(QStringLiteral("menuchuti_0"))->trigger();
    QTest::mouseClick(find<QPushButton>(QStringLiteral("Cmdxslx")), Qt::LeftButton);
    // The first message comes from starting the test; messages 1 and 2 are the refusals of 出题 and
    // of the practice button, in that order.
    ASSERT_EQ(dialogs->messages.size(), 3);
    EXPECT_EQ(dialogs->messages[1].text, QStringLiteral("正式测试中，不允许重新出题!     "));
    EXPECT_EQ(dialogs->messages[2].text, QStringLiteral("正式测试中，不允许使用此功能!     "));

    // The test started blank: practice's values are gone from the lines.
    for (const QString& line : listLines())
        EXPECT_TRUE(line.endsWith(u'=')) << line.toStdString();
    // The pupil hands in by clicking a line, typing the answer and 清盘.
    auto* result = find<QLineEdit>(QStringLiteral("txtjg"));
    auto* clear = find<QPushButton>(QStringLiteral("Cmdnew"));
    EXPECT_EQ(result->placeholderText(), QStringLiteral("输入答案后按清盘"));
    // Rows 0 and 2 get right answers and row 1 none, so the result must be 2 of 3; 清盘 stays
    // disabled until something is typed into txtjg.
    for (int row : {0, 2}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        EXPECT_FALSE(clear->isEnabled());
        QTest::keyClicks(result, valueOf(row));
        EXPECT_TRUE(clear->isEnabled());
        QTest::mouseClick(clear, Qt::LeftButton);
    }

    // Ending the test takes the password once, and the last message reports 2 right of 3 as
    // 66.67%.
    dialogs->textAnswers = {QStringLiteral("老师")};
    item(QStringLiteral("menuview_3"))->trigger();
    EXPECT_FALSE(item(QStringLiteral("menuview_3"))->isChecked());
    EXPECT_EQ(item(QStringLiteral("menuview_3"))->text(), QStringLiteral("开始测试(&T)"));
    EXPECT_EQ(dialogs->messages.last().title, QStringLiteral("测试结果"));
    EXPECT_EQ(dialogs->messages.last().text, QStringLiteral("共3题，答对2题，正确率66.67%")) << listLines().join(u'|').toStdString();
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Cmdstep"))->isEnabled());
}

TEST_F(QuestionsWindow, CursorToFrontTypesFromTheLowestPlace)
{
    // The lines are set on the model and stateChanged is emitted by hand, so the window refreshes
    // without going through 出题.
    window->model().questions().setLines({QStringLiteral("100＋223="), QStringLiteral("1＋1=")});
    Q_EMIT window->model().stateChanged();
    item(QStringLiteral("menutool_0"))->trigger();
    // With menumouse checked each digit goes in at the front: typing 1, 2, 3 gives 321, and the
    // minus typed between them stays leading as -321. Since 323 reads the same both ways, the
    // first check only shows that plain digits are taken.
    item(QStringLiteral("menumouse"))->trigger();
    EXPECT_TRUE(item(QStringLiteral("menumouse"))->isChecked());
    QTest::mouseClick(find<QPushButton>(QStringLiteral("Cmdxslx")), Qt::LeftButton);
    auto* box = find<QLineEdit>(QStringLiteral("Txt_xs"));
    QTest::keyClicks(box, QStringLiteral("323"));
    EXPECT_EQ(box->text(), QStringLiteral("323"));
    box->clear();
    QTest::keyClicks(box, QStringLiteral("12-3"));
    EXPECT_EQ(box->text(), QStringLiteral("-321"));
}

TEST_F(QuestionsWindow, ThePanelTakesADroppedPicture)
{
    item(QStringLiteral("menutool_0"))->trigger();
    auto* panel = find<PracticePanel>(QStringLiteral("Picxslx"));
    // Filled with a flat colour and saved as JPEG, whose lossy compression is why the colour
    // checks allow a margin of 20.
    QImage green(40, 30, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    const QString path = install.filePath(QStringLiteral("绿.jpg"));
    ASSERT_TRUE(green.save(path));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The panel must accept the enter event for a local image URL before the drop is sent.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(panel, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &drop);
    // A pixel near the bottom-left corner shows that the picture covers the panel, not just a spot
    // at the drop point.
    const QColor corner = panel->grab().toImage().pixelColor(3, panel->height() - 4);
    EXPECT_LT(std::abs(corner.green() - 200), 20);
    EXPECT_LT(corner.red(), 30);

    // Another picture takes its place, and the picture fills the panel at a new size.
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(QColor(200, 0, 0));
    const QString second = install.filePath(QStringLiteral("红.jpg"));
    ASSERT_TRUE(red.save(second));
    data.setUrls({QUrl::fromLocalFile(second)});
    QDragEnterEvent enterAgain(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(panel, &enterAgain);
    QDropEvent again(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &again);
    // QSize(0, 0) checks the current size first; the panel then grows by 40×30, and the far corner
    // must still be red, so the picture is drawn to the new size.
    for (const QSize grown : {QSize(0, 0), QSize(40, 30)}) {
        panel->resize(panel->size() + grown);
        const QColor far = panel->grab().toImage().pixelColor(panel->width() - 4, panel->height() - 4);
        EXPECT_LT(std::abs(far.red() - 200), 20) << grown.width();
        EXPECT_LT(far.green(), 30) << grown.width();
    }
}
