#pragma once
// The unit library without its window: the logged-in user's folder tree, the unit rows
// of a folder, and the folder and file operations. Every operation keeps the files with
// their ".lx1" twins, the tree and the tendency log in step, and touches nothing outside
// UsersDir/<user>.
//
// Paths inside the program use '/'. A folder "relative" to UsersDir is, for example,
// "Anna/English"; a tree key is the same with a trailing '/'.

#include "frame/file_ops.h"

#include <QList>
#include <QString>
#include <QStringList>

struct FolderNode {
    QString Key;  // relative to UsersDir with a trailing '/', e.g. "Anna/English/"
    QString Text; // the folder's own name; the root's is the user name
    int Parent = -1;
    QList<int> Children; // in display order
};

// Node 0 is the root (the user's folder). Indices stay valid until the tree is cleared.
class FolderTree {
public:
    void clear() { nodes_.clear(); }
    int size() const { return int(nodes_.size()); }
    bool isEmpty() const { return nodes_.isEmpty(); }
    const FolderNode& node(int index) const { return nodes_[index]; }
    int findKey(const QString& key) const;

    // Adds the node of a folder: RecDir is the user name for the root, else a full path
    // below UsersDir. Returns its index, or -1 when the parent is not in the tree.
    int Files_AddNode(const QString& RecDir);
    // Sorts the children of every node by text, ignoring case.
    void Files_SortAllNodes();
    // Gives a node a new text; the keys of it and of every node below it follow.
    void renameNode(int index, const QString& text);

    // The texts from the root down joined by '/': the folder relative to UsersDir.
    QString fullPath(int index) const;
    // UsersDir + '/' + fullPath.
    QString folderPath(int index) const;

private:
    QList<FolderNode> nodes_;
};

enum class ClipMode { None, Cut, Copy };

// The library's own clipboard: one unit, relative to UsersDir, with extension.
struct LibraryClipboard {
    QString Path;
    ClipMode Mode = ClipMode::None;
    bool isEmpty() const { return Path.isEmpty(); }
    void clear() { *this = LibraryClipboard(); }
};

// What the dialog's operations act on.
struct LibraryState {
    FolderTree tree;
    int selectedNode = -1;
    QString selectedUnit; // the selected row's unit name, without extension
    int focusMemory = 0;  // 0: the tree had the focus last, 1: the file list
    LibraryClipboard clipboard;

    QString selectedFolder() const;     // relative to UsersDir
    QString selectedFolderPath() const; // absolute
    bool rootSelected() const { return selectedNode == 0; }
};

// One row of the file list, its four columns as shown.
struct UnitRow {
    QString Name;     // file name without ".lxu"
    QString Created;  // through Date_Format
    QString LastTest; // through Date_Format
    QString Items;
};

struct UnitPropertyTexts {
    QString Description;
    QString Hints; // line breaks as "\n"
};

enum class LibraryOpResult {
    Done,    // carried out; the dialog refreshes what the operation changed
    Stopped, // declined, cancelled or refused with a message; nothing changed
    Failed,  // reported; the dialog is left as it was at the failure
};

enum class LibrarySaveResult { Saved, NotSaved, InvalidName };

// The logged-in user's name and folder (UsersDir/<name>); empty while nobody is logged in.
QString Library_UserName();
QString Library_UserFolder();

// True when the path, or for a path that does not exist yet its folder, resolves (links
// followed) to a place inside the user's folder; the user's folder itself counts only
// with allowUserFolder.
bool Library_IsInsideUserFolder(const QString& path, bool allowUserFolder = false);

// Adds every folder below StartDir at any depth, hidden ones included, except folders
// named "options" and linked folders. False after a reported failure; the nodes added
// so far stay.
bool Files_GetAll(FolderTree& tree, const QString& StartDir);
// Reads the user's whole tree into state.tree, sorted, and selects the root.
void FileStructure_Load(LibraryState& state);

// The units directly in a folder (absolute path), sorted by name; old units are
// converted on the spot, and temporary files of killed writes removed. Files whose name
// holds a '\' are left out (namesLeftOut tells), as are folders of that kind from the tree.
QList<UnitRow> Files_UnitsGetAll(const QString& folderPath, bool* namesLeftOut = nullptr);
bool FileLXU_CheckIfLX1Available(const QString& folderPath, const QString& name);
// The property boxes' texts for the unit of that name in the folder (relative), with the
// placeholders for empty texts; both empty for a blank name.
UnitPropertyTexts FileLXU_ShowProperties(const QString& selectedFolder, const QString& name);

// Tool bar operations.
bool Files_CreateDir(LibraryState& state); // true: the new folder's node is selected
void Files_CutSelectedFile(LibraryState& state);
void Files_CopySelectedFile(LibraryState& state);
// listedNames: the unit names the file list shows.
LibraryOpResult Files_PasteSourceFile(LibraryState& state, const QStringList& listedNames);
// Done for a folder: the tree has been reloaded (root selected). Either way the
// clipboard is empty afterwards.
LibraryOpResult Files_KillFileOrDir(LibraryState& state);
// Done: the node's text, or state.selectedUnit, holds the new name. Failed: the dialog
// closes.
LibraryOpResult Files_RenameFileOrDir(LibraryState& state);
// The trend overview of the selected unit, or LangText 757 when it has no records.
void Tends_Show(const LibraryState& state);

// The dialog's action button.
// Saves the editor's unit as `name` in the selected folder with the two property texts;
// newRecords: the check box "Create a new success record".
LibrarySaveResult Library_SaveUnit(const LibraryState& state, const QString& name,
                                   const QString& description, const QString& hints,
                                   bool newRecords);
// Appends the unit (or its list of unknown words) to TestUnitList.
void Library_AddToTestList(const LibraryState& state, const QString& name, bool onlyUnknown);
