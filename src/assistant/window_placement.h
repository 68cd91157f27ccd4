#pragma once
// Placing the assistant's windows in the stacking order.

class QWidget;

// True keeps the window above every window that is not itself kept on top; false drops
// that and sends it to the bottom, as far as the window system lets a program (X11
// window managers may keep it above the desktop's own windows). Either way the window
// keeps its place and size and is shown.
void Window_ShowOnTop(QWidget* window, bool onTop);
