#include "mainwin/frm_start_screen.h"

#include "frame/addresses.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/registered.h"
#include "frame/twips.h"
#include "mainwin/frm_main.h"
#include "mainwin/hints.h"
#include "mainwin/main_window_parts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int DialogWidth = 5430;
constexpr int DialogHeight = 6690;
constexpr int RowTop = 150;
constexpr int RowStep = 840;
constexpr int CloseStep = 7;
const QColor LightBlue(120, 190, 255);

// Per step: its picture, and the labels of its title and its description.
struct Step {
    const char* picture;
    int title;
    int description;
};
// The archive's two labels were added last, so they carry the highest numbers.
constexpr std::array<Step, frmStartScreen::StepCount> Steps{{
    {":/images/mode_editor.svg", 0, 1},
    {":/images/mode_test.svg", 2, 3},
    {":/images/lib_folder.svg", 13, 12},
    {":/images/globe.svg", 4, 5},
    {":/images/mode_web.svg", 6, 7},
    {":/images/mode_info.svg", 8, 9},
    {":/images/start_manual.svg", 10, 11},
}};
} // namespace

frmStartScreen::frmStartScreen(FRMMain* main, StartActions* actions)
    : QDialog(main), main_(main), actions_(actions)
{
    setObjectName(QStringLiteral("frmStartScreen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twSize(DialogWidth, DialogHeight));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    for (int i = 0; i < int(lblLabel.size()); ++i) {
        const bool title =
            std::any_of(Steps.begin(), Steps.end(), [i](const Step& s) { return s.title == i; });
        lblLabel[i] = MainWindow_Label(this, MainWindow_Arial(title ? 10 : 9, title),
                                       title ? LightBlue : QColor(Qt::white),
                                       Qt::AlignLeft | (title ? Qt::AlignBottom : Qt::AlignTop));
        lblLabel[i]->setObjectName(QStringLiteral("lblLabel%1").arg(i));
        lblLabel[i]->setWordWrap(!title);
    }
    for (int k = 0; k < StepCount; ++k) {
        const int top = RowTop + RowStep * k;
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("cmdAction%1").arg(k));
        b->setGeometry(twRect(180, top, 660, 660));
        b->setIcon(QIcon(QString::fromLatin1(Steps[k].picture)));
        b->setIconSize(twSize(480, 480));
        // Every picture on a tile of its own, so that they all look alike in size.
        b->setStyleSheet(QStringLiteral(
            "QToolButton { background: #0b2a5b; border: 1px solid #6193e9; border-radius: 6px; }"
            "QToolButton:hover, QToolButton:focus { background: #1d4f9c; border-color: #ffffff; }"
            "QToolButton:pressed { background: #061a3a; }"));
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QToolButton::clicked, this, [this, k] { cmdAction_Click(k); });
        cmdPicture[k] = b;
        lblLabel[Steps[k].title]->setGeometry(twRect(1020, top, 4230, 300));
        lblLabel[Steps[k].description]->setGeometry(twRect(1020, top + 300, 4230, 450));
    }
    Check = new QCheckBox(this);
    Check->setObjectName(QStringLiteral("Check"));
    Check->setGeometry(twRect(180, 6150, 3690, 360));
    Check->setFont(MainWindow_Arial(9));
    Check->setPalette(pal);
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdAction7"));
    cmdClose->setGeometry(twRect(3960, 6135, 1290, 390));
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdAction_Click(CloseStep); });
    connect(this, &QDialog::finished, this, &frmStartScreen::StartScreen_Closed);
    GUI_Initialize();
}

void frmStartScreen::GUI_Initialize()
{
    Form_Centre(this);
    const UserRecord* user = prog().currentUser();
    Check->setChecked(user && user->ShowStartDialogue == 1);
    aside_ = std::make_unique<ToolWindowsAside>();
    setWindowTitle(LangText(800));
    for (int i = 0; i < int(lblLabel.size()); ++i)
        lblLabel[i]->setText(LangText(801 + i));
    for (int k = 0; k < StepCount; ++k) {
        const QString title = LangText(801 + Steps[k].title);
        cmdPicture[k]->setToolTip(title);
        cmdPicture[k]->setAccessibleName(title);
        lblLabel[Steps[k].title]->setBuddy(cmdPicture[k]);
    }
    Check->setText(LangText(815));
    cmdClose->setText(LangText(816));
}

void frmStartScreen::cmdAction_Click(int index)
{
    // The dialog closes before each step, so that what the step opens stands alone.
    accept();
    const QString pack = prog().lang().ID;
    switch (index) {
    case 0:
        if (StartActions* a = Interface_Require(actions_, "StartActions"))
            a->Start_NewUnit();
        break;
    case 1:
        if (StartActions* a = Interface_Require(actions_, "StartActions"))
            a->Start_TestUnits();
        break;
    case 2:
        if (StartActions* a = Interface_Require(actions_, "StartActions"))
            a->Start_ArchiveImport();
        break;
    case 3:
        ShellOpen(Help_ArchiveAddress(pack));
        break;
    case 4:
        if (main_)
            main_->WebPage_Open();
        else
            ShellOpen(Address_HomePage());
        break;
    case 5:
    case 6:
        HelpPage_Open(index == 5);
        break;
    default:
        break;
    }
}

void frmStartScreen::ShellOpen(const QString& target)
{
    if (main_)
        main_->Window_Minimize();
    prog().ui().shellOpen(target);
}

void frmStartScreen::HelpPage_Open(bool faq)
{
    Program& p = prog();
    const HelpPage page = faq ? Help_FaqPage(p.lang().ID) : Help_ManualPage(p.lang().ID);
    const QString path = p.ProgramDir() + QLatin1Char('/') + page.fileName;
    System_CopyFileFromRes(page.resource, path);
    Help_ProvideDocument(p.ProgramDir(), Program_SharedDir(QCoreApplication::applicationDirPath()),
                         page.document);
    if (File_Exists(path))
        ShellOpen(path);
}

void frmStartScreen::StartScreen_Closed()
{
    if (UserRecord* user = prog().currentUser())
        user->ShowStartDialogue = Check->isChecked() ? 1 : 0;
    aside_.reset();
}

void StartScreen_Show(FRMMain* main, StartActions* actions)
{
    if (!prog().currentUser())
        return;
    frmStartScreen dlg(main, actions);
    prog().ui().showModal(&dlg);
}
