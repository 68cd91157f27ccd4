#pragma once
// Helpers over the program's open windows.

#include <QString>

class QWidget;

// True when a top-level window of that object name (ignoring case) is open.
bool Form_IsLoaded(const QString& name);
QWidget* Form_Find(const QString& name);
void Form_Close(const QString& name);
// Hands a web address or a document to the desktop; the main window minimises first.
void System_ShellOpen(const QString& target);
// A caption without its accelerator marks, as a screen reader should speak it.
QString Caption_Plain(const QString& caption);
// Centres a window on the screen it is on.
void Form_Centre(QWidget* w);
