#pragma once
// The main program's path from its entry to the login.

#include <QString>
#include <functional>

class Program;

// The values read at start-up: last user, spreadsheet path, default font, user table.
void Startup_ReadValues(Program& p);
// Creates UsersDir and ErrorFilesDir when missing; a missing UsersDir that cannot be
// created is fatal.
void Settings_CheckUserDirs(Program& p);

enum class StoredFormat { Equal, LowerWithUsers, LowerNoUsers, Higher };
StoredFormat StoredFormat_Compare(Program& p);

// The stored file-format check: asks to convert, or reports a newer format as fatal.
// `pauseTimer(true)` stops the intro timer while a dialog is open, `(false)` restarts it.
// `openConversion` opens the conversion dialog.
void StoredFormat_Check(Program& p, const std::function<void(bool)>& pauseTimer,
                        const std::function<void()>& openConversion);
