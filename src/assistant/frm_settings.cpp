#include "assistant/frm_settings.h"

#include "assistant/assistant_state.h"
#include "assistant/autostart.h"
#include "assistant/frm_file_handler.h"
#include "assistant/frm_main.h"
#include "assistant/window_placement.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace assistant {

namespace {
QCheckBox* checkBox(QWidget* parent, const QRect& place)
{
    auto* box = new QCheckBox(parent);
    box->setGeometry(place);
    return box;
}

QRadioButton* radio(QWidget* parent, const QRect& place)
{
    auto* button = new QRadioButton(parent);
    button->setGeometry(place);
    return button;
}

int flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }
} // namespace

bool SoundFile_IsValid(const QString& path)
{
    return path.size() >= 5 && path.toLower().endsWith(QLatin1String(".wav")) &&
           QFileInfo(path).isFile();
}

frmSettings::frmSettings(frmMain* main) : QDialog(main), main_(main)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twSize(12360, 5400));

    // Left: General, AutoInsert, Word Recognition, Alarm; right: Files, Word Lists, Fonts.
    const std::array<QRect, 7> frames{twRect(120, 120, 5880, 660),   twRect(120, 840, 5880, 1740),
                                      twRect(120, 2640, 5880, 960),  twRect(120, 3660, 5880, 1080),
                                      twRect(6240, 120, 6000, 1020), twRect(6240, 1200, 6000, 660),
                                      twRect(6240, 1920, 6000, 2820)};
    for (int i = 0; i < 7; ++i) {
        frmFrame[i] = new QGroupBox(this);
        frmFrame[i]->setObjectName(QStringLiteral("frmFrame%1").arg(i));
        frmFrame[i]->setGeometry(frames[i]);
    }
    const auto row = [](int top) { return twRect(120, top, 5760, 285); };
    Check[0] = checkBox(frmFrame[0], row(300));
    Check[4] = checkBox(frmFrame[1], row(300));
    Check[1] = checkBox(frmFrame[1], twRect(120, 660, 4680, 285));
    Check[2] = checkBox(frmFrame[1], twRect(120, 1020, 4680, 285));
    Check[3] = checkBox(frmFrame[1], row(1380));
    for (int i = 0; i < 2; ++i) {
        txtLength[i] = new QLineEdit(frmFrame[1]);
        txtLength[i]->setObjectName(QStringLiteral("txtLength%1").arg(i));
        txtLength[i]->setGeometry(twRect(5040, 630 + i * 360, 600, 315));
        txtLength[i]->setMaxLength(2);
        txtLength[i]->setContextMenuPolicy(Qt::NoContextMenu);
        txtLength[i]->installEventFilter(this);
    }
    Opt_WordDetect[0] = radio(frmFrame[2], row(300));
    Opt_WordDetect[1] = radio(frmFrame[2], row(620));
    Check[5] = checkBox(frmFrame[3], row(300));
    txtSoundFile = new QLineEdit(frmFrame[3]);
    txtSoundFile->setObjectName(QStringLiteral("txtSoundFile"));
    txtSoundFile->setGeometry(twRect(120, 660, 5100, 315));
    cmdFileChange = new QPushButton(QStringLiteral("..."), frmFrame[3]);
    cmdFileChange->setObjectName(QStringLiteral("cmdFileChange"));
    cmdFileChange->setGeometry(twRect(5340, 645, 420, 345));
    Check[6] = checkBox(frmFrame[4], row(300));
    Check[7] = checkBox(frmFrame[4], row(640));
    Check[8] = checkBox(frmFrame[5], row(300));
    for (int i = 0; i < 9; ++i)
        Check[i]->setObjectName(QStringLiteral("Check%1").arg(i));
    for (int i = 0; i < 2; ++i)
        Opt_WordDetect[i]->setObjectName(QStringLiteral("Opt_WordDetect%1").arg(i));

    QWidget* fonts = frmFrame[6];
    optOption[0] = radio(fonts, row(300));
    optOption[1] = radio(fonts, row(600));
    optOption[0]->setObjectName(QStringLiteral("optOption0"));
    optOption[1]->setObjectName(QStringLiteral("optOption1"));
    for (int k = 0; k < 4; ++k) {
        const int top = 960 + k * 360;
        lblSlot[k] = new QLabel(fonts);
        lblSlot[k]->setGeometry(twRect(120, top, 1680, 285));
        lblFont[k] = new QLabel(fonts);
        lblFont[k]->setObjectName(QStringLiteral("lblFont%1").arg(k));
        lblFont[k]->setGeometry(twRect(1860, top, 1200, 285));
        QFont italic = lblFont[k]->font();
        italic.setItalic(true);
        lblFont[k]->setFont(italic);
        for (int j = 0; j < 2; ++j) {
            QCheckBox* box = checkBox(fonts, twRect(3180 + j * 1020, top, 960, 285));
            box->setObjectName(QStringLiteral("CheckFonts%1").arg(2 * k + j));
            // Shows the slot's font; it is chosen in the font dialog.
            box->setEnabled(false);
            CheckFonts[2 * k + j] = box;
        }
        cmdFontChange[k] = new QPushButton(QStringLiteral("..."), fonts);
        cmdFontChange[k]->setGeometry(twRect(5340, top - 15, 420, 315));
    }
    cmdFontChange[4] = new QPushButton(fonts);
    cmdFontChange[4]->setGeometry(twRect(120, 2400, 1500, 345));
    for (int k = 0; k < 5; ++k)
        cmdFontChange[k]->setObjectName(QStringLiteral("cmdFontChange%1").arg(k));

    for (int i = 0; i < 2; ++i) {
        cmdButton[i] = new QPushButton(this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        cmdButton[i]->setGeometry(twRect(9420 + i * 1440, 4860, 1380, 390));
    }
    cmdButton[0]->setDefault(true);
    // Beside the buttons: it is the desktop's setting, not one of the user's record.
    chkAutostart = checkBox(this, twRect(240, 4912, 5760, 285));
    chkAutostart->setObjectName(QStringLiteral("chkAutostart"));

    setWindowTitle(LangText(1030));
    for (int i = 0; i < 7; ++i)
        frmFrame[i]->setTitle(LangText(1031 + i));
    const std::array<int, 9> checkTexts{1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046};
    for (int i = 0; i < 9; ++i)
        Check[i]->setText(LangText(checkTexts[i]));
    // The boxes' labels are the check boxes in front of them.
    txtLength[0]->setAccessibleName(Caption_Plain(LangText(1039)));
    txtLength[1]->setAccessibleName(Caption_Plain(LangText(1040)));
    txtSoundFile->setAccessibleName(Caption_Plain(LangText(1043)));
    cmdFileChange->setAccessibleName(Caption_Plain(LangText(1043)));
    Opt_WordDetect[0]->setText(LangText(1047));
    Opt_WordDetect[1]->setText(LangText(1048));
    optOption[0]->setText(LangText(1049));
    optOption[1]->setText(LangText(1050));
    for (int k = 0; k < 4; ++k) {
        lblSlot[k]->setText(LangText(1051 + k));
        const int bold = 2 * k;
        CheckFonts[bold]->setText(LangText(1055));
        CheckFonts[bold + 1]->setText(LangText(1056));
        cmdFontChange[k]->setAccessibleName(Caption_Plain(LangText(1051 + k)));
    }
    cmdFontChange[4]->setText(LangText(1057));
    chkAutostart->setText(LangText(1075));
    cmdButton[0]->setText(LangText(1058));
    cmdButton[1]->setText(LangText(1059));

    connect(Check[5], &QCheckBox::toggled, this, [this](bool on) {
        txtSoundFile->setEnabled(on);
        cmdFileChange->setEnabled(on);
    });
    connect(optOption[1], &QRadioButton::toggled, this, [this](bool own) { Fonts_EnableOwn(own); });
    connect(cmdFileChange, &QPushButton::clicked, this, [this] { SoundFile_Choose(); });
    for (int k = 0; k < 4; ++k)
        connect(cmdFontChange[k], &QPushButton::clicked, this, [this, k] { Font_Change(k); });
    connect(cmdFontChange[4], &QPushButton::clicked, this, [this] { Fonts_SetDefault(); });
    connect(cmdButton[0], &QPushButton::clicked, this, [this] { GUI_SaveSettings(); });
    connect(cmdButton[1], &QPushButton::clicked, this, &QDialog::reject);

    Form_Centre(this);
    Window_ShowOnTop(main_, false);
    main_->Menues_ChangeMode(false);
}

frmSettings::~frmSettings() { main_->Menues_ChangeMode(true); }

void frmSettings::GUI_LoadSettings()
{
    chkAutostart->setChecked(Autostart_IsOn(Autostart_EntryPath()));
    const AssistUserSettings* s = assistState().currentSettings();
    if (!s)
        return;
    Check[0]->setChecked(s->MinimizeWindowAtStart == 1);
    Check[1]->setChecked(s->AutoInserSetWordLength == 1);
    Check[2]->setChecked(s->AutoInsertSetWordCount == 1);
    Check[3]->setChecked(s->AutoInsertIgnoreNewLines == 1);
    Check[4]->setChecked(s->AutoAutoInsert == 1);
    Check[6]->setChecked(s->AutoLoadLastFile == 1);
    Check[7]->setChecked(s->AutoSaveFile == 1);
    Check[8]->setChecked(s->WarningMoreThan50Entries == 1);
    txtLength[0]->setText(QString::number(s->AutoInsertMaxWordLength));
    txtLength[1]->setText(QString::number(s->AutoInsertMaxWordCount));
    Opt_WordDetect[s->AutoInsertType == 0 ? 0 : 1]->setChecked(true);
    const bool sound = !s->AlarmSoundFile.trimmed().isEmpty();
    Check[5]->setChecked(sound);
    txtSoundFile->setText(s->AlarmSoundFile);
    txtSoundFile->setEnabled(sound);
    cmdFileChange->setEnabled(sound);
    optOption[s->UseLXFonts ? 0 : 1]->setChecked(true);
    Fonts_EnableOwn(!s->UseLXFonts);
    GUI_LoadFontSettings();
}

void frmSettings::GUI_LoadFontSettings()
{
    const AssistUserSettings* s = assistState().currentSettings();
    if (!s)
        return;
    for (int k = 0; k < 4; ++k) {
        lblFont[k]->setText(s->Fonts[k].Name);
        const int bold = 2 * k;
        CheckFonts[bold]->setChecked(s->Fonts[k].Bold);
        CheckFonts[bold + 1]->setChecked(s->Fonts[k].Italic);
    }
}

bool frmSettings::GUI_SaveSettings()
{
    AssistUserSettings* s = assistState().currentSettings();
    if (!s)
        return false;
    if (Check[5]->isChecked() && !SoundFile_IsValid(txtSoundFile->text())) {
        prog().ui().message(LangText(1060), MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
    s->MinimizeWindowAtStart = flag(Check[0]);
    s->AutoInserSetWordLength = flag(Check[1]);
    s->AutoInsertSetWordCount = flag(Check[2]);
    s->AutoInsertIgnoreNewLines = flag(Check[3]);
    s->AutoAutoInsert = flag(Check[4]);
    s->AutoLoadLastFile = flag(Check[6]);
    s->AutoSaveFile = flag(Check[7]);
    s->WarningMoreThan50Entries = flag(Check[8]);
    s->AutoInsertType = Opt_WordDetect[0]->isChecked() ? 0 : 1;
    s->AutoInsertMaxWordLength = txtLength[0]->text().toInt();
    s->AutoInsertMaxWordCount = txtLength[1]->text().toInt();
    s->UseLXFonts = optOption[0]->isChecked();
    s->AlarmSoundFile = Check[5]->isChecked() ? txtSoundFile->text() : QString();
    Autostart_Apply();
    main_->GUI_SetUserFonts();
    accept();
    return true;
}

void frmSettings::Autostart_Apply()
{
    const QString path = Autostart_EntryPath();
    const bool on = chkAutostart->isChecked();
    // An entry the user has already (or a switched-off one) stays as it is.
    if (on == Autostart_IsOn(path))
        return;
    QString error;
    if (!Autostart_Set(path, on, QCoreApplication::applicationFilePath(), &error))
        ErrorReport(QStringLiteral("Cannot change the autostart entry."),
                    QStringLiteral("frmSettings_Autostart_Apply(") + path + QLatin1Char(')'), error,
                    false);
}

void frmSettings::Fonts_EnableOwn(bool own)
{
    for (int k = 0; k < 4; ++k) {
        lblSlot[k]->setEnabled(own);
        lblFont[k]->setEnabled(own);
        cmdFontChange[k]->setEnabled(own);
    }
    cmdFontChange[4]->setEnabled(own);
}

void frmSettings::Font_Change(int slot)
{
    AssistUserSettings* s = assistState().currentSettings();
    if (!s)
        return;
    FontDescription& f = s->Fonts[slot];
    QFont current(f.Name, f.Size);
    current.setBold(f.Bold);
    current.setItalic(f.Italic);
    QFontDialog dlg(current, this);
    dlg.setObjectName(QStringLiteral("frmFontSettings"));
    dlg.setOption(QFontDialog::DontUseNativeDialog);
    dlg.setWindowTitle(LangText(1051 + slot));
    if (prog().ui().showModal(&dlg) == QDialog::Accepted) {
        const QFont chosen = dlg.selectedFont();
        f.Name = chosen.family();
        f.Size = chosen.pointSize() > 0 ? chosen.pointSize() : f.Size;
        f.Bold = chosen.bold();
        f.Italic = chosen.italic();
    }
    GUI_LoadFontSettings();
}

void frmSettings::Fonts_SetDefault()
{
    if (AssistUserSettings* s = assistState().currentSettings())
        s->Fonts.fill(AssistFont_Default());
    GUI_LoadFontSettings();
}

void frmSettings::SoundFile_Choose()
{
    const FileHandlerChoice choice = AssistFileHandler_Show(FileRole::AlarmSound, this);
    if (choice.chosen)
        txtSoundFile->setText(choice.path);
}

bool frmSettings::eventFilter(QObject* watched, QEvent* event)
{
    const bool numberBox = watched == txtLength[0] || watched == txtLength[1];
    if (numberBox && event->type() == QEvent::MouseButtonPress) {
        // Nothing but typed digits may reach a number box, not even a paste.
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->clear();
    } else if (numberBox && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool digit =
            text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
        const bool control = key->key() == Qt::Key_Backspace || text.isEmpty() ||
                             key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!digit && !control) {
            prog().ui().beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace assistant
