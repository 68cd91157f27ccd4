#include "exchange/frm_kvtml_panel.h"

#include "exchange/format_import.h"
#include "exchange/frm_file_exchange.h"
#include "frame/forms.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "lang/lang_text.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

KvtmlPanel::KvtmlPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KvtmlPanel"));
    lblLanguage = new QLabel(this);
    lblLanguage->setGeometry(twRect(120, 90, 1500, 240));
    cmbLanguage = new QComboBox(this);
    cmbLanguage->setObjectName(QStringLiteral("cmbLanguage"));
    cmbLanguage->setGeometry(twRect(1680, 60, 5025, 315));
    lblLanguage->setBuddy(cmbLanguage);
    lblLesson = new QLabel(this);
    lblLesson->setGeometry(twRect(120, 480, 1500, 240));
    lstLessons = new QListWidget(this);
    lstLessons->setObjectName(QStringLiteral("lstLessons"));
    lstLessons->setGeometry(twRect(1680, 450, 5025, 1350));
    lblLesson->setBuddy(lstLessons);
    lblLanguage->setText(LangText(51));
    lblLesson->setText(LangText(48));
    // A combo box would be named by its current entry.
    cmbLanguage->setAccessibleName(LangText(51));
    lstLessons->setAccessibleName(LangText(48));
    Caption_Fit(lblLanguage);
    Caption_Fit(lblLesson);
    File_Show(QString());
}

KvtmlPanel& KvtmlPanel::of(frmFileExchange& dialog)
{
    if (auto* panel = dialog.fraPanel->findChild<KvtmlPanel*>())
        return *panel;
    auto* panel = new KvtmlPanel(dialog.fraPanel);
    panel->setGeometry(dialog.fraPanel->rect());
    panel->show();
    return *panel;
}

void KvtmlPanel::File_Show(const QString& path)
{
    doc_ = KvtmlDocument();
    if (!path.isEmpty()) {
        KvtmlReadResult read = Kvtml_ReadFile(path);
        if (read.status == KvtmlStatus::Read)
            doc_ = std::move(read.doc);
    }
    cmbLanguage->clear();
    cmbLanguage->addItems(Import_KvtmlLanguages(doc_));
    cmbLanguage->setCurrentIndex(0);
    // Two languages leave nothing to choose: the first is the foreign one.
    cmbLanguage->setEnabled(cmbLanguage->count() > 2 || doc_.identifiers.size() == 1);
    lstLessons->clear();
    lstLessons->addItems(Import_KvtmlLessons(doc_));
    lstLessons->setCurrentRow(0);
}

KvtmlChoice KvtmlPanel::choice(const KvtmlDocument& doc) const
{
    return Import_KvtmlChoice(doc, cmbLanguage->currentIndex(), lstLessons->currentRow() - 1);
}

void KvtmlPanel_FileChosen(frmFileExchange& dialog, const QString& path)
{
    KvtmlPanel::of(dialog).File_Show(path);
}

UnitLoadResult KvtmlPanel_Import(frmFileExchange& dialog, const QString& path)
{
    // Read again: the file may have changed since it was chosen; a refusal is told now.
    const KvtmlReadResult read = Import_ReadKVTML(path);
    if (read.status != KvtmlStatus::Read)
        return UnitLoadResult::Failed;
    const KvtmlChoice choice = KvtmlPanel::of(dialog).choice(read.doc);
    return Import_BeginProcessKVTML(read.doc, choice) ? UnitLoadResult::Loaded
                                                      : UnitLoadResult::Failed;
}
