#include "study/frm_option_handler.h"

#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

frmOptionHandler::frmOptionHandler(Role role, const OptionSheet& values, QWidget* parent)
    : QDialog(parent), role_(role), values_(values)
{
    setObjectName(QStringLiteral("frmOptionHandler"));
    setWindowTitle(LangText(710));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twSize(5250, 3510));

    lblLabel = new QLabel(LangText(711), this);
    lblLabel->setGeometry(twRect(120, 120, 3480, 255));
    txtFileName = new QLineEdit(this);
    txtFileName->setGeometry(twRect(120, 390, 3480, 315));
    lblLabel->setBuddy(txtFileName);
    txtFileName->setAccessibleName(Caption_Plain(lblLabel->text()));

    lstFiles = new QListWidget(this);
    lstFiles->setGeometry(twRect(120, 810, 3480, 2580));
    lstFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFiles->setAccessibleName(LangText(710));

    const std::array<int, 3> captions{712, 713, 714};
    const std::array<int, 3> tops{390, 855, 3015};
    for (int i = 0; i < 3; ++i) {
        cmdButton[i] = new QPushButton(LangText(captions[i]), this);
        cmdButton[i]->setGeometry(twRect(3780, tops[i], 1335, 375));
        cmdButton[i]->setAutoDefault(false);
    }

    if (role_ == Role::Save) {
        setWindowTitle(LangText(142));
        cmdButton[0]->setText(LangText(143));
        cmdButton[0]->setDefault(true);
    } else {
        setWindowTitle(LangText(607));
        txtFileName->setEnabled(false);
    }
    cmdButton[0]->setEnabled(false);
    cmdButton[1]->setEnabled(false);
    for (QPushButton* b : cmdButton)
        b->setAccessibleName(Caption_Plain(b->text()));

    connect(lstFiles, &QListWidget::itemSelectionChanged, this, [this] { lstFiles_Click(); });
    connect(txtFileName, &QLineEdit::textChanged, this, [this] { txtFileName_Change(); });
    connect(cmdButton[0], &QPushButton::clicked, this, [this] { OptionFile_Save(); });
    connect(cmdButton[1], &QPushButton::clicked, this,
            [this] { OptionFile_Delete(txtFileName->text(), true); });
    connect(cmdButton[2], &QPushButton::clicked, this, &QDialog::reject);

    Files_Load();
    Form_Centre(this);
}

void frmOptionHandler::Files_Load()
{
    lstFiles->clear();
    lstFiles->addItems(OptionSheets_Names(values_.kind));
}

void frmOptionHandler::lstFiles_Click()
{
    const QList<QListWidgetItem*> picked = lstFiles->selectedItems();
    if (picked.isEmpty())
        return;
    txtFileName->setText(picked.first()->text());
    cmdButton[0]->setEnabled(role_ == Role::Save);
    cmdButton[1]->setEnabled(true);
}

void frmOptionHandler::txtFileName_Change()
{
    if (role_ == Role::Save)
        cmdButton[0]->setEnabled(!txtFileName->text().isEmpty());
}

void frmOptionHandler::OptionFile_Save()
{
    if (role_ != Role::Save)
        return;
    const SheetSaveResult r = ::OptionFile_Save(txtFileName->text(), values_);
    if (r.status == SheetSaveStatus::InvalidName) {
        txtFileName->setFocus();
        return;
    }
    if (r.name != txtFileName->text())
        txtFileName->setText(r.name);
    if (r.status == SheetSaveStatus::Saved) {
        savedPath_ = r.path;
        accept();
    }
}

bool frmOptionHandler::OptionFile_Delete(const QString& FileName, bool ShowMsg)
{
    switch (::OptionFile_Delete(values_.kind, FileName, ShowMsg)) {
    case SheetDeleteStatus::Deleted:
        cmdButton[0]->setEnabled(false);
        cmdButton[1]->setEnabled(false);
        txtFileName->clear();
        Files_Load();
        return true;
    case SheetDeleteStatus::InvalidName:
        if (txtFileName->isEnabled())
            txtFileName->setFocus();
        return false;
    case SheetDeleteStatus::Declined:
        return false;
    case SheetDeleteStatus::Failed:
        reject();
        return false;
    }
    return false;
}

std::optional<QString> OptionHandler_LoadSave(const OptionSheet& values, QWidget* parent)
{
    frmOptionHandler dlg(frmOptionHandler::Role::Save, values, parent);
    prog().ui().showModal(&dlg);
    if (dlg.savedPath().isEmpty())
        return std::nullopt;
    return dlg.savedPath();
}

void OptionHandler_LoadManager(SheetKind kind, QWidget* parent)
{
    frmOptionHandler dlg(frmOptionHandler::Role::Manage, OptionSheet::defaults(kind), parent);
    prog().ui().showModal(&dlg);
}
