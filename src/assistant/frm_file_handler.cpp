#include "assistant/frm_file_handler.h"

#include "assistant/assistant_state.h"
#include "assistant/word_list.h"
#include "frame/clock.h"
#include "frame/error_report.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QIcon image(const char* name)
{
    return QIcon(QStringLiteral(":/images/") + QLatin1String(name) + QStringLiteral(".svg"));
}

QString userName()
{
    const UserRecord* user = prog().currentUser();
    return user ? user->Name : QString();
}

QString quotedName(const QString& name)
{
    return QStringLiteral(" \"") + name + QStringLiteral("\" ");
}

constexpr int DescriptionLength = 100;
constexpr int HintsLength = 1000;

} // namespace

FileHandlerChoice AssistFileHandler_Show(FileRole role, QWidget* parent, WordListFile* list)
{
    AssistantState& a = assistState();
    a.FileDialogRole = int(role);
    assistant::frmFileHandler dlg(role, list, parent);
    prog().ui().showModal(&dlg);
    a.FileDialogRole = 0;
    return dlg.choice();
}

namespace assistant {

frmFileHandler::frmFileHandler(FileRole role, WordListFile* list, QWidget* parent)
    : QDialog(parent), state_(role, userName(), assistState().UserFolder), list_(list)
{
    setObjectName(QStringLiteral("frmFileHandler"));
    createControls();
    Texts_Set();
    const int height = role == FileRole::AppointmentUnit ? 4735
                       : role == FileRole::ExportUnit    ? 6100
                                                         : 4420;
    setFixedSize(twSize(7800, height));
    // Placed now, so the controls have their sizes before the first show.
    layout()->activate();
    frmProperties->layout()->activate();
    if (list_ && role == FileRole::ExportUnit) {
        txtProperty0->setText(list_->list.description.left(DescriptionLength));
        txtProperty1->setPlainText(list_->list.hints.left(HintsLength));
    }
    Form_Centre(this);
    const QString start = state_.startFolder(assistState().CurrentFolder, prog().ProgramDir());
    Folder_Change(start);
}

void frmFileHandler::createControls()
{
    const FileRoleLook& look = state_.look();
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(4);

    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setIconSize(QSize(16, 16));
    const std::array<const char*, 13> icons{
        nullptr, "fh_back", "lib_up",   nullptr,     "lib_folder_new", "lib_delete", "lib_rename",
        nullptr, "lib_cut", "lib_copy", "lib_paste", nullptr,          "fh_view"};
    for (int n = 1; n <= 12; ++n) {
        if (!icons[n]) {
            tbToolBar->addSeparator();
            continue;
        }
        QAction* a = tbToolBar->addAction(image(icons[n]), QString());
        a->setObjectName(QStringLiteral("tbButton%1").arg(n));
        tbButtons[n] = a;
    }
    auto* viewMenu = new QMenu(this);
    auto* viewGroup = new QActionGroup(this);
    for (int v = 1; v <= 4; ++v) {
        mnuView[v] = viewMenu->addAction(QString());
        mnuView[v]->setObjectName(QStringLiteral("mnuView%1").arg(v));
        mnuView[v]->setCheckable(true);
        viewGroup->addAction(mnuView[v]);
        connect(mnuView[v], &QAction::triggered, this, [this, v] { View_Set(v); });
    }
    tbButtons[BtnView]->setMenu(viewMenu);
    if (auto* b = qobject_cast<QToolButton*>(tbToolBar->widgetForAction(tbButtons[BtnView])))
        b->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(tbToolBar, 0, 0, 1, 3);

    cmbDrive = new QComboBox(this);
    cmbDrive->setObjectName(QStringLiteral("cmbDrive"));
    for (const QFileInfo& drive : QDir::drives())
        cmbDrive->addItem(QDir::toNativeSeparators(drive.absolutePath()));
    layout->addWidget(cmbDrive, 0, 3);

    lstFolders = new QListWidget(this);
    lstFolders->setObjectName(QStringLiteral("lstFolders"));
    lstFolders->setIconSize(QSize(16, 16));
    layout->addWidget(lstFolders, 1, 0, 1, 2);
    lvFiles = new QTreeWidget(this);
    lvFiles->setObjectName(QStringLiteral("lvFiles"));
    lvFiles->setColumnCount(2);
    lvFiles->setRootIsDecorated(false);
    lvFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    lvFiles->header()->setStretchLastSection(false);
    lvFiles->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvFiles->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    layout->addWidget(lvFiles, 1, 2, 1, 2);

    lblFileName = new QLabel(this);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    txtFileName->setReadOnly(!look.typedName);
    lblFileName->setBuddy(txtFileName);
    lblFileType = new QLabel(this);
    lblFileType->setObjectName(QStringLiteral("lblFileType"));
    cmbFileType = new QComboBox(this);
    cmbFileType->setObjectName(QStringLiteral("cmbFileType"));
    lblFileType->setBuddy(cmbFileType);
    for (int k = 0; k < 2; ++k) {
        cmdButton[k] = new QPushButton(this);
        cmdButton[k]->setObjectName(QStringLiteral("cmdButton%1").arg(k));
        cmdButton[k]->setAutoDefault(false);
    }
    // The export is no default action: Enter in the hints makes a new line.
    cmdButton[0]->setDefault(state_.role() != FileRole::ExportUnit);
    layout->addWidget(lblFileName, 2, 0);
    layout->addWidget(txtFileName, 2, 1, 1, 2);
    layout->addWidget(cmdButton[0], 2, 3);
    layout->addWidget(lblFileType, 3, 0);
    layout->addWidget(cmbFileType, 3, 1, 1, 2);
    layout->addWidget(cmdButton[1], 3, 3);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 2);
    layout->setRowStretch(1, 1);

    CheckOnlyUnknown = new QCheckBox(this);
    CheckOnlyUnknown->setObjectName(QStringLiteral("CheckOnlyUnknown"));
    CheckOnlyUnknown->setEnabled(false);
    CheckOnlyUnknown->setVisible(state_.role() == FileRole::AppointmentUnit);
    if (state_.role() == FileRole::AppointmentUnit)
        layout->addWidget(CheckOnlyUnknown, 4, 0, 1, 4);

    frmProperties = new QGroupBox(this);
    frmProperties->setObjectName(QStringLiteral("frmProperties"));
    auto* props = new QGridLayout(frmProperties);
    props->setContentsMargins(6, 4, 6, 6);
    for (int k = 0; k < 3; ++k) {
        lblProperty[k] = new QLabel(frmProperties);
        lblProperty[k]->setObjectName(QStringLiteral("lblProperty%1").arg(k));
    }
    lblProperty[2]->setWordWrap(true);
    txtProperty0 = new QLineEdit(frmProperties);
    txtProperty0->setObjectName(QStringLiteral("txtProperty0"));
    txtProperty0->setMaxLength(DescriptionLength);
    txtProperty1 = new QPlainTextEdit(frmProperties);
    txtProperty1->setObjectName(QStringLiteral("txtProperty1"));
    txtProperty1->setTabChangesFocus(true);
    txtProperty1->setFixedHeight(tw(1000));
    lblProperty[0]->setBuddy(txtProperty0);
    lblProperty[1]->setBuddy(txtProperty1);
    props->addWidget(lblProperty[0], 0, 0);
    props->addWidget(txtProperty0, 0, 1, 1, 2);
    props->addWidget(lblProperty[1], 1, 0, Qt::AlignTop);
    props->addWidget(txtProperty1, 1, 1);
    props->addWidget(lblProperty[2], 1, 2, Qt::AlignTop);
    props->setColumnStretch(1, 3);
    props->setColumnStretch(2, 2);
    frmProperties->setVisible(state_.role() == FileRole::ExportUnit);
    if (state_.role() == FileRole::ExportUnit)
        layout->addWidget(frmProperties, 5, 0, 1, 4);
    txtProperty0->installEventFilter(this);
    txtProperty1->installEventFilter(this);
    connect(txtProperty1, &QPlainTextEdit::textChanged, this, [this] {
        // The unit keeps at most this much of the hints.
        const QString text = txtProperty1->toPlainText();
        if (text.size() > HintsLength)
            txtProperty1->setPlainText(text.left(HintsLength));
    });

    connect(tbButtons[BtnBack], &QAction::triggered, this, [this] {
        state_.Folder_Back();
        Folder_Change(state_.currentFolder());
    });
    connect(tbButtons[BtnUp], &QAction::triggered, this, [this] {
        state_.Level_MoveHigher();
        Folder_Change(state_.currentFolder());
    });
    connect(tbButtons[BtnNewFolder], &QAction::triggered, this, [this] {
        if (state_.Folder_Create() == FileOpResult::Done)
            Folder_Change(state_.currentFolder());
    });
    connect(tbButtons[BtnDelete], &QAction::triggered, this, [this] {
        state_.File_Delete(selectedName());
        Files_LoadList();
    });
    connect(tbButtons[BtnRename], &QAction::triggered, this, [this] {
        if (state_.File_ReName(selectedName()) == FileOpResult::Done)
            Files_LoadList();
    });
    connect(tbButtons[BtnCut], &QAction::triggered, this, [this] {
        state_.File_Cut(selectedName());
        // The file stays until it is pasted; its row goes at once.
        filling_ = true;
        delete lvFiles->currentItem();
        lvFiles->clearSelection();
        lvFiles->setCurrentItem(nullptr);
        filling_ = false;
        txtFileName->clear();
        fileButtons_Refresh(false);
    });
    connect(tbButtons[BtnCopy], &QAction::triggered, this, [this] {
        state_.File_Copy(selectedName());
        fileButtons_Refresh(true);
    });
    connect(tbButtons[BtnPaste], &QAction::triggered, this, [this] {
        state_.File_Paste();
        Files_LoadList();
    });

    connect(lstFolders, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Folder_Change(item->data(Qt::UserRole).toString()); });
    connect(cmbDrive, &QComboBox::activated, this, &frmFileHandler::Drive_Change);
    connect(lvFiles, &QTreeWidget::itemSelectionChanged, this, &frmFileHandler::File_Click);
    connect(lvFiles, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (lvFiles->topLevelItemCount() > 0 && !txtFileName->text().isEmpty() &&
            state_.fileExists(txtFileName->text()))
            cmdButton0_Click();
    });
    connect(txtFileName, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdButton[0]->setEnabled(!text.isEmpty()); });
    // Elsewhere Enter reaches the action as the default button.
    if (state_.role() == FileRole::ExportUnit)
        connect(txtFileName, &QLineEdit::returnPressed, this, [this] {
            if (cmdButton[0]->isEnabled())
                cmdButton0_Click();
        });
    connect(cmdButton[0], &QPushButton::clicked, this, &frmFileHandler::cmdButton0_Click);
    connect(cmdButton[1], &QPushButton::clicked, this, &QDialog::reject);
    cmdButton[0]->setEnabled(false);
    View_Set(4);
}

void frmFileHandler::Texts_Set()
{
    const FileRoleLook& look = state_.look();
    setWindowTitle(Caption_Plain(LangText(look.caption)));
    lblFileName->setText(LangText(878));
    lblFileType->setText(LangText(879));
    cmbFileType->addItem(LangText(look.fileType));
    cmdButton[0]->setText(LangText(look.action));
    cmdButton[1]->setText(LangText(886));
    CheckOnlyUnknown->setText(LangText(880));
    frmProperties->setTitle(LangText(881));
    lblProperty[0]->setText(LangText(882));
    lblProperty[1]->setText(LangText(883));
    lblProperty[2]->setText(LangText(884));
    lvFiles->setHeaderLabels({LangText(887), LangText(888)});
    const std::array<int, 13> tips{0, 889, 890, 0, 891, 892, 893, 0, 894, 895, 896, 0, 951};
    for (int n = 1; n <= 12; ++n) {
        if (QAction* a = tbButtons[n]) {
            a->setText(LangText(tips[n]));
            a->setToolTip(LangText(tips[n]));
        }
    }
    for (int v = 1; v <= 4; ++v)
        mnuView[v]->setText(LangText(951 + v));
    cmbDrive->setAccessibleName(LangText(963));
    lstFolders->setAccessibleName(LangText(964));
    lvFiles->setAccessibleName(LangText(887));
}

void frmFileHandler::Folder_Change(const QString& folder)
{
    state_.Folder_Change(folder);
    const QString current = state_.currentFolder();
    filling_ = true;
    lstFolders->clear();
    // The way down from the drive, then the folders inside the current one.
    QStringList way;
    for (QString p = current; !p.isEmpty();) {
        way.prepend(p);
        const QString up = QFileInfo(p).absolutePath();
        if (up == p)
            break;
        p = up;
    }
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    int depth = 0;
    for (const QString& p : way) {
        const QString name = QFileInfo(p).fileName();
        auto* item =
            new QListWidgetItem(open, QString(qsizetype(depth) * 2, QLatin1Char(' ')) +
                                          (name.isEmpty() ? QDir::toNativeSeparators(p) : name));
        item->setData(Qt::UserRole, p);
        lstFolders->addItem(item);
        ++depth;
    }
    lstFolders->setCurrentRow(lstFolders->count() - 1);
    for (const QString& sub : state_.Folders_List()) {
        auto* item =
            new QListWidgetItem(closed, QString(qsizetype(depth) * 2, QLatin1Char(' ')) + sub);
        item->setData(Qt::UserRole, state_.pathOf(sub));
        lstFolders->addItem(item);
    }
    for (int i = 0; i < cmbDrive->count(); ++i) {
        const QString drive = QDir::fromNativeSeparators(cmbDrive->itemText(i));
        if (current.startsWith(drive, Qt::CaseInsensitive))
            cmbDrive->setCurrentIndex(i);
    }
    filling_ = false;
    Files_LoadList();
}

void frmFileHandler::Drive_Change(int index)
{
    if (filling_ || index < 0)
        return;
    const QString drive = QDir::fromNativeSeparators(cmbDrive->itemText(index));
    if (!QFileInfo(drive).isDir()) {
        prog().ui().message(LangText(519), MsgIcon::Critical, MsgButtons::Ok);
        Folder_Change(state_.currentFolder());
        return;
    }
    Folder_Change(drive);
}

void frmFileHandler::Files_LoadList()
{
    filling_ = true;
    lvFiles->clear();
    txtFileName->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const FileRow& row : state_.Files_LoadList()) {
        auto* item = new QTreeWidgetItem(lvFiles, {row.Name, row.Date});
        item->setIcon(0, icon);
    }
    filling_ = false;
    fileButtons_Refresh(false);
    CheckOnlyUnknown->setEnabled(false);
    CheckOnlyUnknown->setChecked(false);
}

void frmFileHandler::fileButtons_Refresh(bool fileChosen)
{
    const bool manage = fileChosen && !state_.look().userFolderOnly;
    for (int b : {BtnDelete, BtnRename, BtnCut, BtnCopy})
        tbButtons[b]->setEnabled(manage);
    tbButtons[BtnPaste]->setEnabled(state_.pasteEnabled());
}

QString frmFileHandler::selectedName() const
{
    const QTreeWidgetItem* item = lvFiles->currentItem();
    return item ? item->text(0) : QString();
}

void frmFileHandler::File_Click()
{
    if (filling_)
        return;
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    txtFileName->setText(name);
    fileButtons_Refresh(true);
    if (state_.role() == FileRole::AppointmentUnit) {
        const bool unknown = state_.hasUnknownList(name);
        CheckOnlyUnknown->setEnabled(unknown);
        if (!unknown)
            CheckOnlyUnknown->setChecked(false);
    }
}

void frmFileHandler::View_Set(int view)
{
    if (view < 1 || view > 4)
        return;
    mnuView[view]->setChecked(true);
    lvFiles->setIconSize(view == 1 ? QSize(32, 32) : QSize(16, 16));
    lvFiles->setHeaderHidden(view != 4);
    lvFiles->setColumnHidden(1, view != 4);
}

void frmFileHandler::cmdButton0_Click()
{
    const QString name = txtFileName->text().trimmed();
    if (name.isEmpty())
        return;
    switch (state_.role()) {
    case FileRole::OpenList:
        if (!state_.fileExists(name)) {
            prog().ui().message(LangText(987), MsgIcon::Critical, MsgButtons::Ok);
            return;
        }
        if (list_ && !list_->File_LoadLXA(state_.pathOf(name)))
            return;
        choice_ = {true, state_.pathOf(name), false};
        accept();
        return;
    case FileRole::SaveList:
        if (saveList(name))
            accept();
        return;
    case FileRole::AlarmSound:
    case FileRole::AppointmentUnit:
        if (!state_.fileExists(name)) {
            prog().ui().message(LangText(987), MsgIcon::Critical, MsgButtons::Ok);
            return;
        }
        choice_ = {true, state_.pathOf(name),
                   CheckOnlyUnknown->isEnabled() && CheckOnlyUnknown->isChecked()};
        accept();
        return;
    case FileRole::ExportUnit:
        exportList(name);
        return;
    case FileRole::None:
        break;
    }
}

bool frmFileHandler::saveList(const QString& name)
{
    if (!Name_IsValidForPath(name)) {
        prog().ui().message(LangText(12), MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
    const QString path = WordList_PathWithExtension(state_.pathOf(name));
    const QFileInfo there(path);
    if (there.exists() || there.isSymLink()) {
        if (prog().ui().message(LangText(982) + quotedName(name) + LangText(984), MsgIcon::Warning,
                                MsgButtons::YesNo) != MsgAnswer::Yes)
            return false;
        if (!there.isSymLink() && !File_DeactivateReadOnly(path)) {
            prog().ui().message(LangText(986), MsgIcon::Critical, MsgButtons::Ok);
            return false;
        }
    }
    if (!list_)
        return false;
    // The old file stays whole until the new one is complete.
    if (!list_->File_SaveLXA(path))
        return false;
    choice_ = {true, path, false};
    return true;
}

bool frmFileHandler::exportList(const QString& name)
{
    if (!Name_IsValidForPath(name)) {
        prog().ui().message(LangText(12), MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
    const QString path = WordList_ExportPath(state_.currentFolder(), name);
    switch (WordList_ExportTarget(path, assistState().UserFolder)) {
    case ExportTarget::InUserFolder:
        prog().ui().message(LangText(982) + quotedName(name) + LangText(983), MsgIcon::Critical,
                            MsgButtons::Ok);
        return false;
    case ExportTarget::AskOverwrite:
        if (prog().ui().message(LangText(982) + quotedName(name) + LangText(984), MsgIcon::Warning,
                                MsgButtons::YesNo) != MsgAnswer::Yes)
            return false;
        if (!File_DeactivateReadOnly(path)) {
            prog().ui().message(LangText(985), MsgIcon::Critical, MsgButtons::Ok);
            return false;
        }
        break;
    case ExportTarget::Free:
        break;
    }
    if (!list_)
        return false;
    QString description = txtProperty0->text();
    description.replace(QLatin1Char('"'), QLatin1Char('\''));
    QString hints = txtProperty1->toPlainText();
    hints.remove(QLatin1Char('\r'));
    hints.replace(QLatin1Char('"'), QLatin1Char('\''));
    const std::optional<SystemError> refused = FolderLimit{userName()}.check(path);
    const UnitWriteResult written =
        refused ? UnitWriteResult{}
                : WordList_Export(path, list_->list, description, hints, prog().clock().today());
    if (refused || !written.ok) {
        const QString details = refused ? refused->details() : written.error.details();
        ErrorReport(QStringLiteral("An error occurred while trying to export a file!"),
                    QStringLiteral("frmFileHandler.File_ExportLXAToLXU()"), details, false);
        reject();
        return false;
    }
    choice_ = {true, path, false};
    accept();
    return true;
}

bool frmFileHandler::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == txtProperty0 || watched == txtProperty1) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == QLatin1String("\"")) {
            // The unit's lines are quoted: a double quote is typed as an apostrophe.
            if (watched == txtProperty0)
                txtProperty0->insert(QStringLiteral("'"));
            else
                txtProperty1->insertPlainText(QStringLiteral("'"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFileHandler::done(int result)
{
    if (!state_.currentFolder().isEmpty())
        assistState().CurrentFolder = state_.currentFolder() + QLatin1Char('/');
    QDialog::done(result);
}

} // namespace assistant
