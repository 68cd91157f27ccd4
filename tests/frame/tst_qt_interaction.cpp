// The real interaction seam's boxes, worked while they are open.
#include "frame/interaction.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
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

QTEST_MAIN(TestQtInteraction)
#include "tst_qt_interaction.moc"
