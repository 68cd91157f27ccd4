#pragma once
// Rewrites the last-test date in a unit file's header.

#include <QString>

// date: DD.MM.YYYY. Every other byte of the file stays as it was. False (after an error
// report) when the file could not be read or replaced, or has no header to change.
bool FileLXU_ChangePropLastTest(const QString& path, const QString& date);
