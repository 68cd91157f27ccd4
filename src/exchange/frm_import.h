#pragma once
// The vocabulary database: the sample units built into the program as a fixed tree, each
// opened in the editor as a new unit or copied to the top of the user's folder.

#include <QDialog>
#include <QString>
#include <array>

class FRMMain;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmImport : public QDialog {
    Q_OBJECT
public:
    // main: the window whose editor takes the unit; none in a window sweep.
    explicit frmImport(FRMMain* main, QWidget* parent = nullptr);

    void TreeView_LoadDatabase();
    // The node with this key becomes the chosen one.
    bool TreeView_Select(const QString& key);
    void TreeView_NodeClick(QTreeWidgetItem* node);
    // The information box for a node: a fixed text for the sample units, else nothing.
    static QString File_ShowInfo(const QString& key);
    // 0 into the editor, 1 into the user's folder, 2 close.
    void cmdAction_Click(int index);
    void lblInfo_Click();
    QString selectedKey() const;

    QGroupBox* frmFrame = nullptr;
    QLabel* lblInstruction = nullptr;
    QTreeWidget* TreeView = nullptr;
    QLabel* lblFileInfo = nullptr;
    QPlainTextEdit* txtInfo = nullptr;
    QLabel* lblOnline = nullptr;
    std::array<QLabel*, 1> lblInfo{};
    std::array<QPushButton*, 3> cmdAction{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void File_ImportToEditor();
    void File_ImportToUserDir();
    FRMMain* main_;
};
