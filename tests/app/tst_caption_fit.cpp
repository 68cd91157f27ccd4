// Every caption of every window fits its control, and every control stays inside the
// control it stands on, in both built-in packs.
#include "app/app_windows.h"
#include "app/assistant_windows.h"
#include "frame/forms.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

namespace {

QString describe(const QWidget* w, const QString& text, int need, int room)
{
    return QStringLiteral("%1 (%2) \"%3\" needs %4 px, has %5")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), text)
        .arg(need)
        .arg(room);
}

// The widest of the text's lines.
int widest(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

// What does not fit, one line per control.
QStringList misfits(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QFontMetrics metrics(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = Caption_Plain(label->text());
            if (text.isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                const QRect need = metrics.boundingRect(
                    room.x(), room.y(), room.width(), 1 << 20,
                    static_cast<int>(Qt::TextWordWrap | label->alignment()), text);
                if (need.height() > room.height() || need.width() > room.width())
                    out << describe(w, text, need.height(), room.height());
            } else if (widest(metrics, text) > room.width()) {
                out << describe(w, text, widest(metrics, text), room.width());
            }
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            const QString title = Caption_Plain(box->title());
            // The title stands on the frame between its two corners.
            const int need = metrics.horizontalAdvance(title) + 16;
            if (!title.isEmpty() && need > box->width())
                out << describe(w, title, need, box->width());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QString text = Caption_Plain(b->text());
            if (text.isEmpty() || qobject_cast<QToolButton*>(w))
                continue;
            // The room the style leaves for the caption inside the control.
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            option.icon = b->icon();
            option.iconSize = b->iconSize();
            const QStyle::SubElement contents =
                qobject_cast<QCheckBox*>(w)      ? QStyle::SE_CheckBoxContents
                : qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                 : QStyle::SE_PushButtonContents;
            const QRect room = w->style()->subElementRect(contents, &option, w);
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            const int need = widest(metrics, text) + icon;
            const int lines = int(text.count(QLatin1Char('\n'))) + 1;
            if (need > room.width() || lines * metrics.height() > w->height())
                out << describe(w, text, need, room.width());
        }
    }
    return out;
}

// The controls that reach beyond the control they stand on.
QStringList outsiders(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        if (!w->isVisibleTo(window) || w->isWindow() || !parent)
            continue;
        if (w->objectName().startsWith(QLatin1String("qt_")) ||
            QString::fromLatin1(parent->metaObject()->className())
                .startsWith(QLatin1String("QScroll")) ||
            parent->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (!parent->rect().contains(w->geometry()))
            out << QStringLiteral("%1 (%2) at %3,%4 %5x%6 beyond %7 %8x%9")
                       .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                       .arg(w->x())
                       .arg(w->y())
                       .arg(w->width())
                       .arg(w->height())
                       .arg(parent->objectName())
                       .arg(parent->width())
                       .arg(parent->height());
    }
    return out;
}

} // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT
private slots:
    void everyControlFits_data();
    void everyControlFits();
    void everyAssistantControlFits_data();
    void everyAssistantControlFits();
};

void TestCaptionFit::everyControlFits_data()
{
    QTest::addColumn<QString>("pack");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("mode");
    const QStringList names = AppWindow_Names();
    for (const char* pack : {"LP_ENGLISH", "LP_GERMAN"}) {
        for (int i = 0; i < names.size(); ++i) {
            if (names[i] == QLatin1String("main_window")) {
                // Each page in its turn.
                for (int mode = FRMMain::ModeEditor; mode <= FRMMain::ModeInfo; ++mode)
                    QTest::addRow("%s_main_window_mode%d", pack + 3, mode) << pack << i << mode;
            } else {
                QTest::addRow("%s_%s", pack + 3, qPrintable(names[i])) << pack << i << 0;
            }
        }
    }
}

void TestCaptionFit::everyControlFits()
{
    QFETCH(QString, pack);
    QFETCH(int, window);
    QFETCH(int, mode);
    TestProgram t(false);
    LoadBuiltInPack(pack, t.p().lang());
    AppWindow_PrepareProgram(t);
    NoHost host;
    const std::unique_ptr<QWidget> w = AppWindow_Build(window, host);
    if (mode)
        static_cast<FRMMain*>(w.get())->Mode_Switch(mode);
    const QStringList wrong = misfits(w.get()) + outsiders(w.get());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
}

void TestCaptionFit::everyAssistantControlFits_data()
{
    QTest::addColumn<QString>("pack");
    QTest::addColumn<int>("window");
    const QStringList names = AssistantWindow_Names();
    for (const char* pack : {"LP_ENGLISH", "LP_GERMAN"})
        for (int i = 0; i < names.size(); ++i)
            QTest::addRow("%s_%s", pack + 3, qPrintable(names[i])) << pack << i;
}

void TestCaptionFit::everyAssistantControlFits()
{
    QFETCH(QString, pack);
    QFETCH(int, window);
    TestProgram t(false);
    LoadBuiltInPack(pack, t.p().lang());
    AssistantWindow_PrepareProgram(t);
    std::unique_ptr<assistant::frmMain> main;
    const std::unique_ptr<QWidget> w = AssistantWindow_Build(window, main);
    const QStringList wrong = misfits(w.get()) + outsiders(w.get());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TestCaptionFit)
#include "tst_caption_fit.moc"
