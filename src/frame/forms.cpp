#include "frame/forms.h"

#include "frame/interaction.h"
#include "frame/program.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

QList<QWidget*> ToolWindows_Shown()
{
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::Tool && w->isVisible())
            shown.append(w);
    return shown;
}

ToolWindowsAside::ToolWindowsAside()
{
    for (QWidget* w : ToolWindows_Shown()) {
        hidden_.append(w);
        w->hide();
    }
}

ToolWindowsAside::~ToolWindowsAside()
{
    for (const QPointer<QWidget>& w : std::as_const(hidden_))
        if (w)
            w->show();
}

void ToolWindows_CloseAll()
{
    for (QWidget* w : ToolWindows_Shown())
        w->close();
}

void System_ShellOpen(const QString& target, QWidget* minimise)
{
    if (minimise)
        minimise->showMinimized();
    prog().ui().shellOpen(target);
}

void Form_Centre(QWidget* w)
{
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

void Form_MoveOnScreen(QWidget* w, const QPoint& topLeft)
{
    QPoint place = topLeft;
    if (QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The size the window will have once shown, which its texts may make larger.
        const QSize size = w->size().expandedTo(w->minimumSizeHint());
        place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - size.width())));
        place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - size.height())));
    }
    w->move(place);
}

QString Caption_Plain(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }

namespace {
int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}
} // namespace

bool Caption_Fits(const QWidget* w)
{
    const QFontMetrics metrics(w->font());
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const QString text = Caption_Plain(label->text());
        if (text.isEmpty() || label->textFormat() == Qt::RichText)
            return true;
        const QRect room = label->contentsRect();
        if (!label->wordWrap())
            return widestLine(metrics, text) <= room.width() &&
                   (int(text.count(QLatin1Char('\n'))) + 1) * metrics.height() <= room.height();
        for (const QString& word :
             text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > room.width())
                return false;
        const QRect need = metrics.boundingRect(0, 0, room.width(), 1 << 20,
                                                int(Qt::TextWordWrap | label->alignment()), text);
        return need.height() <= room.height();
    }
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b || Caption_Plain(b->text()).isEmpty())
        return true;
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    const bool push = qobject_cast<const QPushButton*>(w) != nullptr;
    const QStyle::SubElement contents =
        qobject_cast<const QCheckBox*>(w)      ? QStyle::SE_CheckBoxContents
        : qobject_cast<const QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                               : QStyle::SE_PushButtonContents;
    const QRect room = w->style()->subElementRect(contents, &option, w);
    const QString text = Caption_Plain(b->text());
    const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    const int need = widestLine(metrics, text) + icon + (push ? 2 * ButtonCaptionPadding : 0);
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    return need <= room.width() && lines * metrics.height() <= w->height();
}

bool Caption_Fit(QWidget* w)
{
    QFont font = w->font();
    while (!Caption_Fits(w)) {
        const double smaller = font.pointSizeF() - 0.5;
        if (font.pointSizeF() <= 0 || smaller < SmallestCaptionPoints)
            return false;
        font.setPointSizeF(smaller);
        w->setFont(font);
    }
    return true;
}
