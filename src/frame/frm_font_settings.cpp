#include "frame/frm_font_settings.h"

#include "frame/font_choice.h"
#include "frame/forms.h"
#include "frame/program.h"
#include "frame/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
constexpr int DialogWidth = 3645;
constexpr int DialogHeight = 3105;
// A preview larger than its box would only show its middle.
constexpr int PreviewLargest = 20;

// The installed fonts, and the program's own default font, which the system may only
// provide under another name (Arial as Liberation Sans).
QStringList screenFonts()
{
    QStringList fonts = QFontDatabase::families();
    const QString standard = prog().DefaultFont.family();
    if (!standard.isEmpty() && !fonts.contains(standard))
        fonts.append(standard);
    fonts.sort(Qt::CaseInsensitive);
    return fonts;
}
} // namespace

frmFontSettings::frmFontSettings(FontDescription& font, QWidget* parent, QStringList fonts)
    : QDialog(parent), font_(font), fonts_(fonts.isEmpty() ? screenFonts() : std::move(fonts))
{
    setObjectName(QStringLiteral("frmFontSettings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twSize(DialogWidth, DialogHeight));

    fraFrame[0] = new QGroupBox(this);
    fraFrame[0]->setGeometry(twRect(90, 30, 3465, 1380));
    for (int i = 0; i < 2; ++i) {
        lblLabel[i] = new QLabel(fraFrame[0]);
        lblLabel[i]->setObjectName(QStringLiteral("lblLabel%1").arg(i));
        CmbList[i] = new QComboBox(fraFrame[0]);
        CmbList[i]->setObjectName(QStringLiteral("CmbList%1").arg(i));
        lblLabel[i]->setBuddy(CmbList[i]);
        CheckFont[i] = new QCheckBox(fraFrame[0]);
        CheckFont[i]->setObjectName(QStringLiteral("CheckFont%1").arg(i));
    }
    lblLabel[0]->setGeometry(twRect(120, 240, 2295, 255));
    CmbList[0]->setGeometry(twRect(120, 495, 2295, 330));
    lblLabel[1]->setGeometry(twRect(2520, 240, 825, 255));
    CmbList[1]->setGeometry(twRect(2520, 495, 825, 330));
    CheckFont[0]->setGeometry(twRect(120, 945, 1500, 300));
    CheckFont[1]->setGeometry(twRect(1680, 945, 1665, 300));

    fraFrame[1] = new QGroupBox(this);
    fraFrame[1]->setGeometry(twRect(90, 1440, 3465, 1170));
    TXTPreview = new QPlainTextEdit(fraFrame[1]);
    TXTPreview->setObjectName(QStringLiteral("TXTPreview"));
    TXTPreview->setGeometry(twRect(120, 240, 3225, 840));
    TXTPreview->setTabChangesFocus(true);

    for (int i = 0; i < 2; ++i) {
        cmdAction[i] = new QPushButton(this);
        cmdAction[i]->setObjectName(QStringLiteral("cmdAction%1").arg(i));
        cmdAction[i]->setGeometry(twRect(90 + 1785 * i, 2670, 1680, 360));
    }
    cmdAction[0]->setDefault(true);
    cmdAction[1]->setAutoDefault(false);
    connect(cmdAction[0], &QPushButton::clicked, this, &frmFontSettings::Font_SetNew);
    connect(cmdAction[1], &QPushButton::clicked, this, &QDialog::reject);
    GUI_Initialize();
    for (QComboBox* list : CmbList)
        connect(list, &QComboBox::currentIndexChanged, this, &frmFontSettings::Preview_Change);
    for (QCheckBox* box : CheckFont)
        connect(box, &QCheckBox::toggled, this, &frmFontSettings::Preview_Change);
}

void frmFontSettings::GUI_Initialize()
{
    Form_Centre(this);
    for (QComboBox* list : CmbList) {
        list->blockSignals(true);
        list->clear();
    }
    CmbList[0]->addItems(fonts_);
    CmbList[1]->addItems(FontSizes_List());
    const FontSelection s = FontSelection_Of(fonts_, font_);
    CmbList[0]->setCurrentIndex(s.nameIndex);
    CmbList[1]->setCurrentIndex(s.sizeIndex);
    for (QComboBox* list : CmbList)
        list->blockSignals(false);
    for (QCheckBox* box : CheckFont)
        box->blockSignals(true);
    CheckFont[0]->setChecked(s.bold);
    CheckFont[1]->setChecked(s.italic);
    for (QCheckBox* box : CheckFont)
        box->blockSignals(false);

    setWindowTitle(LangText(590));
    fraFrame[0]->setTitle(LangText(591));
    lblLabel[0]->setText(LangText(592));
    lblLabel[1]->setText(LangText(593));
    CheckFont[0]->setText(LangText(594));
    CheckFont[1]->setText(LangText(595));
    fraFrame[1]->setTitle(LangText(596));
    TXTPreview->setPlainText(LangText(597));
    TXTPreview->setAccessibleName(LangText(596));
    cmdAction[0]->setText(LangText(598));
    cmdAction[1]->setText(LangText(599));
    for (QComboBox* list : CmbList)
        list->setAccessibleName(Caption_Plain(lblLabel[list == CmbList[1]]->text()));
    Preview_Change();
}

void frmFontSettings::Preview_Change()
{
    QFont f(CmbList[0]->currentText().isEmpty() ? font_.Name : CmbList[0]->currentText());
    f.setPointSize(std::min(CmbList[1]->currentText().toInt(), PreviewLargest));
    f.setBold(CheckFont[0]->isChecked());
    f.setItalic(CheckFont[1]->isChecked());
    TXTPreview->setFont(f);
}

void frmFontSettings::Font_SetNew()
{
    FontSelection s;
    s.nameIndex = CmbList[0]->currentIndex();
    s.sizeIndex = CmbList[1]->currentIndex();
    s.bold = CheckFont[0]->isChecked();
    s.italic = CheckFont[1]->isChecked();
    font_ = FontSelection_Apply(fonts_, s, font_);
    accept();
}

// The special-character window stands aside while the dialog is open.
void frmFontSettings::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    aside_ = std::make_unique<ToolWindowsAside>();
    connect(
        this, &QDialog::finished, this, [this] { aside_.reset(); }, Qt::SingleShotConnection);
}
