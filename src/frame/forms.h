#pragma once
// Helpers over the program's open windows.

#include <QApplication>
#include <QList>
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
// Closes them: an error dialog must not stand behind them.
void ToolWindows_CloseAll();
// Hands a web address or a document to the desktop; `minimise` (the main window) goes
// to the task bar first.
void System_ShellOpen(const QString& target, QWidget* minimise = nullptr);
// A caption without its accelerator marks, as a screen reader should speak it.
QString Caption_Plain(const QString& caption);
// Centres a window on the screen it is on.
void Form_Centre(QWidget* w);
