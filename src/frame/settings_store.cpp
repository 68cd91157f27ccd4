#include "frame/settings_store.h"

#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {
QString fullKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}
} // namespace

SettingsStore::SettingsStore(const QString& fileName)
{
    if (fileName.isEmpty()) {
#ifdef Q_OS_WIN
        s_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                         QStringLiteral("Lexmera"), QStringLiteral("Lexmera"));
#else
        s_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                         QStringLiteral("Lexmera"), QStringLiteral("Lexmera"));
#endif
    } else {
        s_ = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
    }
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::GetSetting(const QString& section, const QString& key,
                                  const QString& defaultValue) const
{
    const QVariant v = s_->value(fullKey(section, key));
    if (!v.isValid())
        return defaultValue;
    return v.toString();
}

int SettingsStore::GetSettingInt(const QString& section, const QString& key, int defaultValue) const
{
    const QVariant v = s_->value(fullKey(section, key));
    if (!v.isValid())
        return defaultValue;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : defaultValue;
}

void SettingsStore::keepPrivate()
{
    if (privateChecked_ || s_->format() != QSettings::IniFormat)
        return;
    privateChecked_ = true;
    // The store holds the password digests: it is made for its owner alone before the
    // first value is written, and the writes that replace it keep that access.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadUser | QFileDevice::WriteUser;
    const QString path = s_->fileName();
    QFile file(path);
    if (QFileInfo::exists(path)) {
        if (file.permissions() != ownerOnly)
            file.setPermissions(ownerOnly);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        file.close();
}

bool SettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value)
{
    if (!s_->isWritable())
        return false;
    keepPrivate();
    s_->setValue(fullKey(section, key), value);
    return true;
}

bool SettingsStore::SaveSetting(const QString& section, const QString& key, int value)
{
    return SaveSetting(section, key, QString::number(value));
}

void SettingsStore::DeleteSetting(const QString& section, const QString& key)
{
    keepPrivate();
    s_->remove(fullKey(section, key));
}

bool SettingsStore::exists(const QString& section, const QString& key) const
{
    return s_->contains(fullKey(section, key));
}

bool SettingsStore::sync()
{
    s_->sync();
    return s_->status() == QSettings::NoError;
}

QString SettingsStore::fileName() const { return s_->fileName(); }

QString UserKey(int number, const QString& field)
{
    return QStringLiteral("User#%1.%2").arg(number).arg(field);
}

QString UserFontKey(int number, int slot, const QString& field)
{
    return QStringLiteral("User#%1.Fonts%2.%3").arg(number).arg(slot).arg(field);
}

void Settings_LoadUserTable(Program& p)
{
    SettingsStore& s = p.settings();
    const QString users = QStringLiteral("Users");
    const int stored = std::max(0, s.GetSettingInt(users, QStringLiteral("Count"), 0));
    // The count is only a claim: the table ends with the last account the store holds.
    int count = std::min(stored, UserCountMax);
    while (count > 0 && !s.exists(users, UserKey(count, QStringLiteral("Name"))))
        --count;
    if (stored > UserCountMax)
        ErrorReport(
            QStringLiteral("The settings hold more accounts than the program reads."),
            QStringLiteral("Settings_LoadUserTable()"),
            QStringLiteral("Users/Count = %1; at most %2 are read.").arg(stored).arg(UserCountMax),
            false);
    p.UserTable.clear();
    p.UserTable.reserve(count);
    for (int n = 1; n <= count; ++n) {
        UserRecord r;
        r.Name = s.GetSetting(users, UserKey(n, QStringLiteral("Name")), QString());
        r.Password = s.GetSetting(users, UserKey(n, QStringLiteral("Password")), QString());
        r.SavePassword = s.GetSettingInt(users, UserKey(n, QStringLiteral("SavePassword")), 0);
        r.WindowSizeControl =
            s.GetSettingInt(users, UserKey(n, QStringLiteral("WindowSizeControl")), 0);
        r.ShowTime = s.GetSettingInt(users, UserKey(n, QStringLiteral("ShowTime")), 1);
        r.HelpTextsActive =
            s.GetSettingInt(users, UserKey(n, QStringLiteral("HelpTextsActive")), 1);
        r.ButtonHelpActive =
            s.GetSettingInt(users, UserKey(n, QStringLiteral("ButtonHelpActive")), 1);
        r.ShowStartDialogue =
            s.GetSettingInt(users, UserKey(n, QStringLiteral("ShowStartDialogue")), 1);
        r.ShowVocHints = s.GetSettingInt(users, UserKey(n, QStringLiteral("ShowVocHints")), 0);
        r.BiggerFont = std::clamp(
            s.GetSettingInt(users, UserKey(n, QStringLiteral("BiggerFont")), 4), 0, BiggerFontMax);
        r.SpeechLocale = s.GetSetting(users, UserKey(n, QStringLiteral("SpeechLocale")), QString());
        for (int m = 0; m < FontSlotCount; ++m) {
            FontDescription& f = r.Fonts[m];
            f.Bold = s.GetSettingInt(users, UserFontKey(n, m, QStringLiteral("Bold")), 0) != 0;
            f.Italic = s.GetSettingInt(users, UserFontKey(n, m, QStringLiteral("Italic")), 0) != 0;
            f.Name = s.GetSetting(users, UserFontKey(n, m, QStringLiteral("Name")),
                                  QStringLiteral("Arial"));
            if (!Font_IsInstalled(f.Name))
                f.Name = QStringLiteral("Arial");
            // The sizes the font dialog offers; a larger one would overflow once the
            // study window adds its points.
            f.Size =
                std::clamp(s.GetSettingInt(users, UserFontKey(n, m, QStringLiteral("Size")), 10),
                           FontSizeMin, FontSizeMax);
        }
        p.UserTable.append(r);
    }
}

void Settings_SaveAll(Program& p)
{
    SettingsStore& s = p.settings();
    const QString users = QStringLiteral("Users");
    s.SaveSetting(QStringLiteral("Settings"), QStringLiteral("LastUser"), p.LastUser);
    s.SaveSetting(QStringLiteral("VersionInfo"), QStringLiteral("FileData"), p.UnitFormatVersion());
    s.SaveSetting(QStringLiteral("Settings"), QStringLiteral("LangPack"), p.LangPackPath);
    s.SaveSetting(QStringLiteral("Settings"), QStringLiteral("TimeFormatID"), p.TimeFormatID);
    s.SaveSetting(QStringLiteral("System"), QStringLiteral("appExcel.Path"), p.ExcelPath);
    s.SaveSetting(users, QStringLiteral("Count"), p.userCount());
    for (int n = 1; n <= p.userCount(); ++n) {
        const UserRecord& r = p.user(n);
        s.SaveSetting(users, UserKey(n, QStringLiteral("Name")), r.Name);
        s.SaveSetting(users, UserKey(n, QStringLiteral("Password")), r.Password);
        s.SaveSetting(users, UserKey(n, QStringLiteral("SavePassword")), r.SavePassword);
        s.SaveSetting(users, UserKey(n, QStringLiteral("HelpTextsActive")), r.HelpTextsActive);
        s.SaveSetting(users, UserKey(n, QStringLiteral("ButtonHelpActive")), r.ButtonHelpActive);
        s.SaveSetting(users, UserKey(n, QStringLiteral("WindowSizeControl")), r.WindowSizeControl);
        s.SaveSetting(users, UserKey(n, QStringLiteral("ShowTime")), r.ShowTime);
        s.SaveSetting(users, UserKey(n, QStringLiteral("ShowStartDialogue")), r.ShowStartDialogue);
        s.SaveSetting(users, UserKey(n, QStringLiteral("ShowVocHints")), r.ShowVocHints);
        s.SaveSetting(users, UserKey(n, QStringLiteral("BiggerFont")), r.BiggerFont);
        s.SaveSetting(users, UserKey(n, QStringLiteral("SpeechLocale")), r.SpeechLocale);
        for (int m = 0; m < FontSlotCount; ++m) {
            const FontDescription& f = r.Fonts[m];
            s.SaveSetting(users, UserFontKey(n, m, QStringLiteral("Bold")), f.Bold ? 1 : 0);
            s.SaveSetting(users, UserFontKey(n, m, QStringLiteral("Italic")), f.Italic ? 1 : 0);
            s.SaveSetting(users, UserFontKey(n, m, QStringLiteral("Name")), f.Name);
            s.SaveSetting(users, UserFontKey(n, m, QStringLiteral("Size")), f.Size);
        }
    }
    s.sync();
}

void Settings_DeleteUserKeys(Program& p, int number)
{
    SettingsStore& s = p.settings();
    const QString users = QStringLiteral("Users");
    for (const char* field :
         {"Name", "Password", "SavePassword", "ButtonHelpActive", "HelpTextsActive"})
        s.DeleteSetting(users, UserKey(number, QString::fromLatin1(field)));
}
