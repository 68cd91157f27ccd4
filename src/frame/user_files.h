#pragma once
// The one check every read and write of a file in a user's folder passes. Another
// account of the computer could plant a link in the folder (a file, a folder on the way,
// or a link to nowhere), and a write through it would overwrite or create that account's
// files. So a user's file lies inside UsersDir/<user>, by its canonical path too, and
// neither the file nor any folder from the user's folder down to it is a link; a path
// with "." or ".." parts is refused as well. The one file a user keeps directly in
// UsersDir, the appointments file "<user>.lxp", is that user's too.

#include "frame/file_utils.h"

#include <QString>
#include <optional>

// Why `path` may not be used as a file of `user` (Error #75 with a description), or
// nullopt when it may. The user's folder itself counts as inside.
std::optional<SystemError> UserFile_CheckInside(const QString& user, const QString& path);

// The check the file helpers make before every read and write: a path below UsersDir is
// checked against the logged-in user's folder (before any login, against the folder of
// the user it lies in); any other path is no user's file and passes.
std::optional<SystemError> UserFile_Check(const QString& path);

// True when the path lies below UsersDir and so is some user's file.
bool UserFile_IsBelowUsersDir(const QString& path);
