#pragma once
// Conversion of units written by earlier versions (no version line, no header) to the
// current format: one file on the spot, or every unit of every user in one batch after
// a backup of the users' folders.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// One line for the conversion dialog's status box.
using ConvertStatusPrint = std::function<void(const QString& text)>;

enum class ConvertOutcome {
    Current,   // not an old unit: left untouched
    Converted, // rewritten in the current format; the converted-files counter rose
    Protected, // the write protection could not be removed: left as it was
    Failed,    // reading or writing failed and was reported; the old file is whole
};

// Converts the file when it is an old unit. `statusPrint` is given while the
// conversion dialog runs and receives the line about a protected file.
ConvertOutcome FileLXU_ConvertToRecentVersion(const QString& path,
                                              const ConvertStatusPrint& statusPrint = {});
// Writes the file anew in the current format from its old lines (leading empty lines
// already dropped).
ConvertOutcome FileLXU_ConvertFrom000(const QStringList& lines, const QString& path,
                                      const ConvertStatusPrint& statusPrint = {});

// "Backup [DD.MM.YYYY - hh.mm.ss]"
QString Backup_FolderName(const QDateTime& when);

// The batch over all users' units, without any window: the dialog only shows what the
// two callbacks report.
class UnitConversionBatch {
public:
    // `value` of `maximum` files done, and the text for the percentage label.
    using Progress = std::function<void(int value, int maximum, const QString& label)>;

    UnitConversionBatch(ConvertStatusPrint statusPrint, Progress progress);

    // Backup, search, conversion and the closing count; the counter is 0 afterwards.
    void run();

    // Copies every folder of UsersDir with all contents into a new backup folder in
    // ProgramDir and prints the outcome. The backup folder's path, empty on failure.
    QString File_CreateBackup();
    // Fills the file list with every unit below each user's folder, at any depth.
    void FileSearch_Start();
    // Appends every unit directly in that folder, hidden ones included.
    void Files_Count(const QString& folder);
    // Converts the listed files and prints the path of each converted one.
    void LXUFiles_Convert();

    const QStringList& files() const { return files_; }

private:
    void searchFolder(const QString& folder);

    ConvertStatusPrint statusPrint_;
    Progress progress_;
    QStringList files_;
};
