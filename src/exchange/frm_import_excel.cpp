#include "exchange/frm_import_excel.h"

#include "exchange/frm_path_request.h"
#include "exchange/sheet_file.h"
#include "exchange/sheet_link.h"
#include "exchange/spreadsheet_dialogs.h"
#include "frame/error_report.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace {
QLineEdit* digitBox(QWidget* parent, int digits)
{
    auto* box = new QLineEdit(parent);
    box->setMaxLength(digits);
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), box));
    return box;
}
// Rows of a file: a word list kept in a file is often longer than a thousand rows.
constexpr int FileRowDigits = 6;
constexpr int SheetRowDigits = 3;
} // namespace

// Shows each cell as it arrives and lets the window's events run now and then.
class frmImportExcel::Progress : public ImportProgress {
public:
    explicit Progress(frmImportExcel& dlg) : dlg_(dlg) { clock_.start(); }
    void statusLine(const QString& line) override
    {
        dlg_.status_.Status_AddLine(line);
        refresh(true);
    }
    void cellRead(const QString& address, const QString& text) override
    {
        // One status line per cell, whatever breaks the cell holds.
        QString line = text;
        line.replace(QLatin1String("\r\n"), QLatin1String(" "))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        dlg_.status_.Status_AddLine(address + QStringLiteral(": ") + line);
        last_ = text;
        refresh(false);
    }

private:
    void refresh(bool now)
    {
        if (!now && clock_.elapsed() < 40)
            return;
        clock_.restart();
        dlg_.lblLink->setText(last_);
        dlg_.showStatus();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    frmImportExcel& dlg_;
    QElapsedTimer clock_;
    QString last_;
};

frmImportExcel::frmImportExcel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImportExcel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // The Part's height and the row of the source choice.
    setFixedSize(twSize(6555, 6720));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twRect(120, 60, 6315, 4260));
    lblSource = new QLabel(Frame1);
    lblSource->setObjectName(QStringLiteral("lblSource"));
    lblSource->setGeometry(twRect(120, 330, 1050, 255));
    for (int i = 0; i < 2; ++i) {
        optSource[i] = new QRadioButton(Frame1);
        optSource[i]->setObjectName(QStringLiteral("optSource%1").arg(i));
        connect(optSource[i], &QRadioButton::toggled, this, [this] { sourceChanged(); });
    }
    // The source and the edition are two choices in one group box.
    auto* sources = new QButtonGroup(this);
    for (QRadioButton* option : optSource)
        sources->addButton(option);
    optSource[0]->setGeometry(twRect(1260, 300, 2400, 315));
    optSource[1]->setGeometry(twRect(3720, 300, 2400, 315));
    lblFile = new QLabel(Frame1);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->setGeometry(twRect(120, 720, 1050, 255));
    txtFile = new QLineEdit(Frame1);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    txtFile->setGeometry(twRect(1260, 690, 3600, 315));
    lblFile->setBuddy(txtFile);
    cmdFile = new QPushButton(Frame1);
    cmdFile->setObjectName(QStringLiteral("cmdFile"));
    cmdFile->setGeometry(twRect(4920, 660, 1275, 375));
    connect(cmdFile, &QPushButton::clicked, this, &frmImportExcel::cmdFile_Click);

    lblSheetName = new QLabel(Frame1);
    lblSheetName->setObjectName(QStringLiteral("lblSheetName"));
    lblSheetName->setGeometry(twRect(120, 1170, 3600, 255));
    txtSheetName = new QLineEdit(Frame1);
    txtSheetName->setObjectName(QStringLiteral("txtSheetName"));
    txtSheetName->setGeometry(twRect(3780, 1140, 2415, 315));
    txtSheetName->setMaxLength(255);
    lblSheetName->setBuddy(txtSheetName);
    for (int k = 0; k < 4; ++k) {
        const int top = 1560 + 360 * k;
        lblColumn[k] = new QLabel(Frame1);
        lblColumn[k]->setObjectName(QStringLiteral("lblColumn%1").arg(k));
        lblColumn[k]->setGeometry(twRect(120, top + 30, 3600, 255));
        txtColumn[k] = digitBox(Frame1, 2);
        txtColumn[k]->setObjectName(QStringLiteral("txtColumn%1").arg(k));
        txtColumn[k]->setGeometry(twRect(3780, top, 540, 315));
        lblColumn[k]->setBuddy(txtColumn[k]);
    }
    for (int i = 0; i < 2; ++i) {
        chkCheck[i] = new QCheckBox(Frame1);
        chkCheck[i]->setObjectName(QStringLiteral("chkCheck%1").arg(i));
        chkCheck[i]->setGeometry(twRect(4440, 1560 + 360 * (2 + i), 1755, 315));
    }
    lblHint = new QLabel(Frame1);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setGeometry(twRect(120, 3000, 6075, 255));
    QFont hint = lblHint->font();
    hint.setItalic(true);
    lblHint->setFont(hint);
    for (int i = 0; i < 2; ++i) {
        lblRow[i] = new QLabel(Frame1);
        lblRow[i]->setObjectName(QStringLiteral("lblRow%1").arg(i));
        txtRow[i] = digitBox(Frame1, SheetRowDigits);
        txtRow[i]->setObjectName(QStringLiteral("txtRow%1").arg(i));
        lblRow[i]->setBuddy(txtRow[i]);
    }
    lblRow[0]->setGeometry(twRect(120, 3420, 600, 255));
    txtRow[0]->setGeometry(twRect(735, 3390, 840, 315));
    lblRow[1]->setGeometry(twRect(1650, 3420, 450, 255));
    txtRow[1]->setGeometry(twRect(2130, 3390, 840, 315));
    lblEdition = new QLabel(Frame1);
    lblEdition->setObjectName(QStringLiteral("lblEdition"));
    lblEdition->setGeometry(twRect(120, 3840, 2100, 255));
    for (int i = 0; i < 2; ++i) {
        optlang[i] = new QRadioButton(Frame1);
        optlang[i]->setObjectName(QStringLiteral("optlang%1").arg(i));
        optlang[i]->setGeometry(twRect(2280 + 1800 * i, 3810, 1740, 315));
    }
    auto* editions = new QButtonGroup(this);
    for (QRadioButton* option : optlang)
        editions->addButton(option);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twRect(120, 4380, 6315, 1740));
    txtStatus = new QPlainTextEdit(Frame2);
    txtStatus->setObjectName(QStringLiteral("txtStatus"));
    txtStatus->setGeometry(twRect(120, 300, 6075, 1020));
    txtStatus->setReadOnly(true);
    lblReading = new QLabel(Frame2);
    lblReading->setObjectName(QStringLiteral("lblReading"));
    lblReading->setGeometry(twRect(120, 1410, 1500, 255));
    lblLink = new QLabel(Frame2);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setGeometry(twRect(1680, 1410, 4515, 255));

    const std::array<int, 3> lefts{4800, 3060, 120};
    const std::array<int, 3> widths{1635, 1680, 2100};
    for (int i = 0; i < 3; ++i) {
        cmdCommand[i] = new QPushButton(this);
        cmdCommand[i]->setObjectName(QStringLiteral("cmdCommand%1").arg(i));
        cmdCommand[i]->setGeometry(twRect(lefts[i], 6240, widths[i], 390));
        connect(cmdCommand[i], &QPushButton::clicked, this, [this, i] { cmdCommand_Click(i); });
    }
    cmdCommand[2]->setDefault(true);

    setWindowTitle(LangText(655).trimmed());
    Frame1->setTitle(LangText(656));
    lblSource->setText(LangText(687));
    optSource[0]->setText(LangText(688));
    optSource[1]->setText(LangText(689));
    lblFile->setText(LangText(699));
    cmdFile->setText(LangText(690));
    lblSheetName->setText(LangText(658));
    for (int k = 0; k < 4; ++k)
        lblColumn[k]->setText(LangText(659 + k));
    for (QCheckBox* box : chkCheck)
        box->setText(LangText(670));
    chkCheck[0]->setAccessibleName(LangText(661) + QLatin1Char(' ') + LangText(670));
    chkCheck[1]->setAccessibleName(LangText(662) + QLatin1Char(' ') + LangText(670));
    lblHint->setText(LangText(666));
    lblRow[0]->setText(LangText(664));
    lblRow[1]->setText(LangText(665));
    lblEdition->setText(LangText(667));
    optlang[0]->setText(LangText(668));
    optlang[1]->setText(LangText(669));
    Frame2->setTitle(LangText(671));
    txtStatus->setAccessibleName(LangText(671));
    lblReading->setText(LangText(663));
    cmdCommand[0]->setText(LangText(674));
    cmdCommand[2]->setText(LangText(672));
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblSource, lblFile, lblSheetName, lblHint, lblRow[0], lblRow[1], lblEdition,
             lblReading, chkCheck[0], chkCheck[1], optSource[0], optSource[1], optlang[0],
             optlang[1], cmdFile})
        Caption_Fit(w);
    for (QLabel* label : lblColumn)
        Caption_Fit(label);
    cmdFile->setAccessibleName(Caption_Plain(cmdFile->text()));
    cmdCommand[0]->setAccessibleName(Caption_Plain(cmdCommand[0]->text()));
    cmdCommand[2]->setAccessibleName(Caption_Plain(cmdCommand[2]->text()));

    GUI_Refresh();
    Form_Centre(this);
}

frmImportExcel::~frmImportExcel() = default;

void frmImportExcel::GUI_Refresh()
{
    newImport_ = false;
    cmdCommand[1]->setText(LangText(673));
    cmdCommand[1]->setAccessibleName(Caption_Plain(LangText(673)));
    txtSheetName->setText(LangText(657));
    for (int k = 0; k < 4; ++k)
        txtColumn[k]->setText(QString::number(k + 1));
    txtRow[0]->setText(QStringLiteral("1"));
    txtRow[1]->setText(QStringLiteral("10"));
    for (QCheckBox* box : chkCheck)
        box->setChecked(false);
    optlang[0]->setChecked(true);
    status_.text.clear();
    status_.Status_AddLine(LangText(676));
    showStatus();
    lblLink->clear();
    Frame1->setEnabled(true);
    Frame2->setEnabled(true);
    for (QPushButton* button : cmdCommand)
        button->setEnabled(true);
    pathValid_ = Excel_CheckPathOK(prog().ExcelPath);
    // A file needs no spreadsheet program: without one only the file source is left.
    optSource[0]->setEnabled(pathValid_);
    cmdCommand[2]->setEnabled(pathValid_);
    if (pathValid_ && !optSource[1]->isChecked())
        optSource[0]->setChecked(true);
    else
        optSource[1]->setChecked(true);
    sourceChanged();
}

void frmImportExcel::sourceChanged()
{
    const bool file = optSource[1]->isChecked();
    lblFile->setEnabled(file);
    txtFile->setEnabled(file);
    cmdFile->setEnabled(file);
    const int digits = file ? FileRowDigits : SheetRowDigits;
    for (QLineEdit* box : txtRow) {
        box->setMaxLength(digits);
        if (auto* validator = box->findChild<QRegularExpressionValidator*>())
            validator->setRegularExpression(
                QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)));
    }
}

void frmImportExcel::showStatus()
{
    txtStatus->setPlainText(status_.text);
    txtStatus->verticalScrollBar()->setValue(txtStatus->verticalScrollBar()->maximum());
    QTextCursor end = txtStatus->textCursor();
    end.movePosition(QTextCursor::End);
    txtStatus->setTextCursor(end);
}

void frmImportExcel::Status_AddLine(const QString& text)
{
    status_.Status_AddLine(text);
    showStatus();
}

ImportRequest frmImportExcel::request() const
{
    ImportRequest r;
    r.sheetName = txtSheetName->text();
    for (int k = 0; k < 4; ++k)
        r.columns[k] = txtColumn[k]->text();
    r.notAvailable = {chkCheck[0]->isChecked(), chkCheck[1]->isChecked()};
    r.firstRow = txtRow[0]->text();
    r.lastRow = txtRow[1]->text();
    r.edition = optlang[1]->isChecked() ? SheetEdition::English : SheetEdition::German;
    return r;
}

void frmImportExcel::cmdCommand_Click(int index)
{
    switch (index) {
    case 0:
        if (!importing_)
            accept();
        break;
    case 1:
        if (newImport_)
            GUI_Refresh();
        else
            ImportProcess_Start();
        break;
    default: {
        // The stored path is started as a program with an argument list, never by a shell.
        const QString program = prog().ExcelPath;
        if (Excel_CheckPathOK(program))
            prog().ui().startProgram(program,
                                     Spreadsheet_StartArguments(program, SheetLink_PipeName()));
        break;
    }
    }
}

void frmImportExcel::cmdFile_Click()
{
    const QString typed = QDir::fromNativeSeparators(txtFile->text().trimmed());
    QFileDialog dlg(this, Caption_Plain(LangText(690)),
                    typed.isEmpty() ? QDir::homePath() : QFileInfo(typed).absolutePath(),
                    LangText(691) + QStringLiteral(" (*.ods *.xlsx *.csv *.tsv *.txt)"));
    dlg.setObjectName(QStringLiteral("frmSheetFile"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (prog().ui().showModal(&dlg) == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
        txtFile->setText(QDir::toNativeSeparators(dlg.selectedFiles().constFirst()));
}

void frmImportExcel::ImportProcess_Start()
{
    const ImportRequest r = request();
    const bool file = optSource[1]->isChecked();
    int refusal = ImportProcess_Check(r);
    if (refusal == 0 && file && txtFile->text().trimmed().isEmpty())
        refusal = 697;
    if (refusal != 0) {
        prog().ui().message(LangText(refusal), MsgIcon::Critical, MsgButtons::Ok);
        cmdCommand[0]->setEnabled(true);
        cmdCommand[1]->setEnabled(true);
        return;
    }
    importing_ = true;
    for (QPushButton* button : cmdCommand)
        button->setEnabled(false);
    newImport_ = true;
    cmdCommand[1]->setText(LangText(675));
    cmdCommand[1]->setAccessibleName(Caption_Plain(LangText(675)));
    Frame1->setEnabled(false);
    status_.text.clear();
    lblLink->clear();

    std::unique_ptr<SheetLink> own;
    SheetLink* link = injected_;
    if (!link) {
        if (file) {
            int maxColumn = 0;
            for (int c : ImportRequest_Columns(r))
                maxColumn = qMax(maxColumn, c);
            own = std::make_unique<FileSheetLink>(
                QDir::fromNativeSeparators(txtFile->text().trimmed()), r.lastRow.toInt(),
                maxColumn);
        } else {
            own = std::make_unique<UnoSheetLink>(SheetLink_PipeName());
        }
        link = own.get();
    }
    Progress progress(*this);
    unitMade_ = true;
    const ImportOutcome outcome = ImportProcess_Run(*link, r, progress);
    lblLink->setText(QString());
    showStatus();
    importEnded(outcome);
}

void frmImportExcel::importEnded(const ImportOutcome& outcome)
{
    importing_ = false;
    if (outcome.finished) {
        accept();
        return;
    }
    const SheetLinkFailure& f = outcome.failure;
    const QString sheet = QStringLiteral(" \"") + request().sheetName.trimmed() + QLatin1Char('"');
    const bool file = optSource[1]->isChecked();
    switch (f.kind) {
    case SheetLinkError::NoAnswer:
        Status_AddLine(LangText(684));
        break;
    case SheetLinkError::TimeOut:
        Status_AddLine(LangText(685));
        break;
    case SheetLinkError::NoSheet:
        Status_AddLine(LangText(file ? 693 : 698) + sheet);
        break;
    case SheetLinkError::PastEnd:
        Status_AddLine(LangText(694) + QLatin1Char(' ') + QString::number(outcome.pastEnd));
        break;
    case SheetLinkError::Other:
    case SheetLinkError::None:
        if (file) {
            const int text = f.number == int(SheetFileError::TooLarge)     ? 696
                             : f.number == int(SheetFileError::Unreadable) ? 695
                                                                           : 692;
            Status_AddLine(LangText(text));
            ErrorLog_Append(QStringLiteral("A spreadsheet file could not be read."),
                            QStringLiteral("frmImportExcel_ImportProcess_Start()"), f.description);
        } else {
            ErrorReport(QStringLiteral(
                            "An error occurred while trying to set up a dde connection to Excel."),
                        QStringLiteral("frmImportExcel_ImportProcess_Start()"),
                        QStringLiteral("Error #%1: %2").arg(f.number).arg(f.description), false);
        }
        break;
    }
    cmdCommand[0]->setEnabled(true);
    cmdCommand[1]->setEnabled(true);
}

void frmImportExcel::closeEvent(QCloseEvent* event)
{
    if (importing_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmImportExcel::keyPressEvent(QKeyEvent* event)
{
    // Esc would close the dialog in the middle of an import.
    if (importing_ && event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool ImportExcel_Show(QWidget* parent)
{
    frmImportExcel dlg(parent);
    if (!Excel_CheckPathOK(prog().ExcelPath))
        prog().ui().message(LangText(686), MsgIcon::Warning, MsgButtons::Ok);
    prog().ui().showModal(&dlg);
    return dlg.unitMade();
}

bool SpreadsheetDialogs::showImport(QWidget* parent) { return ImportExcel_Show(parent); }

int SpreadsheetDialogs::showPathRequest(QWidget* parent) { return PathRequest_Show(parent); }
