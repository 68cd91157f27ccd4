#include "main/frm_intro.h"

#include "frame/file_utils.h"
#include "frame/forms.h"
#include "frame/instance_lock.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/settings_store.h"
#include "frame/twips.h"
#include "lang/frm_lang_selection.h"
#include "lang/pack_loader.h"
#include "main/frm_convert.h"
#include "main/main_state.h"
#include "main/startup.h"
#include "mainwin/frm_main.h"
#include "study/tasks.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QTimer>

bool Main_PrepareLanguage(Program& p)
{
    SettingsStore& s = p.settings();
    p.LangPackPath = s.GetSetting(QStringLiteral("Settings"), QStringLiteral("LangPack"),
                                  QStringLiteral("none.lng"));
    p.TimeFormatID =
        s.GetSettingInt(QStringLiteral("Settings"), QStringLiteral("TimeFormatID"), -1);
    if (p.LangPackPath.isEmpty() || !File_Exists(p.LangPackPath)) {
        frmLangSelection dlg;
        if (!dlg.LanguagePacks_Load())
            return false;
        if (p.ui().showModal(&dlg) != QDialog::Accepted)
            return false;
    }
    LanguagePack_Load();
    return true;
}

bool Main(Program& p)
{
    if (!p.records())
        MainState_Install(p);
    if (!Main_PrepareLanguage(p))
        return false;
    auto* intro = new FRMIntro;
    intro->setAttribute(Qt::WA_DeleteOnClose);
    if (!intro->Form_Load()) {
        intro->deleteLater();
        return false;
    }
    intro->show();
    return true;
}

FRMIntro::FRMIntro(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRMIntro"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(twSize(7200, 4800));
    setAccessibleName(QStringLiteral("Lexmera"));

    IMGIntro = new QLabel(this);
    IMGIntro->setGeometry(0, 0, width(), height());
    IMGIntro->setPixmap(QIcon(QStringLiteral(":/images/intro.svg")).pixmap(size()));
    IMGIntro->setAccessibleName(QStringLiteral("Lexmera"));
    IMGListIntro.append(QIcon(QStringLiteral(":/images/intro_alt.svg")).pixmap(size()));

    LBLVersion = new QLabel(this);
    LBLVersion->setGeometry(twRect(4800, 4260, 2220, 300));
    LBLVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette pal = LBLVersion->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    LBLVersion->setPalette(pal);

    TimerIntro = new QTimer(this);
    connect(TimerIntro, &QTimer::timeout, this, &FRMIntro::TimerIntro_Timer);
    TimerIntro->start(2000);
}

void FRMIntro::openConversion()
{
    FRMConvert dlg;
    prog().ui().showModal(&dlg);
}

FRMIntro::~FRMIntro() = default;

bool FRMIntro::Form_Load()
{
    Program& p = prog();
    if (!p.instanceLock)
        p.instanceLock = std::make_unique<InstanceLock>(QStringLiteral("lexmera"), p.ProgramDir());
    if (!p.instanceLock->tryLock()) {
        TimerIntro->stop();
        p.ui().message(LangText(14), MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }
    Form_Centre(this);
    LBLVersion->setText(LangText(2) + QLatin1Char(' ') + p.ProgramVersion());
    LBLVersion->setAccessibleName(LBLVersion->text());
    if (!LangPack_IsGermanChosen(p))
        IMGIntro->setPixmap(IMGListIntro.first());
    TimerIntro->setInterval(2000);
    p.collectInstalledFonts();
    Startup_ReadValues(p);
    Settings_CheckUserDirs(p);
    // After the folders, so that an ignored hand-over can be written into the error log.
    Prog_GetParams();
    // The conversion prompt and a fatal newer-format report stand over the intro.
    show();
    StoredFormat_Check(
        p,
        [this](bool pause) {
            if (pause)
                TimerIntro->stop();
            else
                TimerIntro->start();
        },
        [this] { openConversion(); });
    return true;
}

void FRMIntro::TimerIntro_Timer()
{
    ++tick_;
    if (tick_ == 1) {
        TimerIntro->setInterval(3100);
        main_ = new FRMMain;
        MainWindow_BuildPages(*main_);
        main_->setAttribute(Qt::WA_DeleteOnClose);
        main_->Form_Load();
        main_->setEnabled(false);
        main_->show();
        main_->lower();
        raise();
        return;
    }
    TimerIntro->stop();
    FRMMain* main = main_;
    close();
    main->setEnabled(true);
    main->raise();
    main->activateWindow();
    main->LoginProcess_Begin();
}
