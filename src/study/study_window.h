#pragma once
// The way into the study window, for code that does not build windows itself.

class QWidget;

// Opens the study window modally for the unit in studyState().entries with
// studyState().studySettings: a test run when `test`, else a learn run. Returns when the window has
// closed.
void StudyWindow_Show(bool test, QWidget* parent);
