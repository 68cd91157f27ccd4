#include "library/frm_file_handler.h"

#include "editor/editor_unit.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "frame/unit_field_guard.h"
#include "study/study_pages.h"
#include "study/study_state.h"
#include "units/unit_file.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

namespace {

constexpr int kWidth = 9120;
// The heights are the window's outer ones; the caption and the borders take this much.
constexpr int kNonClient = 315;
constexpr int kHeightClosed = 4485 - kNonClient;
constexpr int kHeightOpen = 6270 - kNonClient;
constexpr int kDescriptionMax = 100;
constexpr int kHintsMax = 1000;

// A check box caption that is wider than its box is broken into lines at blanks, so the
// fixed layout keeps the whole text in any pack and font.
void setWrappedCaption(QCheckBox* box, const QString& text)
{
    const QFontMetrics metrics(box->font());
    const int room = box->width() - box->iconSize().width() - 12;
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    lines.append(line);
    box->setText(lines.join(QLatin1Char('\n')));
    box->resize(box->width(), std::max(tw(255), int(lines.size()) * metrics.lineSpacing() + 4));
    box->setAccessibleName(text);
}

QIcon picture(const char* name)
{
    return QIcon(QStringLiteral(":/images/%1.svg").arg(QLatin1String(name)));
}

// Rows compare their shown texts, ignoring case, as the heading click sorts them.
class UnitListItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QString a = text(column);
        const QString b = other.text(column);
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    }
};

} // namespace

frmFileHandler::frmFileHandler(LibraryPurpose purpose, QWidget* parent)
    : QDialog(parent), purpose_(purpose)
{
    setObjectName(QStringLiteral("frmFileHandler"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    createControls();
    Form_Load();
}

void frmFileHandler::createControls()
{
    tbToolBar = new QToolBar(this);
    tbToolBar->setGeometry(twRect(0, 0, kWidth, 330));
    tbToolBar->setIconSize(QSize(16, 16));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    struct ButtonDef {
        int number;
        const char* icon;
        int tip;
    };
    const std::array<ButtonDef, 10> buttons{{{1, "lib_up", 541},
                                             {2, "lib_folder_new", 542},
                                             {3, nullptr, 0},
                                             {4, "lib_cut", 543},
                                             {5, "lib_copy", 544},
                                             {6, "lib_paste", 545},
                                             {7, "lib_delete", 546},
                                             {8, "lib_rename", 547},
                                             {9, nullptr, 0},
                                             {10, "lib_records", 548}}};
    for (const ButtonDef& b : buttons) {
        if (!b.icon) {
            tbButtons[b.number] = tbToolBar->addSeparator();
            continue;
        }
        QAction* a = tbToolBar->addAction(picture(b.icon), LangText(b.tip));
        a->setToolTip(LangText(b.tip));
        if (QWidget* w = tbToolBar->widgetForAction(a))
            w->setAccessibleName(LangText(b.tip));
        tbButtons[b.number] = a;
    }

    tvTreeView = new QTreeWidget(this);
    tvTreeView->setGeometry(twRect(0, 360, 2835, 3675));
    tvTreeView->setHeaderHidden(true);
    tvTreeView->setColumnCount(1);
    tvTreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    tvTreeView->setIconSize(QSize(16, 16));
    tvTreeView->setAccessibleName(LangText(540));

    lvFileList = new QTreeWidget(this);
    lvFileList->setGeometry(twRect(2880, 360, 6195, 2415));
    lvFileList->setColumnCount(4);
    lvFileList->setHeaderLabels({LangText(536), LangText(537), LangText(538), LangText(539)});
    lvFileList->setRootIsDecorated(false);
    lvFileList->setUniformRowHeights(true);
    lvFileList->setSelectionMode(QAbstractItemView::SingleSelection);
    lvFileList->setAllColumnsShowFocus(true);
    lvFileList->setIconSize(QSize(16, 16));
    lvFileList->setAccessibleName(LangText(536));
    lvFileList->header()->setSectionsClickable(true);
    lvFileList->header()->setSectionsMovable(false);
    lvFileList->setColumnWidth(0, tw(2640));
    lvFileList->setColumnWidth(1, tw(1170));
    lvFileList->setColumnWidth(2, tw(1170));
    lvFileList->setColumnWidth(3, tw(780));

    lblFileName = new QLabel(LangText(549), this);
    lblFileName->setGeometry(twRect(2940, 2865, 1125, 255));
    txtFileName = new QLineEdit(this);
    txtFileName->setGeometry(twRect(4080, 2820, 3615, 345));
    lblFileName->setBuddy(txtFileName);
    txtFileName->setAccessibleName(Caption_Plain(LangText(549)));

    // The two are never shown together; each may take more than one line.
    CheckTendency = new QCheckBox(this);
    CheckTendency->setGeometry(twRect(3900, 3180, 3735, 255));
    setWrappedCaption(CheckTendency, LangText(550));
    CheckOnlyUnknown = new QCheckBox(this);
    CheckOnlyUnknown->setGeometry(twRect(3900, 3420, 3735, 255));
    setWrappedCaption(CheckOnlyUnknown, LangText(551));

    const std::array<int, 3> captions{552, 553, 554};
    const std::array<int, 3> tops{2820, 3240, 3660};
    for (int i = 0; i < 3; ++i) {
        cmdAction[i] = new QPushButton(LangText(captions[i]), this);
        cmdAction[i]->setGeometry(twRect(7740, tops[i], 1335, 375));
        cmdAction[i]->setAutoDefault(false);
    }
    cmdAction[0]->setDefault(true);

    linSeparator = new QFrame(this);
    linSeparator->setFrameShape(QFrame::HLine);
    linSeparator->setFrameShadow(QFrame::Sunken);
    linSeparator->setGeometry(twRect(0, 4140, kWidth, 30));

    fraProperties = new QGroupBox(LangText(556), this);
    fraProperties->setGeometry(twRect(30, 4200, 9075, 1635));
    lblProperty[0] = new QLabel(LangText(557), fraProperties);
    lblProperty[0]->setGeometry(twRect(180, 210, 1680, 255));
    lblProperty[0]->setWordWrap(true);
    txtProperty0 = new QLineEdit(fraProperties);
    txtProperty0->setGeometry(twRect(1905, 180, 5790, 315));
    txtProperty0->setMaxLength(kDescriptionMax);
    lblProperty[0]->setBuddy(txtProperty0);
    txtProperty0->setAccessibleName(Caption_Plain(LangText(557)));
    lblProperty[1] = new QLabel(LangText(558), fraProperties);
    lblProperty[1]->setGeometry(twRect(180, 570, 1680, 510));
    lblProperty[1]->setWordWrap(true);
    lblProperty[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtProperty1 = new QPlainTextEdit(fraProperties);
    txtProperty1->setGeometry(twRect(1905, 540, 5790, 975));
    txtProperty1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtProperty1->setTabChangesFocus(true);
    lblProperty[1]->setBuddy(txtProperty1);
    txtProperty1->setAccessibleName(Caption_Plain(LangText(558)));
    lblProperty[2] = new QLabel(LangText(559), fraProperties);
    lblProperty[2]->setGeometry(twRect(7860, 540, 1155, 1035));
    lblProperty[2]->setWordWrap(true);
    lblProperty[2]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* label : {lblFileName, lblProperty[0], lblProperty[1], lblProperty[2]})
        Caption_Fit(label);
    // Nothing may be dropped into the boxes either: the unit format relies on what they hold.

    for (QPushButton* b : cmdAction)
        b->setAccessibleName(Caption_Plain(b->text()));

    tvTreeView->installEventFilter(this);
    lvFileList->installEventFilter(this);
    // The boxes take typed text only: nothing pasted can bring in what the unit format
    // cannot hold.
    UnitFieldGuard::install(txtProperty0);
    UnitFieldGuard::install(txtProperty1, kHintsMax);

    connect(tbButtons[1], &QAction::triggered, this, [this] { FileList_GotoUpperDir(); });
    connect(tbButtons[2], &QAction::triggered, this, [this] { Files_CreateDir(); });
    connect(tbButtons[4], &QAction::triggered, this, [this] { Files_CutSelectedFile(); });
    connect(tbButtons[5], &QAction::triggered, this, [this] { Files_CopySelectedFile(); });
    connect(tbButtons[6], &QAction::triggered, this, [this] { Files_PasteSourceFile(); });
    connect(tbButtons[7], &QAction::triggered, this, [this] { Files_KillFileOrDir(); });
    connect(tbButtons[8], &QAction::triggered, this, [this] { Files_RenameFileOrDir(); });
    connect(tbButtons[10], &QAction::triggered, this, [this] { Tends_Show(); });

    // A mouse click changes the node on press and clicks on release; keys only change it.
    connect(tvTreeView, &QTreeWidget::itemClicked, this, [this] { tvTreeView_NodeClick(); });
    connect(tvTreeView, &QTreeWidget::currentItemChanged, this, [this] {
        if (!filling_ && QApplication::mouseButtons() == Qt::NoButton)
            tvTreeView_NodeClick();
    });
    connect(lvFileList, &QTreeWidget::itemClicked, this, [this] { lvFileList_ItemClick(); });
    connect(lvFileList, &QTreeWidget::currentItemChanged, this, [this] {
        if (!filling_ && QApplication::mouseButtons() == Qt::NoButton && lvFileList->currentItem())
            lvFileList_ItemClick();
    });
    connect(lvFileList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (cmdAction[0]->isEnabled())
            cmdAction[0]->click();
    });
    connect(lvFileList->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvFileList->sortItems(column, Qt::AscendingOrder); });
    connect(txtFileName, &QLineEdit::textChanged, this, [this] { txtFileName_Change(); });
    for (int i = 0; i < 3; ++i)
        connect(cmdAction[i], &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
}

void frmFileHandler::Form_Load()
{
    setEnabled(false);
    setWindowTitle(LangText(540));
    setDetailsOpen(libraryRecords().LibraryDetailsOpen);

    const bool saving = purpose_ == LibraryPurpose::Save;
    cmdAction[0]->setText(LangText(saving ? 560 : 552));
    cmdAction[0]->setAccessibleName(Caption_Plain(cmdAction[0]->text()));
    cmdAction[0]->setEnabled(false);
    QPalette box = txtFileName->palette();
    box.setColor(QPalette::Base, saving ? QColor(Qt::white) : QColor(192, 192, 192));
    txtFileName->setPalette(box);
    txtFileName->setReadOnly(!saving);
    CheckTendency->setVisible(saving);
    CheckTendency->setChecked(true);
    CheckTendency->setEnabled(false);
    CheckOnlyUnknown->setVisible(purpose_ == LibraryPurpose::Test ||
                                 purpose_ == LibraryPurpose::Learn);
    CheckOnlyUnknown->setChecked(false);
    CheckOnlyUnknown->setEnabled(false);
    txtProperty0->setReadOnly(!saving);
    txtProperty1->setReadOnly(!saving);
    if (saving) {
        txtProperty0->setText(editorUnit().props.Description.left(kDescriptionMax));
        txtProperty1->setPlainText(editorUnit().props.Hints);
    }

    // The special-character window makes way while the library is open.
    hiddenToolWindows_.clear();
    for (QWidget* w : ToolWindows_Shown()) {
        w->hide();
        hiddenToolWindows_.append(w);
    }
    FRMKeysIsLoaded = !hiddenToolWindows_.isEmpty();
    state_.clipboard.clear();

    FileStructure_Load();
    txtFileName->clear();
    // The tree holds the first focus; the buttons follow it.
    state_.focusMemory = 0;
    ToolBarAndButtons_Refresh(0);
    (saving ? static_cast<QWidget*>(txtFileName) : tvTreeView)->setFocus();
    Form_Centre(this);
}

void frmFileHandler::setDetailsOpen(bool open)
{
    detailsOpen_ = open;
    setFixedSize(twSize(kWidth, open ? kHeightOpen : kHeightClosed));
    fraProperties->setVisible(open);
    cmdAction[2]->setText(LangText(open ? 555 : 554));
    cmdAction[2]->setAccessibleName(Caption_Plain(cmdAction[2]->text()));
}

void frmFileHandler::showTree(int select)
{
    QStringList collapsed;
    for (QTreeWidgetItemIterator it(tvTreeView); *it; ++it)
        if (!(*it)->isExpanded() && (*it)->childCount() > 0)
            collapsed.append((*it)->data(0, Qt::UserRole + 1).toString());

    filling_ = true;
    tvTreeView->clear();
    const FolderTree& tree = state_.tree;
    QTreeWidgetItem* current = nullptr;
    const std::function<void(int, QTreeWidgetItem*)> add = [&](int index, QTreeWidgetItem* parent) {
        const FolderNode& node = tree.node(index);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvTreeView);
        item->setText(0, node.Text);
        item->setIcon(0, picture("lib_folder"));
        item->setData(0, Qt::UserRole, index);
        item->setData(0, Qt::UserRole + 1, node.Key);
        if (index == select)
            current = item;
        for (int child : node.Children)
            add(child, item);
    };
    if (!tree.isEmpty())
        add(0, nullptr);
    tvTreeView->expandAll();
    for (QTreeWidgetItemIterator it(tvTreeView); *it; ++it)
        if (collapsed.contains((*it)->data(0, Qt::UserRole + 1).toString()))
            (*it)->setExpanded(false);
    if (current) {
        for (QTreeWidgetItem* up = current->parent(); up; up = up->parent())
            up->setExpanded(true);
        tvTreeView->setCurrentItem(current);
        tvTreeView->scrollToItem(current);
    }
    filling_ = false;
}

void frmFileHandler::FileStructure_Load()
{
    setEnabled(false);
    lvFileList->clear();
    ::FileStructure_Load(state_);
    // Collapsed folders of an earlier tree mean nothing for a freshly read one.
    tvTreeView->clear();
    showTree(state_.selectedNode);
    setEnabled(true);
    Files_UnitsGetAll();
}

void frmFileHandler::Files_UnitsGetAll()
{
    tbButtons[4]->setEnabled(false);
    tbButtons[5]->setEnabled(false);
    filling_ = true;
    lvFileList->clear();
    const QList<UnitRow> rows = ::Files_UnitsGetAll(state_.selectedFolderPath(), &namesLeftOut_);
    for (const UnitRow& row : rows) {
        auto* item = new UnitListItem(lvFileList,
                                      QStringList{row.Name, row.Created, row.LastTest, row.Items});
        item->setIcon(0, picture("lib_unit"));
    }
    lvFileList->sortItems(0, Qt::AscendingOrder);
    if (lvFileList->topLevelItemCount() > 0)
        lvFileList->setCurrentItem(lvFileList->topLevelItem(0));
    filling_ = false;
    // Said once for the folder, not once for each file left out.
    if (namesLeftOut_)
        Status_OutPut(LangText(587));
    ToolBarAndButtons_Refresh(1);
}

void frmFileHandler::FileList_Refresh()
{
    Status_OutPut(LangText(585));
    setEnabled(false);
    Files_UnitsGetAll();
    setEnabled(true);
    if (!namesLeftOut_)
        Status_OutPut(QString());
    ToolBarAndButtons_Refresh(0);
}

void frmFileHandler::FileList_GotoUpperDir()
{
    if (state_.selectedNode <= 0)
        return;
    state_.selectedNode = state_.tree.node(state_.selectedNode).Parent;
    showTree(state_.selectedNode);
    FileList_Refresh();
}

QTreeWidgetItem* frmFileHandler::selectedRow() const
{
    QTreeWidgetItem* row = lvFileList->currentItem();
    if (!row && lvFileList->topLevelItemCount() > 0)
        row = lvFileList->topLevelItem(0);
    return row;
}

QStringList frmFileHandler::listedNames() const
{
    QStringList names;
    for (int i = 0; i < lvFileList->topLevelItemCount(); ++i)
        names.append(lvFileList->topLevelItem(i)->text(0));
    return names;
}

void frmFileHandler::syncSelectedUnit()
{
    const QTreeWidgetItem* row = lvFileList->currentItem();
    state_.selectedUnit = row ? row->text(0) : QString();
}

void frmFileHandler::ToolBarAndButtons_Refresh(int ElementID)
{
    const bool clipboard = !state_.clipboard.isEmpty();
    if (ElementID == 0) {
        cmdAction[0]->setEnabled(false);
        CheckTendency->setEnabled(false);
        CheckOnlyUnknown->setEnabled(false);
        txtFileName->clear();
        if (purpose_ != LibraryPurpose::Save)
            FileLXU_ShowProperties();
        const bool root = state_.rootSelected();
        tbButtons[1]->setEnabled(!root);
        tbButtons[2]->setEnabled(true);
        tbButtons[4]->setEnabled(false);
        tbButtons[5]->setEnabled(false);
        tbButtons[10]->setEnabled(false);
        tbButtons[6]->setEnabled(clipboard);
        tbButtons[7]->setEnabled(!root);
        tbButtons[8]->setEnabled(!root);
        return;
    }
    const bool rows = lvFileList->topLevelItemCount() > 0;
    for (int n : {4, 5, 7, 8, 10})
        tbButtons[n]->setEnabled(rows);
    tbButtons[6]->setEnabled(clipboard);
    if (!rows) {
        cmdAction[0]->setEnabled(false);
        CheckTendency->setEnabled(false);
        return;
    }
    QTreeWidgetItem* row = selectedRow();
    if (!lvFileList->currentItem()) {
        filling_ = true;
        lvFileList->setCurrentItem(row);
        filling_ = false;
    }
    txtFileName->setText(row->text(0));
    cmdAction[0]->setEnabled(true);
    if (purpose_ == LibraryPurpose::Save) {
        CheckTendency->setEnabled(true);
        CheckTendency->setChecked(true);
    }
}

void frmFileHandler::FileLXU_ShowProperties()
{
    const UnitPropertyTexts texts =
        ::FileLXU_ShowProperties(state_.selectedFolder(), txtFileName->text());
    txtProperty0->setText(texts.Description);
    txtProperty1->setPlainText(texts.Hints);
}

void frmFileHandler::FileLXU_CheckIfLX1Available()
{
    const bool available =
        ::FileLXU_CheckIfLX1Available(state_.selectedFolderPath(), txtFileName->text());
    CheckOnlyUnknown->setEnabled(available);
    if (!available)
        CheckOnlyUnknown->setChecked(false);
}

void frmFileHandler::Tends_Show()
{
    syncSelectedUnit();
    ::Tends_Show(state_);
}

void frmFileHandler::tvTreeView_NodeClick()
{
    const QTreeWidgetItem* item = tvTreeView->currentItem();
    if (!item)
        return;
    state_.selectedNode = item->data(0, Qt::UserRole).toInt();
    FileList_Refresh();
}

void frmFileHandler::lvFileList_ItemClick()
{
    ToolBarAndButtons_Refresh(1);
    if (purpose_ != LibraryPurpose::Save)
        FileLXU_ShowProperties();
    if (purpose_ == LibraryPurpose::Test || purpose_ == LibraryPurpose::Learn)
        FileLXU_CheckIfLX1Available();
}

void frmFileHandler::txtFileName_Change()
{
    const QString name = txtFileName->text();
    cmdAction[0]->setEnabled(!name.isEmpty());
    if (purpose_ != LibraryPurpose::Save || lvFileList->topLevelItemCount() == 0)
        return;
    // Replacing a unit may keep its success records; a new unit always starts new ones.
    bool exists = false;
    for (const QString& listed : listedNames())
        exists = exists || listed.compare(name, Qt::CaseInsensitive) == 0;
    CheckTendency->setEnabled(exists);
    CheckTendency->setChecked(true);
}

void frmFileHandler::Files_CreateDir()
{
    if (!::Files_CreateDir(state_))
        return;
    showTree(state_.selectedNode);
    lvFileList->clear();
    state_.focusMemory = 0;
    tvTreeView->setFocus();
    ToolBarAndButtons_Refresh(0);
}

void frmFileHandler::Files_CutSelectedFile()
{
    syncSelectedUnit();
    QTreeWidgetItem* row = lvFileList->currentItem();
    if (!row)
        return;
    ::Files_CutSelectedFile(state_);
    // The row goes at once; the file stays where it is until it is pasted.
    filling_ = true;
    const int index = lvFileList->indexOfTopLevelItem(row);
    delete row;
    const int count = lvFileList->topLevelItemCount();
    if (count > 0)
        lvFileList->setCurrentItem(lvFileList->topLevelItem(std::min(index, count - 1)));
    filling_ = false;
    // Said once for the folder, not once for each file left out.
    if (namesLeftOut_)
        Status_OutPut(LangText(587));
    ToolBarAndButtons_Refresh(1);
}

void frmFileHandler::Files_CopySelectedFile()
{
    syncSelectedUnit();
    ::Files_CopySelectedFile(state_);
    tbButtons[6]->setEnabled(!state_.clipboard.isEmpty());
}

void frmFileHandler::Files_PasteSourceFile()
{
    if (::Files_PasteSourceFile(state_, listedNames()) == LibraryOpResult::Done)
        FileList_Refresh();
}

void frmFileHandler::Files_KillFileOrDir()
{
    syncSelectedUnit();
    const bool folder = state_.focusMemory == 0;
    if (::Files_KillFileOrDir(state_) != LibraryOpResult::Done)
        return;
    if (folder) {
        tvTreeView->clear();
        lvFileList->clear();
        showTree(state_.selectedNode);
        Files_UnitsGetAll();
    } else {
        FileList_Refresh();
    }
    ToolBarAndButtons_Refresh(0);
}

void frmFileHandler::Files_RenameFileOrDir()
{
    syncSelectedUnit();
    const bool folder = state_.focusMemory == 0;
    switch (::Files_RenameFileOrDir(state_)) {
    case LibraryOpResult::Done:
        if (folder) {
            showTree(state_.selectedNode);
        } else if (QTreeWidgetItem* row = lvFileList->currentItem()) {
            row->setText(0, state_.selectedUnit);
            txtFileName->setText(state_.selectedUnit);
        }
        return;
    case LibraryOpResult::Failed:
        reject();
        return;
    case LibraryOpResult::Stopped:
        return;
    }
}

void frmFileHandler::cmdAction_Click(int index)
{
    setEnabled(false);
    const QString name = txtFileName->text();
    if (index == 1) {
        reject();
        return;
    }
    if (index == 2) {
        setDetailsOpen(!detailsOpen_);
        setEnabled(true);
        return;
    }
    // "Only unknown words" counts only while the unit's list is really there.
    const bool onlyUnknown = CheckOnlyUnknown->isChecked() &&
                             ::FileLXU_CheckIfLX1Available(state_.selectedFolderPath(), name);
    switch (purpose_) {
    case LibraryPurpose::Save:
        if (Library_SaveUnit(state_, name, txtProperty0->text(), txtProperty1->toPlainText(),
                             CheckTendency->isChecked()) == LibrarySaveResult::InvalidName) {
            setEnabled(true);
            txtFileName->setFocus();
            return;
        }
        break;
    case LibraryPurpose::OpenForEditor:
        Files_LoadUnitForEditor(state_.selectedFolder(), name);
        break;
    case LibraryPurpose::Test:
        Library_AddToTestList(state_, name, onlyUnknown);
        break;
    case LibraryPurpose::Learn:
        Files_LoadUnitForLearning(state_.selectedFolder(), name, onlyUnknown);
        break;
    case LibraryPurpose::None:
        break;
    }
    accept();
}

bool frmFileHandler::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn && (watched == tvTreeView || watched == lvFileList)) {
        // Coming back from a message box or another window is no new choice of element.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            state_.focusMemory = watched == tvTreeView ? 0 : 1;
            ToolBarAndButtons_Refresh(state_.focusMemory);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFileHandler::done(int result)
{
    if (!unloaded_) {
        unloaded_ = true;
        if (purpose_ == LibraryPurpose::Save || purpose_ == LibraryPurpose::OpenForEditor)
            Editor_StatusOutPut_FileName();
        libraryRecords().LibraryDetailsOpen = detailsOpen_;
        if (FRMKeysIsLoaded) {
            hide();
            for (QWidget* w : hiddenToolWindows_)
                if (w)
                    w->show();
        }
    }
    QDialog::done(result);
}

void LoadFileHandlerProcess_Begin(LibraryPurpose purpose, QWidget* parent)
{
    if (purpose == LibraryPurpose::Test || purpose == LibraryPurpose::Learn)
        studyState().studySettings.UnitPath.clear();
    frmFileHandler dialog(purpose, parent);
    prog().ui().showModal(&dialog);
}

void LibraryDialogs::openLibrary(LibraryPurpose purpose, QWidget* parent)
{
    LoadFileHandlerProcess_Begin(purpose, parent);
}

void LibraryDialogs::hideOpenLibrary()
{
    if (frmFileHandler* library = Window_Find<frmFileHandler>())
        library->hide();
}

void LibraryDialogs::resetForLogin() { libraryRecords().LibraryDetailsOpen = false; }

bool LibraryDialogs::isInsideUserFolder(const QString& path) const
{
    return Library_IsInsideUserFolder(path);
}
