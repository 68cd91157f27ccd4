// The real interaction seam's boxes, worked while they are open.
#include "frame/interaction.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {
// Runs `work` on the modal box once it is open.
void whenOpen(const std::function<void(QWidget*)>& work)
{
    QTimer::singleShot(0, qApp, [work] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        work(box);
    });
}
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
    whenOpen([&](QWidget* box) {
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
