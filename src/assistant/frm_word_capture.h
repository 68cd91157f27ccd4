#pragma once
// The word-capture panel of the assistant's main window beyond its four fields: the list
// box of the collected words, the two entry buttons, the special-character panel, and the
// rules of the fields (typing, composition, the text commands).

#include "units/frm_special_chars.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QWidget>
#include <array>

class QComboBox;
class QEvent;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class ClipboardCapture;
class WordList;
class WordListFile;

namespace assistant {

class frmMain;

// The list box's items: "<New Entry>", then the Foreign text of every entry shown. Item
// k >= 1 stands for entry entryAt(k), so entries left out keep their numbers.
class WordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit WordListModel(const WordList& list, QObject* parent = nullptr);
    // Takes the list's entries afresh.
    void refill();
    // The entry number of item k (k >= 1), -1 for "<New Entry>" and anything else.
    int entryAt(int item) const;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const WordList& list_;
    QList<int> listed_;
};

// The 69 special characters, placed as the main program's on-screen keyboard places
// them and shrunk alike where the panel is narrower.
class SpecialCharPanel : public QWidget {
    Q_OBJECT
public:
    explicit SpecialCharPanel(QWidget* parent = nullptr);
    void Texts_Set();
    SpecialCharButtons cmdKeys{};

signals:
    void keyClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class WordCapture : public QObject {
    Q_OBJECT
public:
    WordCapture(frmMain& main, WordListFile& words, ClipboardCapture& capture);

    // Adds the list box and the entry buttons to the fields' frame and the keys to theirs,
    // and takes over the fields' events.
    void build(QGroupBox* fieldsFrame, QGroupBox* keysFrame);
    void Texts_Set();

    // Refills the list box, selects "<New Entry>" and empties the fields.
    void Entries_LoadToList();
    // Puts an entry into the fields and makes it the current one.
    void Entry_Load(int index);
    // Deletes the current entry (Delete Entry).
    void Entry_Delete();

    void Text_Cut();
    void Text_Copy();
    void Text_Paste();
    // Paste follows the clipboard, Cut and Copy the selection of the last active field.
    void Check_Clipboard(bool disable);
    void Check_TextHighlighted(bool disable);
    // Puts special character `index` into the last active field.
    void Keys_Insert(int index);
    int lastActiveField() const { return lastActive_; }

    QComboBox* cmbVocs = nullptr;
    WordListModel* vocsModel = nullptr;
    // 0 Save Entry, 1 Delete Entry
    std::array<QPushButton*, 2> cmdbutton{};
    SpecialCharPanel* keys = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int fieldOf(QObject* watched) const;
    bool fieldKeyPress(int field, QKeyEvent* key);
    QLineEdit* activeField() const;

    frmMain& main_;
    WordListFile& words_;
    ClipboardCapture& capture_;
    int lastActive_ = 0;
};

} // namespace assistant
