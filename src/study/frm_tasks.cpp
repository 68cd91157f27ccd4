#include "study/frm_tasks.h"

#include "frame/forms.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "mainwin/frm_main.h"
#include "study/frm_study_pages.h"
#include "study/study_pages.h"
#include "study/study_state.h"
#include "study/tasks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace {
constexpr int FormWidth = 7200;
constexpr int FormHeight = 3750;
constexpr int Margin = 120;
constexpr int ButtonTop = 3240;
constexpr int ButtonWidth = 1455;
constexpr int ButtonHeight = 390;
constexpr int UnitColumnWidth = 3300;
constexpr int KindColumnWidth = 1260;
} // namespace

frmTasks::frmTasks(FRMMain* main, QWidget* parent) : QDialog(parent), main_(main)
{
    setObjectName(QStringLiteral("frmTasks"));
    // Not modal, and above every other window until it loses the focus.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(false);
    setFixedSize(twSize(FormWidth, FormHeight));

    lstTasks = new QTreeWidget(this);
    lstTasks->setObjectName(QStringLiteral("lstTasks"));
    lstTasks->setGeometry(twRect(Margin, Margin, FormWidth - 2 * Margin, 2520));
    lstTasks->setColumnCount(3);
    lstTasks->setRootIsDecorated(false);
    lstTasks->setItemsExpandable(false);
    lstTasks->setUniformRowHeights(true);
    lstTasks->setSelectionMode(QAbstractItemView::SingleSelection);
    lstTasks->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstTasks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstTasks->header()->setSectionsMovable(false);
    lstTasks->header()->setStretchLastSection(true);
    lstTasks->setColumnWidth(0, tw(UnitColumnWidth));
    lstTasks->setColumnWidth(1, tw(KindColumnWidth));

    chkDeleteAfterRun = new QCheckBox(this);
    chkDeleteAfterRun->setObjectName(QStringLiteral("chkDeleteAfterRun"));
    chkDeleteAfterRun->setGeometry(twRect(Margin, 2760, FormWidth - 2 * Margin, 315));

    const auto button = [this](const char* name, int left) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(twRect(left, ButtonTop, ButtonWidth, ButtonHeight));
        b->setAutoDefault(false);
        return b;
    };
    cmdStart = button("cmdStart", Margin);
    cmdDelete = button("cmdDelete", Margin + ButtonWidth + 120);
    cmdClose = button("cmdClose", FormWidth - Margin - ButtonWidth);
    cmdStart->setDefault(true);

    connect(lstTasks, &QTreeWidget::itemSelectionChanged, this, [this] { Buttons_Enable(); });
    connect(lstTasks, &QTreeWidget::itemDoubleClicked, this, [this] { Task_Do(); });
    connect(chkDeleteAfterRun, &QCheckBox::toggled, this, [this] { DeleteAfterRun_Write(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { Task_Do(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { Task_Delete(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void frmTasks::Form_Load()
{
    setWindowTitle(LangText(820));
    lstTasks->setHeaderLabels({LangText(825), LangText(826), LangText(827)});
    lstTasks->setAccessibleName(LangText(820));
    chkDeleteAfterRun->setText(LangText(821));
    cmdStart->setText(LangText(822));
    cmdDelete->setText(LangText(823));
    cmdClose->setText(LangText(824));
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(chkDeleteAfterRun), static_cast<QAbstractButton*>(cmdStart),
          static_cast<QAbstractButton*>(cmdDelete), static_cast<QAbstractButton*>(cmdClose)})
        b->setAccessibleName(Caption_Plain(b->text()));
    Tasks_Load();
}

void frmTasks::Tasks_Load()
{
    const HandOver& h = studyState().handOver;
    {
        const QSignalBlocker blocker(lstTasks);
        lstTasks->clear();
        for (const TaskRow& row : Tasks_Rows(h)) {
            auto* item = new QTreeWidgetItem(lstTasks, {row.unit, row.kind, row.sheet});
            item->setData(0, Qt::UserRole, row.key);
            // The whole path, for a unit shown shortened.
            if (const HandOverTask* task = Task_Find(h, row.key))
                item->setToolTip(0, Task_UnitChoice(task->unit).path);
        }
        if (lstTasks->topLevelItemCount() > 0)
            lstTasks->setCurrentItem(lstTasks->topLevelItem(0));
    }
    Buttons_Enable();
    if (main_)
        TasksButtons_Refresh(*main_);
    const QSignalBlocker blocker(chkDeleteAfterRun);
    chkDeleteAfterRun->setChecked(h.deleteAfterRun);
}

void frmTasks::Buttons_Enable()
{
    const bool picked = !selectedKey().isEmpty();
    cmdStart->setEnabled(picked);
    cmdDelete->setEnabled(picked);
}

QString frmTasks::selectedKey() const
{
    const QList<QTreeWidgetItem*> picked = lstTasks->selectedItems();
    return picked.isEmpty() ? QString() : picked.first()->data(0, Qt::UserRole).toString();
}

void frmTasks::Task_Delete(const QString& TaskKey)
{
    Task_Remove(studyState().handOver, TaskKey.isEmpty() ? selectedKey() : TaskKey);
    Tasks_Load();
}

void frmTasks::Task_Do()
{
    const QString key = selectedKey();
    if (key.isEmpty() || !main_)
        return;
    DeleteAfterRun_Write();
    // The run comes over the main window; the list has done its part.
    close();
    Task_Run(*main_, key);
}

void frmTasks::DeleteAfterRun_Write()
{
    studyState().handOver.deleteAfterRun = chkDeleteAfterRun->isChecked();
}

void frmTasks::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        close();
}

void frmTasks::hideEvent(QHideEvent* event)
{
    DeleteAfterRun_Write();
    QDialog::hideEvent(event);
}

frmTasks* Tasks_Show(FRMMain& main)
{
    auto* list = main.findChild<frmTasks*>(QString(), Qt::FindDirectChildrenOnly);
    if (!list)
        list = new frmTasks(&main, &main);
    list->Form_Load();
    list->show();
    Form_Centre(list);
    list->raise();
    list->activateWindow();
    return list;
}

void Tasks_Close(FRMMain& main)
{
    if (auto* list = main.findChild<frmTasks*>(QString(), Qt::FindDirectChildrenOnly))
        list->close();
}

void TasksButtons_Refresh(FRMMain& main)
{
    const HandOver& h = studyState().handOver;
    if (StudyPages* pages = StudyPages::of(&main))
        pages->TasksButtons_Show(!h.testTasks.isEmpty(), !h.learnTasks.isEmpty());
}

void Task_Run(FRMMain& main, const QString& key)
{
    HandOver& h = studyState().handOver;
    StudyPages* pages = StudyPages::of(&main);
    const HandOverTask* found = Task_Find(h, key);
    if (!found || !pages)
        return;
    const HandOverTask task = *found;
    const bool learn = key.front() == u'L';

    // The unit may have been replaced by a link since the login.
    if (!Task_UnitAllowed(task)) {
        Task_Remove(h, key);
        TasksButtons_Refresh(main);
        Tasks_ReportDropped({task.unit});
        return;
    }
    const TaskUnitChoice unit = Task_UnitChoice(task.unit);

    const int mode = learn ? FRMMain::ModeLearn : FRMMain::ModeTest;
    if (main.CurrentMode != mode)
        main.Mode_Switch(mode);
    // The page left behind kept its mode (and has told the user why).
    if (main.CurrentMode != mode)
        return;

    const SheetKind kind = learn ? SheetKind::Learn : SheetKind::Test;
    StudyState& st = studyState();
    if (learn) {
        st.LearnUnit = {unit.path, unit.onlyUnknown};
        // A unit that cannot be read is not run; the reader has told the user why.
        if (Study_LoadUnit(unit.path) != UnitLoadResult::Loaded)
            st.LearnUnit = StudyUnitEntry();
    } else {
        st.TestUnitList.clear();
        st.TestUnitList.append({unit.path, unit.onlyUnknown});
    }
    pages->Settings_ShowSelectedUnit();

    // The sheet of that name, or the default values when it has gone.
    QComboBox* sheets = pages->cmbOptionSheets[StudyPages::indexOf(kind)];
    int sheet = 0;
    for (int i = 0; i < sheets->count(); ++i)
        if (sheets->itemText(i) == task.sheet) {
            sheet = i;
            break;
        }
    pages->cmbOptionSheets_Select(kind, sheet);

    if (h.deleteAfterRun) {
        Task_Remove(h, key);
        TasksButtons_Refresh(main);
    }
    pages->cmdStart[StudyPages::indexOf(kind)]->click();
}
