#pragma once
// "Start with the desktop": the assistant's entry in the user's XDG autostart folder,
// which the desktop reads at login and which overrides the switched-off entry of the
// installation by having the same name.

#include <QByteArray>
#include <QString>

namespace assistant {

// $XDG_CONFIG_HOME/autostart/lexmera-assistant.desktop; ~/.config when the variable is
// unset or not an absolute path.
QString Autostart_EntryPath();

// One argument of an Exec line: always in double quotes, with the characters that desktop
// entries reserve inside quotes escaped, then written as a string value
// (backslashes doubled, "%" doubled, line ends as escapes).
QString DesktopEntry_QuoteArgument(const QString& argument);

// The entry that starts the given program at login: the assistant's menu entry with its
// Exec line naming the program.
QByteArray Autostart_EntryText(const QString& program);

// The entry exists and is not switched off (Hidden=true, X-GNOME-Autostart-enabled=false).
bool Autostart_IsOn(const QString& entryPath);

// Writes the entry for the program (replacing the file in one step) or removes it;
// false with the system's reason when that failed.
bool Autostart_Set(const QString& entryPath, bool on, const QString& program, QString* error);

} // namespace assistant
