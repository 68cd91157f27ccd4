#include "assistant/assist_settings.h"

#include "frame/file_utils.h"
#include "frame/program.h"
#include "frame/settings_store.h"

#include <functional>

namespace {
const QString UsersSection = QStringLiteral("Users");

// The keys in the order they are written, each with the field it holds. Two key names
// end in a blank; other programs read them with it.
template <typename Settings, typename Visit> void forEachKey(Settings& s, Visit&& visit)
{
    visit("Assist_UseLXFonts", s.UseLXFonts);
    visit("Assist_MinimizeWindowAtStart", s.MinimizeWindowAtStart);
    visit("AutoInsertType", s.AutoInsertType);
    visit("Assist_AutoInserSetWordLength", s.AutoInserSetWordLength);
    visit("AutoInsertMaxWordLength", s.AutoInsertMaxWordLength);
    visit("Assist_AutoInsertSetWordCount ", s.AutoInsertSetWordCount);
    visit("Assist_AutoInsertMaxWordCount ", s.AutoInsertMaxWordCount);
    visit("Assist_AutoInsertIgnoreNewLines", s.AutoInsertIgnoreNewLines);
    visit("Assist_AutoAutoInsert", s.AutoAutoInsert);
    visit("Assist_LastFilePath", s.LastFilePath);
    visit("Assist_WinPosX", s.WinPosX);
    visit("Assist_WinPosY", s.WinPosY);
    visit("AlarmSoundFile", s.AlarmSoundFile);
    visit("Assist_AutoLoadLastFile", s.AutoLoadLastFile);
    visit("Assist_AutoSaveFile", s.AutoSaveFile);
    visit("Assist_LastLXAFile", s.LastLXAFile);
    visit("Assist_WarningMoreThan50Entries", s.WarningMoreThan50Entries);
    visit("Assist_LVAppsColWidth0", s.LVAppsColWidth[0]);
    visit("Assist_LVAppsColWidth1", s.LVAppsColWidth[1]);
    visit("Assist_LVAppsColWidth2", s.LVAppsColWidth[2]);
    visit("Assist_LVAppsSorted", s.LVAppsSorted);
    visit("Assist_LVAppsSortKey", s.LVAppsSortKey);
}

QString assistFontKey(int number, int slot, const char* field)
{
    return UserKey(number, QStringLiteral("Assist_Fonts%1.%2").arg(slot).arg(QLatin1String(field)));
}

// "True" and "False" as written; a number as a flag; anything else keeps the default.
bool readBool(const QString& text, bool fallback)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n != 0 : fallback;
}

class KeyReader {
public:
    KeyReader(SettingsStore& s, int number) : s_(s), number_(number) {}
    void operator()(const char* key, int& value) const
    {
        value = s_.GetSettingInt(UsersSection, name(key), value);
    }
    void operator()(const char* key, bool& value) const
    {
        value = readBool(s_.GetSetting(UsersSection, name(key), BoolText(value)), value);
    }
    void operator()(const char* key, QString& value) const
    {
        value = s_.GetSetting(UsersSection, name(key), value);
    }
    void operator()(const char* key, double& value) const
    {
        bool ok = false;
        const double d = s_.GetSetting(UsersSection, name(key), QString()).trimmed().toDouble(&ok);
        if (ok)
            value = d;
    }

private:
    QString name(const char* key) const { return UserKey(number_, QString::fromLatin1(key)); }
    SettingsStore& s_;
    int number_;
};

class KeyWriter {
public:
    KeyWriter(SettingsStore& s, int number) : s_(s), number_(number) {}
    void operator()(const char* key, int value) const
    {
        ok_ &= s_.SaveSetting(UsersSection, name(key), value);
    }
    void operator()(const char* key, bool value) const
    {
        ok_ &= s_.SaveSetting(UsersSection, name(key), BoolText(value));
    }
    void operator()(const char* key, const QString& value) const
    {
        ok_ &= s_.SaveSetting(UsersSection, name(key), value);
    }
    void operator()(const char* key, double value) const
    {
        ok_ &= s_.SaveSetting(UsersSection, name(key), QString::number(value, 'g', 15));
    }
    bool ok() const { return ok_; }

private:
    QString name(const char* key) const { return UserKey(number_, QString::fromLatin1(key)); }
    SettingsStore& s_;
    int number_;
    mutable bool ok_ = true;
};

void readFont(SettingsStore& s, int number, int slot, FontDescription& f,
              const std::function<QString(int, int, const char*)>& key)
{
    f.Bold = s.GetSettingInt(UsersSection, key(number, slot, "Bold"), 0) != 0;
    f.Italic = s.GetSettingInt(UsersSection, key(number, slot, "Italic"), 0) != 0;
    f.Name = s.GetSetting(UsersSection, key(number, slot, "Name"), QStringLiteral("Arial"));
    if (!Font_IsInstalled(f.Name))
        f.Name = QStringLiteral("Arial");
    f.Size = s.GetSettingInt(UsersSection, key(number, slot, "Size"), 12);
}
} // namespace

FontDescription AssistFont_Default()
{
    FontDescription f;
    f.Name = QStringLiteral("Arial");
    f.Size = 12;
    return f;
}

QString BoolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

AssistUserSettings AssistUserSettings::defaults(const QString& userFolder, QSize screenTwips,
                                                const QString& noName)
{
    AssistUserSettings s;
    s.LastFilePath = userFolder;
    s.WinPosX = screenTwips.width() - 6000;
    s.WinPosY = screenTwips.height() - 3000;
    s.LastLXAFile = noName;
    s.Fonts.fill(AssistFont_Default());
    return s;
}

QList<AssistUserSettings> AssistSettings_Load(Program& p, QSize screenTwips, const QString& noName)
{
    Settings_LoadUserTable(p);
    SettingsStore& s = p.settings();
    const auto mainFontKey = [](int number, int slot, const char* field) {
        return UserFontKey(number, slot, QString::fromLatin1(field));
    };
    QList<AssistUserSettings> users;
    for (int n = 1; n <= p.userCount(); ++n) {
        UserRecord& record = p.user(n);
        AssistUserSettings a = AssistUserSettings::defaults(
            p.UsersDir() + QLatin1Char('/') + record.Name + QLatin1Char('/'), screenTwips, noName);
        forEachKey(a, KeyReader(s, n));
        for (int m = 0; m < FontSlotCount; ++m) {
            readFont(s, n, m, a.Fonts[m], assistFontKey);
            // The main program's fonts with the assistant's fallbacks.
            readFont(s, n, m, record.Fonts[m], mainFontKey);
        }
        users.append(a);
    }
    return users;
}

bool AssistSettings_Save(Program& p, const QList<AssistUserSettings>& users)
{
    SettingsStore& s = p.settings();
    bool ok = s.SaveSetting(QStringLiteral("Settings"), QStringLiteral("LastUser"), p.LastUser);
    for (int n = 1; n <= int(users.size()); ++n) {
        const AssistUserSettings& a = users[n - 1];
        KeyWriter writer(s, n);
        forEachKey(a, writer);
        ok &= writer.ok();
        for (int m = 0; m < FontSlotCount; ++m) {
            const FontDescription& f = a.Fonts[m];
            ok &= s.SaveSetting(UsersSection, assistFontKey(n, m, "Bold"), f.Bold ? 1 : 0);
            ok &= s.SaveSetting(UsersSection, assistFontKey(n, m, "Italic"), f.Italic ? 1 : 0);
            ok &= s.SaveSetting(UsersSection, assistFontKey(n, m, "Name"), f.Name);
            ok &= s.SaveSetting(UsersSection, assistFontKey(n, m, "Size"), f.Size);
        }
    }
    // Qt re-reads the store under its lock file and writes back only these keys, so
    // what the main program saved meanwhile stays.
    return s.sync() && ok;
}
