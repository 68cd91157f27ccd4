#include "frame/forms.h"

#include "frame/interaction.h"
#include "frame/program.h"

#include <QScreen>

QList<QWidget*> ToolWindows_Shown()
{
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::Tool && w->isVisible())
            shown.append(w);
    return shown;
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

QString Caption_Plain(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }
