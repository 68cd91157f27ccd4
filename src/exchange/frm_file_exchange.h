#pragma once
// The exchange dialog: a file outside the user area into the editor (import mode), or the
// editor's unit into such a file (export mode). The formats it offers are a table, each
// entry with its caption, the files it lists and what the main button does with them.

#include "units/unit_file.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class FRMMain;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeView;
class frmFileExchange;

enum class ExchangeMode { Import = 0, Export = 1 };

// What the details area shows for a format.
enum class ExchangePanel {
    UnitProperties, // description and comments (read-only in import mode)
    HtmlProperties, // title, comments and the page's font
    Own,            // fraPanel, which the format's handlers fill
};

// The description and comments of a file, as the import shows them.
struct ExchangeFileInfo {
    QString description;
    QString comments;
};

// What an export did: done closes the dialog; a page to open goes to the browser then.
struct ExchangeExportOutcome {
    bool done = false;
    QString openInBrowser;
};

struct ExchangeFormat {
    QString (*caption)() = nullptr; // as the format list shows it
    QStringList patterns;           // the files the list shows, e.g. "*.lxu"
    ExchangePanel panel = ExchangePanel::UnitProperties;
    // Import mode: the file's properties, and reading it into the editor.
    ExchangeFileInfo (*fileInfo)(const QString& path) = nullptr;
    UnitLoadResult (*importFile)(const QString& path) = nullptr;
    // Export mode: writes the editor's unit as the dialog's boxes say.
    ExchangeExportOutcome (*exportFile)(const frmFileExchange& dialog) = nullptr;
    // The file ending a typed name gets, with its dot.
    QString ending() const;
};

// The formats a mode offers, in the order of the list.
QList<ExchangeFormat> Exchange_Formats(ExchangeMode mode);

// One mounted volume as the drive list shows it: its root path and its name.
struct ExchangeDrive {
    QString root;
    QString caption;
};
QList<ExchangeDrive> Drive_List();

class frmFileExchange : public QDialog {
    Q_OBJECT
public:
    // main: the window whose editor takes an import and that goes to the task bar before
    // a page opens in the browser; none in a window sweep.
    frmFileExchange(ExchangeMode mode, FRMMain* main, QWidget* parent = nullptr);

    ExchangeMode mode() const { return mode_; }
    // Height, captions and buttons of the mode; the format list refilled and its first
    // entry chosen; in export mode the installed fonts listed.
    void Form_Activate();
    // The drive list's entry chosen: the folder tree goes to it, or LangText 519 when the
    // volume is not ready. False then, and the drive before stays chosen.
    bool Drive_Change(int index);
    // The folder whose files are listed, chosen in the tree (with its volume).
    void setFolder(const QString& path);
    QString SelectedFolder() const { return folder_; }
    // The files of the chosen format in the chosen folder, sorted, without ending.
    void FileList_Refresh();
    void cmbFormat_Click(int index);
    void lstFileList_Click(QListWidgetItem* item);
    void lstFileList_DblClick(QListWidgetItem* item);
    // 0 Cancel, 1 the main button, 2 the details, 3 the vocabulary archive instead.
    void cmdButton_Click(int index);
    bool detailsShown() const { return details_; }
    // Set when the dialog closed for the vocabulary archive.
    bool archiveChosen() const { return archiveChosen_; }
    // The face list: every installed font whose name is not blank, sorted, Arial chosen.
    void FontList_GetFonts(QStringList fonts);
    const ExchangeFormat& format() const { return formats_.at(formatIndex_); }
    // The file the import reads: the listed file of the name in the box.
    QString importPath() const;

    QGroupBox* fraFile = nullptr;
    QComboBox* Drive = nullptr;
    QTreeView* DirBox = nullptr;
    QListWidget* lstFileList = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* lblFormat = nullptr;
    QComboBox* cmbFormat = nullptr;
    std::array<QPushButton*, 4> cmdButton{};
    std::array<QGroupBox*, 2> Frame_Props{};
    std::array<QLabel*, 4> lblProperty{};
    QLineEdit* txtProperty0 = nullptr;      // description
    QPlainTextEdit* txtProperty1 = nullptr; // comments
    QLineEdit* txtProperty2 = nullptr;      // title
    QPlainTextEdit* txtProperty3 = nullptr; // comments of the page
    std::array<QRadioButton*, 2> optFont{};
    std::array<QLabel*, 3> lblType{};
    QComboBox* cmbTypeFace = nullptr;
    QComboBox* cmbTypeColour = nullptr;
    QComboBox* cmbTypeSize = nullptr;
    // The details of a format of its own (ExchangePanel::Own).
    QWidget* fraPanel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createFileGroup();
    // Brings the chosen folder into view until the user moves about in the tree.
    void DirBox_ShowCurrent();
    void createProperties();
    void Texts_Load();
    void Details_Show(bool shown);
    void Props_Show();
    void MainButton_Refresh();
    void Import_BeginProcess();
    void Export_Begin();
    int driveIndexOf(const QString& path) const;

    ExchangeMode mode_;
    FRMMain* main_;
    QList<ExchangeFormat> formats_;
    int formatIndex_ = 0;
    QFileSystemModel* dirModel_ = nullptr;
    QString folder_;
    int driveIndex_ = -1;
    bool details_ = false;
    bool archiveChosen_ = false;
    bool folderToShow_ = false;
};
