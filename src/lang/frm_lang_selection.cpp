#include "lang/frm_lang_selection.h"

#include "frame/addresses.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {
QPlainTextEdit* greyBox(QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, QColor(224, 224, 224));
    box->setPalette(pal);
    return box;
}
} // namespace

frmLangSelection::frmLangSelection(bool fromSettingsPage, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLangSelection"));
    setWindowTitle(QStringLiteral("Corvane's Lexmera"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twSize(6600, 5880));

    imgGlobe = new QLabel(this);
    imgGlobe->setPixmap(QIcon(QStringLiteral(":/images/globe.svg")).pixmap(tw(720), tw(720)));
    imgGlobe->setGeometry(twRect(180, 180, 720, 720));
    imgGlobe->setAccessibleName(QStringLiteral("Globe"));

    for (int i = 0; i < 8; ++i)
        lblLabel[i] = new QLabel(this);
    lblLabel[0]->setText(QStringLiteral("Language selection / Sprachwahl"));
    QFont bold = lblLabel[0]->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 2);
    lblLabel[0]->setFont(bold);
    lblLabel[0]->setGeometry(twRect(1080, 180, 5300, 360));
    lblLabel[1]->setText(QStringLiteral("Please choose your language and time formats..."));
    lblLabel[1]->setGeometry(twRect(1080, 560, 5300, 260));
    lblLabel[2]->setText(QStringLiteral("Bitte wählen Sie Ihre Sprach- und Zeiteinstellung..."));
    lblLabel[2]->setGeometry(twRect(1080, 820, 5300, 260));

    lblLabel[6]->setText(QStringLiteral("Language / Sprache:"));
    lblLabel[6]->setGeometry(twRect(180, 1260, 6240, 260));
    cmbLanguages = new QComboBox(this);
    cmbLanguages->setGeometry(twRect(180, 1530, 6240, 330));
    lblLabel[6]->setBuddy(cmbLanguages);
    cmbLanguages->setAccessibleName(lblLabel[6]->text());

    txtCopyright = greyBox(this);
    txtCopyright->setGeometry(twRect(180, 1920, 6240, 700));
    txtCopyright->setAccessibleName(QStringLiteral("Copyright"));

    lblLabel[7]->setText(QStringLiteral("Time Format / Zeiteinstellung:"));
    lblLabel[7]->setGeometry(twRect(180, 2760, 6240, 260));
    cmbDateFormat = new QComboBox(this);
    cmbDateFormat->addItems({QStringLiteral("German / Deutsch"),
                             QStringLiteral("British / Britisch"),
                             QStringLiteral("American / Amerikanisch")});
    cmbDateFormat->setCurrentIndex(-1);
    cmbDateFormat->setGeometry(twRect(180, 3030, 6240, 330));
    lblLabel[7]->setBuddy(cmbDateFormat);
    cmbDateFormat->setAccessibleName(lblLabel[7]->text());

    txtDateFormat = greyBox(this);
    txtDateFormat->setGeometry(twRect(180, 3420, 6240, 600));
    txtDateFormat->setAccessibleName(QStringLiteral("Preview / Vorschau"));

    lblLabel[3]->setText(QStringLiteral("The latest language packs are available online:"));
    lblLabel[4]->setText(QStringLiteral("Aktuelle Sprachpakete stehen online zur Verfügung:"));
    lblLabel[3]->setGeometry(twRect(180, 4140, 6240, 260));
    lblLabel[4]->setGeometry(twRect(180, 4400, 6240, 260));
    lblLabel[5]->setText(Address_LangPackPage());
    QFont link = lblLabel[5]->font();
    link.setBold(true);
    link.setUnderline(true);
    lblLabel[5]->setFont(link);
    // Dark blue; with the focus it shows a dotted frame, so Enter is seen to open it.
    lblLabel[5]->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(0, 0, 128); border: 1px solid transparent; }"
                       "QLabel:focus { border: 1px dotted rgb(0, 0, 128); }"));
    lblLabel[5]->setCursor(Qt::PointingHandCursor);
    // As wide as the address, so the frame and the clicks keep to the link itself.
    const int linkWidth = std::min(tw(6240), lblLabel[5]->sizeHint().width() + tw(120));
    lblLabel[5]->setGeometry((width() - linkWidth) / 2, tw(4680), linkWidth, tw(280));
    // Reachable by Tab as well, so the link works without a mouse.
    lblLabel[5]->setFocusPolicy(Qt::TabFocus);
    lblLabel[5]->installEventFilter(this);
    for (int i : {3, 4, 5})
        lblLabel[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    cmdAction =
        new QPushButton(fromSettingsPage ? QStringLiteral("&OK") : QStringLiteral("&Start"), this);
    cmdAction->setDefault(true);
    cmdAction->setGeometry(twRect(4920, 5220, 1500, 420));
    cmdAction->setAccessibleName(Caption_Plain(cmdAction->text()));

    // The keyboard starts on the list, and Enter presses Start.
    setTabOrder(cmbLanguages, cmbDateFormat);
    setTabOrder(cmbDateFormat, lblLabel[5]);
    setTabOrder(lblLabel[5], cmdAction);
    cmbLanguages->setFocus();

    connect(cmbLanguages, &QComboBox::activated, this, [this] { cmbLanguages_Click(); });
    connect(cmbDateFormat, &QComboBox::currentIndexChanged, this,
            [this] { cmbDateFormat_Click(); });
    connect(cmdAction, &QPushButton::clicked, this, [this] { cmdAction_Click(); });
    Form_Centre(this);
}

bool frmLangSelection::LanguagePacks_Load()
{
    Program& p = prog();
    cmbLanguages->clear();
    int storedFormat = -1;
    packs_ = ::LanguagePacks_LoadList(&storedFormat);
    if (packs_.isEmpty()) {
        p.ui().message(LangSelection_NoPacksMessage(), MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
    for (const PackRecord& r : packs_)
        cmbLanguages->addItem(r.ID);
    cmbLanguages->setCurrentIndex(LangSelection_DefaultIndex(packs_, p.LangPackPath));
    cmbLanguages_Click();
    if (storedFormat >= 0 && storedFormat <= 2)
        cmbDateFormat->setCurrentIndex(storedFormat);
    return true;
}

void frmLangSelection::cmbLanguages_Click()
{
    const int i = cmbLanguages->currentIndex();
    if (i < 0 || i >= packs_.size())
        return;
    txtCopyright->setPlainText(LangSelection_CopyrightText(packs_[i]));
    cmbDateFormat->setCurrentIndex(packs_[i].Region >= 0 && packs_[i].Region <= 2 ? packs_[i].Region
                                                                                  : -1);
    cmbDateFormat_Click();
}

void frmLangSelection::cmbDateFormat_Click()
{
    txtDateFormat->setPlainText(TimeFormat_ShowPreview(cmbDateFormat->currentIndex()));
}

void frmLangSelection::lblLink_Click()
{
    // From the Settings page the main window behind goes to the task bar.
    System_ShellOpen(Address_LangPackPage(), parentWidget() ? parentWidget()->window() : nullptr);
}

void frmLangSelection::cmdAction_Click()
{
    Program& p = prog();
    const int i = cmbLanguages->currentIndex();
    if (i < 0 || i >= packs_.size()) {
        p.ui().message(LangSelection_NoLanguageMessage(), MsgIcon::Critical, MsgButtons::Ok);
        return;
    }
    const PackRecord& pack = packs_[i];
    if (pack.Compatibility != p.ProgramVersion()) {
        p.ui().message(LangSelection_IncompatibleMessage(pack.Compatibility), MsgIcon::Information,
                       MsgButtons::Ok);
        return;
    }
    p.LangPackPath = pack.path;
    p.TimeFormatID = cmbDateFormat->currentIndex();
    accept();
}

bool frmLangSelection::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblLabel[5] && event->type() == QEvent::MouseButtonRelease) {
        lblLink_Click();
        return true;
    }
    if (watched == lblLabel[5] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            lblLink_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LangSelection_FromSettingsPage(QWidget* parent)
{
    Program& p = prog();
    const QString oldPack = p.LangPackPath;
    const int oldFormat = p.TimeFormatID;
    frmLangSelection dlg(true, parent);
    if (!dlg.LanguagePacks_Load())
        return;
    p.ui().showModal(&dlg);
    if (p.LangPackPath != oldPack || p.TimeFormatID != oldFormat)
        p.ui().message(LangSelection_RestartMessage(), MsgIcon::Information, MsgButtons::Ok);
}
