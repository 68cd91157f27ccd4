#include "mainwin/environment_settings.h"

#include <QFileInfo>

namespace {
constexpr int StandardBiggerFont = 4;
constexpr int BiggestBiggerFont = 14;

int UserRecord::*flagOf(SettingsCheck check)
{
    switch (check) {
    case CheckStartDialogue:
        return &UserRecord::ShowStartDialogue;
    case CheckHelpTexts:
        return &UserRecord::HelpTextsActive;
    case CheckButtonHelp:
        return &UserRecord::ButtonHelpActive;
    case CheckShowTime:
        return &UserRecord::ShowTime;
    case CheckWindowSize:
        return &UserRecord::WindowSizeControl;
    case CheckVocHints:
        break;
    }
    return &UserRecord::ShowVocHints;
}
} // namespace

QStringList BiggerFont_Entries()
{
    QStringList entries;
    for (int points = 0; points <= BiggestBiggerFont; points += 2)
        entries << QString::number(points);
    return entries;
}

int cmbBiggerFont_GetIndexOfEntry(const QStringList& entries, const QString& text)
{
    const QString wanted = text.trimmed();
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].trimmed() == wanted)
            return int(i);
    return 0;
}

SettingsView Settings_LoadToGUI(const UserRecord& user, QString& spreadsheetPath)
{
    SettingsView view;
    for (SettingsCheck check : SettingsChecks)
        view.checks[check] = user.*flagOf(check) == 1;
    view.biggerFontIndex =
        cmbBiggerFont_GetIndexOfEntry(BiggerFont_Entries(), QString::number(user.BiggerFont));
    view.fonts = user.Fonts;
    if (!QFileInfo(spreadsheetPath).isFile())
        spreadsheetPath.clear();
    view.spreadsheetPathSet = !spreadsheetPath.isEmpty();
    return view;
}

void Settings_SaveFromGUI(const SettingsView& view, UserRecord& user)
{
    for (SettingsCheck check : SettingsChecks)
        user.*flagOf(check) = view.checks[check] ? 1 : 0;
    const QStringList entries = BiggerFont_Entries();
    if (view.biggerFontIndex >= 0 && view.biggerFontIndex < entries.size())
        user.BiggerFont = entries[view.biggerFontIndex].toInt();
}

bool Settings_Font_UserHasChanged(const UserRecord& user, const FontDescription& standard)
{
    for (const FontDescription& f : user.Fonts)
        if (f.Name != standard.Name || f.Size != standard.Size || f.Bold != standard.Bold ||
            f.Italic != standard.Italic)
            return true;
    return false;
}

void Settings_Font_SetStandard(UserRecord& user, const FontDescription& standard)
{
    user.Fonts.fill(standard);
    user.BiggerFont = StandardBiggerFont;
}
