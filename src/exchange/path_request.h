#pragma once
// What the path dialog's "Apply" makes of the typed path.

#include <QString>

struct PathRequestResult {
    bool invalid = false; // the box named no existing file (LangText 726)
    QString path;         // the spreadsheet program's new path, empty when none
    int label = 0;        // the Settings page's path label: LangText 727 or 728
};
PathRequestResult PathRequest_Apply(const QString& typed);
