#pragma once
// Helpers over the program's open windows.

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// The open top-level window of a class, or none.
template <typename Window> Window* Window_Find()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(w))
            return found;
    return nullptr;
}
// The program's tool windows on screen (the special characters, the search).
QList<QWidget*> ToolWindows_Shown();
// While it lives, the tool windows that were on screen stand aside; they come back when
// it ends (a modal dialog over the main window).
class ToolWindowsAside {
public:
    ToolWindowsAside();
    ~ToolWindowsAside();
    ToolWindowsAside(const ToolWindowsAside&) = delete;
    ToolWindowsAside& operator=(const ToolWindowsAside&) = delete;

private:
    QList<QPointer<QWidget>> hidden_;
};
// Closes them: an error dialog must not stand behind them.
void ToolWindows_CloseAll();
// Hands a web address or a document to the desktop; `minimise` (the main window) goes
// to the task bar first.
void System_ShellOpen(const QString& target, QWidget* minimise = nullptr);
// A caption without its accelerator marks, as a screen reader should speak it.
QString Caption_Plain(const QString& caption);
// The smallest type a caption is shrunk to.
constexpr double SmallestCaptionPoints = 8;
// Room a push button keeps between its caption and its edges, on either side.
constexpr int ButtonCaptionPadding = 4;
// True when the caption of a label, check box, option or push button fits its control
// in the control's font: each line (and each word of a wrapping label) in the width,
// all lines in the height.
bool Caption_Fits(const QWidget* w);
// Shrinks the control's font in half points, never below SmallestCaptionPoints, until
// its caption fits; true when it fits at last. A control whose caption fits is left as
// it is.
bool Caption_Fit(QWidget* w);
// Centres a window on the screen it is on.
void Form_Centre(QWidget* w);
// Moves a window to a stored place, pulled back as far as needed to lie wholly on its
// screen (a place kept from a larger screen, or a window that its texts made wider).
void Form_MoveOnScreen(QWidget* w, const QPoint& topLeft);
