#pragma once
// The path dialog's automatic search: a depth-first walk without recursion over the
// folders where programs live, for the spreadsheet program's executable. One step lists
// one folder, so the window can let its events run between folders.

#include <QFileInfoList>
#include <QList>
#include <QString>
#include <QStringList>

class PathSearch {
public:
    // `names` compare case-insensitively with file names.
    PathSearch(const QStringList& startFolders, const QStringList& names);
    // Walks into the next folder; false once the search has ended (found or not).
    bool step();
    // The full path of the first match in walk order; empty while none is found.
    const QString& found() const { return found_; }
    // The folder the walk is listing now.
    const QString& currentFolder() const { return current_; }

private:
    struct Level {
        QString folder;
        QFileInfoList entries;
        qsizetype next = 0;
    };
    void enter(const QString& folder);
    QStringList starts_;
    QStringList names_;
    QList<Level> stack_;
    QString found_;
    QString current_;
};

// Where programs live on this system: /usr/bin, /usr/lib, /opt, /snap/bin, ~/.local.
QStringList PathSearch_StartFolders();
// The spreadsheet program's executables: LibreOffice's names.
QStringList PathSearch_ProgramNames();
// Folders the walk never enters: the kernel's and the devices' trees.
bool PathSearch_IsExcluded(const QString& folder);
