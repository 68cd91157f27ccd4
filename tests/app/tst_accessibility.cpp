// Every control of every window has a name a screen reader can speak.
#include "app/app_windows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace {
bool isControl(QWidget* w)
{
    // The parts a combo box, a list or a tool bar is made of speak through their owner.
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractItemView*>(p))
            return false;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
           (qobject_cast<QAbstractSlider*>(w) && !w->inherits("QScrollBar"));
}

QStringList unnamed(QWidget* window)
{
    QStringList missing;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!isControl(w))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            missing << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    }
    return missing;
}
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamed_data();
    void everyControlIsNamed();
};

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<int>("window");
    const QStringList names = AppWindow_Names();
    for (int i = 0; i < names.size(); ++i)
        QTest::addRow("%s", qPrintable(names[i])) << i;
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(int, window);
    TestProgram t;
    AppWindow_PrepareProgram(t);
    NoHost host;
    const std::unique_ptr<QWidget> w = AppWindow_Build(window, host);
    const QStringList missing = unnamed(w.get());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
