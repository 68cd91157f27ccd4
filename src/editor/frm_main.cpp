#include "editor/frm_main.h"

#include "frame/program.h"
#include "frame/settings_store.h"
#include "frame/twips.h"

#include <QCloseEvent>
#include <QLabel>

FRMMain::FRMMain(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMMain"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    lblStatus = new QLabel(this);
    lblStatus->setAccessibleName(QStringLiteral("Status"));
    setWindowState(Qt::WindowMaximized);
}

void FRMMain::Form_Load()
{
    setWindowTitle(prog().ProgramTitle);
    Status_OutPut(LangText(6));
    TimeShowDots = true;
    InputMode = -1;
    WindowChange = false;
    OptionsSheetsDoNotChange = false;
}

void FRMMain::Status_OutPut(const QString& text)
{
    lblStatus->setText(text);
    lblStatus->setGeometry(tw(120), height() - tw(360), width() - tw(240), tw(300));
}

void FRMMain::LoginProcess_Begin() { emit loginRequested(); }

void FRMMain::closeEvent(QCloseEvent* event)
{
    Settings_SaveAll(prog());
    event->accept();
}
