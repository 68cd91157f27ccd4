#include "editor/frm_printer.h"

#include "editor/editor_unit.h"
#include "frame/error_report.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "frame/wrap_check_box.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {
constexpr int DialogWidth = 5010;
constexpr int DialogHeight = 2595;
constexpr int FewestLines = 10;
constexpr int MostLines = 50;
} // namespace

frmPrinter::frmPrinter(EntryList entries, QString unitPath, QStringList printerNames,
                       QWidget* parent)
    : QDialog(parent), entries_(std::move(entries)), unitPath_(std::move(unitPath)),
      printerNames_(std::move(printerNames))
{
    setObjectName(QStringLiteral("frmPrinter"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twSize(DialogWidth, DialogHeight));

    fraFrame[0] = new QGroupBox(this);
    fraFrame[0]->setGeometry(twRect(90, 30, 4830, 720));
    cmbPrinters = new QComboBox(fraFrame[0]);
    cmbPrinters->setObjectName(QStringLiteral("cmbPrinters"));
    cmbPrinters->setGeometry(twRect(120, 285, 4590, 330));

    fraFrame[1] = new QGroupBox(this);
    fraFrame[1]->setGeometry(twRect(90, 780, 4830, 1320));
    for (int i = 0; i < 2; ++i) {
        optOption[i] = new QRadioButton(fraFrame[1]);
        optOption[i]->setObjectName(QStringLiteral("optOption%1").arg(i));
        optOption[i]->setGeometry(twRect(120, 255 + 270 * i, 4590, 270));
    }
    optOption[0]->setChecked(true);
    CheckFont = new WrapCheckBox(fraFrame[1]);
    CheckFont->setObjectName(QStringLiteral("CheckFont"));
    CheckFont->setGeometry(twRect(120, 810, 4590, 450));
    CheckFont->setChecked(true);

    lblPages = new QLabel(this);
    lblPages->setObjectName(QStringLiteral("lblPages"));
    lblPages->setGeometry(twRect(90, 2175, 1590, 330));
    txtPages = new QLineEdit(QStringLiteral("50"), this);
    txtPages->setObjectName(QStringLiteral("txtPages"));
    txtPages->setGeometry(twRect(1710, 2175, 390, 330));
    txtPages->setMaxLength(2);
    txtPages->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}")), txtPages));
    txtPages->installEventFilter(this);
    lblPages->setBuddy(txtPages);
    const std::array<QString, 2> signs{QStringLiteral("+"), QStringLiteral("-")};
    for (int i = 0; i < 2; ++i) {
        cmdChange[i] = new QPushButton(signs[i], this);
        cmdChange[i]->setObjectName(QStringLiteral("cmdChange%1").arg(i));
        cmdChange[i]->setGeometry(twRect(2130 + 330 * i, 2175, 315, 330));
        cmdChange[i]->setAutoDefault(false);
        connect(cmdChange[i], &QPushButton::clicked, this, [this, i] { cmdChange_Click(i); });
    }
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twRect(2820, 2175, 900, 330));
    cmdOK->setDefault(true);
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(twRect(3750, 2175, 1170, 330));
    cmdClose->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrinter::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    setWindowTitle(LangText(730));
    fraFrame[0]->setTitle(LangText(731));
    fraFrame[1]->setTitle(LangText(732));
    for (int i = 0; i < 2; ++i)
        optOption[i]->setText(LangText(733 + i));
    lblPages->setText(LangText(735));
    CheckFont->setText(LangText(736));
    CheckFont->setAccessibleName(Caption_Plain(LangText(736)));
    cmdOK->setText(LangText(737));
    cmdClose->setText(LangText(738));
    cmbPrinters->setAccessibleName(LangText(731));
    cmdChange[0]->setAccessibleName(LangText(735) + QStringLiteral(" +"));
    cmdChange[1]->setAccessibleName(LangText(735) + QStringLiteral(" -"));
    Form_Centre(this);
}

void frmPrinter::Form_Load()
{
    Form_Centre(this);
    cmbPrinters->clear();
    if (printerNames_.isEmpty()) {
        cmdOK->setEnabled(false);
        prog().ui().message(LangText(743), MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    QStringList names = printerNames_;
    names.sort(Qt::CaseInsensitive);
    cmbPrinters->addItems(names);
    cmbPrinters->setCurrentIndex(0);
    cmdOK->setEnabled(true);
}

void frmPrinter::cmdChange_Click(int index)
{
    const int value = txtPages->text().toInt();
    int next = value + (index == 0 ? 1 : -1);
    if (value < FewestLines)
        next = FewestLines;
    else if (value > MostLines)
        next = MostLines;
    txtPages->setText(QString::number(std::clamp(next, FewestLines, MostLines)));
}

void frmPrinter::cmdOK_Click()
{
    setEnabled(false);
    const bool printed = Printer_StartPrint();
    setEnabled(true);
    if (printed)
        accept();
}

bool frmPrinter::Printer_StartPrint()
{
    Program& p = prog();
    const int lines = txtPages->text().toInt();
    if (lines < FewestLines || lines > MostLines) {
        p.ui().message(LangText(739), MsgIcon::Information, MsgButtons::Ok);
        return false;
    }
    PrintRequest request;
    request.direction =
        optOption[1]->isChecked() ? PrintDirection::NativeForeign : PrintDirection::ForeignNative;
    request.linesPerPage = lines;
    request.userFonts = CheckFont->isChecked();

    const QString name = cmbPrinters->currentText();
    PrintResult result;
    if (outputFile_.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull()) {
            result.error = {482, QStringLiteral("The printer \"%1\" is not available.").arg(name)};
        } else {
            QPrinter printer(info, QPrinter::HighResolution);
            printer.setDocName(LangText(730));
            Printer_SetUpPage(printer);
            result = Printer_PrintEntries(printer, entries_, unitPath_, request);
        }
    } else {
        QPrinter printer(QPrinter::HighResolution);
        Printer_SetUpPdf(printer, outputFile_);
        result = Printer_PrintEntries(printer, entries_, unitPath_, request);
    }
    if (!result.ok) {
        ErrorReport(QStringLiteral("Printing failed!"),
                    QStringLiteral("frmPrinter_Printer_StartPrint()"), result.error.details(),
                    false);
        return false;
    }
    return true;
}

// The lines field takes digits and Backspace; any other character beeps.
bool frmPrinter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPages && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool character = !text.isEmpty() && text.at(0).isPrint();
        if (character && !(text.size() == 1 && text.at(0).isDigit() && text.at(0) < u'\x80')) {
            prog().ui().beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Printer_Show(QWidget* parent)
{
    const Unit unit = Editor_UnitData();
    frmPrinter dlg(unit.entries, editorUnit().EditorUnitPath, QPrinterInfo::availablePrinterNames(),
                   parent);
    dlg.Form_Load();
    prog().ui().showModal(&dlg);
}
