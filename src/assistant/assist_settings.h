#pragma once
// Each user's assistant settings as the settings store keeps them beside the main
// program's keys, and the assistant's whole settings save.

#include "users/user_record.h"

#include <QList>
#include <QSize>
#include <QString>
#include <array>

class Program;

struct AssistUserSettings {
    bool UseLXFonts = true;
    int MinimizeWindowAtStart = 1;
    int AutoInsertType = 1;
    int AutoInserSetWordLength = 1;
    int AutoInsertMaxWordLength = 15;
    int AutoInsertSetWordCount = 1;
    int AutoInsertMaxWordCount = 10;
    int AutoInsertIgnoreNewLines = 0;
    int AutoAutoInsert = 1;
    QString LastFilePath;
    int WinPosX = 0; // twips
    int WinPosY = 0;
    QString AlarmSoundFile;
    int AutoLoadLastFile = 1;
    int AutoSaveFile = 1;
    QString LastLXAFile;
    int WarningMoreThan50Entries = 1;
    std::array<double, 3> LVAppsColWidth{2135.2599, 1960.2364, 0};
    bool LVAppsSorted = true;
    int LVAppsSortKey = 2;
    // The assistant's own fonts of the four capture fields.
    std::array<FontDescription, FontSlotCount> Fonts;

    // A user without any stored key: `userFolder` is the last folder, `screenTwips` the
    // screen's size the default position is taken from, `noName` the unnamed list.
    static AssistUserSettings defaults(const QString& userFolder, QSize screenTwips,
                                       const QString& noName);
};

// The assistant's default font of a capture field.
FontDescription AssistFont_Default();

// A Boolean text ("True", "False") as the store keeps it.
QString BoolText(bool value);

// Reads the assistant keys of every account in the program's user table (which is read
// first), one record per account. The main program's fonts fall back to size 12 where
// the store has none; a font that is not installed becomes Arial.
QList<AssistUserSettings> AssistSettings_Load(Program& p, QSize screenTwips, const QString& noName);

// Writes Settings/LastUser and every assistant key of every account, and nothing else:
// the store keeps whatever the main program wrote meanwhile. False when the store could
// not be written.
bool AssistSettings_Save(Program& p, const QList<AssistUserSettings>& users);
