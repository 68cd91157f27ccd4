// The real interaction seam's boxes, worked while they are open.
#include "frame/interaction.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

namespace {
// Runs its work on the modal box once the box is open.
class WhenOpen {
public:
    explicit WhenOpen(std::function<void(QWidget*)> work) : work_(std::move(work))
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            work_(box);
        });
        timer_.start(0);
    }

private:
    std::function<void(QWidget*)> work_;
    QTimer timer_;
};
} // namespace

class TestQtInteraction : public QObject {
    Q_OBJECT
private slots:
    void passwordBoxMasks_data();
    void passwordBoxMasks();
    void soundLeavesNothingBehind_data();
    void soundLeavesNothingBehind();
};

void TestQtInteraction::passwordBoxMasks_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addRow("ok") << true;
    QTest::addRow("cancel") << false;
}

void TestQtInteraction::passwordBoxMasks()
{
    QFETCH(bool, accept);
    QtInteraction ui;
    QString shown = QStringLiteral("not looked at");
    const WhenOpen worker([&](QWidget* box) {
        auto* edit = box->findChild<QLineEdit*>();
        QVERIFY(edit);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(edit, "secret");
        shown = edit->displayText();
        QTest::keyClick(edit, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
    const std::optional<QString> typed = ui.passwordBox("Your password:", "Confirm");
    QCOMPARE(shown, QString("******"));
    QCOMPARE(typed, accept ? std::optional<QString>("secret") : std::nullopt);
}

void TestQtInteraction::soundLeavesNothingBehind_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("broken") << QByteArray("RIFF\x10\0\0\0WAVEnothing here");
    // A tenth of a second of silence, 8 kHz, 8 bits, mono.
    QByteArray wave("RIFF");
    const auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    wave += le32(36 + 800) + "WAVEfmt " + le32(16);
    wave += QByteArray("\x01\x00\x01\x00", 4) + le32(8000) + le32(8000);
    wave += QByteArray("\x01\x00\x08\x00", 4) + "data" + le32(800) + QByteArray(800, char(0x80));
    QTest::newRow("silence") << wave;
}

void TestQtInteraction::soundLeavesNothingBehind()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("alarm.wav");
    if (!bytes.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QtInteraction ui;
    ui.playSound(path);
    // Played or not (there may be no sound device), it goes once it is done; nothing is
    // shown that the user would have to click away.
    QTRY_VERIFY_WITH_TIMEOUT(qApp->findChildren<QSoundEffect*>().isEmpty(), 5000);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestQtInteraction)
#include "tst_qt_interaction.moc"
