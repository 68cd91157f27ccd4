#pragma once
// The search window: finds a text in the unit open in the editor, cell by cell, and makes
// each hit the editor's current cell. It stays open beside the editor.

#include "editor/editor_search.h"

#include <QDialog>
#include <array>

class EditorPage;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmSearch(EditorPage* page);

    // Shows the window in front, centred, with a search that starts from the top.
    void Form_Load();
    void Texts_Load();
    void cmdButton_Click(int index);
    // Replaces the search text's selection (the on-screen keyboard).
    void Keys_Insert(const QString& text);
    const SearchPosition& position() const { return pos_; }

    QLabel* lblFind = nullptr;
    QLineEdit* txtSearchString = nullptr;
    QLabel* lblRange = nullptr;
    QComboBox* cmbSearch = nullptr;
    QGroupBox* fraOptions = nullptr;
    std::array<QCheckBox*, 3> chkCheck{};    // whole words, match case, close on hit
    std::array<QPushButton*, 2> cmdButton{}; // Find, Cancel

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void Search_Start();
    EditorPage* page_;
    SearchPosition pos_;
};
