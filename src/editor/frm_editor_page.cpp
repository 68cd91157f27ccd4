#include "editor/frm_editor_page.h"

#include "editor/editor_exchange.h"
#include "editor/editor_unit.h"
#include "editor/frm_keys.h"
#include "editor/frm_printer.h"
#include "editor/frm_search.h"
#include "frame/addresses.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/speech.h"
#include "frame/twips.h"
#include "mainwin/frm_main.h"
#include "mainwin/main_window_parts.h"
#include "mainwin/speech_key.h"
#include "study/study_state.h"
#include "units/compose.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Places in twips inside the Editor page.
constexpr int AreaLeft = 60;
constexpr int AreaTop = 360;
constexpr int AreaWidth = 10095;
constexpr int AreaHeight = 7440;
constexpr int ListLeft = 120;
constexpr int ListWidth = AreaWidth - 2 * ListLeft;
constexpr int RowNumberWidth = 400;
constexpr std::array<int, 2> BarTop{120, 4620};
constexpr std::array<int, 2> ListTop{540, 5040};
constexpr std::array<int, 2> ListHeight{3255, 1695};
constexpr std::array<int, 2> InputTop{3960, 6840};
constexpr int InputHeight = 480;
constexpr int KeyHelpRowHeight = 267;

const QColor DarkBlue(0, 0, 128);

// Key-help rows: picture, LangText in list mode.
constexpr std::array<const char*, 5> KeyHelpPicture{
    ":/images/key_tab.svg", ":/images/key_arrows.svg", ":/images/key_enter.svg",
    ":/images/key_shift_tab.svg", ":/images/key_f2.svg"};
constexpr std::array<int, 5> KeyHelpText{291, 292, 290, 293, 294};

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- The list view ----

EditorListView::EditorListView(int which, EditorPage* page, QWidget* parent)
    : QTableView(parent), which_(which), page_(page)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The current cell shows by its red text alone; a selection would paint over it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Uniform rows keep a long unit as quick as a short one.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(tw(255));
    verticalHeader()->setFixedWidth(tw(RowNumberWidth));
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The four columns share the width the row numbers and the scroll bar leave.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    setStyleSheet(QStringLiteral("QTableView { background: white; gridline-color: #c0c0c0; }"));
}

void EditorListView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    connect(model, &QAbstractItemModel::modelReset, this, &EditorListView::fitRowNumbers);
    connect(model, &QAbstractItemModel::rowsInserted, this, &EditorListView::fitRowNumbers);
    fitRowNumbers();
}

void EditorListView::fitRowNumbers()
{
    const QString highest = QString::number(model()->rowCount());
    const int need = verticalHeader()->fontMetrics().horizontalAdvance(highest) + 8;
    const int width = std::max(tw(RowNumberWidth), need);
    if (verticalHeader()->width() != width)
        verticalHeader()->setFixedWidth(width);
}

void EditorListView::keyPressEvent(QKeyEvent* event)
{
    if (isNavigationKey(event->key())) {
        Keys_TrackKeyDown(event->key(), event->modifiers());
        if (page_->unitOpen())
            QTableView::keyPressEvent(event);
        return;
    }
    if (!page_->List_KeyPress(which_, event))
        QTableView::keyPressEvent(event);
}

void EditorListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        page_->List_CellEntered(which_, current.row(), current.column());
}

void EditorListView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    page_->List_FocusIn(which_);
}

// ---- The input box ----

EditorInputBox::EditorInputBox(int which, EditorPage* page, QWidget* parent)
    : QPlainTextEdit(parent), which_(which), page_(page)
{
    setReadOnly(true);
    setTabChangesFocus(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(MainWindow_Arial(9, true));
}

void EditorInputBox::keyPressEvent(QKeyEvent* event)
{
    if (!page_->Input_KeyPress(which_, event))
        QPlainTextEdit::keyPressEvent(event);
}

void EditorInputBox::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText() && !isReadOnly())
        page_->Input_Paste(which_, source->text());
}

// ---- The page ----

EditorPage::EditorPage(FRMMain& main, QWidget* frame)
    : QObject(frame), main_(main), frame_(frame),
      lists_(editorList(), subModel_, studyState().entries)
{
    setObjectName(QStringLiteral("EditorPage"));
    createControls();
    createKeyHelp();
    Toolbar_Refresh();
}

EditorPage::~EditorPage()
{
    delete keys_;
    delete search_;
}

bool EditorPage::unitOpen() const { return editorUnit().EditorUnitOpen; }

void EditorPage::createControls()
{
    Toolbar = new QToolBar(frame_);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setGeometry(twRect(120, 7860, 9975, 540));
    Toolbar->setMovable(false);
    Toolbar->setFloatable(false);
    Toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Toolbar->setStyleSheet(QStringLiteral(
        "QToolBar { background: rgb(0,0,128); border: none; spacing: 2px; }"
        "QToolButton { color: white; background: rgb(0,0,160); border: 1px solid rgb(90,90,200);"
        " padding: 3px 6px; }"
        "QToolButton:disabled { color: rgb(120,120,170); border-color: rgb(40,40,140); }"
        "QToolButton:hover { background: rgb(0,0,200); }"));
    Toolbar->setFont(MainWindow_Arial(9));
    for (int b = New; b <= Close; ++b) {
        auto* button = new QToolButton(Toolbar);
        button->setObjectName(QStringLiteral("tbButton%1").arg(b));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(MainWindow_Arial(9));
        Toolbar->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, b] { Toolbar_Click(b); });
        tbButton[b] = button;
    }
    auto* saveMenu = new QMenu(tbButton[Save]);
    mnuSaveAs = saveMenu->addAction(QString());
    connect(mnuSaveAs, &QAction::triggered, this, &EditorPage::SaveAs_Click);
    tbButton[Save]->setMenu(saveMenu);
    tbButton[Save]->setPopupMode(QToolButton::MenuButtonPopup);
    auto* importMenu = new QMenu(tbButton[Import]);
    for (int item : {1, 2, 3, 4}) {
        if (item == 3) {
            importMenu->addSeparator();
            continue;
        }
        mnuImport[item] = importMenu->addAction(QString());
        connect(mnuImport[item], &QAction::triggered, this,
                [this, item] { ImportMenu_Click(item); });
    }
    tbButton[Import]->setMenu(importMenu);
    tbButton[Import]->setPopupMode(QToolButton::MenuButtonPopup);

    auto* line = new QFrame(frame_);
    line->setObjectName(QStringLiteral("linToolbar"));
    line->setGeometry(twRect(120, 7800, 9975, 15));
    line->setStyleSheet(QStringLiteral("background: white;"));

    picEditorGUI = new QWidget(frame_);
    picEditorGUI->setObjectName(QStringLiteral("picEditorGUI"));
    picEditorGUI->setGeometry(twRect(AreaLeft, AreaTop, AreaWidth, AreaHeight));
    picEditorGUI->setAutoFillBackground(true);
    QPalette pal = picEditorGUI->palette();
    pal.setColor(QPalette::Window, DarkBlue);
    pal.setColor(QPalette::WindowText, Qt::white);
    picEditorGUI->setPalette(pal);
    picEditorGUI->hide();

    for (int w = 0; w < 2; ++w) {
        picBar[w] = new QFrame(picEditorGUI);
        picBar[w]->setObjectName(QStringLiteral("picBar%1").arg(w));
        picBar[w]->setGeometry(twRect(ListLeft, BarTop[w], 9000, 375));
        lblBar[w] = new QLabel(picBar[w]);
        lblBar[w]->setObjectName(QStringLiteral("lblBar%1").arg(w));
        lblBar[w]->setGeometry(0, 0, picBar[w]->width(), picBar[w]->height());
        lblBar[w]->setFont(MainWindow_Arial(12, true));
        lblBar[w]->setStyleSheet(QStringLiteral("color: white;"));

        FGList[w] = new EditorListView(w, this, picEditorGUI);
        FGList[w]->setObjectName(QStringLiteral("FGList%1").arg(w));
        FGList[w]->setGeometry(twRect(ListLeft, ListTop[w], ListWidth, ListHeight[w]));
        FGList[w]->setModel(&lists_.list(w));
        lblBar[w]->setBuddy(FGList[w]);

        TXTCell[w] = new QLabel(picEditorGUI);
        TXTCell[w]->setObjectName(QStringLiteral("TXTCell%1").arg(w));
        TXTCell[w]->setGeometry(twRect(ListLeft, InputTop[w], 2235, InputHeight));
        TXTCell[w]->setFont(MainWindow_Arial(9, true));
        TXTCell[w]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        TXTCell[w]->setWordWrap(true);
        TXTCell[w]->setStyleSheet(QStringLiteral("color: white;"));

        TXTInput[w] = new EditorInputBox(w, this, picEditorGUI);
        TXTInput[w]->setObjectName(QStringLiteral("TXTInput%1").arg(w));
        TXTInput[w]->setGeometry(twRect(2460, InputTop[w], 7575, InputHeight));
        // In list mode a click on the box leaves the focus with the list.
        TXTInput[w]->setFocusPolicy(Qt::NoFocus);
        TXTCell[w]->setBuddy(TXTInput[w]);
    }
}

void EditorPage::createKeyHelp()
{
    QFrame* bar = main_.picButtonBar;
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(pal);
    for (int k = 0; k < 5; ++k) {
        const int top = 20 + k * KeyHelpRowHeight;
        picKeyHelp[k] = new QLabel(bar);
        picKeyHelp[k]->setObjectName(QStringLiteral("picKeyHelp%1").arg(k));
        picKeyHelp[k]->setGeometry(twRect(1200, top, 900, KeyHelpRowHeight - 20));
        picKeyHelp[k]->setPixmap(
            QIcon(QString::fromLatin1(KeyHelpPicture[k])).pixmap(picKeyHelp[k]->size()));
        lblKeyHelp[k] = new QLabel(bar);
        lblKeyHelp[k]->setObjectName(QStringLiteral("lblKeyHelp%1").arg(k));
        lblKeyHelp[k]->setGeometry(twRect(2220, top, 4300, KeyHelpRowHeight - 20));
        lblKeyHelp[k]->setFont(MainWindow_Arial(8.25));
        lblKeyHelp[k]->setStyleSheet(QStringLiteral("color: white;"));
        picKeyHelp[k]->setBuddy(lblKeyHelp[k]);
    }
    picSpeechKey = new QLabel(bar);
    picSpeechKey->setObjectName(QStringLiteral("picSpeechKey"));
    picSpeechKey->setGeometry(twRect(6600, 20, 900, KeyHelpRowHeight - 20));
    picSpeechKey->setPixmap(
        QIcon(QStringLiteral(":/images/key_f4.svg")).pixmap(picSpeechKey->size()));
    picSpeechKey->setAccessibleName(QStringLiteral("F4"));
    lblSpeechKey = new QLabel(bar);
    lblSpeechKey->setObjectName(QStringLiteral("lblSpeechKey"));
    lblSpeechKey->setGeometry(twRect(7620, 20, 4160, KeyHelpRowHeight - 20));
    lblSpeechKey->setFont(MainWindow_Arial(8.25));
    lblSpeechKey->setStyleSheet(QStringLiteral("color: white;"));
    picSpeechKey->setBuddy(lblSpeechKey);
}

void EditorPage::Page_Texts()
{
    static constexpr std::array<int, 10> caption{0, 193, 195, 197, 200, 205, 207, 209, 211, 213};
    for (int b = New; b <= Close; ++b) {
        tbButton[b]->setText(LangText(caption[b]));
        tbButton[b]->setToolTip(LangText(caption[b] + 1));
        tbButton[b]->setAccessibleName(Caption_Plain(LangText(caption[b])));
    }
    mnuSaveAs->setText(LangText(199));
    mnuImport[1]->setText(LangText(202));
    mnuImport[2]->setText(LangText(203));
    mnuImport[4]->setText(LangText(204));
    lblBar[0]->setText(LangText(191));
    lblBar[1]->setText(LangText(192));
    for (int w = 0; w < 2; ++w) {
        FGList[w]->setAccessibleName(LangText(191 + w));
        TXTInput[w]->setAccessibleName(LangText(191 + w));
    }
    for (int k = 0; k < 5; ++k)
        picKeyHelp[k]->setAccessibleName(LangText(KeyHelpText[k]));
    KeyHelp_Show(main_.InputMode == FRMMain::EditorInput::Entry);
    emit lists_.list(0).headerDataChanged(Qt::Horizontal, 0, 3);
    emit lists_.list(1).headerDataChanged(Qt::Horizontal, 0, 3);
    if (keys_)
        keys_->Texts_Load();
    if (search_)
        search_->Texts_Load();
}

void EditorPage::KeyHelp_Show(bool entryMode)
{
    for (int k = 0; k < 5; ++k) {
        const bool shown = !entryMode || k == 2 || k == 4;
        picKeyHelp[k]->setVisible(shown);
        lblKeyHelp[k]->setVisible(shown);
        lblKeyHelp[k]->setText(LangText(k == 2 && entryMode ? 295 : KeyHelpText[k]));
    }
    // Without an engine the key does nothing, so it is not offered.
    const bool speech = prog().speech().available();
    lblSpeechKey->setText(LangText(1083));
    picSpeechKey->setVisible(speech);
    lblSpeechKey->setVisible(speech);
}

void EditorPage::Toolbar_Refresh()
{
    const bool open = unitOpen();
    for (int b : {Save, Export, Print, Find, Chars, Close})
        tbButton[b]->setEnabled(open);
    mnuSaveAs->setEnabled(open);
}

// ---- Tool bar ----

EditorPage::HiddenTools EditorPage::ToolWindows_Hide()
{
    HiddenTools h;
    Page_HideToolWindows(h.keys, h.search);
    return h;
}

void EditorPage::ToolWindows_Show(HiddenTools hidden)
{
    Page_ShowToolWindows(hidden.keys, hidden.search);
}

void EditorPage::focusActive()
{
    if (unitOpen() && FGList[activeList()]->isVisible()) {
        if (main_.InputMode == FRMMain::EditorInput::Entry)
            TXTInput[activeList()]->setFocus();
        else
            FGList[activeList()]->setFocus();
    } else {
        main_.setFocus();
    }
}

void EditorPage::Toolbar_Click(int button)
{
    if (button == Find) {
        // The search comes up alone; the keyboard can be called back over it.
        if (keys_)
            keys_->hide();
        Search_Show();
        return;
    }
    const HiddenTools hidden = ToolWindows_Hide();
    switch (button) {
    case New:
        Editor_NewUnit();
        break;
    case Open:
        Editor_OpenUnit();
        break;
    case Save:
        Editor_SaveUnit(false);
        break;
    case Export:
        Export_ShowDialogue();
        break;
    case Print:
        lists_.EditorLists_AllSave();
        Printer_Show(&main_);
        break;
    case Chars:
        ToolWindows_Show({false, hidden.search});
        Keys_FontCheck();
        focusActive();
        return;
    case Close:
        Editor_Close(true);
        break;
    case Import:
        Import_ShowDialogue(2);
        break;
    default:
        break;
    }
    ToolWindows_Show(hidden);
    focusActive();
}

void EditorPage::SaveAs_Click()
{
    const HiddenTools hidden = ToolWindows_Hide();
    Editor_SaveUnit(true);
    ToolWindows_Show(hidden);
    lists_.EditorLists_FocusReset();
    Lists_Refresh();
    focusActive();
}

void EditorPage::ImportMenu_Click(int item)
{
    if (item == 4) {
        main_.Window_Minimize();
        System_ShellOpen(Address_VocArchive());
        return;
    }
    if (item == 1)
        Import_ShowDialogue(1);
    if (unitOpen()) {
        lists_.EditorLists_FocusReset();
        Lists_Refresh();
    }
    focusActive();
}

void EditorPage::Import_ShowDialogue(int kind)
{
    if (unitOpen() && editorUnit().EditorUnitChanged &&
        prog().ui().message(LangText(231), MsgIcon::Question, MsgButtons::OkCancel) !=
            MsgAnswer::Ok)
        return;
    if (unitOpen() && main_.InputMode == FRMMain::EditorInput::Entry)
        Editor_ChangeMode(1);
    Editor_Close(false);
    if (kind == 1)
        Editor_Exchange()->showDatabaseImport(main_);
    else if (kind == 2)
        Editor_Exchange()->showFileImport(main_);
}

void EditorPage::Editor_WriteBack()
{
    if (main_.InputMode == FRMMain::EditorInput::Entry)
        Editor_SaveDirectInput();
    if (activeList() == EditorLists::SubList)
        lists_.EditorLists_SubItems_Save();
}

void EditorPage::Export_ShowDialogue()
{
    if (!unitOpen())
        return;
    Editor_WriteBack();
    Editor_Exchange()->showExport(main_);
    Editor_StatusOutPut_FileName();
}

bool EditorPage::Editor_NewUnit()
{
    if (unitOpen() && editorUnit().EditorUnitChanged &&
        prog().ui().message(LangText(225), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return false;
    studyState().entries.reset();
    Editor_New();
    return true;
}

void EditorPage::Editor_New()
{
    EditorUnit_New();
    lists_.EditorLists_Clear();
    Editor_Opened();
}

void EditorPage::Editor_Opened()
{
    EditorUnit& e = editorUnit();
    e.EditorUnitOpen = true;
    e.EditorUnitChanged = false;
    subModel_.setColumnFonts(editorList().columnFonts());
    picEditorGUI->show();
    Toolbar_Refresh();
    lists_.EditorLists_Opened();
    TXTInput[0]->clear();
    TXTInput[1]->clear();
    Editor_StatusOutPut_FileName();
    const UserRecord* user = prog().currentUser();
    main_.picButtonBar->setVisible(user && user->ButtonHelpActive == 1);
    prog().ComposeState = 0;
    main_.InputMode = FRMMain::EditorInput::None;
    Editor_ChangeMode(1);
    Lists_Refresh();
}

void EditorPage::Editor_OpenUnit()
{
    if (unitOpen() && editorUnit().EditorUnitChanged &&
        prog().ui().message(LangText(228), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    if (unitOpen() && main_.InputMode == FRMMain::EditorInput::Entry)
        Editor_ChangeMode(1);
    const EditorUnit& e = editorUnit();
    const int before = e.EditorUnitLoads;
    Study_Library()->openLibrary(LibraryPurpose::OpenForEditor, &main_);
    if (e.EditorUnitLoads == before)
        Editor_StatusOutPut_FileName();
    else if (e.EditorUnitLastLoad == UnitLoadResult::Loaded)
        Editor_Opened();
    else
        Editor_Close(false); // the old unit is gone and the new one was not read
}

void EditorPage::Editor_SaveUnit(bool saveAs)
{
    if (!unitOpen())
        return;
    Editor_WriteBack();
    const EditorUnit& e = editorUnit();
    if (!saveAs && !e.EditorUnitPath.isEmpty()) {
        const QString path = QDir::toNativeSeparators(e.EditorUnitPath);
        if (prog().ui().message(LangText(226) + QStringLiteral("\n\"") + path +
                                    QStringLiteral("\"\n") + LangText(227),
                                MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes) {
            Files_SaveUnit(prog().UsersDir() + QLatin1Char('/') + e.EditorUnitPath, false,
                           OverWriteTendDataMode::Ask);
            Editor_StatusOutPut_FileName();
            return;
        }
    }
    Study_Library()->openLibrary(LibraryPurpose::Save, &main_);
    Editor_StatusOutPut_FileName();
}

bool EditorPage::Editor_Close(bool ask)
{
    if (ask && unitOpen() && editorUnit().EditorUnitChanged &&
        prog().ui().message(LangText(230), MsgIcon::Warning, MsgButtons::YesNo) != MsgAnswer::Yes)
        return false;
    EditorUnit& e = editorUnit();
    e.EditorUnitOpen = false;
    e.EditorUnitPath.clear();
    picEditorGUI->hide();
    if (keys_)
        keys_->close();
    if (search_)
        search_->close();
    main_.InputMode = FRMMain::EditorInput::None;
    Toolbar_Refresh();
    Status_OutPut(QString());
    main_.picButtonBar->hide();
    return true;
}

// ---- Modes ----

void EditorPage::Editor_ChangeMode(int mode)
{
    using In = FRMMain::EditorInput;
    const In now = main_.InputMode;
    if (mode == 0) {
        if (now == In::Entry)
            mode = 1;
        else if (now == In::List)
            mode = 2;
        else
            return;
    }
    const int w = activeList();
    if (mode == 2) {
        main_.InputMode = In::Entry;
        LastListRow = lists_.current[w].row;
        LastListCol = lists_.current[w].column;
        EditorInputBox* box = TXTInput[w];
        box->setPlainText(lists_.currentText(w));
        box->setReadOnly(false);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(224,224,224); }"));
        KeyHelp_Show(true);
        box->moveCursor(QTextCursor::End);
        box->setFocus();
        return;
    }
    if (now != In::None)
        Editor_SaveDirectInput();
    main_.InputMode = In::List;
    for (EditorInputBox* box : TXTInput) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; }"));
    }
    KeyHelp_Show(false);
    Lists_Refresh();
    if (main_.isEnabled() && FGList[w]->isVisible())
        FGList[w]->setFocus();
}

void EditorPage::Editor_SaveDirectInput()
{
    const int w = activeList();
    EditorListModel& l = lists_.list(w);
    const QString text = TXTInput[w]->toPlainText();
    if (l.text(LastListRow, LastListCol) == text)
        return;
    l.setText(LastListRow, LastListCol, text);
    // Whatever changed the text (typing, pasting, the on-screen keyboard), it is a change.
    editorUnit().EditorUnitChanged = true;
}

void EditorPage::Editor_SetFont(int which)
{
    const auto& fonts = lists_.list(which).columnFonts();
    const int column = lists_.current[which].column;
    TXTInput[which]->setFont(fonts ? (*fonts)[column] : MainWindow_Arial(9, true));
}

void EditorPage::Lists_Refresh()
{
    syncing_ = true;
    for (int w = 0; w < 2; ++w) {
        const QModelIndex index =
            lists_.list(w).index(lists_.current[w].row, lists_.current[w].column);
        if (FGList[w]->currentIndex() != index)
            FGList[w]->setCurrentIndex(index);
        FGList[w]->scrollTo(index);
    }
    syncing_ = false;
    if (main_.InputMode == FRMMain::EditorInput::Entry)
        return;
    const int w = activeList();
    Editor_SetFont(w);
    TXTInput[w]->setPlainText(lists_.EditorLists_CaretText(w));
    TXTInput[w]->moveCursor(QTextCursor::End);
    TXTCell[w]->setText(lists_.EditorLists_CellLabel(w));
    TXTInput[1 - w]->clear();
    TXTCell[1 - w]->clear();
}

// ---- Events of the controls ----

bool EditorPage::List_KeyPress(int which, QKeyEvent* event)
{
    if (!unitOpen() || main_.InputMode != FRMMain::EditorInput::List)
        return true;
    lists_.ActiveList = which;
    switch (lists_.EditorLists_ListKey(event->key(), event->modifiers(), event->text())) {
    case ListKeyResult::Beep:
        prog().ui().beep();
        break;
    case ListKeyResult::Changed:
        editorUnit().EditorUnitChanged = true;
        Lists_Refresh();
        break;
    case ListKeyResult::Moved:
        Lists_Refresh();
        break;
    case ListKeyResult::None:
        break;
    }
    return true;
}

void EditorPage::List_CellEntered(int which, int row, int column)
{
    if (syncing_ || !unitOpen())
        return;
    if (main_.InputMode == FRMMain::EditorInput::Entry) {
        Lists_Refresh(); // nothing is entered while a cell is edited
        return;
    }
    const int before = activeList();
    lists_.EditorLists_EnterCell(which, row, column);
    if (before != which && keys_ && keys_->isVisible() && !lists_.SubItemsAreLoading)
        GUI_MoveFormToFGListPos(before);
    Lists_Refresh();
}

void EditorPage::List_FocusIn(int which)
{
    if (!unitOpen())
        return;
    if (main_.InputMode == FRMMain::EditorInput::Entry) {
        TXTInput[activeList()]->setFocus();
        return;
    }
    const int before = activeList();
    if (before == which)
        return;
    lists_.EditorLists_EnterCell(which, lists_.current[which].row, lists_.current[which].column);
    if (keys_ && keys_->isVisible())
        GUI_MoveFormToFGListPos(before);
    Lists_Refresh();
}

bool EditorPage::Input_KeyPress(int which, QKeyEvent* event)
{
    if (main_.InputMode != FRMMain::EditorInput::Entry || which != activeList())
        return true;
    using Action = EntryKeyResult::Action;
    const EntryKeyResult r = EditorInput_EntryKey(event->key(), event->modifiers(), event->text());
    switch (r.action) {
    case Action::Pass:
        return false;
    case Action::Beep:
        prog().ui().beep();
        return true;
    case Action::Insert:
        if (!r.text.isEmpty()) {
            TXTInput[which]->insertPlainText(r.text);
            editorUnit().EditorUnitChanged = true;
        }
        return true;
    case Action::EndEntry:
        Editor_ChangeMode(1);
        return true;
    }
    return true;
}

void EditorPage::Input_Paste(int which, const QString& clip)
{
    TXTInput[which]->insertPlainText(Input_PasteText(clip));
}

// ---- Tool windows ----

void EditorPage::Keys_FontCheck()
{
    const UserRecord* user = prog().currentUser();
    if (user) {
        for (const FontDescription& f : user->Fonts) {
            if (f.Name != prog().DefaultFont.family()) {
                prog().ui().message(LangText(229), MsgIcon::Critical, MsgButtons::Ok);
                break;
            }
        }
    }
    Keys_Show();
}

void EditorPage::Keys_Show()
{
    if (!keys_)
        keys_ = new FRMKeys(this);
    keys_->Texts_Load();
    keys_->show();
    GUI_MoveFormToFGListPos(activeList() == EditorLists::MainList ? 1 : 0);
}

void EditorPage::GUI_MoveFormToFGListPos(int which)
{
    if (keys_)
        keys_->move(FGList[which]->mapToGlobal(QPoint(0, 0)));
}

void EditorPage::Search_Show()
{
    if (!search_)
        search_ = new frmSearch(this);
    search_->Form_Load();
}

bool EditorPage::Search_Step(const SearchQuery& query, SearchPosition& pos)
{
    if (!unitOpen())
        return false;
    // What is typed into the sub list is searched too.
    if (activeList() == EditorLists::SubList)
        lists_.EditorLists_SubItems_Save();
    const SearchHit hit = Search_Start(pos, query, editorList(), studyState().entries);
    if (hit.kind == SearchHit::Kind::None)
        return false;
    lists_.EditorLists_EnterCell(EditorLists::MainList, hit.row,
                                 hit.kind == SearchHit::Kind::Main ? hit.column : 0);
    if (hit.kind == SearchHit::Kind::Sub)
        lists_.EditorLists_EnterCell(EditorLists::SubList, hit.sub, hit.column);
    Lists_Refresh();
    FGList[activeList()]->setFocus();
    return true;
}

void EditorPage::Keys_Insert(const QString& text)
{
    switch (main_.InputMode) {
    case FRMMain::EditorInput::List:
        if (!unitOpen())
            return;
        lists_.EditorLists_AppendToCell(text);
        editorUnit().EditorUnitChanged = true;
        Lists_Refresh();
        FGList[activeList()]->setFocus();
        break;
    case FRMMain::EditorInput::Entry:
        TXTInput[activeList()]->insertPlainText(text);
        TXTInput[activeList()]->setFocus();
        break;
    case FRMMain::EditorInput::Search:
        if (search_)
            search_->Keys_Insert(text);
        break;
    case FRMMain::EditorInput::None:
        break;
    }
}

void EditorPage::Page_HideToolWindows(bool& keysShown, bool& searchShown)
{
    keysShown = keys_ && keys_->isVisible();
    searchShown = search_ && search_->isVisible();
    if (keysShown)
        keys_->hide();
    if (searchShown)
        search_->hide();
}

void EditorPage::Page_ShowToolWindows(bool keys, bool search)
{
    if (keys && keys_ && unitOpen())
        keys_->show();
    if (search && search_ && unitOpen())
        search_->show();
}

// ---- The main window's moments ----

void EditorPage::Page_Enter(bool) { Toolbar_Refresh(); }

bool EditorPage::Page_Leave()
{
    if (!unitOpen())
        return true;
    if (editorUnit().EditorUnitChanged &&
        prog().ui().message(LangText(224), MsgIcon::Warning, MsgButtons::YesNo) != MsgAnswer::Yes) {
        Editor_StatusOutPut_FileName();
        return false;
    }
    Editor_Close(false);
    return true;
}

bool EditorPage::Page_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const bool open = unitOpen();
    const bool entry = main_.InputMode == FRMMain::EditorInput::Entry;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier)) {
            if (!open)
                return false;
            if (!entry) {
                const int target = 1 - activeList();
                if (target == EditorLists::SubList)
                    lists_.current[EditorLists::SubList] = {};
                else
                    lists_.EditorLists_SubItems_Save();
                FGList[target]->setFocus(Qt::TabFocusReason);
                // Also where the window is not the active one and no focus event comes.
                List_FocusIn(target);
            }
            return true;
        }
        // Past the last column, in an entry and with no unit open, Tab beeps.
        if (!open || entry || lists_.EditorLists_NextColumn() == ListKeyResult::Beep)
            prog().ui().beep();
        else
            Lists_Refresh();
        return true;
    case Qt::Key_F2:
        if (open)
            Editor_ChangeMode(0);
        return open;
    case SpeechKey: {
        if (!open)
            return false;
        const auto [foreign, native] = Speech_CurrentEntry();
        return SpeechKey_Handle(key, modifiers, foreign, native);
    }
    default:
        return false;
    }
}

std::pair<QString, QString> EditorPage::Speech_CurrentEntry() const
{
    const int w = activeList();
    const EditorListModel& l = lists_.list(w);
    const int row = lists_.current[w].row;
    if (row < 0 || row >= l.rowCount())
        return {};
    std::array<QString, 2> texts{l.text(row, 0), l.text(row, 1)};
    // In entry mode the box holds the cell's newer text.
    if (main_.InputMode == FRMMain::EditorInput::Entry && LastListRow == row && LastListCol < 2)
        texts[LastListCol] = TXTInput[w]->toPlainText();
    return {texts[0], texts[1]};
}

void EditorPage::Page_ModeSwitched() { editorUnit().EditorUnitPath.clear(); }

void EditorPage::Page_UserLoggedOut()
{
    if (unitOpen())
        Editor_Close(false);
}

void EditorPage::Page_Restored()
{
    if (unitOpen())
        focusActive();
}
