#pragma once
// What the Settings page shows of the logged-in user's record, and what it writes back:
// the help and start-up flags, the clock and minimise-control flags, the four fonts and
// the points study windows add to them.

#include "users/user_record.h"

#include <QString>
#include <QStringList>
#include <array>

// The page's check boxes by their index, and the record's flag each one shows.
enum SettingsCheck {
    CheckStartDialogue = 0,
    CheckHelpTexts = 2,
    CheckButtonHelp = 3,
    CheckShowTime = 6,
    CheckWindowSize = 7,
    CheckVocHints = 8,
};
constexpr std::array<SettingsCheck, 6> SettingsChecks{CheckStartDialogue, CheckHelpTexts,
                                                      CheckButtonHelp,    CheckShowTime,
                                                      CheckWindowSize,    CheckVocHints};
constexpr int SettingsCheckCount = 9;

struct SettingsView {
    std::array<bool, SettingsCheckCount> checks{};
    int biggerFontIndex = 0;
    std::array<FontDescription, FontSlotCount> fonts{};
    bool spreadsheetPathSet = false;
};

// 0, 2, 4 and so on up to 14.
QStringList BiggerFont_Entries();
// The index of the first entry equal to the text, both trimmed; 0 when none is.
int cmbBiggerFont_GetIndexOfEntry(const QStringList& entries, const QString& text);

// The page as the record shows it; a spreadsheet path whose file has gone is emptied.
SettingsView Settings_LoadToGUI(const UserRecord& user, QString& spreadsheetPath);
// The check boxes and the bigger-font entry back into the record.
void Settings_SaveFromGUI(const SettingsView& view, UserRecord& user);
// True when any slot differs from the default font in name, size, bold or italic.
bool Settings_Font_UserHasChanged(const UserRecord& user, const FontDescription& standard);
// Every slot the default font again, and 4 points more in study windows.
void Settings_Font_SetStandard(UserRecord& user, const FontDescription& standard);
