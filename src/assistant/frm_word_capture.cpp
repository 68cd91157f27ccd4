#include "assistant/frm_word_capture.h"

#include "assistant/frm_main.h"
#include "assistant/word_list.h"
#include "frame/forms.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "units/compose.h"
#include "units/frm_special_chars.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace assistant {

// ---- The list box's items ----

WordListModel::WordListModel(const WordList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list)
{
}

void WordListModel::refill()
{
    beginResetModel();
    listed_ = list_.listedEntries();
    endResetModel();
}

int WordListModel::entryAt(int item) const
{
    return item >= 1 && item <= listed_.size() ? listed_[item - 1] : -1;
}

int WordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(listed_.size()) + 1;
}

QVariant WordListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (index.row() == 0)
        return LangText(935);
    const int entry = entryAt(index.row());
    if (entry < 0 || entry >= list_.entries.size())
        return {};
    return list_.entries[entry].Foreign;
}

// ---- The special characters ----

SpecialCharPanel::SpecialCharPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picKeys"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(true);
    for (int index = 0; index < SpecialCharCount; ++index) {
        QToolButton* b = SpecialChar_Button(this, index, font);
        connect(b, &QToolButton::clicked, this, [this, index] { emit keyClicked(index); });
        cmdKeys[index] = b;
    }
    // Narrow enough for the window's own width: showing the panel makes the window taller,
    // never wider, so it cannot pass the screen's right edge.
    setMinimumSize(tw(SpecialCharRowsWidthTwips) * 2 / 3, tw(SpecialCharRowsHeightTwips) * 3 / 4);
}

void SpecialCharPanel::Texts_Set() { SpecialChar_Texts(cmdKeys); }

void SpecialCharPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The main program's places, scaled down to the room there is.
    const double scale = std::min({1.0, double(width()) / tw(SpecialCharRowsWidthTwips),
                                   double(height()) / tw(SpecialCharRowsHeightTwips)});
    const int side = int(tw(SpecialCharButtonTwips) * scale);
    // What room is left over stands evenly around the rows.
    const int left = std::max(0, (width() - int(tw(SpecialCharRowsWidthTwips) * scale)) / 2);
    const int top = std::max(0, (height() - int(tw(SpecialCharRowsHeightTwips) * scale)) / 2);
    for (int i = 0; i < SpecialCharCount; ++i) {
        const SpecialCharPlace place = Keys_SpecialCharPlace(i);
        cmdKeys[i]->setGeometry(left + int(tw(place.Left) * scale),
                                top + int(tw(place.Top) * scale), side, side);
    }
}

// ---- The panel ----

WordCapture::WordCapture(frmMain& main, WordListFile& words, ClipboardCapture& capture)
    : QObject(&main), main_(main), words_(words), capture_(capture)
{
}

void WordCapture::build(QGroupBox* fieldsFrame, QGroupBox* keysFrame)
{
    auto* grid = static_cast<QGridLayout*>(fieldsFrame->layout());
    cmbVocs = new QComboBox(fieldsFrame);
    cmbVocs->setObjectName(QStringLiteral("cmbVocs"));
    vocsModel = new WordListModel(words_.list, cmbVocs);
    cmbVocs->setModel(vocsModel);
    // Measuring every item of a long list would cost more than refilling it.
    cmbVocs->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbVocs->setMinimumContentsLength(6);
    cmbVocs->setMaxVisibleItems(15);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(cmbVocs, 1);
    for (int k = 0; k < 2; ++k) {
        cmdbutton[k] = new QPushButton(fieldsFrame);
        cmdbutton[k]->setObjectName(QStringLiteral("cmdbutton%1").arg(k));
        cmdbutton[k]->setAutoDefault(false);
        buttons->addWidget(cmdbutton[k]);
    }
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setVerticalSpacing(2);

    auto* keysLayout = new QVBoxLayout(keysFrame);
    keysLayout->setContentsMargins(4, 2, 4, 2);
    keys = new SpecialCharPanel(keysFrame);
    keysLayout->addWidget(keys);
    connect(keys, &SpecialCharPanel::keyClicked, this, &WordCapture::Keys_Insert);

    connect(cmbVocs, &QComboBox::activated, this, [this](int item) {
        if (item <= 0) {
            words_.list.currentEntry = -1;
            for (QLineEdit* field : main_.txtInput)
                field->clear();
            return;
        }
        Entry_Load(vocsModel->entryAt(item));
    });
    connect(cmdbutton[0], &QPushButton::clicked, &main_, &frmMain::Entry_Save);
    connect(cmdbutton[1], &QPushButton::clicked, this, &WordCapture::Entry_Delete);
    for (QLineEdit* field : main_.txtInput) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::selectionChanged, this,
                [this] { Check_TextHighlighted(false); });
        // What reaches a field by other ways than typing (a drop, the context menu)
        // follows the typing rules too.
        connect(field, &QLineEdit::textEdited, this, [field](const QString& text) {
            const bool quoteOrBracket = std::any_of(
                text.begin(), text.end(), [](QChar c) { return Input_TypedChar(c) != c; });
            if (!quoteOrBracket)
                return;
            QString clean = text;
            for (QChar& c : clean)
                c = Input_TypedChar(c);
            const int cursor = field->cursorPosition();
            field->setText(clean);
            field->setCursorPosition(cursor);
        });
    }
    connect(main_.ToolbarButtons[frmMain::BtnCut], &QAction::triggered, this,
            &WordCapture::Text_Cut);
    connect(main_.ToolbarButtons[frmMain::BtnCopy], &QAction::triggered, this,
            &WordCapture::Text_Copy);
    connect(main_.ToolbarButtons[frmMain::BtnPaste], &QAction::triggered, this,
            &WordCapture::Text_Paste);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { Check_Clipboard(main_.currentMode() != frmMain::ModeWords); });
    Check_TextHighlighted(true);
    Check_Clipboard(false);
    vocsModel->refill();
}

void WordCapture::Texts_Set()
{
    cmdbutton[0]->setText(LangText(936));
    cmdbutton[1]->setText(LangText(937));
    // The list box gives way to the captions.
    for (QPushButton* b : cmdbutton)
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(Caption_Plain(b->text())) +
                           2 * ButtonCaptionPadding + 12);
    // ... but never so far that its first item, "<New Entry>", is cut.
    cmbVocs->setMinimumContentsLength(std::max(6, int(LangText(935).size())));
    cmbVocs->setAccessibleName(LangText(926));
    keys->Texts_Set();
}

void WordCapture::Entries_LoadToList()
{
    vocsModel->refill();
    cmbVocs->setCurrentIndex(0);
    words_.list.currentEntry = -1;
    for (QLineEdit* field : main_.txtInput)
        field->clear();
}

void WordCapture::Entry_Load(int index)
{
    WordList& list = words_.list;
    if (index < 0 || index >= list.entries.size())
        return;
    const WordListEntry& e = list.entries[index];
    main_.txtInput[0]->setText(e.Foreign);
    main_.txtInput[1]->setText(e.Native);
    main_.txtInput[2]->setText(e.Pronunciation);
    main_.txtInput[3]->setText(e.Comments);
    list.currentEntry = index;
}

void WordCapture::Entry_Delete()
{
    if (words_.list.Entry_Delete())
        // A deletion not saved would come back with the file.
        main_.File_Changes(true);
    main_.Entries_LoadToList();
}

QLineEdit* WordCapture::activeField() const { return main_.txtInput[lastActive_]; }

void WordCapture::Text_Copy()
{
    const QString selected = activeField()->selectedText();
    if (selected.isEmpty())
        return;
    // Seen before it is set, so that a change signal coming at once finds it old.
    capture_.disableFor(selected);
    QGuiApplication::clipboard()->setText(selected);
    Check_Clipboard(false);
}

void WordCapture::Text_Cut()
{
    QLineEdit* field = activeField();
    if (!field->hasSelectedText())
        return;
    Text_Copy();
    field->del();
    Check_TextHighlighted(false);
}

void WordCapture::Text_Paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    QLineEdit* field = activeField();
    field->insert(Text_PasteForm(text).left(field->maxLength()));
    field->setFocus();
}

void WordCapture::Check_Clipboard(bool disable)
{
    // Asks for the forms only: a huge clipboard text is not fetched for a button.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const bool hasText = !disable && data && data->hasText();
    main_.ToolbarButtons[frmMain::BtnPaste]->setEnabled(hasText);
}

void WordCapture::Check_TextHighlighted(bool disable)
{
    const bool selected =
        !disable && activeField()->hasSelectedText() && main_.currentMode() == frmMain::ModeWords;
    main_.ToolbarButtons[frmMain::BtnCut]->setEnabled(selected);
    main_.ToolbarButtons[frmMain::BtnCopy]->setEnabled(selected);
}

void WordCapture::Keys_Insert(int index)
{
    QLineEdit* field = activeField();
    field->insert(QString(Keys_SpecialChar(index)));
    field->setFocus();
}

int WordCapture::fieldOf(QObject* watched) const
{
    for (int k = 0; k < 4; ++k)
        if (main_.txtInput[k] == watched)
            return k;
    return -1;
}

bool WordCapture::eventFilter(QObject* watched, QEvent* event)
{
    const int field = fieldOf(watched);
    if (field < 0)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        lastActive_ = field;
        Check_Clipboard(false);
        Check_TextHighlighted(false);
        break;
    case QEvent::FocusOut:
        // The tool bar's buttons take no focus, so this is another control's turn.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            Check_TextHighlighted(true);
        break;
    case QEvent::KeyRelease:
        Check_TextHighlighted(false);
        break;
    case QEvent::KeyPress:
        return fieldKeyPress(field, static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool WordCapture::fieldKeyPress(int field, QKeyEvent* key)
{
    QLineEdit* edit = main_.txtInput[field];
    const int k = key->key();
    if (key->matches(QKeySequence::Paste)) {
        lastActive_ = field;
        Text_Paste();
        return true;
    }
    if (k == Qt::Key_Backspace && field > 0 && edit->text().isEmpty()) {
        QLineEdit* above = main_.txtInput[field - 1];
        above->setFocus();
        above->end(false);
        return true;
    }
    if (k == Qt::Key_Backspace || k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return ||
        k == Qt::Key_Enter || k == Qt::Key_F2) {
        Keys_TrackKeyDown(k, key->modifiers());
        return false;
    }
    const ComposeInput composed = Keys_ComposeKeyPress(k, key->modifiers(), key->text());
    if (composed.Replace) {
        QString text = composed.Text;
        for (QChar& c : text)
            c = Input_TypedChar(c);
        edit->insert(text);
        return true;
    }
    if (key->text().size() == 1 && Input_TypedChar(key->text().front()) != key->text().front()) {
        edit->insert(QString(Input_TypedChar(key->text().front())));
        return true;
    }
    return false;
}

} // namespace assistant
