#include "exchange/frm_file_exchange.h"

#include "editor/editor_unit.h"
#include "exchange/exchange_dialogs.h"
#include "exchange/file_export.h"
#include "exchange/unit_import.h"
#include "frame/file_utils.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "frame/unit_field_guard.h"
#include "lang/lang_text.h"
#include "mainwin/frm_main.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

namespace {

constexpr int DialogWidth = 7065;
constexpr int HeightCollapsed = 4665;
constexpr int HeightExpanded = 6375;
constexpr int DescriptionLength = 100;
constexpr int CommentsLength = 1000;
constexpr int TitleLength = 100;

// ---- The formats ----

QString unitCaption() { return LangText(493) + QStringLiteral(" (*.lxu)"); }
QString htmlCaption() { return LangText(496) + QStringLiteral(" (*.htm)"); }

ExchangeFileInfo unitFileInfo(const QString& path)
{
    ExchangeFileInfo info;
    info.description = FileLXU_GetPropDescription(path);
    if (info.description.isEmpty())
        info.description = LangText(520);
    info.comments = Text_DecodeBreaks(FileLXU_GetPropIntro(path));
    if (info.comments.isEmpty())
        info.comments = LangText(521);
    return info;
}

ExchangeExportOutcome unitExport(const frmFileExchange& d)
{
    ExchangeExportOutcome outcome;
    outcome.done = Export_BeginProcess({d.SelectedFolder(), d.txtFileName->text(),
                                        d.txtProperty0->text(), d.txtProperty1->toPlainText()});
    return outcome;
}

ExchangeExportOutcome htmlExport(const frmFileExchange& d)
{
    HtmlExportRequest request;
    request.folder = d.SelectedFolder();
    request.fileName = d.txtFileName->text();
    request.title = d.txtProperty2->text();
    request.comments = d.txtProperty3->toPlainText();
    request.useProgramFont = d.optFont[0]->isChecked();
    request.face = d.cmbTypeFace->currentText();
    request.size = d.cmbTypeSize->currentText();
    request.colour = d.cmbTypeColour->currentText();
    const HtmlExportResult result = Export_BeginProcessHTML(request);
    ExchangeExportOutcome outcome;
    outcome.done = result.written;
    if (result.openInBrowser)
        outcome.openInBrowser = result.target;
    return outcome;
}

// The name a listed file shows: without the ending of the pattern it matched.
QString listedName(const QString& fileName, const QStringList& patterns)
{
    for (const QString& pattern : patterns) {
        const QString ending = pattern.mid(1);
        if (pattern.startsWith(QLatin1Char('*')) && fileName.endsWith(ending, Qt::CaseInsensitive))
            return fileName.left(fileName.size() - ending.size());
    }
    return fileName;
}

} // namespace

QString ExchangeFormat::ending() const
{
    return patterns.isEmpty() ? QString() : patterns.first().mid(1);
}

QList<ExchangeFormat> Exchange_Formats(ExchangeMode mode)
{
    ExchangeFormat unit;
    unit.caption = unitCaption;
    unit.patterns = {QStringLiteral("*.lxu")};
    unit.panel = ExchangePanel::UnitProperties;
    if (mode == ExchangeMode::Import) {
        unit.fileInfo = unitFileInfo;
        // The editor page shows the unit's name once it shows the unit.
        unit.importFile = Editor_ImportUnit;
        return {unit};
    }
    unit.exportFile = unitExport;
    ExchangeFormat html;
    html.caption = htmlCaption;
    html.patterns = {QStringLiteral("*.htm")};
    html.panel = ExchangePanel::HtmlProperties;
    html.exportFile = htmlExport;
    return {unit, html};
}

QList<ExchangeDrive> Drive_List()
{
    QList<ExchangeDrive> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid())
            continue;
        ExchangeDrive drive{volume.rootPath(), volume.rootPath()};
        const QString name = volume.name();
        if (!name.isEmpty() && name != drive.root)
            drive.caption += QStringLiteral("  [") + name + QLatin1Char(']');
        drives.append(drive);
    }
    std::sort(drives.begin(), drives.end(),
              [](const ExchangeDrive& a, const ExchangeDrive& b) { return a.root < b.root; });
    return drives;
}

frmFileExchange::frmFileExchange(ExchangeMode mode, FRMMain* main, QWidget* parent)
    : QDialog(parent), mode_(mode), main_(main), formats_(Exchange_Formats(mode))
{
    setObjectName(QStringLiteral("frmFileExchange"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twSize(DialogWidth, HeightCollapsed));
    createFileGroup();
    createProperties();

    const std::array<QRect, 4> buttons{twRect(5595, 3900, 1350, 375), twRect(4140, 3900, 1350, 375),
                                       twRect(2640, 3900, 1380, 375), twRect(120, 3900, 2400, 375)};
    for (int i = 0; i < 4; ++i) {
        cmdButton[i] = new QPushButton(this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        cmdButton[i]->setGeometry(buttons[i]);
        cmdButton[i]->setAutoDefault(false);
        connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
    }
    cmdButton[1]->setDefault(true);
    cmdButton[3]->setVisible(mode_ == ExchangeMode::Import);
    Form_Activate();
}

void frmFileExchange::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DirBox_ShowCurrent();
}

void frmFileExchange::DirBox_ShowCurrent()
{
    if (!folderToShow_ || !DirBox->isVisible())
        return;
    const QModelIndex current = dirModel_->index(folder_);
    for (QModelIndex up = current.parent(); up.isValid(); up = up.parent())
        DirBox->expand(up);
    DirBox->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

void frmFileExchange::createFileGroup()
{
    fraFile = new QGroupBox(this);
    fraFile->setObjectName(QStringLiteral("fraFile"));
    fraFile->setGeometry(twRect(120, 60, 6825, 3720));

    Drive = new QComboBox(fraFile);
    Drive->setObjectName(QStringLiteral("Drive"));
    Drive->setGeometry(twRect(120, 300, 3000, 315));
    for (const ExchangeDrive& drive : Drive_List())
        Drive->addItem(drive.caption, drive.root);
    connect(Drive, &QComboBox::activated, this, [this](int index) { Drive_Change(index); });

    dirModel_ = new QFileSystemModel(this);
    dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dirModel_->setReadOnly(true);
    DirBox = new QTreeView(fraFile);
    DirBox->setObjectName(QStringLiteral("DirBox"));
    DirBox->setGeometry(twRect(120, 690, 3000, 2880));
    DirBox->setModel(dirModel_);
    // The folders come in the background and are sorted after they came: the chosen one
    // is brought into view each time the tree has changed. The tree lays itself out anew
    // only after a zero timer; ours comes after that one (and Qt deletes its own timer).
    const auto later = [this] {
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        QTimer::singleShot(0, this, &frmFileExchange::DirBox_ShowCurrent);
    };
    connect(dirModel_, &QFileSystemModel::directoryLoaded, this, later);
    connect(dirModel_, &QFileSystemModel::layoutChanged, this, later);
    connect(dirModel_, &QFileSystemModel::rowsInserted, this, later);
    // Once the user moves about in the tree, it stays where he put it.
    connect(DirBox, &QTreeView::pressed, this, [this] { folderToShow_ = false; });
    connect(DirBox->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { folderToShow_ = false; });
    DirBox->setHeaderHidden(true);
    for (int column = 1; column < dirModel_->columnCount(); ++column)
        DirBox->hideColumn(column);
    connect(DirBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                const QString path = dirModel_->filePath(current);
                if (!path.isEmpty() && path != folder_) {
                    folder_ = path;
                    FileList_Refresh();
                }
            });

    lstFileList = new QListWidget(fraFile);
    lstFileList->setObjectName(QStringLiteral("lstFileList"));
    lstFileList->setGeometry(twRect(3240, 300, 3465, 2010));
    connect(lstFileList, &QListWidget::itemClicked, this, &frmFileExchange::lstFileList_Click);
    connect(lstFileList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { lstFileList_Click(item); });
    connect(lstFileList, &QListWidget::itemDoubleClicked, this,
            &frmFileExchange::lstFileList_DblClick);

    lblFileName = new QLabel(fraFile);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setGeometry(twRect(3240, 2385, 3465, 240));
    txtFileName = new QLineEdit(fraFile);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    txtFileName->setGeometry(twRect(3240, 2625, 3465, 315));
    lblFileName->setBuddy(txtFileName);
    connect(txtFileName, &QLineEdit::textChanged, this, [this] { MainButton_Refresh(); });

    lblFormat = new QLabel(fraFile);
    lblFormat->setObjectName(QStringLiteral("lblFormat"));
    lblFormat->setGeometry(twRect(3240, 3015, 3465, 240));
    cmbFormat = new QComboBox(fraFile);
    cmbFormat->setObjectName(QStringLiteral("cmbFormat"));
    cmbFormat->setGeometry(twRect(3240, 3255, 3465, 315));
    lblFormat->setBuddy(cmbFormat);
    connect(cmbFormat, &QComboBox::activated, this, &frmFileExchange::cmbFormat_Click);
}

void frmFileExchange::createProperties()
{
    const QRect group = twRect(120, 4335, 6825, 1980);
    Frame_Props[0] = new QGroupBox(this);
    Frame_Props[0]->setObjectName(QStringLiteral("Frame_Props0"));
    Frame_Props[0]->setGeometry(group);
    lblProperty[0] = new QLabel(Frame_Props[0]);
    lblProperty[0]->setGeometry(twRect(120, 300, 1500, 240));
    txtProperty0 = new QLineEdit(Frame_Props[0]);
    txtProperty0->setObjectName(QStringLiteral("txtProperty0"));
    txtProperty0->setGeometry(twRect(1680, 270, 5025, 315));
    txtProperty0->setMaxLength(DescriptionLength);
    lblProperty[1] = new QLabel(Frame_Props[0]);
    lblProperty[1]->setGeometry(twRect(120, 690, 1500, 240));
    txtProperty1 = new QPlainTextEdit(Frame_Props[0]);
    txtProperty1->setObjectName(QStringLiteral("txtProperty1"));
    txtProperty1->setGeometry(twRect(1680, 660, 5025, 1230));
    lblProperty[0]->setBuddy(txtProperty0);
    lblProperty[1]->setBuddy(txtProperty1);

    Frame_Props[1] = new QGroupBox(this);
    Frame_Props[1]->setObjectName(QStringLiteral("Frame_Props1"));
    Frame_Props[1]->setGeometry(group);
    lblProperty[2] = new QLabel(Frame_Props[1]);
    lblProperty[2]->setGeometry(twRect(120, 285, 1500, 240));
    txtProperty2 = new QLineEdit(Frame_Props[1]);
    txtProperty2->setObjectName(QStringLiteral("txtProperty2"));
    txtProperty2->setGeometry(twRect(1680, 255, 5025, 300));
    txtProperty2->setMaxLength(TitleLength);
    lblProperty[3] = new QLabel(Frame_Props[1]);
    lblProperty[3]->setGeometry(twRect(120, 600, 1500, 240));
    txtProperty3 = new QPlainTextEdit(Frame_Props[1]);
    txtProperty3->setObjectName(QStringLiteral("txtProperty3"));
    txtProperty3->setGeometry(twRect(1680, 585, 5025, 420));
    lblProperty[2]->setBuddy(txtProperty2);
    lblProperty[3]->setBuddy(txtProperty3);
    for (int i = 0; i < 2; ++i) {
        optFont[i] = new QRadioButton(Frame_Props[1]);
        optFont[i]->setObjectName(QStringLiteral("optFont%1").arg(i));
        optFont[i]->setGeometry(twRect(120, 1095 + 285 * i, 2940, 270));
        connect(optFont[i], &QRadioButton::toggled, this, [this] {
            const bool own = optFont[1]->isChecked();
            for (QWidget* w : std::initializer_list<QWidget*>{
                     cmbTypeFace, cmbTypeColour, cmbTypeSize, lblType[0], lblType[1], lblType[2]})
                w->setEnabled(own);
        });
    }
    // Face, colour and size one below the other beside the choice of font.
    for (int i = 0; i < 3; ++i) {
        lblType[i] = new QLabel(Frame_Props[1]);
        lblType[i]->setGeometry(twRect(3090, 1095 + 300 * i, 870, 240));
    }
    cmbTypeFace = new QComboBox(Frame_Props[1]);
    cmbTypeFace->setObjectName(QStringLiteral("cmbTypeFace"));
    cmbTypeFace->setGeometry(twRect(3990, 1065, 2715, 300));
    cmbTypeFace->setEditable(true);
    cmbTypeColour = new QComboBox(Frame_Props[1]);
    cmbTypeColour->setObjectName(QStringLiteral("cmbTypeColour"));
    cmbTypeColour->setGeometry(twRect(3990, 1365, 2715, 300));
    cmbTypeColour->setEditable(true);
    cmbTypeColour->addItems({QStringLiteral("#000000 (schwarz)"),
                             QStringLiteral("#00008B (dunkelblau)"),
                             QStringLiteral("#2F4F4F (dunkelgrau)")});
    cmbTypeSize = new QComboBox(Frame_Props[1]);
    cmbTypeSize->setObjectName(QStringLiteral("cmbTypeSize"));
    cmbTypeSize->setGeometry(twRect(3990, 1665, 900, 300));
    for (int size = 8; size <= 24; size += 2)
        cmbTypeSize->addItem(QString::number(size));
    lblType[0]->setBuddy(cmbTypeFace);
    lblType[1]->setBuddy(cmbTypeColour);
    lblType[2]->setBuddy(cmbTypeSize);
    optFont[0]->setChecked(true);

    // A format of its own shows its details here.
    fraPanel = new QWidget(this);
    fraPanel->setObjectName(QStringLiteral("fraPanel"));
    fraPanel->setGeometry(group);

    const bool importing = mode_ == ExchangeMode::Import;
    for (QLineEdit* box : {txtProperty0, txtProperty2}) {
        box->setReadOnly(importing);
        UnitFieldGuard::install(box);
    }
    for (QPlainTextEdit* box : {txtProperty1, txtProperty3}) {
        box->setReadOnly(importing);
        UnitFieldGuard::install(box, CommentsLength);
    }
}

void frmFileExchange::Texts_Load()
{
    const bool importing = mode_ == ExchangeMode::Import;
    setWindowTitle(LangText(importing ? 490 : 494));
    fraFile->setTitle(LangText(importing ? 492 : 495));
    lblFileName->setText(LangText(497));
    lblFormat->setText(LangText(533));
    Drive->setAccessibleName(LangText(534));
    DirBox->setAccessibleName(LangText(535));
    lstFileList->setAccessibleName(LangText(497));
    cmdButton[0]->setText(LangText(499));
    cmdButton[1]->setText(LangText(importing ? 491 : 512));
    cmdButton[2]->setText(LangText(details_ ? 513 : 500));
    cmdButton[3]->setText(LangText(498));
    Frame_Props[0]->setTitle(LangText(509));
    lblProperty[0]->setText(LangText(510));
    lblProperty[1]->setText(LangText(511));
    Frame_Props[1]->setTitle(LangText(501));
    lblProperty[2]->setText(LangText(502));
    lblProperty[3]->setText(LangText(508));
    optFont[0]->setText(LangText(503));
    optFont[1]->setText(LangText(504));
    for (int i = 0; i < 3; ++i)
        lblType[i]->setText(LangText(505 + i));
    // A combo box would be named by its current entry.
    cmbFormat->setAccessibleName(LangText(533));
    cmbTypeFace->setAccessibleName(LangText(505));
    cmbTypeColour->setAccessibleName(LangText(506));
    cmbTypeSize->setAccessibleName(LangText(507));
    for (QWidget* w : findChildren<QWidget*>())
        Caption_Fit(w);
}

void frmFileExchange::Form_Activate()
{
    Details_Show(false);
    Texts_Load();
    const bool importing = mode_ == ExchangeMode::Import;
    txtFileName->setReadOnly(importing);
    txtFileName->setStyleSheet(importing
                                   ? QStringLiteral("QLineEdit { background: rgb(192,192,192); }")
                                   : QStringLiteral("QLineEdit { background: white; }"));
    if (!importing)
        FontList_GetFonts(QFontDatabase::families());
    cmbFormat->clear();
    for (const ExchangeFormat& f : formats_)
        cmbFormat->addItem(f.caption());
    cmbFormat->setCurrentIndex(0);
    if (folder_.isEmpty())
        setFolder(QDir::homePath());
    cmbFormat_Click(0);
    MainButton_Refresh();
    Form_Centre(this);
}

int frmFileExchange::driveIndexOf(const QString& path) const
{
    int best = -1;
    qsizetype length = -1;
    for (int i = 0; i < Drive->count(); ++i) {
        const QString root = Drive->itemData(i).toString();
        if (Path_AddBackslash(path).startsWith(Path_AddBackslash(root)) && root.size() > length) {
            best = i;
            length = root.size();
        }
    }
    return best;
}

bool frmFileExchange::Drive_Change(int index)
{
    const QString root = Drive->itemData(index).toString();
    const QStorageInfo volume(root);
    if (root.isEmpty() || !volume.isValid() || !volume.isReady() || !QFileInfo(root).isDir() ||
        !QFileInfo(root).isReadable()) {
        prog().ui().message(LangText(519), MsgIcon::Warning, MsgButtons::Ok);
        Drive->setCurrentIndex(driveIndex_);
        return false;
    }
    setFolder(root);
    return true;
}

void frmFileExchange::setFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    int drive = driveIndexOf(folder);
    if (drive < 0) {
        // A folder on a volume the list does not know: its volume joins the list.
        const QString root = QStorageInfo(folder).rootPath();
        Drive->addItem(root.isEmpty() ? QStringLiteral("/") : root,
                       root.isEmpty() ? QStringLiteral("/") : root);
        drive = Drive->count() - 1;
    }
    driveIndex_ = drive;
    Drive->setCurrentIndex(drive);
    const QString root = Drive->itemData(drive).toString();
    dirModel_->setRootPath(root);
    DirBox->setRootIndex(dirModel_->index(root));
    folder_ = folder;
    const QModelIndex current = dirModel_->index(folder);
    {
        const QSignalBlocker block(DirBox->selectionModel());
        DirBox->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    }
    folderToShow_ = true;
    DirBox_ShowCurrent();
    FileList_Refresh();
}

void frmFileExchange::FileList_Refresh()
{
    Status_OutPut(LangText(518));
    setEnabled(false);
    const QSignalBlocker block(lstFileList);
    lstFileList->clear();
    const QStringList& patterns = format().patterns;
    const QFileInfoList files = QDir(folder_).entryInfoList(patterns, QDir::Files | QDir::Readable,
                                                            QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        auto* item = new QListWidgetItem(listedName(file.fileName(), patterns), lstFileList);
        item->setData(Qt::UserRole, file.absoluteFilePath());
    }
    if (mode_ == ExchangeMode::Import) {
        txtFileName->clear();
        txtProperty0->clear();
        txtProperty1->clear();
    }
    Status_OutPut(QString());
    setEnabled(true);
}

void frmFileExchange::cmbFormat_Click(int index)
{
    if (index < 0 || index >= formats_.size())
        return;
    formatIndex_ = index;
    if (mode_ == ExchangeMode::Export) {
        const UnitProperties& props = editorUnit().props;
        if (format().panel == ExchangePanel::UnitProperties) {
            txtProperty0->setText(props.Description);
            txtProperty1->setPlainText(props.Hints);
        } else if (format().panel == ExchangePanel::HtmlProperties) {
            txtProperty2->setText(props.Description);
            txtProperty3->setPlainText(props.Hints);
            const int arial = cmbTypeFace->findText(QStringLiteral("Arial"), Qt::MatchFixedString);
            if (arial >= 0)
                cmbTypeFace->setCurrentIndex(arial);
            else
                cmbTypeFace->setEditText(QStringLiteral("Arial"));
            cmbTypeSize->setCurrentIndex(cmbTypeSize->findText(QStringLiteral("10")));
            cmbTypeColour->setCurrentIndex(0);
        }
    }
    Props_Show();
    FileList_Refresh();
}

void frmFileExchange::Props_Show()
{
    const ExchangePanel panel = format().panel;
    Frame_Props[0]->setVisible(details_ && panel == ExchangePanel::UnitProperties);
    Frame_Props[1]->setVisible(details_ && panel == ExchangePanel::HtmlProperties);
    fraPanel->setVisible(details_ && panel == ExchangePanel::Own);
}

void frmFileExchange::Details_Show(bool shown)
{
    details_ = shown;
    setFixedSize(twSize(DialogWidth, shown ? HeightExpanded : HeightCollapsed));
    cmdButton[2]->setText(LangText(shown ? 513 : 500));
    Caption_Fit(cmdButton[2]);
    Props_Show();
}

void frmFileExchange::MainButton_Refresh()
{
    cmdButton[1]->setEnabled(!txtFileName->text().trimmed().isEmpty());
}

void frmFileExchange::lstFileList_Click(QListWidgetItem* item)
{
    if (item == nullptr)
        return;
    txtFileName->setText(item->text());
    if (mode_ != ExchangeMode::Import || format().fileInfo == nullptr)
        return;
    const ExchangeFileInfo info = format().fileInfo(item->data(Qt::UserRole).toString());
    txtProperty0->setText(info.description);
    txtProperty1->setPlainText(info.comments);
}

void frmFileExchange::lstFileList_DblClick(QListWidgetItem* item)
{
    if (item == nullptr)
        return;
    lstFileList_Click(item);
    cmdButton_Click(1);
}

QString frmFileExchange::importPath() const
{
    const QString name = txtFileName->text();
    for (int i = 0; i < lstFileList->count(); ++i)
        if (lstFileList->item(i)->text() == name)
            return lstFileList->item(i)->data(Qt::UserRole).toString();
    return Path_AddBackslash(folder_) + name + format().ending();
}

void frmFileExchange::cmdButton_Click(int index)
{
    switch (index) {
    case 0:
        reject();
        break;
    case 1:
        if (txtFileName->text().trimmed().isEmpty())
            return;
        if (mode_ == ExchangeMode::Import)
            Import_BeginProcess();
        else
            Export_Begin();
        break;
    case 2:
        Details_Show(!details_);
        break;
    case 3:
        if (mode_ == ExchangeMode::Import) {
            archiveChosen_ = true;
            reject();
        }
        break;
    default:
        break;
    }
}

void frmFileExchange::Import_BeginProcess()
{
    if (format().importFile == nullptr)
        return;
    const UnitLoadResult result = format().importFile(importPath());
    Exchange_ShowImported(main_, result);
    accept();
}

void frmFileExchange::Export_Begin()
{
    if (format().exportFile == nullptr)
        return;
    const ExchangeExportOutcome outcome = format().exportFile(*this);
    if (!outcome.done)
        return;
    accept();
    if (outcome.openInBrowser.isEmpty())
        return;
    if (main_ != nullptr)
        main_->Window_Minimize();
    System_ShellOpen(QUrl::fromLocalFile(outcome.openInBrowser).toString(QUrl::FullyEncoded));
}

void frmFileExchange::FontList_GetFonts(QStringList fonts)
{
    fonts.removeIf([](const QString& name) { return name.trimmed().isEmpty(); });
    fonts.sort(Qt::CaseInsensitive);
    cmbTypeFace->clear();
    if (fonts.isEmpty())
        fonts = {QStringLiteral("Arial")};
    cmbTypeFace->addItems(fonts);
    int chosen = 0;
    for (int i = 0; i < fonts.size(); ++i)
        if (fonts.at(i).compare(QStringLiteral("arial"), Qt::CaseInsensitive) == 0) {
            chosen = i;
            break;
        }
    cmbTypeFace->setCurrentIndex(chosen);
}
