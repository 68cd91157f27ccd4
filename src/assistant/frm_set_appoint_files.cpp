#include "assistant/frm_set_appoint_files.h"

#include "assistant/appointment_edit.h"
#include "assistant/assistant_state.h"
#include "assistant/frm_file_handler.h"
#include "frame/forms.h"
#include "frame/program.h"
#include "frame/twips.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace assistant {

frmSetAppointFiles::frmSetAppointFiles(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSetAppointFiles"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twSize(5400, 3780));
    setWindowTitle(LangText(1009));

    frmFrame[0] = new QGroupBox(LangText(1010), this);
    frmFrame[0]->setGeometry(twRect(120, 90, 5160, 900));
    frmFrame[1] = new QGroupBox(LangText(1011), this);
    frmFrame[1]->setGeometry(twRect(120, 1080, 5160, 1980));
    for (int i = 0; i < 2; ++i)
        frmFrame[i]->setObjectName(QStringLiteral("frmFrame%1").arg(i));

    txtFile = new QLineEdit(frmFrame[0]);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    txtFile->setReadOnly(true);
    txtFile->setGeometry(twRect(120, 360, 4410, 345));
    txtFile->setAccessibleName(Caption_Plain(LangText(1010)));
    cmdChoose = new QPushButton(QStringLiteral("..."), frmFrame[0]);
    cmdChoose->setObjectName(QStringLiteral("cmdChoose"));
    cmdChoose->setGeometry(twRect(4590, 360, 450, 345));
    cmdChoose->setAccessibleName(LangText(967));

    for (int i = 0; i < 2; ++i) {
        optMode[i] = new QRadioButton(LangText(1013 - i), frmFrame[1]);
        optMode[i]->setObjectName(QStringLiteral("optMode%1").arg(i));
        optMode[i]->setGeometry(twRect(180, 330 + 390 * i, 4800, 330));
    }
    lblOptionFiles = new QLabel(LangText(1014), frmFrame[1]);
    lblOptionFiles->setGeometry(twRect(180, 1140, 4800, 300));
    cmbOptionFiles = new QComboBox(frmFrame[1]);
    cmbOptionFiles->setObjectName(QStringLiteral("cmbOptionFiles"));
    cmbOptionFiles->setGeometry(twRect(180, 1470, 4800, 345));
    lblOptionFiles->setBuddy(cmbOptionFiles);

    cmdButton[0] = new QPushButton(LangText(1015), this);
    cmdButton[0]->setGeometry(twRect(2760, 3210, 1200, 420));
    cmdButton[0]->setDefault(true);
    cmdButton[1] = new QPushButton(LangText(1016), this);
    cmdButton[1]->setGeometry(twRect(4080, 3210, 1200, 420));
    for (int i = 0; i < 2; ++i)
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
    // An entry without a unit could start nothing.
    cmdButton[0]->setEnabled(false);

    optMode[1]->setChecked(true);
    OptionFiles_Load();
    connect(optMode[1], &QRadioButton::toggled, this, [this] { OptionFiles_Load(); });
    connect(cmdChoose, &QPushButton::clicked, this, &frmSetAppointFiles::cmdChoose_Click);
    connect(txtFile, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdButton[0]->setEnabled(!text.isEmpty()); });
    connect(cmdButton[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdButton[1], &QPushButton::clicked, this, &QDialog::reject);
    Form_Centre(this);
    // The path box only shows what the file dialog chose.
    cmdChoose->setFocus();
}

void frmSetAppointFiles::OptionFiles_Load()
{
    cmbOptionFiles->clear();
    cmbOptionFiles->addItem(LangText(140));
    const QString options = assistState().UserFolder + QStringLiteral("options");
    cmbOptionFiles->addItems(OptionSheet_Names(options, optMode[1]->isChecked()));
    cmbOptionFiles->setCurrentIndex(0);
}

void frmSetAppointFiles::cmdChoose_Click()
{
    if (const std::optional<QString> unit = AppointUnit_Choose(this))
        txtFile->setText(*unit);
}

AppointUnit frmSetAppointFiles::unitEntry() const
{
    return {txtFile->text(), cmbOptionFiles->currentText(),
            optMode[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0")};
}

std::optional<QString> AppointUnit_Choose(QWidget* parent)
{
    const FileHandlerChoice choice = AssistFileHandler_Show(FileRole::AppointmentUnit, parent);
    if (!choice.chosen || choice.path.isEmpty())
        return std::nullopt;
    return choice.onlyUnknown ? choice.path + QLatin1Char('*') : choice.path;
}

} // namespace assistant
