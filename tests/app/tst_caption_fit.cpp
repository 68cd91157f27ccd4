// Every caption of every window fits its control, and every control stays inside the
// control it stands on, in both built-in packs.
#include "app/app_windows.h"
#include "app/assistant_windows.h"
#include "frame/forms.h"
#include "frame/wrap_check_box.h"
#include "support/fake_speech.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

// Room a push button's caption keeps from the button's edges on either side.
constexpr int ButtonPadding = 4;
// No text is drawn smaller than this.
constexpr qreal SmallestPoints = 8;

// The part of a label or a check box that its text covers, in its parent's coordinates;
// empty for other controls and for no text.
QRect inkRect(QWidget* w)
{
    const QFontMetrics metrics(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = Caption_Plain(label->text());
        if (text.isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        const QRect room = label->contentsRect();
        const int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        return metrics.boundingRect(room, flags, text).intersected(room).translated(w->pos());
    }
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || Caption_Plain(b->text()).isEmpty() ||
        !(qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)))
        return {};
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect room = w->style()->subElementRect(
        qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
        &option, w);
    const QString text = Caption_Plain(b->text());
    return QRect(room.left(), room.top(), widest(metrics, text) + 2, room.height())
        .intersected(w->rect())
        .translated(w->pos());
}

// A control that holds others (a page, a frame, a group): texts may stand on it.
bool isContainer(QWidget* w)
{
    if (qobject_cast<QGroupBox*>(w))
        return true;
    if (qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w) &&
        !qobject_cast<QAbstractScrollArea*>(w))
        return true;
    if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QAbstractSpinBox*>(w))
        return false;
    for (QObject* o : w->children())
        if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow())
            return true;
    return false;
}

// Texts that run into a neighbour's text or into a neighbouring control.
QStringList overlaps(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        const QRect ink = inkRect(w);
        if (ink.isEmpty())
            continue;
        for (QObject* o : w->parentWidget()->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            if (!other || other == w || other->isWindow() || !other->isVisibleTo(window) ||
                isContainer(other))
                continue;
            // A caption beside its control may share the control's box, not its ink.
            const QRect otherInk = inkRect(other);
            const bool textual = qobject_cast<QLabel*>(other) || !otherInk.isEmpty();
            const QRect against = textual ? otherInk : other->geometry();
            if (!against.isEmpty() && ink.intersects(against))
                out << QStringLiteral("%1 \"%2\" runs into %3")
                           .arg(w->objectName(), Caption_Plain(w->property("text").toString()),
                                other->objectName());
        }
    }
    return out;
}

// What does not fit, one line per control.
QStringList misfits(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QFontMetrics metrics(w->font());
        const QString shown = Caption_Plain(w->property("text").toString());
        if (!shown.isEmpty() && QFontInfo(w->font()).pointSizeF() < SmallestPoints - 0.01)
            out << QStringLiteral("%1 \"%2\" is set in %3 pt")
                       .arg(w->objectName(), shown)
                       .arg(QFontInfo(w->font()).pointSizeF());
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
            } else if ((int(text.count(QLatin1Char('\n'))) + 1) * metrics.height() >
                       room.height()) {
                // Taller than its box: clipped at the top and the bottom.
                out << describe(w, text, metrics.height(), room.height());
            }
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            const QString title = Caption_Plain(box->title());
            // The title stands on the frame between its two corners.
            const int need = metrics.horizontalAdvance(title) + 16;
            if (!title.isEmpty() && need > box->width())
                out << describe(w, title, need, box->width());
        } else if (auto* wrap = qobject_cast<WrapCheckBox*>(w)) {
            // Its caption wraps: all of its lines stand within the room beside the box.
            const QRect room = wrap->captionRect();
            const QRect need = metrics.boundingRect(room.x(), room.y(), room.width(), 1 << 20,
                                                    static_cast<int>(Qt::TextWordWrap),
                                                    Caption_Plain(wrap->text()));
            if (!wrap->text().isEmpty() &&
                (need.height() > room.height() || need.width() > room.width()))
                out << describe(w, wrap->text(), need.height(), room.height());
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
            const bool push = qobject_cast<QPushButton*>(w) != nullptr;
            const int need = widest(metrics, text) + icon + (push ? 2 * ButtonPadding : 0);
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
    // Texts that grow with what the user does: counts of three digits, a long unit path.
    void studyGaugesAtLargeCounts_data() { packs(); }
    void studyGaugesAtLargeCounts();
    void resultViewAfterALongTest_data() { packs(); }
    void resultViewAfterALongTest();

private:
    static void packs()
    {
        QTest::addColumn<QString>("pack");
        QTest::addRow("ENGLISH") << "LP_ENGLISH";
        QTest::addRow("GERMAN") << "LP_GERMAN";
    }
};

void TestCaptionFit::everyControlFits_data()
{
    QTest::addColumn<QString>("pack");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("mode");
    // With a speech engine: the voice list and the speech key's help.
    QTest::addColumn<bool>("speech");
    const QStringList names = AppWindow_Names();
    for (const char* pack : {"LP_ENGLISH", "LP_GERMAN"}) {
        for (int i = 0; i < names.size(); ++i) {
            if (names[i] == QLatin1String("main_window")) {
                // Each page in its turn.
                for (int mode = FRMMain::ModeEditor; mode <= FRMMain::ModeInfo; ++mode)
                    QTest::addRow("%s_main_window_mode%d", pack + 3, mode)
                        << pack << i << mode << false;
                QTest::addRow("%s_main_window_mode%d_speech", pack + 3, FRMMain::ModeSettings)
                    << pack << i << int(FRMMain::ModeSettings) << true;
            } else {
                QTest::addRow("%s_%s", pack + 3, qPrintable(names[i])) << pack << i << 0 << false;
                if (names[i] == QLatin1String("learn_run") ||
                    names[i] == QLatin1String("editor_with_tools"))
                    QTest::addRow("%s_%s_speech", pack + 3, qPrintable(names[i]))
                        << pack << i << 0 << true;
            }
        }
    }
}

void TestCaptionFit::everyControlFits()
{
    QFETCH(QString, pack);
    QFETCH(int, window);
    QFETCH(int, mode);
    QFETCH(bool, speech);
    TestProgram t(false);
    LoadBuiltInPack(pack, t.p().lang());
    if (speech)
        Speech_InstallFake(t.p());
    AppWindow_PrepareProgram(t);
    NoHost host;
    const std::unique_ptr<QWidget> w = AppWindow_Build(window, host);
    if (mode)
        static_cast<FRMMain*>(w.get())->Mode_Switch(mode);
    if (auto* library = qobject_cast<frmFileHandler*>(w.get()))
        library->cmdAction[2]->click(); // the details panel
    if (auto* study = qobject_cast<frmStudyMain*>(w.get())) {
        // The run's texts are set when the window is activated.
        study->show();
        study->Form_Activate();
    }
    const QStringList wrong = misfits(w.get()) + outsiders(w.get()) + overlaps(w.get());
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

void TestCaptionFit::studyGaugesAtLargeCounts()
{
    QFETCH(QString, pack);
    TestProgram t(false);
    LoadBuiltInPack(pack, t.p().lang());
    AppWindow_PrepareProgram(t);
    QList<MainVoc> entries;
    for (int i = 1; i <= 120; ++i) {
        MainVoc m;
        m.Foreign = QString("f%1").arg(i);
        m.Native = QString("n%1").arg(i);
        entries << m;
    }
    studyState().entries.items = entries;
    studyState().studySettings.WordOrder = 1;
    frmStudyMain w(StudyMode::Test);
    w.show();
    w.Form_Activate();
    for (int i = 1; i <= 110; ++i) {
        QTest::keyClicks(w.TXTTrans, QString("f%1").arg(i));
        QTest::keyClick(w.TXTTrans, Qt::Key_Return);
        QTest::keyClick(&w, Qt::Key_Return);
    }
    QVERIFY(w.lblGauge[2]->text().contains("110"));
    const QStringList wrong = misfits(&w) + overlaps(&w);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
}

void TestCaptionFit::resultViewAfterALongTest()
{
    QFETCH(QString, pack);
    TestProgram t(false);
    LoadBuiltInPack(pack, t.p().lang());
    AppWindow_PrepareProgram(t);
    const QString unit = "Anna/englisch_gramlists/e_usage of 'since' and 'for'.lxu";
    t.writeFile("Users/" + unit,
                "\"v1.00\"\r\n\"i0;01.01.2026;1;00.00.0000\"\r\n\"i1;\"\r\n\"i2;\"\r\n");
    studyState().studySettings.UnitPath = unit;
    StudyRun run;
    run.State.Total = 999;
    run.State.CorrectCount = 888;
    frmResult view(frmResult::Tag::Test);
    view.setRun(&run);
    QVERIFY(view.GUI_Initialize());
    const QStringList wrong = misfits(&view) + outsiders(&view) + overlaps(&view);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
    // The end of the unit's name stays readable.
    QVERIFY(view.fraResult->title().endsWith("and 'for')"));
}

QTEST_MAIN(TestCaptionFit)
#include "tst_caption_fit.moc"
