#pragma once
// The assistant's file dialog: opens and saves word lists, picks the alarm's wave file
// and an appointment's unit, and exports the word list as a unit, with a little file
// management in the shown folder.

#include "assistant/file_handler.h"

#include <QDialog>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QTreeWidget;
class WordListFile;

// What the dialog ended with: the chosen file (roles 3 and 4; the list's file for roles
// 1, 2 and 5 once the dialog has opened, saved or exported it) and, for an appointment's
// unit, whether only the unknown words of its last test are meant.
struct FileHandlerChoice {
    bool chosen = false;
    QString path;
    bool onlyUnknown = false;
};

// Shows the dialog modally in a role. Roles 1, 2 and 5 act on `list`.
FileHandlerChoice AssistFileHandler_Show(FileRole role, QWidget* parent,
                                         WordListFile* list = nullptr);

namespace assistant {

class frmFileHandler : public QDialog {
    Q_OBJECT
public:
    frmFileHandler(FileRole role, WordListFile* list, QWidget* parent = nullptr);

    enum Button {
        BtnBack = 1,
        BtnUp = 2,
        BtnNewFolder = 4,
        BtnDelete = 5,
        BtnRename = 6,
        BtnCut = 8,
        BtnCopy = 9,
        BtnPaste = 10,
        BtnView = 12,
    };

    const FileHandlerState& state() const { return state_; }
    const FileHandlerChoice& choice() const { return choice_; }

    // Shows another folder (the folder list, the drive list, Back, Up).
    void Folder_Change(const QString& folder);
    void Files_LoadList();
    // The action button of the role.
    void cmdButton0_Click();
    // Switches the file list's view: 1 large icons, 2 small icons, 3 list, 4 details.
    void View_Set(int view);

    QToolBar* tbToolBar = nullptr;
    std::array<QAction*, 13> tbButtons{};
    std::array<QAction*, 5> mnuView{};
    QComboBox* cmbDrive = nullptr;
    QListWidget* lstFolders = nullptr;
    QTreeWidget* lvFiles = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* lblFileType = nullptr;
    QComboBox* cmbFileType = nullptr;
    // 0 the role's action, 1 Cancel
    std::array<QPushButton*, 2> cmdButton{};
    QCheckBox* CheckOnlyUnknown = nullptr;
    QGroupBox* frmProperties = nullptr;
    // Description, comments, the note.
    std::array<QLabel*, 3> lblProperty{};
    QLineEdit* txtProperty0 = nullptr;
    QPlainTextEdit* txtProperty1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void createControls();
    void Texts_Set();
    void File_Click();
    void fileButtons_Refresh(bool fileChosen);
    void Drive_Change(int index);
    QString selectedName() const;
    bool saveList(const QString& name);
    bool exportList(const QString& name);

    FileHandlerState state_;
    WordListFile* list_ = nullptr;
    FileHandlerChoice choice_;
    bool filling_ = false;
};

} // namespace assistant
