#include "frame/forms.h"

#include "frame/program.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

QWidget* Form_Find(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

bool Form_IsLoaded(const QString& name) { return Form_Find(name) != nullptr; }

void Form_Close(const QString& name)
{
    if (QWidget* w = Form_Find(name))
        w->close();
}

void System_ShellOpen(const QString& target)
{
    if (QWidget* main = Form_Find(QStringLiteral("FRMMain")))
        main->showMinimized();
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
