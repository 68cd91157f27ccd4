#include "assistant/window_placement.h"

#include <QWidget>

void Window_ShowOnTop(QWidget* window, bool onTop)
{
    if (!window)
        return;
    const QRect geometry = window->geometry();
    const bool changed = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop;
    // Changing a window's flags hides it and may forget its place.
    if (changed)
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    if (changed)
        window->setGeometry(geometry);
    if (onTop)
        window->raise();
    else
        window->lower();
}
