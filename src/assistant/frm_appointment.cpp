#include "assistant/frm_appointment.h"

#include "assistant/appointment_edit.h"
#include "assistant/assistant_state.h"
#include "assistant/frm_main.h"
#include "assistant/frm_set_appoint_files.h"
#include "assistant/window_placement.h"
#include "frame/clock.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace assistant {

namespace {
const QString PickedStyle =
    QStringLiteral("QPushButton { background-color: #00c000; border: 1px solid #008000; }");
const QString DayStyle =
    QStringLiteral("QPushButton { background-color: #e0e0e0; border: 1px solid #c0c0c0; }"
                   "QPushButton:focus { border: 1px solid #3f6fb5; }");
constexpr int FirstYears = 20;

QString storedDay(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
QDate fromStoredDay(const QString& s) { return QDate::fromString(s, QStringLiteral("dd.MM.yyyy")); }
} // namespace

frmAppointment::frmAppointment(frmMain* main, const Appoint& work, int editedIndex)
    : QDialog(main), main_(main), work_(work), editedIndex_(editedIndex)
{
    setObjectName(QStringLiteral("frmAppointment"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twSize(6600, 5880));
    setWindowTitle(LangText(833));
    const int format = prog().TimeFormatID;

    for (int i = 0; i < 2; ++i) {
        frmFrame[i] = new QGroupBox(LangText(834 + 4 * i), this);
        frmFrame[i]->setObjectName(QStringLiteral("frmFrame%1").arg(i));
    }
    frmFrame[0]->setGeometry(twRect(120, 90, 6360, 2280));
    frmFrame[1]->setGeometry(twRect(120, 2460, 6360, 2640));

    QWidget* f0 = frmFrame[0];
    for (int i = 0; i < 2; ++i) {
        optDate[i] = new QRadioButton(LangText(835 + i), f0);
        optDate[i]->setObjectName(QStringLiteral("optDate%1").arg(i));
        optDate[i]->setGeometry(twRect(180, 330 + 480 * i, 1500, 330));
        cmbTime[i] = new QComboBox(f0);
        cmbTime[i]->setObjectName(QStringLiteral("cmbTime%1").arg(i));
        cmbTime[i]->setEditable(true);
        cmbTime[i]->setInsertPolicy(QComboBox::NoInsert);
        cmbTime[i]->addItems(TimeList_Entries(format));
        cmbTime[i]->setCurrentText(TimeList_Noon(format));
        cmbTime[i]->setGeometry(twRect(4320, 330 + 480 * i, 1860, 345));
        cmbTime[i]->setAccessibleName(Caption_Plain(LangText(835 + i)));
    }
    txtDay = new QLineEdit(f0);
    txtDay->setObjectName(QStringLiteral("txtDay"));
    txtDay->setReadOnly(true);
    txtDay->setGeometry(twRect(1740, 330, 2040, 345));
    txtDay->setAccessibleName(Caption_Plain(LangText(835)));
    cmdGetDate = new QPushButton(QStringLiteral("..."), f0);
    cmdGetDate->setObjectName(QStringLiteral("cmdGetDate"));
    cmdGetDate->setGeometry(twRect(3810, 330, 420, 345));
    cmdGetDate->setAccessibleName(LangText(941));
    cmbDay[1] = new QComboBox(f0);
    cmbDay[1]->setObjectName(QStringLiteral("cmbDay1"));
    for (int d = 0; d < 7; ++d)
        cmbDay[1]->addItem(LangText(849 + d));
    for (int d = 1; d <= 31; ++d)
        cmbDay[1]->addItem(LangText(856) + QLatin1Char(' ') + QString::number(d) + LangText(857));
    cmbDay[1]->setGeometry(twRect(1740, 810, 2490, 345));
    cmbDay[1]->setAccessibleName(Caption_Plain(LangText(836)));

    lblDescription = new QLabel(LangText(837), f0);
    lblDescription->setGeometry(twRect(180, 1320, 6000, 300));
    txtDescription = new QLineEdit(f0);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setMaxLength(200);
    txtDescription->setGeometry(twRect(180, 1650, 6000, 345));
    txtDescription->installEventFilter(this);
    lblDescription->setBuddy(txtDescription);

    QWidget* f1 = frmFrame[1];
    LVFiles = new QTreeWidget(f1);
    LVFiles->setObjectName(QStringLiteral("LVFiles"));
    LVFiles->setGeometry(twRect(120, 300, 5580, 2220));
    LVFiles->setRootIsDecorated(false);
    LVFiles->setColumnCount(3);
    LVFiles->setHeaderLabels({LangText(1020), LangText(1021), LangText(1022)});
    LVFiles->setColumnWidth(0, tw(3300));
    LVFiles->setColumnWidth(1, tw(1500));
    LVFiles->setAccessibleName(Caption_Plain(LangText(838)));
    cmdbutton[2] = new QPushButton(QStringLiteral("+"), f1);
    cmdbutton[2]->setGeometry(twRect(5790, 300, 450, 420));
    cmdbutton[2]->setAccessibleName(LangText(1009));
    cmdbutton[2]->setToolTip(LangText(1009));
    cmdbutton[3] = new QPushButton(QStringLiteral("-"), f1);
    cmdbutton[3]->setGeometry(twRect(5790, 780, 450, 420));
    cmdbutton[3]->setAccessibleName(LangText(940));
    cmdbutton[3]->setToolTip(LangText(940));
    cmdbutton[3]->setEnabled(false);

    cmdbutton[0] = new QPushButton(LangText(839), this);
    cmdbutton[0]->setGeometry(twRect(3960, 5280, 1200, 420));
    cmdbutton[0]->setDefault(true);
    cmdbutton[1] = new QPushButton(LangText(840), this);
    cmdbutton[1]->setGeometry(twRect(5280, 5280, 1200, 420));
    for (int i = 0; i < 4; ++i)
        cmdbutton[i]->setObjectName(QStringLiteral("cmdbutton%1").arg(i));

    buildPlan();

    connect(optDate[0], &QRadioButton::toggled, this, [this](bool once) { Options_Enable(!once); });
    connect(cmdGetDate, &QPushButton::clicked, this, &frmAppointment::Plan_Toggle);
    connect(cmdbutton[0], &QPushButton::clicked, this, &frmAppointment::Appoint_RefreshOK);
    connect(cmdbutton[1], &QPushButton::clicked, this, &frmAppointment::reject);
    connect(cmdbutton[2], &QPushButton::clicked, this, &frmAppointment::Units_Add);
    connect(cmdbutton[3], &QPushButton::clicked, this, &frmAppointment::Units_DeleteSelected);
    connect(LVFiles, &QTreeWidget::itemClicked, this,
            [this] { cmdbutton[3]->setEnabled(LVFiles->topLevelItemCount() > 0); });

    Form_Centre(this);
    Window_ShowOnTop(main_, false);
    main_->Menues_ChangeMode(false);
    optDate[0]->setChecked(true);
    Options_Enable(false);
    GUI_LoadWork();
}

frmAppointment::~frmAppointment()
{
    Window_ShowOnTop(main_, true);
    main_->Menues_ChangeMode(true);
}

void frmAppointment::buildPlan()
{
    picPlan = new QFrame(this);
    picPlan->setObjectName(QStringLiteral("picPlan"));
    picPlan->setFrameShape(QFrame::Panel);
    picPlan->setFrameShadow(QFrame::Raised);
    picPlan->setAutoFillBackground(true);
    // Below the day box, in front of the other controls.
    picPlan->setGeometry(twRect(1860, 795, 3660, 3705));
    cmbMonth = new QComboBox(picPlan);
    cmbMonth->setObjectName(QStringLiteral("cmbMonth"));
    for (int m = 0; m < 12; ++m)
        cmbMonth->addItem(LangText(863 + m));
    cmbMonth->setGeometry(twRect(90, 90, 2040, 345));
    cmbMonth->setAccessibleName(LangText(941));
    cmbYear = new QComboBox(picPlan);
    cmbYear->setObjectName(QStringLiteral("cmbYear"));
    const int year = prog().clock().today().year();
    for (int y = year; y < year + FirstYears; ++y)
        cmbYear->addItem(QString::number(y));
    cmbYear->setGeometry(twRect(2190, 90, 1380, 345));
    cmbYear->setAccessibleName(LangText(941));
    for (int c = 0; c < 7; ++c) {
        lblWeekday[c] = new QLabel(LangText(841 + c), picPlan);
        lblWeekday[c]->setAlignment(Qt::AlignCenter);
        lblWeekday[c]->setGeometry(twRect(135 + 480 * c, 495, 480, 270));
    }
    for (int b = 0; b < PlanDayButtons; ++b) {
        auto* day = new QPushButton(picPlan);
        day->setObjectName(QStringLiteral("cmdDay%1").arg(b));
        day->setGeometry(twRect(135 + 480 * (b % 7), 795 + 390 * (b / 7), 465, 375));
        day->setFocusPolicy(Qt::TabFocus);
        day->setText(QStringLiteral("%1").arg(b + 1, 2, 10, QLatin1Char('0')));
        connect(day, &QPushButton::clicked, this, [this, b] { Plan_DayClicked(b); });
        cmdDay[b] = day;
    }
    cmdPlanOK = new QPushButton(LangText(848), picPlan);
    cmdPlanOK->setObjectName(QStringLiteral("cmdPlanOK"));
    cmdPlanOK->setGeometry(twRect(2490, 3180, 1080, 405));
    connect(cmdPlanOK, &QPushButton::clicked, this, &frmAppointment::Plan_Close);
    connect(cmbMonth, &QComboBox::currentIndexChanged, this, [this] {
        if (!ReadingDate)
            Plan_SetDaysTable();
    });
    connect(cmbYear, &QComboBox::currentIndexChanged, this, [this] {
        if (!ReadingDate)
            Plan_SetDaysTable();
    });
    picPlan->hide();
}

void frmAppointment::Options_Enable(bool regular)
{
    txtDay->setEnabled(!regular);
    cmdGetDate->setEnabled(!regular);
    cmbTime[0]->setEnabled(!regular);
    cmbDay[1]->setEnabled(regular);
    cmbTime[1]->setEnabled(regular);
}

void frmAppointment::GUI_LoadWork()
{
    ReadingDate = true;
    const QDate today = prog().clock().today();
    QDate shown = today;
    if (work_.Option == 1) {
        optDate[1]->setChecked(true);
        cmbDay[1]->setCurrentIndex(
            work_.DayCode >= 0 && work_.DayCode < cmbDay[1]->count() ? work_.DayCode : 0);
        cmbTime[1]->setCurrentText(DateTime_Format(work_.RegularTime, DateTimeKind::Time));
        LastDatePicked = storedDay(today);
    } else {
        optDate[0]->setChecked(true);
        cmbDay[1]->setCurrentIndex(0);
        cmbTime[0]->setCurrentText(DateTime_Format(work_.Time, DateTimeKind::Time));
        LastDatePicked = work_.Date;
        if (const QDate d = fromStoredDay(work_.Date); d.isValid())
            shown = d;
    }
    txtDay->setText(DateTime_Format(LastDatePicked, DateTimeKind::Date));
    cmbMonth->setCurrentIndex(shown.month() - 1);
    const int yearIndex = cmbYear->findText(QString::number(shown.year()));
    cmbYear->setCurrentIndex(yearIndex >= 0 ? yearIndex : 0);
    txtDescription->setText(work_.Desc);
    Units_LoadToList();
    ReadingDate = false;
    Plan_SetDaysTable();
}

QDate frmAppointment::chosenMonth() const
{
    return QDate(cmbYear->currentText().toInt(), cmbMonth->currentIndex() + 1, 1);
}

void frmAppointment::Plan_SetDaysTable()
{
    const QDate first = chosenMonth();
    const PlanMonth month = Plan_Month(first.month(), first.year());
    const QDate picked = fromStoredDay(LastDatePicked);
    for (int b = 0; b < PlanDayButtons; ++b) {
        const int day = b - month.offset + 1;
        QPushButton* button = cmdDay[b];
        if (day < 1 || day > month.days) {
            button->hide();
            continue;
        }
        button->setText(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
        const bool isPicked = picked.isValid() && picked == first.addDays(day - 1);
        button->setStyleSheet(isPicked ? PickedStyle : DayStyle);
        button->show();
    }
}

void frmAppointment::Plan_DayClicked(int button)
{
    const QDate first = chosenMonth();
    const PlanMonth month = Plan_Month(first.month(), first.year());
    const int day = button - month.offset + 1;
    if (day < 1 || day > month.days)
        return;
    LastDatePicked = storedDay(first.addDays(day - 1));
    for (QPushButton* b : cmdDay)
        b->setStyleSheet(b == cmdDay[button] ? PickedStyle : DayStyle);
}

void frmAppointment::Plan_Toggle()
{
    if (picPlan->isVisible()) {
        Plan_Close();
        return;
    }
    for (int i = 0; i <= 2; ++i)
        cmdbutton[i]->setEnabled(false);
    frmFrame[1]->setEnabled(false);
    picPlan->raise();
    picPlan->show();
}

void frmAppointment::Plan_Close()
{
    picPlan->hide();
    for (int i = 0; i <= 2; ++i)
        cmdbutton[i]->setEnabled(true);
    frmFrame[1]->setEnabled(true);
    txtDay->setText(DateTime_Format(LastDatePicked, DateTimeKind::Date));
}

void frmAppointment::Units_LoadToList()
{
    LVFiles->clear();
    const QString usersDir = prog().UsersDir();
    for (qsizetype i = 0; i < work_.Units.size(); ++i) {
        const AppointUnit& u = work_.Units[i];
        auto* item = new QTreeWidgetItem(LVFiles);
        item->setData(0, Qt::UserRole, QStringLiteral("item #%1").arg(i + 1));
        item->setText(0, AppointUnit_ShownFile(u.File, usersDir));
        item->setToolTip(0, u.File);
        item->setText(1, u.OptionFile);
        item->setText(2, LangText(u.TestType == QLatin1String("0") ? 1023 : 1024));
    }
}

void frmAppointment::Units_Add()
{
    frmSetAppointFiles dlg(this);
    if (prog().ui().showModal(&dlg) == QDialog::Accepted)
        work_.Units.append(dlg.unitEntry());
    Units_LoadToList();
}

void frmAppointment::Units_DeleteSelected()
{
    cmdbutton[3]->setEnabled(false);
    const QList<QTreeWidgetItem*> items = LVFiles->selectedItems();
    if (items.isEmpty())
        return;
    const int index = Appoints_GetIndexFromKey(items.first()->data(0, Qt::UserRole).toString());
    if (index >= 1 && index <= work_.Units.size())
        work_.Units.removeAt(index - 1);
    Units_LoadToList();
}

bool frmAppointment::Appoint_RefreshOK()
{
    Program& p = prog();
    AppointInput in;
    in.regular = optDate[1]->isChecked();
    in.pickedDay = LastDatePicked;
    in.dayCode = cmbDay[1]->currentIndex();
    in.timeText = cmbTime[in.regular ? 1 : 0]->currentText();
    in.desc = txtDescription->text();
    Diary& diary = assistState().diary;
    const int warning =
        Appoint_TakeInput(work_, in, editedIndex_, diary, p.clock().now(), p.TimeFormatID);
    if (warning != 0) {
        p.ui().message(LangText(warning), MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }
    Appoint_Store(diary, work_, editedIndex_);
    accept();
    return true;
}

void frmAppointment::reject()
{
    // While the calendar is open the window stays.
    if (!cmdbutton[1]->isEnabled())
        return;
    QDialog::reject();
}

bool frmAppointment::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtDescription && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            prog().ui().beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace assistant
