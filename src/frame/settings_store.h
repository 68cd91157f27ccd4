#pragma once
// The per-application settings store: sections, keys, text values read with a default.

#include <QString>
#include <memory>

class QSettings;
class Program;
struct UserRecord;

class SettingsStore {
public:
    // An empty file name selects the platform's store for the application "Lexmera".
    explicit SettingsStore(const QString& fileName = {});
    ~SettingsStore();

    QString GetSetting(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // A missing key, or a text that is not a whole number, reads as the default.
    int GetSettingInt(const QString& section, const QString& key, int defaultValue) const;
    bool SaveSetting(const QString& section, const QString& key, const QString& value);
    bool SaveSetting(const QString& section, const QString& key, int value);
    void DeleteSetting(const QString& section, const QString& key);
    bool exists(const QString& section, const QString& key) const;
    // Writes pending changes to storage; false when the store could not be written.
    bool sync();
    QString fileName() const;

private:
    void keepPrivate();

    std::unique_ptr<QSettings> s_;
    bool privateChecked_ = false;
};

// Key of a user's field: "User#3.Name", "User#3.Fonts2.Size".
QString UserKey(int number, const QString& field);
QString UserFontKey(int number, int slot, const QString& field);

// The most accounts the user table is read with.
constexpr int UserCountMax = 10000;

// Reads Users/Count records into the program's user table: at most UserCountMax (a larger
// count is reported), and none past the last account the store holds.
void Settings_LoadUserTable(Program& p);
// Writes the application keys and every account, each write on its own.
void Settings_SaveAll(Program& p);
// Removes the five keys of the account with the current highest number.
void Settings_DeleteUserKeys(Program& p, int number);
