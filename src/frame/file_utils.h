#pragma once
// Small shared helpers for files, names, paths and texts. Paths inside the program use
// '/'; the helpers accept '\' as well, so keys read from files work unchanged.

#include <QString>
#include <utility>

class QFile;

// A system error as shown in error reports: "Error #" + number + ": " + description.
struct SystemError {
    int number = 0;
    QString description;
    QString details() const { return QStringLiteral("Error #%1: %2").arg(number).arg(description); }
};
// The error numbers the error log names: 53 file not found, 75 path/file access error,
// 70 permission denied, 61 disk full, 57 device I/O error.
SystemError fileSystemError(const QFile& file);
SystemError notFoundError();

bool File_Exists(const QString& path);
bool Dir_Exists(const QString& path);
// ownerOnly: the folder is made for its owner alone (a user's folder).
bool System_CreateDir(const QString& parent, const QString& name, bool ownerOnly = false);
bool File_DeactivateReadOnly(const QString& path);
bool File_IsReadOnly(const QString& path);
void System_CopyFileFromRes(const QString& resource, const QString& path);
// The bytes of a built-in resource ("LP_ENGLISH", "E001", ...); empty when unknown.
QByteArray Resource_Bytes(const QString& resource);
// No character a file name may not hold, and no control character: a pasted line end
// would break the line-based files that store the name.
bool Name_IsValid(const QString& name);
// Name_IsValid, and not "." or ".." either: for names that become a path.
bool Name_IsValidForPath(const QString& name);
// Name_IsValidForPath, and no leading "." either: for units, folders and sheets, which
// would otherwise be hidden files that no listing shows.
bool Name_IsValidForListing(const QString& name);
bool Font_IsInstalled(const QString& name);
QString Path_AddBackslash(const QString& path);
QString Path_GetFileName(const QString& path);
QString Path_GetUserRelative(const QString& path);
// Turns a key stored in a file ("Anna\English\Unit.lxu") into a program path and back.
QString Path_FromStoredKey(const QString& key);
QString Path_ToStoredKey(const QString& path);
QString Text_EncodeBreaks(const QString& text);
QString Text_DecodeBreaks(const QString& text);
QString System_GetLocaleInfo_LanguageName();
std::pair<QString, QString> Text_SplitAtComma(const QString& text);
