// The system's speech engine for real: speech-dispatcher with espeak-ng, speaking into a
// file instead of a sound device, in a private configuration of its own.
#include "frame/system_speech.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

namespace {
bool copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = source.filePath(name);
        if (QFileInfo(path).isDir() ? !copyTree(path, to + '/' + name)
                                    : !QFile::copy(path, to + '/' + name))
            return false;
    }
    return true;
}

bool writeText(const QString& path, const QByteArray& text, QIODevice::OpenMode mode)
{
    QFile f(path);
    return f.open(mode) && f.write(text) == text.size();
}

// The loudest of the 16-bit samples.
int peak(const QByteArray& raw)
{
    int loudest = 0;
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2)
        loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(raw.constData() + i))));
    return loudest;
}
} // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void speaksIntoTheFile();
    void unknownEngineIsNone();

private:
    QTemporaryDir tmp;
    QString soundFile;
};

void TestSpeech::initTestCase()
{
    if (QStandardPaths::findExecutable("espeak-ng").isEmpty() ||
        QStandardPaths::findExecutable("speech-dispatcher").isEmpty() ||
        !QFileInfo::exists("/etc/speech-dispatcher/speechd.conf"))
        QSKIP("speech-dispatcher with espeak-ng is not installed (scripts/install-deps.sh)");
    // Without a sound device speech-dispatcher never leaves Speaking: its ALSA output goes
    // into a file through a private configuration, home and runtime folder.
    const QString config = tmp.path() + "/config";
    QVERIFY(copyTree("/etc/speech-dispatcher", config + "/speech-dispatcher"));
    QVERIFY(writeText(config + "/speech-dispatcher/speechd.conf", "\nAudioOutputMethod \"alsa\"\n",
                      QIODevice::Append));
    const QString home = tmp.path() + "/home";
    const QString runtime = tmp.path() + "/runtime";
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    soundFile = tmp.path() + "/speech.raw";
    QVERIFY(writeText(home + "/.asoundrc",
                      "pcm.!default { type file; slave.pcm \"null\"; file \"" + soundFile.toUtf8() +
                          "\"; format \"raw\" }\n",
                      QIODevice::WriteOnly));
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("HOME", home.toUtf8());
}

void TestSpeech::speaksIntoTheFile()
{
    SystemSpeech speech;
    QVERIFY(speech.available());
    QCOMPARE(speech.engineName(), QString("speechd"));
    const QList<QLocale> locales = speech.locales();
    const QLocale german(QLocale::German, QLocale::Germany);
    QVERIFY(locales.contains(german));
    speech.speak("Guten Tag", german);
    // Back to Ready: the words were spoken, not left hanging.
    QTRY_COMPARE_WITH_TIMEOUT(speech.finishedCount(), 1, 20000);
    QCOMPARE(speech.errorCount(), 0);
    QFile raw(soundFile);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray samples = raw.readAll();
    // About a second of 22 kHz 16-bit sound, and not silence.
    QVERIFY2(samples.size() > 22050, qPrintable(QString::number(samples.size())));
    QVERIFY2(peak(samples) > 3000, qPrintable(QString::number(peak(samples))));
}

void TestSpeech::unknownEngineIsNone()
{
    SystemSpeech speech({"no-such-engine"});
    QVERIFY(!speech.available());
    QVERIFY(speech.locales().isEmpty());
    QVERIFY(speech.engineName().isEmpty());
    speech.speak("nothing", QLocale::c());
    QCOMPARE(speech.finishedCount(), 0);
}

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
