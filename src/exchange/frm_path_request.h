#pragma once
// The path dialog: the spreadsheet program's path typed, or found by the automatic
// search, and applied to the program's settings.

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmPathRequest : public QDialog {
    Q_OBJECT
public:
    // Kind "0" is the spreadsheet program, the only kind there is.
    frmPathRequest(const QString& kind, const QString& path, QWidget* parent = nullptr);

    void cmdCommand_Click(int index);
    // The automatic search; returns when it has ended or the dialog was cancelled.
    void SearchProc_Start();
    // The Settings page's label text after Apply (LangText 727 or 728), 0 after Cancel.
    int pathLabel() const { return label_; }
    bool isSearching() const { return searching_; }

    QGroupBox* Frame1 = nullptr;
    QLabel* lblPath = nullptr;
    QLineEdit* txtPath = nullptr;
    QLabel* picSearch = nullptr;
    QLabel* lblSearching = nullptr;
    QLabel* lblFolder = nullptr;
    std::array<QPushButton*, 3> cmdCommand{}; // 0 Cancel, 1 Apply, 2 search

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void searchShown(bool on);
    QString kind_;
    int label_ = 0;
    bool searching_ = false;
    bool cancelled_ = false;
};

// The Settings page's "Specify...": the dialog over the current spreadsheet path, modal.
// Returns the path label's new text (LangText 727 or 728), 0 when nothing changed.
int PathRequest_Show(QWidget* parent);
