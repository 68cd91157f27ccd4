#pragma once
// The assistant's path from its entry to the login.

#include <QSize>
#include <QString>

class Program;

// The screen's size in twips, for the default window position.
QSize Screen_SizeTwips();

namespace assistant {
// Creates the users and error folders where missing. A users folder that cannot be made
// is reported as fatal and gives false; a missing error folder is reported and passed.
bool Settings_CheckUserDirs(Program& p);
} // namespace assistant

// Every step before the main window: the instance check, the language set-up, the
// folders, the language pack, the accounts with their assistant settings, the main
// program file and the command-line login. False when the program ends (its message has
// been shown); nothing has been written then. ownDir: the assistant's own folder, where
// the main program is looked for first.
bool Assistant_Start(Program& p, const QString& commandLine, const QString& ownDir = {});

// "Corvane's Lexmera Assistant" and the version.
QString Assistant_TitleText();

// The main program: in the first of the folders that holds it, else on PATH; empty when
// there is none.
QString MainProgram_Find(const QStringList& folders);
