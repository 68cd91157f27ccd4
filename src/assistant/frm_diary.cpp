#include "assistant/frm_diary.h"

#include "assistant/appointment_edit.h"
#include "assistant/assist_settings.h"
#include "assistant/assistant_state.h"
#include "assistant/desktop_notify.h"
#include "assistant/diary.h"
#include "assistant/frm_appointment.h"
#include "assistant/frm_main.h"
#include "assistant/frm_notification.h"
#include "frame/clock.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>

namespace assistant {

namespace {

enum Column { ColDate = 0, ColDesc = 1, ColKey = 2 };
constexpr int IndexRole = Qt::UserRole;

QIcon image(const char* name)
{
    return QIcon(QStringLiteral(":/images/") + QLatin1String(name) + QStringLiteral(".svg"));
}

// The date column sorts by the hidden key, so that past, coming and regular appointments
// keep their order whichever form the dates are shown in.
class AppointItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : ColKey;
        const int by = column == ColDesc ? ColDesc : ColKey;
        return text(by) < other.text(by);
    }
};

} // namespace

DiaryPanel::DiaryPanel(frmMain* main, QWidget* parent) : QWidget(parent), main_(main)
{
    setObjectName(QStringLiteral("picDiary"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(3);

    LVTimer = new QTreeWidget(this);
    LVTimer->setObjectName(QStringLiteral("LVTimer"));
    LVTimer->setColumnCount(3);
    LVTimer->setRootIsDecorated(false);
    LVTimer->setUniformRowHeights(true);
    LVTimer->setSelectionMode(QAbstractItemView::SingleSelection);
    LVTimer->setAllColumnsShowFocus(true);
    LVTimer->header()->setSectionsClickable(true);
    LVTimer->header()->setStretchLastSection(false);
    LVTimer->header()->setMinimumSectionSize(0);
    layout->addWidget(LVTimer, 0, 0, 4, 1);

    const std::array<const char*, 3> icons{"tb_new", "diary_edit", "lib_delete"};
    for (int n = 2; n <= 4; ++n) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("cmdbutton%1").arg(n));
        b->setIcon(image(icons[n - 2]));
        b->setFixedSize(26, 26);
        cmdbutton[n] = b;
        layout->addWidget(b, n - 2, 1);
    }
    layout->setRowStretch(3, 1);

    connect(cmdbutton[2], &QPushButton::clicked, this, [this] { Appoint_New(); });
    connect(cmdbutton[3], &QPushButton::clicked, this, [this] { Appoint_Edit(); });
    connect(cmdbutton[4], &QPushButton::clicked, this, [this] { Appoint_Delete(); });
    connect(LVTimer, &QTreeWidget::itemChanged, this, &DiaryPanel::Item_Changed);
    connect(LVTimer, &QTreeWidget::itemSelectionChanged, this, &DiaryPanel::Buttons_Enable);
    connect(LVTimer, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item)
            Appoint_Edit(item->data(ColDate, IndexRole).toInt());
    });
    connect(LVTimer->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { List_SortBy(column); });
    ListState_Load(AssistUserSettings());
    Buttons_Enable();
}

void DiaryPanel::Texts_Set()
{
    LVTimer->setHeaderLabels({LangText(941), LangText(942), QString()});
    LVTimer->setAccessibleName(LangText(927));
    for (int n = 2; n <= 4; ++n) {
        cmdbutton[n]->setToolTip(LangText(936 + n));
        cmdbutton[n]->setAccessibleName(LangText(936 + n));
    }
}

void DiaryPanel::Diary_Load()
{
    AssistantState& a = assistState();
    LVTimer->clear();
    a.diary = AppointmentsFile_Load(a.AppointmentsFile);
    Appointments_LoadToList();
}

bool DiaryPanel::Diary_Save()
{
    const AssistantState& a = assistState();
    if (a.AppointmentsFile.isEmpty())
        return true;
    return AppointmentsFile_Save(a.AppointmentsFile, a.diary);
}

void DiaryPanel::Appointments_LoadToList()
{
    const Diary& diary = assistState().diary;
    const QDateTime now = prog().clock().now();
    filling_ = true;
    LVTimer->setSortingEnabled(false);
    LVTimer->clear();
    for (qsizetype i = 0; i < diary.size(); ++i) {
        const Appoint& a = diary[i];
        auto* item = new AppointItem(LVTimer);
        item->setData(ColDate, IndexRole, int(i + 1));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const QString key = Appoint_SortKey(a, now);
        if (a.Option == 1) {
            item->setText(ColDate, Appoint_GetDateAndTime(a.DayCode, a.RegularTime));
            item->setIcon(ColDate, image("diary_regular"));
        } else {
            item->setText(ColDate, DateTime_Format(a.Date, DateTimeKind::Date) + QLatin1Char(' ') +
                                       DateTime_Format(a.Time, DateTimeKind::Time));
            item->setIcon(ColDate,
                          image(key.startsWith(QLatin1Char('0')) ? "diary_past" : "diary_once"));
        }
        item->setText(ColDesc, a.Desc);
        item->setText(ColKey, key);
        item->setCheckState(ColDate, a.Active == 1 ? Qt::Checked : Qt::Unchecked);
    }
    if (sorted_)
        LVTimer->sortItems(sortColumn_ == ColDesc ? ColDesc : ColKey, Qt::AscendingOrder);
    filling_ = false;
    Buttons_Enable();
    if (!main_->dialogOpen())
        main_->Timer_Set(true);
}

void DiaryPanel::ListState_Load(const AssistUserSettings& s)
{
    for (int c = 0; c < 3; ++c)
        LVTimer->setColumnWidth(c, tw(int(std::lround(s.LVAppsColWidth[c]))));
    sorted_ = s.LVAppsSorted;
    sortColumn_ = s.LVAppsSortKey == ColDesc ? ColDesc : ColKey;
}

void DiaryPanel::ListState_Save(AssistUserSettings& s) const
{
    for (int c = 0; c < 3; ++c)
        s.LVAppsColWidth[c] = LVTimer->columnWidth(c) * 15.0;
    s.LVAppsSorted = sorted_;
    s.LVAppsSortKey = sortColumn_;
}

void DiaryPanel::List_SortBy(int column)
{
    sortColumn_ = column == ColDesc ? ColDesc : ColKey;
    sorted_ = true;
    LVTimer->sortItems(sortColumn_, Qt::AscendingOrder);
}

int DiaryPanel::selectedIndex() const
{
    const QList<QTreeWidgetItem*> items = LVTimer->selectedItems();
    return items.isEmpty() ? 0 : items.first()->data(ColDate, IndexRole).toInt();
}

void DiaryPanel::Buttons_Enable()
{
    const bool selected = selectedIndex() != 0;
    cmdbutton[3]->setEnabled(selected);
    cmdbutton[4]->setEnabled(selected);
}

void DiaryPanel::Item_Changed(QTreeWidgetItem* item, int column)
{
    if (filling_ || column != ColDate)
        return;
    Diary& diary = assistState().diary;
    const int index = item->data(ColDate, IndexRole).toInt();
    if (index >= 1 && index <= diary.size())
        diary[index - 1].Active = item->checkState(ColDate) == Qt::Checked ? 1 : 0;
}

void DiaryPanel::Appoint_New()
{
    frmAppointment dlg(main_, Appoint_NewWork(prog().clock().today()), 0);
    prog().ui().showModal(&dlg);
    Appointments_LoadToList();
}

void DiaryPanel::Appoint_Edit(int index)
{
    const Diary& diary = assistState().diary;
    if (index == -1)
        index = selectedIndex();
    if (index < 1 || index > diary.size())
        return;
    frmAppointment dlg(main_, Appoint_EditWork(diary[index - 1]), index);
    prog().ui().showModal(&dlg);
    Appointments_LoadToList();
}

void DiaryPanel::Appoint_Delete(int index)
{
    Diary& diary = assistState().diary;
    cmdbutton[4]->setEnabled(false);
    if (index == -1)
        index = selectedIndex();
    if (index < 1 || index > diary.size())
        return;
    diary.removeAt(index - 1);
    Appointments_LoadToList();
}

void DiaryPanel::Appointments_Check()
{
    Program& p = prog();
    AssistantState& a = assistState();
    const QDateTime now = p.clock().now();
    const std::optional<DueAppoint> due = Appointments_FindDue(a.diary, now);
    if (!due)
        return;
    main_->Menues_ChangeMode(false);
    const AppointNotice notice =
        Appoint_TakeNotice(a.diary[due->index - 1], due->minutes, now.date());
    Appointments_LoadToList();
    {
        frmNotification dlg(main_, due->index, notice);
        if (const AssistUserSettings* s = a.currentSettings(); s && !s->AlarmSoundFile.isEmpty())
            p.ui().playSound(s->AlarmSoundFile);
        DesktopNotify_Send(notice.heading, notice.desc);
        p.ui().showModal(&dlg);
    }
    Appointments_LoadToList();
    main_->Menues_ChangeMode(true);
}

} // namespace assistant
