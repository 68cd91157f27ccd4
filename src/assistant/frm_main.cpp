#include "assistant/frm_main.h"

#include "assistant/assistant_state.h"
#include "assistant/frm_diary.h"
#include "assistant/frm_file_handler.h"
#include "assistant/frm_info.h"
#include "assistant/frm_login.h"
#include "assistant/frm_settings.h"
#include "assistant/frm_word_capture.h"
#include "assistant/window_placement.h"
#include "assistant/word_list.h"
#include "frame/addresses.h"
#include "frame/file_utils.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/registered.h"
#include "frame/twips.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace assistant {

namespace {
const QString TrayTip = QStringLiteral("Corvane's Lexmera Assistant");

QIcon image(const char* name)
{
    return QIcon(QStringLiteral(":/images/") + QLatin1String(name) + QStringLiteral(".svg"));
}
} // namespace

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent), words_(std::make_unique<WordListFile>()),
      capture_(std::make_unique<ClipboardCapture>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(image("assist_tray"));
    buildToolbar();
    buildModeBar();
    buildPanels();

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    setStatusBar(bar);
    for (QLabel*& panel : StatusPanels)
        panel = new QLabel(this);
    StatusPanels[0]->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanels[1]->setObjectName(QStringLiteral("StatusPanel2"));
    StatusPanels[2]->setObjectName(QStringLiteral("StatusPanel3"));
    StatusPanels[1]->setFixedWidth(22);
    StatusPanels[2]->setMinimumWidth(tw(600));
    StatusPanels[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar->addWidget(StatusPanels[0], 1);
    bar->addWidget(StatusPanels[1]);
    bar->addWidget(StatusPanels[2]);

    Timer = new QTimer(this);
    Timer->setInterval(10000);
    connect(Timer, &QTimer::timeout, this, &frmMain::Timer_Timer);
    TimerClipboard = new QTimer(this);
    TimerClipboard->setInterval(2000);
    connect(TimerClipboard, &QTimer::timeout, this, &frmMain::TimerClipboard_Timer);
    alertTimer_ = new QTimer(this);
    alertTimer_->setSingleShot(true);
    alertTimer_->setInterval(300);
    connect(alertTimer_, &QTimer::timeout, this, [this] {
        if (isVisible() && !isActiveWindow())
            QApplication::alert(this);
    });

    // Where the platform tells of clipboard changes, they are taken at once; the timer
    // stays for the platforms that send nothing.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (TimerClipboard->isActive())
            TimerClipboard_Timer();
    });
    for (QLineEdit* field : txtInput)
        connect(field, &QLineEdit::returnPressed, this, &frmMain::Entry_Save);
    connect(ToolbarButtons[BtnNew], &QAction::triggered, this, [this] {
        if (mode_ == ModeDiary)
            diary->Appoint_New();
        else
            File_New(true, false);
    });
    connect(ToolbarButtons[BtnSave], &QAction::triggered, this, [this] { File_Save(); });
    connect(ToolbarButtons[BtnOpen], &QAction::triggered, this, [this] { File_Load(true); });
    connect(SaveAs, &QAction::triggered, this, [this] { File_SaveAs(); });
    connect(ToolbarButtons[BtnExport], &QAction::triggered, this, [this] { File_Export(); });

    buildTray();
    assistState().mainWindow = this;
    assistState().wordList = words_.get();
    // The desktop session ends: as Quit, and a No keeps the session from ending.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!assistState().Quitting && !Program_End())
            manager.cancel();
    });
}

frmMain::~frmMain()
{
    // Its filter of the fields' events must not outlive this class's part of the window.
    delete capturePanel_;
    capturePanel_ = nullptr;
    if (Program::current() && dynamic_cast<AssistantState*>(prog().records())) {
        assistState().mainWindow = nullptr;
        if (assistState().wordList == words_.get())
            assistState().wordList = nullptr;
    }
}

void frmMain::buildToolbar()
{
    Toolbar = new QToolBar(this);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setMovable(false);
    Toolbar->setFloatable(false);
    Toolbar->setIconSize(QSize(16, 16));
    Toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, Toolbar);
    const std::array<const char*, 18> icons{
        nullptr,   "tb_new",        "tb_open",   "tb_save",   "tb_export",     nullptr,
        "lib_cut", "lib_copy",      "lib_paste", nullptr,     "tb_autoinsert", "tb_special",
        nullptr,   "mode_settings", nullptr,     "mode_info", "tb_user",       "mode_end"};
    for (int n = 1; n <= 17; ++n) {
        if (!icons[n]) {
            Toolbar->addSeparator();
            continue;
        }
        QAction* a = Toolbar->addAction(image(icons[n]), QString());
        a->setObjectName(QStringLiteral("Toolbar_Button%1").arg(n));
        ToolbarButtons[n] = a;
    }
    ToolbarButtons[BtnAutoInsert]->setCheckable(true);
    ToolbarButtons[BtnSpecialChars]->setCheckable(true);

    // Save carries "Save as..." in its drop-down.
    SaveAs = new QAction(this);
    SaveAs->setObjectName(QStringLiteral("Toolbar_SaveAs"));
    auto* saveMenu = new QMenu(this);
    saveMenu->addAction(SaveAs);
    ToolbarButtons[BtnSave]->setMenu(saveMenu);
    if (auto* b = qobject_cast<QToolButton*>(Toolbar->widgetForAction(ToolbarButtons[BtnSave])))
        b->setPopupMode(QToolButton::MenuButtonPopup);

    connect(ToolbarButtons[BtnAutoInsert], &QAction::triggered, this,
            [this](bool on) { AutoInsert_Set(on); });
    connect(ToolbarButtons[BtnSpecialChars], &QAction::triggered, this,
            [this](bool on) { SpecialChars_Set(on); });
    connect(ToolbarButtons[BtnSettings], &QAction::triggered, this,
            [this] { Settings_Show(false); });
    connect(ToolbarButtons[BtnInfo], &QAction::triggered, this, [this] { Info_Show(); });
    connect(ToolbarButtons[BtnChangeUser], &QAction::triggered, this, [this] { User_Change(); });
    connect(ToolbarButtons[BtnEnd], &QAction::triggered, this, [this] { Program_End(); });
}

void frmMain::buildModeBar()
{
    ModeBar = new QToolBar(this);
    ModeBar->setObjectName(QStringLiteral("ModeBar"));
    ModeBar->setOrientation(Qt::Vertical);
    ModeBar->setMovable(false);
    ModeBar->setFloatable(false);
    ModeBar->setIconSize(QSize(32, 32));
    ModeBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::LeftToolBarArea, ModeBar);
    auto* group = new QActionGroup(this);
    const std::array<const char*, 3> icons{"mode_words", "mode_diary", "mode_web"};
    for (int i = 0; i < 3; ++i) {
        ModeButtons[i] = ModeBar->addAction(image(icons[i]), QString());
        ModeButtons[i]->setObjectName(QStringLiteral("ModeBar_Button%1").arg(i + 1));
    }
    for (int i = 0; i < 2; ++i) {
        ModeButtons[i]->setCheckable(true);
        group->addAction(ModeButtons[i]);
    }
    connect(ModeButtons[0], &QAction::triggered, this, [this] { Mode_Change(ModeWords); });
    connect(ModeButtons[1], &QAction::triggered, this, [this] { Mode_Change(ModeDiary); });
    connect(ModeButtons[2], &QAction::triggered, this,
            [] { System_ShellOpen(Address_HomePage()); });
}

void frmMain::buildPanels()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("picMain"));
    setCentralWidget(central);
    auto* layout = new QGridLayout(central);
    layout->setContentsMargins(4, 2, 4, 2);
    for (int i = 0; i < 3; ++i) {
        frmFrame[i] = new QGroupBox(central);
        frmFrame[i]->setObjectName(QStringLiteral("frmFrame%1").arg(i));
        layout->addWidget(frmFrame[i], 0, 0);
    }
    // The capture fields: foreign language, native language, pronunciation, comments.
    auto* fields = new QGridLayout(frmFrame[0]);
    fields->setContentsMargins(6, 2, 6, 4);
    fields->setVerticalSpacing(1);
    for (int k = 0; k < 4; ++k) {
        lblInput[k] = new QLabel(frmFrame[0]);
        lblInput[k]->setObjectName(QStringLiteral("lblInput%1").arg(k));
        txtInput[k] = new QLineEdit(frmFrame[0]);
        txtInput[k]->setObjectName(QStringLiteral("txtInput%1").arg(k));
        lblInput[k]->setBuddy(txtInput[k]);
        fields->addWidget(lblInput[k], (k / 2) * 2, k % 2);
        fields->addWidget(txtInput[k], (k / 2) * 2 + 1, k % 2);
    }
    auto* diaryLayout = new QGridLayout(frmFrame[2]);
    diaryLayout->setContentsMargins(2, 2, 2, 2);
    diary = new DiaryPanel(this, frmFrame[2]);
    diaryLayout->addWidget(diary, 0, 0);
    // The special characters stand below the fields while they are shown.
    layout->removeWidget(frmFrame[1]);
    layout->addWidget(frmFrame[1], 1, 0);
    layout->setRowStretch(1, 1);
    frmFrame[1]->hide();
    frmFrame[2]->hide();
    capturePanel_ = new WordCapture(*this, *words_, *capture_);
    capturePanel_->build(frmFrame[0], frmFrame[1]);
}

void frmMain::buildTray()
{
    mnuDatei = new QMenu(this);
    mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    mnuDateiEinstellungen = mnuDatei->addAction(QString());
    mnuDateiAutoEinfuegen = mnuDatei->addAction(QString());
    mnuDateiAutoEinfuegen->setCheckable(true);
    // Word capture enables it once a user is logged in.
    mnuDateiAutoEinfuegen->setEnabled(false);
    mnuDatei->addSeparator();
    mnuDateiInfo = mnuDatei->addAction(QString());
    mnuDatei->addSeparator();
    mnuDateiBeenden = mnuDatei->addAction(QString());
    connect(mnuDateiEinstellungen, &QAction::triggered, this, [this] { Settings_Show(true); });
    connect(mnuDateiAutoEinfuegen, &QAction::triggered, this,
            [this](bool on) { AutoInsert_Set(on); });
    connect(mnuDateiInfo, &QAction::triggered, this, [this] { Info_Show(); });
    connect(mnuDateiBeenden, &QAction::triggered, this, [this] { Program_End(); });

    TrayIcon = new QSystemTrayIcon(image("assist_tray"), this);
    TrayIcon->setToolTip(TrayTip);
    TrayIcon->setContextMenu(mnuDatei);
    connect(TrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    Window_ShowFromTray();
            });
}

void frmMain::Form_Load()
{
    TrayIcon->show();
    resize(tw(6000), tw(3000));
    Texts_Set();
    FileName_OutPut();
    Timer_Set(false);
}

void frmMain::Texts_Set()
{
    setWindowTitle(assistState().Title);
    for (int n = 1; n <= 17; ++n) {
        if (QAction* a = ToolbarButtons[n]) {
            // The text is what the tooltip and a screen reader give.
            a->setText(LangText(905 + n));
            a->setToolTip(LangText(905 + n));
        }
    }
    SaveAs->setText(LangText(943));
    ModeButtons[0]->setText(LangText(926));
    ModeButtons[1]->setText(LangText(927));
    ModeButtons[2]->setText(Address_HomePage());
    frmFrame[0]->setTitle(LangText(926));
    frmFrame[2]->setTitle(LangText(927));
    diary->Texts_Set();
    for (int k = 0; k < 4; ++k)
        lblInput[k]->setText(LangText(929 + k));
    capturePanel_->Texts_Set();
    mnuDateiEinstellungen->setText(LangText(1070));
    mnuDateiAutoEinfuegen->setText(LangText(1071));
    mnuDateiInfo->setText(LangText(1072));
    mnuDateiBeenden->setText(LangText(1073));
}

bool frmMain::Login_Show()
{
    FRMLogin dlg(this);
    dlg.Form_Load();
    if (!dlg.CommandLine_Login())
        prog().ui().showModal(&dlg);
    if (!dlg.completed())
        return false;
    UserSettings_Set();
    if (const AssistUserSettings* s = assistState().currentSettings())
        diary->ListState_Load(*s);
    diary->Diary_Load();
    return true;
}

void frmMain::Menues_ChangeMode(bool activated)
{
    dialogsOpen_ = activated ? std::max(0, dialogsOpen_ - 1) : dialogsOpen_ + 1;
    activated = dialogsOpen_ == 0;
    mnuDateiEinstellungen->setEnabled(activated);
    mnuDateiInfo->setEnabled(activated);
    mnuDateiBeenden->setEnabled(activated);
    if (mode_ == ModeWords)
        mnuDateiAutoEinfuegen->setEnabled(activated);
    Timer_Set(activated);
}

void frmMain::Timer_Set(bool status)
{
    if (status)
        Timer->start();
    else
        Timer->stop();
    StatusPanels[1]->setPixmap(image(status ? "timer_on" : "timer_off").pixmap(16, 16));
}

void frmMain::Mode_Change(int mode)
{
    if (mode != ModeWords && mode != ModeDiary)
        return;
    const int previous = mode_;
    mode_ = mode;
    ModeButtons[mode - 1]->setChecked(true);
    if (mode == ModeWords) {
        frmFrame[0]->show();
        frmFrame[2]->hide();
        for (int b : {BtnOpen, BtnExport, BtnAutoInsert, BtnSpecialChars})
            ToolbarButtons[b]->setEnabled(true);
        ToolbarButtons[BtnSave]->setEnabled(assistState().ListChanged);
        mnuDateiAutoEinfuegen->setEnabled(true);
        // Coming back from the diary, the two buttons return to how they were.
        if (previous == ModeDiary) {
            SpecialChars_Set(assistState().RememberedSpecialChars);
            // Only switching it on by hand sends the window away, not choosing words.
            AutoInsert_Set(assistState().RememberedAutoInsert, false);
        }
        if (isEnabled() && isVisible())
            txtInput[0]->setFocus();
    } else {
        frmFrame[0]->hide();
        frmFrame[2]->show();
        for (int b : {BtnOpen, BtnSave, BtnExport, BtnCut, BtnCopy, BtnPaste, BtnAutoInsert,
                      BtnSpecialChars})
            ToolbarButtons[b]->setEnabled(false);
        mnuDateiAutoEinfuegen->setEnabled(false);
        if (previous != ModeDiary) {
            assistState().RememberedAutoInsert = autoInsertOn();
            assistState().RememberedSpecialChars = specialCharsShown();
        }
        AutoInsert_Set(false);
        SpecialChars_Set(false);
    }
}

void frmMain::FileName_OutPut()
{
    statusBar()->clearMessage();
    StatusPanels[0]->setText(ListName_Display(assistState().ListName));
}

void frmMain::File_Changes(bool changed)
{
    assistState().ListChanged = changed;
    ToolbarButtons[BtnSave]->setEnabled(changed && mode_ != ModeDiary);
}

void frmMain::List_New()
{
    AssistantState& a = assistState();
    if (a.wordList)
        a.wordList->WordList_New();
    for (QLineEdit* field : txtInput)
        field->clear();
    a.ListName = ListName_NoName();
    File_Changes(false);
    Entries_LoadToList();
    FileName_OutPut();
}

void frmMain::GUI_SetUserFonts()
{
    Program& p = prog();
    const AssistUserSettings* s = assistState().currentSettings();
    const UserRecord* user = p.currentUser();
    if (!s || !user)
        return;
    for (int k = 0; k < FontSlotCount; ++k) {
        const FontDescription& f = s->UseLXFonts ? user->Fonts[k] : s->Fonts[k];
        QFont font(f.Name, f.Size);
        font.setBold(f.Bold);
        font.setItalic(f.Italic);
        txtInput[k]->setFont(font);
    }
}

void frmMain::UserSettings_Set()
{
    AssistantState& a = assistState();
    const AssistUserSettings* s = a.currentSettings();
    if (!s)
        return;
    if (s->AutoAutoInsert == 1)
        AutoInsert_Set(true);
    else if (s->AutoAutoInsert == 0)
        AutoInsert_Set(false);
    if (s->MinimizeWindowAtStart == 1)
        Window_HideToTray();
    // The last word list comes back when the user wants it and it is still there.
    const QString last = s->LastLXAFile;
    if (s->AutoLoadLastFile == 1 && last != ListName_NoName() && File_Exists(last)) {
        words_->File_LoadLXA(last);
        File_Changes(words_->list.changed);
        Entries_LoadToList();
        FileName_OutPut();
    }
}

void frmMain::RecentUserSettings_Save()
{
    AssistantState& a = assistState();
    AssistUserSettings* s = a.currentSettings();
    if (!s)
        return;
    s->WinPosX = pos().x() * 15;
    s->WinPosY = pos().y() * 15;
    s->LastFilePath = a.CurrentFolder;
    diary->ListState_Save(*s);
    diary->Diary_Save();
}

bool frmMain::List_SaveOrAsk(int questionText)
{
    AssistantState& a = assistState();
    if (!a.ListChanged)
        return true;
    const AssistUserSettings* s = a.currentSettings();
    const bool hasFile = a.ListName != ListName_NoName() && File_Exists(a.ListName);
    if (s && s->AutoSaveFile == 1 && hasFile) {
        WordListDocument* list = Interface_Require(a.wordList, "WordListDocument");
        if (list && list->WordList_Save(a.ListName)) {
            File_Changes(false);
            return true;
        }
        Window_ShowOnTop(this, true);
        return false;
    }
    // What cannot be saved without a question is never discarded without one.
    if (prog().ui().message(LangText(questionText), MsgIcon::Warning, MsgButtons::YesNo) ==
        MsgAnswer::Yes)
        return true;
    Window_ShowOnTop(this, true);
    return false;
}

bool frmMain::User_Change()
{
    Window_ShowOnTop(this, false);
    if (!List_SaveOrAsk(945))
        return false;
    List_New();
    RecentUserSettings_Save();
    // Exit in the login ends the program.
    if (!Login_Show())
        Program_Quit();
    return true;
}

bool frmMain::Program_End()
{
    Window_ShowOnTop(this, false);
    if (!List_SaveOrAsk(944))
        return false;
    RecentUserSettings_Save();
    Program_Quit();
    return true;
}

void frmMain::Program_Quit()
{
    AssistSettings_Save(prog(), assistState().users);
    assistState().Quitting = true;
    close();
    TrayIcon->hide();
    emit programEnded();
}

void frmMain::Window_HideToTray()
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        hide();
        return;
    }
    // Without a notification area a hidden window could not be reached again.
    showMinimized();
    if (!trayNoteShown_) {
        trayNoteShown_ = true;
        // Until the list's name is shown again. Shown after the window, so that the status
        // bar hides the list name under it rather than drawing over it.
        statusBar()->showMessage(LangText(1074));
    }
}

void frmMain::Window_ShowFromTray()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    if (mode_ == ModeWords)
        txtInput[0]->setFocus();
    Window_AlertUnlessActive();
}

void frmMain::Window_AlertUnlessActive()
{
    // The window system answers an activation later, and may refuse it (focus stealing
    // prevention): then the window at least asks for the user's attention.
    alertTimer_->start();
}

void frmMain::AutoInsert_Set(bool on, bool hideWindow)
{
    ToolbarButtons[BtnAutoInsert]->setChecked(on);
    mnuDateiAutoEinfuegen->setChecked(on);
    const bool wasOn = TimerClipboard->isActive();
    if (on && !wasOn)
        capture_->disableFor(QGuiApplication::clipboard()->text());
    if (on)
        TimerClipboard->start();
    else
        TimerClipboard->stop();
    if (on && !wasOn && hideWindow)
        Window_HideToTray();
}

bool frmMain::autoInsertOn() const { return ToolbarButtons[BtnAutoInsert]->isChecked(); }

void frmMain::SpecialChars_Set(bool shown)
{
    const bool wasShown = frmFrame[1]->isVisible() || (!isVisible() && specialCharsShown());
    ToolbarButtons[BtnSpecialChars]->setChecked(shown);
    // Taken before the panel's own room makes the window grow.
    QRect frame = geometry();
    frmFrame[1]->setVisible(shown);
    if (shown == wasShown)
        return;
    // The window's least size follows the panel now, not at the next event.
    centralWidget()->layout()->activate();
    layout()->activate();
    if (shown) {
        // Where the taller window would pass the screen's lower edge, it moves up.
        const QScreen* s = screen();
        if (s && frame.top() + tw(5500) > s->availableGeometry().bottom()) {
            frame.moveTop(frame.top() - tw(2500));
            keysMovedWindow_ = true;
        }
        frame.setHeight(frame.height() + tw(2500));
    } else {
        if (keysMovedWindow_)
            frame.moveTop(frame.top() + tw(2500));
        keysMovedWindow_ = false;
        frame.setHeight(std::max(frame.height() - tw(2500), tw(3000)));
    }
    setGeometry(frame);
}

bool frmMain::specialCharsShown() const { return ToolbarButtons[BtnSpecialChars]->isChecked(); }

template <typename Show> void frmMain::withClipboardPaused(Show&& show)
{
    const bool running = TimerClipboard->isActive();
    TimerClipboard->stop();
    show();
    if (running)
        TimerClipboard->start();
}

void frmMain::Settings_Show(bool showWindowFirst)
{
    withClipboardPaused([this, showWindowFirst] {
        if (showWindowFirst)
            Window_ShowFromTray();
        frmSettings dlg(this);
        dlg.GUI_LoadSettings();
        prog().ui().showModal(&dlg);
    });
}

void frmMain::Info_Show()
{
    withClipboardPaused([this] {
        Window_ShowFromTray();
        frmInfo dlg(this);
        prog().ui().showModal(&dlg);
    });
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (assistState().Quitting) {
        event->accept();
        return;
    }
    // The close box only hides the window; the program stays in the tray.
    event->ignore();
    Window_HideToTray();
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Window_HideToTray();
        return;
    }
    if (event->key() == Qt::Key_F2 && ToolbarButtons[BtnSpecialChars]->isEnabled()) {
        SpecialChars_Set(!specialCharsShown());
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmMain::Timer_Timer() { diary->Appointments_Check(); }

void frmMain::TimerClipboard_Timer()
{
    const AssistUserSettings* s = assistState().currentSettings();
    if (!s)
        return;
    const QString foreign =
        capture_->take(QGuiApplication::clipboard()->text(), AutoInsertRules::of(*s));
    if (foreign.isEmpty())
        return;
    if (isMinimized())
        showNormal();
    else
        show();
    Window_ShowOnTop(this, true);
    raise();
    activateWindow();
    Window_AlertUnlessActive();
    txtInput[0]->setText(foreign);
    txtInput[1]->setFocus();
}

void frmMain::Entry_Save()
{
    if (mode_ != ModeWords)
        return;
    const WordListEntry fields{txtInput[0]->text(), txtInput[1]->text(), txtInput[2]->text(),
                               txtInput[3]->text()};
    const AssistUserSettings* s = assistState().currentSettings();
    const WordList::SaveResult r =
        words_->list.Entry_Save(fields, s && s->WarningMoreThan50Entries == 1);
    if (r == WordList::SaveResult::Invalid)
        return;
    if (r == WordList::SaveResult::Duplicate) {
        Window_ShowOnTop(this, false);
        prog().ui().message(LangText(946) + QLatin1Char('\n') + fields.Foreign, MsgIcon::Critical,
                            MsgButtons::Ok);
        Window_ShowOnTop(this, true);
        return;
    }
    for (QLineEdit* field : txtInput)
        field->clear();
    txtInput[0]->setFocus();
    File_Changes(true);
    Entries_LoadToList();
    if (r == WordList::SaveResult::SavedOverFifty)
        prog().ui().message(LangText(947), MsgIcon::Information, MsgButtons::Ok);
}

void frmMain::Entries_LoadToList()
{
    capturePanel_->Entries_LoadToList();
    StatusPanels[2]->setText(QString::number(words_->list.shownCount()));
}

void frmMain::File_New(bool ask, bool keepLast)
{
    if (ask && assistState().ListChanged) {
        Window_ShowOnTop(this, false);
        const MsgAnswer answer =
            prog().ui().message(LangText(933), MsgIcon::Question, MsgButtons::YesNo);
        Window_ShowOnTop(this, true);
        if (answer != MsgAnswer::Yes)
            return;
    }
    words_->File_New(keepLast);
    for (QLineEdit* field : txtInput)
        field->clear();
    File_Changes(false);
    Entries_LoadToList();
    FileName_OutPut();
}

void frmMain::File_Save()
{
    const QString& name = assistState().ListName;
    if (name == ListName_NoName()) {
        File_SaveAs();
        return;
    }
    if (words_->File_SaveLXA(name))
        File_Changes(false);
    FileName_OutPut();
}

void frmMain::File_Load(bool ask)
{
    if (ask && assistState().ListChanged) {
        Window_ShowOnTop(this, false);
        const MsgAnswer answer =
            prog().ui().message(LangText(950), MsgIcon::Warning, MsgButtons::YesNo);
        Window_ShowOnTop(this, true);
        if (answer != MsgAnswer::Yes)
            return;
    }
    FileDialog_Run(int(FileRole::OpenList));
}

void frmMain::File_SaveAs() { FileDialog_Run(int(FileRole::SaveList)); }

void frmMain::File_Export() { FileDialog_Run(int(FileRole::ExportUnit)); }

void frmMain::FileDialog_Run(int role)
{
    withClipboardPaused([this, role] {
        Window_ShowOnTop(this, false);
        Menues_ChangeMode(false);
        const FileHandlerChoice choice = AssistFileHandler_Show(FileRole(role), this, words_.get());
        Window_ShowOnTop(this, true);
        Menues_ChangeMode(true);
        if (choice.chosen && FileRole(role) == FileRole::OpenList)
            for (QLineEdit* field : txtInput)
                field->clear();
    });
    File_Changes(words_->list.changed);
    Entries_LoadToList();
    FileName_OutPut();
}

} // namespace assistant
