#pragma once
// Exporting the editor's unit to a file outside the user area: as a unit file, or as an
// HTML page from the built-in template. The exchange dialog reads its controls into these
// requests; the messages go through the interaction seam.

#include <QString>

// The file name box without a trailing `ending` (any letter case); empty after LangText 15
// refused it.
QString Export_CheckedName(const QString& fileName, const QString& ending);
// True when the target may be written: it does not exist, or the user answered Yes to
// LangText 515/516 and it could be made writable.
bool Export_MayReplace(const QString& target);

// True when the folder lies in UsersDir or below it, in any letter case, also when a link
// on the way leads there.
bool Export_FolderInUsersDir(const QString& folder);

struct UnitExportRequest {
    QString folder;
    QString fileName; // a trailing ".lxu" is dropped
    QString description;
    QString hints;
};
// Writes the editor's unit with the given description and hints to the folder, asking
// before it replaces a file. Refuses invalid names (LangText 15) and folders of the user
// area (LangText 514). The editor's path, changed flag and properties are the same
// afterwards. True when the file was written.
bool Export_BeginProcess(const UnitExportRequest& request);

struct HtmlExportRequest {
    QString folder;
    QString fileName; // a trailing ".htm" is dropped
    QString title;
    QString comments;
    bool useProgramFont = true; // the user's column fonts, else the face, size and colour
    QString face;
    QString size;
    QString colour;
};
struct HtmlExportResult {
    bool written = false;
    bool openInBrowser = false; // the user answered Yes to LangText 517
    QString target;
};
// Writes the editor's unit as an HTML page to the folder, asking before it replaces a
// file, and then whether to open it in the browser.
HtmlExportResult Export_BeginProcessHTML(const HtmlExportRequest& request);
