#include "exchange/frm_import.h"

#include "exchange/exchange_dialogs.h"
#include "exchange/unit_import.h"
#include "frame/addresses.h"
#include "frame/forms.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "lang/lang_text.h"
#include "mainwin/frm_main.h"

#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
constexpr int DialogWidth = 6555;
constexpr int DialogHeight = 6195;
constexpr int KeyRole = Qt::UserRole;
constexpr int PictureRole = Qt::UserRole + 1;
constexpr int UnitPicture = 2;
} // namespace

frmImport::frmImport(FRMMain* main, QWidget* parent) : QDialog(parent), main_(main)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twSize(DialogWidth, DialogHeight));

    frmFrame = new QGroupBox(this);
    frmFrame->setObjectName(QStringLiteral("frmFrame"));
    frmFrame->setGeometry(twRect(120, 60, 6315, 4980));
    lblInstruction = new QLabel(frmFrame);
    lblInstruction->setObjectName(QStringLiteral("lblInstruction"));
    lblInstruction->setGeometry(twRect(120, 270, 6075, 450));
    lblInstruction->setWordWrap(true);
    TreeView = new QTreeWidget(frmFrame);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setGeometry(twRect(120, 735, 6075, 2550));
    TreeView->setHeaderHidden(true);
    TreeView->setColumnCount(1);
    TreeView->setAccessibleName(LangText(641));
    connect(TreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { TreeView_NodeClick(node); });
    lblFileInfo = new QLabel(frmFrame);
    lblFileInfo->setObjectName(QStringLiteral("lblFileInfo"));
    lblFileInfo->setGeometry(twRect(120, 3330, 6075, 240));
    txtInfo = new QPlainTextEdit(frmFrame);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setGeometry(twRect(120, 3570, 6075, 735));
    txtInfo->setReadOnly(true);
    lblFileInfo->setBuddy(txtInfo);
    lblOnline = new QLabel(frmFrame);
    lblOnline->setObjectName(QStringLiteral("lblOnline"));
    lblOnline->setGeometry(twRect(120, 4395, 6075, 240));
    lblInfo[0] = new QLabel(frmFrame);
    lblInfo[0]->setObjectName(QStringLiteral("lblInfo0"));
    lblInfo[0]->setGeometry(twRect(120, 4635, 6075, 255));
    lblInfo[0]->setCursor(Qt::PointingHandCursor);
    lblInfo[0]->setFocusPolicy(Qt::TabFocus);
    lblInfo[0]->installEventFilter(this);
    QFont link = lblInfo[0]->font();
    link.setUnderline(true);
    lblInfo[0]->setFont(link);
    lblInfo[0]->setStyleSheet(QStringLiteral("color: blue;"));

    // The German captions of the two import buttons need a row of their own.
    const std::array<QRect, 3> buttons{twRect(120, 5130, 2460, 375), twRect(2655, 5130, 3780, 375),
                                       twRect(5175, 5595, 1260, 375)};
    for (int i = 0; i < 3; ++i) {
        cmdAction[i] = new QPushButton(this);
        cmdAction[i]->setObjectName(QStringLiteral("cmdAction%1").arg(i));
        cmdAction[i]->setGeometry(buttons[i]);
        cmdAction[i]->setAutoDefault(false);
        connect(cmdAction[i], &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
    }
    cmdAction[0]->setDefault(true);

    setWindowTitle(LangText(640));
    frmFrame->setTitle(LangText(641));
    lblInstruction->setText(LangText(642));
    lblFileInfo->setText(LangText(643));
    lblOnline->setText(LangText(644));
    lblInfo[0]->setText(Address_VocArchive());
    lblInfo[0]->setAccessibleName(LangText(644));
    for (int i = 0; i < 3; ++i)
        cmdAction[i]->setText(LangText(645 + i));
    for (QWidget* w : findChildren<QWidget*>())
        Caption_Fit(w);

    TreeView_LoadDatabase();
    TreeView_NodeClick(nullptr);
    Form_Centre(this);
}

void frmImport::TreeView_LoadDatabase()
{
    TreeView->clear();
    QHash<QString, QTreeWidgetItem*> nodes;
    const QIcon category(QStringLiteral(":/images/lib_folder.svg"));
    const QIcon unit(QStringLiteral(":/images/lib_unit.svg"));
    for (const DatabaseNode& node : TreeView_DatabaseNodes()) {
        QTreeWidgetItem* parent = nodes.value(node.parent);
        auto* item =
            parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeView);
        item->setText(0, node.text);
        item->setData(0, KeyRole, node.key);
        item->setData(0, PictureRole, node.picture);
        item->setIcon(0, node.picture == UnitPicture ? unit : category);
        nodes.insert(node.key, item);
    }
    // The categories open, so that every unit shows.
    for (QTreeWidgetItem* item : std::as_const(nodes))
        if (item->data(0, PictureRole).toInt() != UnitPicture)
            item->setExpanded(true);
}

bool frmImport::TreeView_Select(const QString& key)
{
    for (QTreeWidgetItemIterator it(TreeView); *it != nullptr; ++it)
        if ((*it)->data(0, KeyRole).toString() == key) {
            TreeView->setCurrentItem(*it);
            return true;
        }
    return false;
}

QString frmImport::selectedKey() const
{
    const QTreeWidgetItem* node = TreeView->currentItem();
    return node != nullptr ? node->data(0, KeyRole).toString() : QString();
}

void frmImport::TreeView_NodeClick(QTreeWidgetItem* node)
{
    const bool unit = node != nullptr && node->data(0, PictureRole).toInt() == UnitPicture;
    txtInfo->setPlainText(node != nullptr ? File_ShowInfo(node->data(0, KeyRole).toString())
                                          : QString());
    cmdAction[0]->setEnabled(unit);
    cmdAction[1]->setEnabled(unit);
}

QString frmImport::File_ShowInfo(const QString& key)
{
    return Database_IsUnitKey(key) ? LangText(651) : QString();
}

void frmImport::cmdAction_Click(int index)
{
    switch (index) {
    case 0:
        File_ImportToEditor();
        break;
    case 1:
        File_ImportToUserDir();
        break;
    default:
        reject();
        break;
    }
}

void frmImport::File_ImportToEditor()
{
    const QString key = selectedKey();
    if (!Database_IsUnitKey(key))
        return;
    if (main_ != nullptr && main_->CurrentMode != FRMMain::ModeEditor)
        main_->Mode_Switch(FRMMain::ModeEditor);
    if (!::File_ImportToEditor(key))
        return; // reported; the dialog stays open
    Exchange_ShowImported(main_, UnitLoadResult::Loaded);
    accept();
}

void frmImport::File_ImportToUserDir()
{
    const QString key = selectedKey();
    if (Database_IsUnitKey(key))
        ::File_ImportToUserDir(key);
}

void frmImport::lblInfo_Click()
{
    reject();
    if (main_ != nullptr)
        main_->Window_Minimize();
    System_ShellOpen(Address_VocArchive());
}

bool frmImport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblInfo[0]) {
        const bool click = event->type() == QEvent::MouseButtonRelease &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        const bool key = event->type() == QEvent::KeyPress &&
                         (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                          static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space);
        if (click || key) {
            lblInfo_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
