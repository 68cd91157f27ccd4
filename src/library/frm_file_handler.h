#pragma once

#include "library/library_ops.h"
#include "study/study_state.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <array>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// The unit library ("File Management"): the user's folder tree, the units of the chosen
// folder, and the tool bar's folder and file operations. What the chosen unit is used
// for is its purpose, given when it is opened.
class frmFileHandler : public QDialog {
    Q_OBJECT
public:
    explicit frmFileHandler(LibraryPurpose purpose, QWidget* parent = nullptr);

    void FileStructure_Load();
    void Files_UnitsGetAll();
    void FileList_Refresh();
    void FileList_GotoUpperDir();
    // 0: the tree is the element in use, 1: the file list.
    void ToolBarAndButtons_Refresh(int ElementID);
    void FileLXU_ShowProperties();
    void FileLXU_CheckIfLX1Available();
    void Tends_Show();

    // Tool bar buttons 2, 4 to 8.
    void Files_CreateDir();
    void Files_CutSelectedFile();
    void Files_CopySelectedFile();
    void Files_PasteSourceFile();
    void Files_KillFileOrDir();
    void Files_RenameFileOrDir();

    void cmdAction_Click(int index);
    void txtFileName_Change();
    void tvTreeView_NodeClick();
    void lvFileList_ItemClick();

    bool detailsOpen() const { return detailsOpen_; }
    LibraryPurpose purpose() const { return purpose_; }
    const LibraryState& state() const { return state_; }

    QToolBar* tbToolBar = nullptr;
    // Buttons by number, 1 to 10; 3 and 9 are separators.
    std::array<QAction*, 11> tbButtons{};
    QTreeWidget* tvTreeView = nullptr;
    QTreeWidget* lvFileList = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QCheckBox* CheckTendency = nullptr;
    QCheckBox* CheckOnlyUnknown = nullptr;
    // 0 Open or Save, 1 Cancel, 2 Details
    std::array<QPushButton*, 3> cmdAction{};
    QFrame* linSeparator = nullptr;
    QGroupBox* fraProperties = nullptr;
    // txtProperty(0), the one-line description, and txtProperty(1), the hints.
    QLineEdit* txtProperty0 = nullptr;
    QPlainTextEdit* txtProperty1 = nullptr;
    // Description label, comments label, the note.
    std::array<QLabel*, 3> lblProperty{};

    // The special-character window was open when the library opened.
    bool FRMKeysIsLoaded = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The Unload event runs here, however the dialog closes.
    void done(int result) override;

private:
    void Form_Load();
    void createControls();
    void setDetailsOpen(bool open);
    // Rebuilds the tree widget from the state and makes `select` the current node.
    void showTree(int select);
    QTreeWidgetItem* selectedRow() const;
    QStringList listedNames() const;
    // The operations act on the list's selected row.
    void syncSelectedUnit();

    LibraryState state_;
    LibraryPurpose purpose_ = LibraryPurpose::None;
    bool detailsOpen_ = false;
    bool filling_ = false;      // selections made by the program itself fire no click handling
    bool namesLeftOut_ = false; // the listed folder holds files named with a backslash
    bool unloaded_ = false;
    QList<QPointer<QWidget>> hiddenToolWindows_;
};

// What the library keeps from one opening to the next.
struct LibraryRecords {
    // The properties panel is open; closed at every login.
    bool LibraryDetailsOpen = false;
};
LibraryRecords& libraryRecords();

// The library as the study pages reach it (registered at start-up).
class LibraryDialogs : public UnitLibraryAccess {
public:
    void openLibrary(LibraryPurpose purpose, QWidget* parent) override;
    void resetForLogin() override;
    void hideOpenLibrary() override;
    bool isInsideUserFolder(const QString& path) const override;
};

// The main window's entry: shows the library modally for a purpose. For a test or a learn
// run the study unit path is emptied first.
void LoadFileHandlerProcess_Begin(LibraryPurpose purpose, QWidget* parent);
