// The files of the install folder that the programs only ever find by name. A sound
// that is missing, misnamed (错.WAV is upper case) or not plain PCM is simply silent,
// a numeral font without a glyph falls back to another font, and a skin with one
// syntax error is dropped whole; none of that would show up anywhere else.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMainWindow>
#include <QPushButton>
#include <QRawFont>
#include <QStringList>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

const QString installDir = QStringLiteral(INSTALL_SOURCE_DIR "/");

QApplication& application()
{
    static int argc = 1;
    static char name[] = "test_install_data";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down in static destructors crashes at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

QStringList g_messages;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

struct WaveInfo {
    quint16 format = 0;
    quint16 channels = 0;
    quint16 bitsPerSample = 0;
    QByteArray samples;
};

// Reads the fmt and data chunks of a RIFF WAVE file; format stays 0 when the file is not one.
WaveInfo readWave(const QString& path)
{
    WaveInfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return info;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return info;
    qsizetype pos = 12;
    WaveInfo found;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        const qsizetype body = pos + 8;
        if (size > quint32(bytes.size() - body))
            return info;
        if (id == "fmt " && size >= 16) {
            found.format = qFromLittleEndian<quint16>(bytes.constData() + body);
            found.channels = qFromLittleEndian<quint16>(bytes.constData() + body + 2);
            found.bitsPerSample = qFromLittleEndian<quint16>(bytes.constData() + body + 14);
        } else if (id == "data") {
            found.samples = bytes.mid(body, size);
        }
        pos = body + size + (size & 1);
    }
    return found;
}

}  // namespace

TEST(InstallData, EverySoundTheProgramsPlayIsAudiblePcm)
{
    QStringList names = {
        "click.wav", "0.wav", "1.wav",  "2.wav",  "3.wav",  "4.wav",  "5.wav",  "6.wav",  "7.wav",
        "8.wav",     "9.wav", "点.wav", "加.wav", "减.wav", "乘.wav", "除.wav", "错.WAV",
        "十.wav",    "百.wav", "千.wav", "万.wav", "两.wav", "等于.wav",
    };
    // The listening drill's voice: tone variants, count-in, and all of it at the slow and fast speeds.
    const QStringList voice = {"0.wav",    "1.wav",    "2.wav",      "3.wav",    "4.wav",    "5.wav",
                               "6.wav",    "7.wav",    "8.wav",      "9.wav",    "十.wav",   "百.wav",
                               "千.wav",   "万.wav",   "两.wav",     "yi2.wav",  "yi4.wav",  "wu2.wav",
                               "jiu2.wav", "liang2.wav", "减.wav",   "等于.wav", "预备.wav", "开始.wav"};
    for (const QString& name : voice)
        names << "slow/" + name << "fast/" + name;
    names << "yi2.wav" << "yi4.wav" << "wu2.wav" << "jiu2.wav" << "liang2.wav" << "预备.wav" << "开始.wav";
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = installDir + "wav/" + name;
        ASSERT_TRUE(QFile::exists(path)) << "missing";
        const WaveInfo wave = readWave(path);
        ASSERT_EQ(wave.format, 1) << "not a PCM WAVE file";
        EXPECT_EQ(wave.channels, 1);
        ASSERT_EQ(wave.bitsPerSample, 16);
        ASSERT_GE(wave.samples.size(), 2 * 200) << "shorter than 200 samples";
        int peak = 0;
        for (qsizetype i = 0; i + 1 < wave.samples.size(); i += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wave.samples.constData() + i))));
        EXPECT_GT(peak, 32767 / 4) << "nearly silent";
    }
}

TEST(InstallData, NumeralFontRegistersAsCNumFontWithItsGlyphs)
{
    application();
    const QString path = installDir + "CNumFont.ttf";
    const int id = QFontDatabase::addApplicationFont(path);
    ASSERT_GE(id, 0);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{"CNumFont"});
    const QRawFont font(path, 13);
    ASSERT_TRUE(font.isValid());
    for (const QChar c : QStringLiteral("0123456789,.+-×÷= "))
        EXPECT_TRUE(font.supportsCharacter(c)) << "missing U+" << QString::number(c.unicode(), 16).toStdString();
}

TEST(InstallData, EverySkinParses)
{
    QApplication& app = application();
    const QStringList skins = QDir(installDir + "skin").entryList({"*.she"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(skins.isEmpty());
    for (const QString& name : skins) {
        SCOPED_TRACE(name.toStdString());
        QFile file(installDir + "skin/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        app.setStyleSheet(QString::fromUtf8(file.readAll()));
        {
            // The sheet is parsed when the first widget is polished.
            QMainWindow window;
            QPushButton button(&window);
            button.ensurePolished();
        }
        app.setStyleSheet(QString());
        qInstallMessageHandler(previous);
        for (const QString& message : g_messages)
            EXPECT_FALSE(message.contains("parse", Qt::CaseInsensitive)) << message.toStdString();
    }
}
