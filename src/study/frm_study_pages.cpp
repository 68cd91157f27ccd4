#include "study/frm_study_pages.h"

#include "frame/forms.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "mainwin/frm_main.h"
#include "mainwin/main_window_parts.h"
#include "study/frm_option_handler.h"
#include "study/frm_tasks.h"
#include "study/study_state.h"
#include "study/study_window.h"
#include "study/tasks.h"
#include "study/tendency_log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {
// Places in twips, relative to the page frame: two columns of groups, the help frame
// under them, and the Tasks and Start buttons in the bottom right corner.
constexpr int LeftColumn = 240;
constexpr int RightColumn = 5175;
constexpr int ColumnWidth = 4800;
constexpr int InnerLeft = 120; // a group inside a column's frame
constexpr int InnerWidth = 4560;
constexpr int RowLeft = 180; // the controls inside a group
constexpr int RowWidth = 4260;
constexpr int RowHeight = 255;
constexpr int RowPitch = 270;
constexpr int FirstRow = 300;
constexpr int ButtonHeight = 375;
constexpr int ButtonWidth = 1395;
constexpr int HelpWidth = 8040;
constexpr int HelpHeight = 1710;
constexpr int CornerLeft = 8520;
constexpr int CornerWidth = 1455;

constexpr int row(int n) { return FirstRow + n * RowPitch; }

// A group of a page: a thin light border with the caption on its top edge, white on the
// page's dark blue. Drawn here rather than by a style sheet, so that the palette (white
// texts, light blue when disabled, dark marks in white boxes) reaches every control inside.
class PageGroup : public QGroupBox {
public:
    explicit PageGroup(QWidget* parent) : QGroupBox(parent)
    {
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 136, 200));
        setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        p.setPen(QColor(96, 128, 192));
        p.drawRect(rect().adjusted(0, fm.height() / 2, -1, -1));
        const QString text = fm.elidedText(title(), Qt::ElideRight, width() - 2 * TitleLeft);
        if (text.isEmpty())
            return;
        const QRect box(TitleLeft - 3, 0, fm.horizontalAdvance(text) + 6, fm.height());
        p.fillRect(box, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(box, Qt::AlignCenter, text);
    }

private:
    static constexpr int TitleLeft = 8;
};

constexpr int HelpLineGap = 60;

// The main window is disabled while a run is on, however the run ends.
class RunScope {
public:
    explicit RunScope(QWidget* window) : window_(window) { window_->setEnabled(false); }
    ~RunScope() { window_->setEnabled(true); }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    QWidget* window_;
};

// Sets a flag for the lifetime of the scope and puts back what it was.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = previous_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};
} // namespace

StudyPages::StudyPages(FRMMain* main)
    : QObject(main), main_(main), testPage_(*this, SheetKind::Test),
      learnPage_(*this, SheetKind::Learn)
{
    setObjectName(QStringLiteral("StudyPages"));
    TestPage_Build(main->frmFrame[FRMMain::PageTest]);
    LearnPage_Build(main->frmFrame[FRMMain::PageLearn]);
    Page_Show(SheetKind::Test);
    Page_Show(SheetKind::Learn);
    Texts_Load();

    main->setPage(FRMMain::PageTest, &testPage_);
    main->setPage(FRMMain::PageLearn, &learnPage_);
}

void StudyPages::ModePage::Page_Texts()
{
    if (kind_ == SheetKind::Test)
        owner_.Texts_Load();
}

void StudyPages::ModePage::Page_Layout()
{
    if (kind_ == SheetKind::Test)
        TasksButtons_Refresh(*owner_.main_);
}

void StudyPages::ModePage::Page_Enter(bool helpVisible)
{
    if (kind_ == SheetKind::Test)
        studyState().studySettings.UnitIndex = 0;
    owner_.General_OptionSheetsLoadList(kind_, LangText(140));
    owner_.HelpFrame_Show(kind_ == SheetKind::Test ? FRMMain::ModeTest : FRMMain::ModeLearn,
                          helpVisible);
}

bool StudyPages::ModePage::Page_Leave()
{
    if (kind_ == SheetKind::Test)
        studyState().TestUnitList.clear();
    else
        studyState().LearnUnit = StudyUnitEntry();
    return true;
}

void StudyPages::ModePage::Page_ModeSwitched()
{
    if (kind_ != SheetKind::Test)
        return;
    studyState().studySettings.UnitPath.clear();
    owner_.Settings_ShowSelectedUnit();
}

void StudyPages::ModePage::Page_UserLoggedIn()
{
    if (kind_ != SheetKind::Test)
        return;
    Tends_Load();
    if (UnitLibraryAccess* library = Study_Library())
        library->resetForLogin();
    // Only the logged-in user's own units may be run from the hand-over.
    Tasks_CheckUnits(studyState().handOver);
    TasksButtons_Refresh(*owner_.main_);
}

void StudyPages::ModePage::Page_UserLoggedOut()
{
    if (kind_ != SheetKind::Test)
        return;
    studyState().tends.clear();
    Tasks_Close(*owner_.main_);
    TasksButtons_Refresh(*owner_.main_);
}

StudyPages* StudyPages::of(const FRMMain* main)
{
    return main->findChild<StudyPages*>(QString(), Qt::FindDirectChildrenOnly);
}

QGroupBox* StudyPages::group(QWidget* parent, int text, int left, int top, int width, int height)
{
    auto* g = new PageGroup(parent);
    g->setGeometry(twRect(left, top, width, height));
    captions_.append({g, text});
    return g;
}

QRadioButton* StudyPages::option(QWidget* parent, int text, int left, int top, int width,
                                 SheetKind kind)
{
    auto* b = new QRadioButton(parent);
    b->setGeometry(twRect(left, top, width, RowHeight));
    captions_.append({b, text});
    connect(b, &QRadioButton::toggled, this, [this, kind](bool on) {
        if (on && !showing_)
            OptionControl_Change(kind);
    });
    return b;
}

QCheckBox* StudyPages::check(QWidget* parent, int text, int left, int top, int width,
                             SheetKind kind)
{
    auto* b = new QCheckBox(parent);
    b->setGeometry(twRect(left, top, width, RowHeight));
    captions_.append({b, text});
    connect(b, &QCheckBox::toggled, this, [this, kind] {
        if (!showing_)
            OptionControl_Change(kind);
    });
    return b;
}

QPushButton* StudyPages::button(QWidget* parent, int text, int left, int top, int width, int height)
{
    auto* b = new QPushButton(parent);
    b->setGeometry(twRect(left, top, width, height));
    b->setAutoDefault(false);
    captions_.append({b, text});
    return b;
}

QSlider* StudyPages::slider(QWidget* parent, int index, int label, int left, int top, int width,
                            const SliderRange& range, SheetKind kind)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QStringLiteral("Slider%1").arg(index));
    s->setGeometry(twRect(left, top, width, RowPitch));
    s->setRange(range.min, range.max);
    s->setValue(range.defaultValue);
    s->setSingleStep(SliderSingleStep);
    s->setPageStep(SliderPageStep);
    s->setTickPosition(QSlider::NoTicks);
    // Named after the option it belongs to.
    captions_.append({s, label});
    connect(s, &QSlider::valueChanged, this, [this, kind] {
        if (!showing_)
            OptionControl_Change(kind);
    });
    Slider[index] = s;
    return s;
}

void StudyPages::SheetsHelpAndStart_Build(QWidget* page, int index, int sheetsTop, int sheetsText,
                                          int helpTop, int helpText)
{
    // Both pages: the sheet selector group, the help frame and the buttons in the corner.
    // The texts follow one another: selector, Management..., Save..., Tasks, Start.
    QGroupBox* sheets = group(page, sheetsText, RightColumn, sheetsTop, ColumnWidth, 1275);
    sheets->setObjectName(index == TestIndex ? QStringLiteral("fraTestSheets")
                                             : QStringLiteral("fraLearnSheets"));
    cmbOptionSheets[index] = new QComboBox(sheets);
    cmbOptionSheets[index]->setGeometry(twRect(RowLeft, FirstRow, 4440, 330));
    captions_.append({cmbOptionSheets[index], sheetsText});
    cmdSheetManage[index] = button(sheets, sheetsText + 1, RowLeft, 765, 2145, ButtonHeight);
    cmdSheetSave[index] = button(sheets, sheetsText + 2, 2475, 765, 2145, ButtonHeight);

    fraHelp[index] = group(page, helpText, LeftColumn, helpTop, HelpWidth, HelpHeight);
    for (int i = 0; i < 3; ++i) {
        lblHelp[index][i] = new QLabel(fraHelp[index]);
        captions_.append({lblHelp[index][i], helpText + 1 + i});
    }
    cmdTasks[index] = button(page, sheetsText + 3, CornerLeft, 7440, CornerWidth, ButtonHeight);
    cmdStart[index] = button(page, sheetsText + 4, CornerLeft, 7920, CornerWidth, 420);
}

void StudyPages::TestPage_Build(QWidget* page)
{
    const SheetKind k = SheetKind::Test;

    fraTestOutput = group(page, 101, LeftColumn, 420, ColumnWidth, 6090);
    fraTestOutput->setObjectName(QStringLiteral("fraTestOutput"));
    fraTestUnit = group(fraTestOutput, 102, InnerLeft, 330, InnerWidth, 1965);
    fraTestUnit->setObjectName(QStringLiteral("fraTestUnit"));
    lstTestUnits = new QListWidget(fraTestUnit);
    lstTestUnits->setObjectName(QStringLiteral("lstTestUnits"));
    lstTestUnits->setGeometry(twRect(RowLeft, FirstRow, 4200, 1125));
    lstTestUnits->setSelectionMode(QAbstractItemView::SingleSelection);
    captions_.append({lstTestUnits, 102});
    connect(lstTestUnits, &QListWidget::itemSelectionChanged, this,
            [this] { lstTestUnits_Click(); });
    cmdTestAdd = button(fraTestUnit, 104, 1530, 1500, ButtonWidth, ButtonHeight);
    cmdTestAdd->setObjectName(QStringLiteral("cmdTestAdd"));
    connect(cmdTestAdd, &QPushButton::clicked, this, [this] { cmdTestAdd_Click(); });
    cmdTestRemove = button(fraTestUnit, 105, 2985, 1500, ButtonWidth, ButtonHeight);
    cmdTestRemove->setObjectName(QStringLiteral("cmdTestRemove"));
    connect(cmdTestRemove, &QPushButton::clicked, this, [this] { cmdTestRemove_Click(); });

    QGroupBox* direction = group(fraTestOutput, 106, InnerLeft, 2355, InnerWidth, 870);
    OPTOption[0] = option(direction, 107, RowLeft, row(0), RowWidth, k);
    OPTOption[1] = option(direction, 108, RowLeft, row(1), RowWidth, k);
    QGroupBox* meanings = group(fraTestOutput, 109, InnerLeft, 3285, InnerWidth, 1140);
    OPTOption[2] = option(meanings, 110, RowLeft, row(0), RowWidth, k);
    OPTOption[3] = option(meanings, 111, RowLeft, row(1), RowWidth, k);
    OPTOption[4] = option(meanings, 112, RowLeft, row(2), RowWidth, k);
    QGroupBox* order = group(fraTestOutput, 113, InnerLeft, 4485, InnerWidth, 1140);
    OPTOption[7] = option(order, 114, RowLeft, row(0), RowWidth, k);
    OPTOption[6] = option(order, 115, RowLeft, row(1), RowWidth, k);
    chkCheck[0] = check(order, 116, RowLeft, row(2), RowWidth, k);
    chkCheck[3] = check(fraTestOutput, 117, InnerLeft + RowLeft, 5715, 4380, k);

    fraTestInput = group(page, 122, RightColumn, 420, ColumnWidth, 4680);
    fraTestInput->setObjectName(QStringLiteral("fraTestInput"));
    QGroupBox* requirements = group(fraTestInput, 123, InnerLeft, 330, InnerWidth, 2370);
    OPTOption[8] = option(requirements, 124, RowLeft, 300, RowWidth, k);
    OPTOption[5] = option(requirements, 125, RowLeft, 570, RowWidth, k);
    OPTOption[9] = option(requirements, 126, RowLeft, 840, 3540, k);
    lblSlider[0] = new QLabel(requirements);
    lblSlider[0]->setGeometry(twRect(3780, 840, 660, RowHeight));
    slider(requirements, 0, 126, 420, 1110, 4020, ToleranceRange, k);
    chkCheck[2] = check(requirements, 127, RowLeft, 1425, 3540, k);
    lblSlider[1] = new QLabel(requirements);
    lblSlider[1]->setGeometry(twRect(3780, 1425, 660, RowHeight));
    slider(requirements, 1, 127, 420, 1695, 4020, TimeLimitRange, k);
    chkCheck[7] = check(requirements, 128, RowLeft, 2010, RowWidth, k);
    QGroupBox* mistakes = group(fraTestInput, 129, InnerLeft, 2760, InnerWidth, 870);
    chkCheck[4] = check(mistakes, 130, RowLeft, row(0), RowWidth, k);
    chkCheck[5] = check(mistakes, 131, RowLeft, row(1), RowWidth, k);
    QGroupBox* comments = group(fraTestInput, 132, InnerLeft, 3690, InnerWidth, 870);
    chkCheck[6] = check(comments, 133, RowLeft, row(0), RowWidth, k);
    chkCheck[1] = check(comments, 134, RowLeft, row(1), RowWidth, k);

    SheetsHelpAndStart_Build(page, TestIndex, 5235, 135, 6630, 118);

    for (int i = 0; i < 10; ++i)
        OPTOption[i]->setObjectName(QStringLiteral("OPTOption%1").arg(i));
    for (int i = 0; i < 8; ++i)
        chkCheck[i]->setObjectName(QStringLiteral("chkCheck%1").arg(i));
}

void StudyPages::LearnPage_Build(QWidget* page)
{
    const SheetKind k = SheetKind::Learn;

    fraLearnOutput = group(page, 151, LeftColumn, 420, ColumnWidth, 4965);
    fraLearnOutput->setObjectName(QStringLiteral("fraLearnOutput"));
    fraLearnUnit = group(fraLearnOutput, 152, InnerLeft, 330, InnerWidth, 1185);
    fraLearnUnit->setObjectName(QStringLiteral("fraLearnUnit"));
    lblLearnUnit = new QLabel(fraLearnUnit);
    lblLearnUnit->setObjectName(QStringLiteral("lblLearnUnit"));
    lblLearnUnit->setGeometry(twRect(RowLeft, FirstRow, 4200, 330));
    lblLearnUnit->setTextFormat(Qt::PlainText);
    lblLearnUnit->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblLearnUnit->setAutoFillBackground(true);
    QPalette unitPal = lblLearnUnit->palette();
    unitPal.setColor(QPalette::Window, Qt::white);
    unitPal.setColor(QPalette::WindowText, Qt::black);
    lblLearnUnit->setPalette(unitPal);
    lblLearnUnit->setIndent(tw(60));
    cmdLearnLoad = button(fraLearnUnit, 154, 2985, 705, ButtonWidth, ButtonHeight);
    cmdLearnLoad->setObjectName(QStringLiteral("cmdLearnLoad"));
    connect(cmdLearnLoad, &QPushButton::clicked, this, [this] { cmdLearnLoad_Click(); });

    QGroupBox* direction = group(fraLearnOutput, 155, InnerLeft, 1575, InnerWidth, 870);
    OPTOption2[1] = option(direction, 156, RowLeft, row(0), RowWidth, k);
    OPTOption2[0] = option(direction, 157, RowLeft, row(1), RowWidth, k);
    QGroupBox* meanings = group(fraLearnOutput, 158, InnerLeft, 2505, InnerWidth, 1140);
    OPTOption2[2] = option(meanings, 159, RowLeft, row(0), RowWidth, k);
    OPTOption2[3] = option(meanings, 160, RowLeft, row(1), RowWidth, k);
    OPTOption2[4] = option(meanings, 161, RowLeft, row(2), RowWidth, k);
    QGroupBox* order = group(fraLearnOutput, 162, InnerLeft, 3705, InnerWidth, 1140);
    OPTOption2[5] = option(order, 163, RowLeft, row(0), RowWidth, k);
    OPTOption2[6] = option(order, 164, RowLeft, row(1), RowWidth, k);
    chkCheck2[1] = check(order, 165, RowLeft, row(2), RowWidth, k);

    QGroupBox* slideShow = group(page, 166, RightColumn, 420, ColumnWidth, 1530);
    slideShow->setObjectName(QStringLiteral("fraSlideShow"));
    OPTOption2[8] = option(slideShow, 167, RowLeft, 300, 4440, k);
    OPTOption2[7] = option(slideShow, 168, RowLeft, 570, 3720, k);
    lblSlider[2] = new QLabel(slideShow);
    lblSlider[2]->setGeometry(twRect(3960, 570, 660, RowHeight));
    slider(slideShow, 2, 168, 420, 855, 4200, PaceRange, k);
    chkCheck2[5] = check(slideShow, 169, RowLeft, 1170, 4440, k);
    QGroupBox* comments = group(page, 170, RightColumn, 2070, ColumnWidth, 660);
    chkCheck2[4] = check(comments, 171, RowLeft, FirstRow, 4440, k);

    SheetsHelpAndStart_Build(page, LearnIndex, 2850, 176, 5505, 172);

    for (int i = 0; i < 9; ++i)
        OPTOption2[i]->setObjectName(QStringLiteral("OPTOption2_%1").arg(i));
    for (int i : {1, 4, 5})
        chkCheck2[i]->setObjectName(QStringLiteral("chkCheck2_%1").arg(i));

    // What both pages have alike.
    for (const SheetKind kind : {SheetKind::Test, SheetKind::Learn}) {
        const int i = indexOf(kind);
        const QString suffix = QString::number(i);
        cmbOptionSheets[i]->setObjectName(QStringLiteral("cmbOptionSheets") + suffix);
        cmdSheetManage[i]->setObjectName(QStringLiteral("cmdSheetManage") + suffix);
        cmdSheetSave[i]->setObjectName(QStringLiteral("cmdSheetSave") + suffix);
        cmdTasks[i]->setObjectName(QStringLiteral("cmdTasks") + suffix);
        cmdStart[i]->setObjectName(QStringLiteral("cmdStart") + suffix);
        fraHelp[i]->setObjectName(QStringLiteral("fraHelp") + suffix);
        for (QLabel* l : lblHelp[i]) {
            l->setWordWrap(true);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            QFont f = l->font();
            f.setPointSizeF(9);
            l->setFont(f);
        }
        cmdTasks[i]->hide();
        cmdStart[i]->setEnabled(false);
        cmdSheetSave[i]->setEnabled(false);
        fraHelp[i]->hide();
        connect(cmbOptionSheets[i], &QComboBox::activated, this,
                [this, kind] { cmbOptionSheets_Click(kind); });
        connect(cmdSheetSave[i], &QPushButton::clicked, this,
                [this, kind] { cmdSheetSave_Click(kind); });
        connect(cmdSheetManage[i], &QPushButton::clicked, this,
                [this, kind] { cmdSheetManage_Click(kind); });
        connect(cmdTasks[i], &QPushButton::clicked, this, [this] { cmdTasks_Click(); });
        connect(cmdStart[i], &QPushButton::clicked, this, [this] { Study_ProcessBegin(); });
    }
    for (int i = 0; i < 3; ++i) {
        lblSlider[i]->setObjectName(QStringLiteral("lblSlider%1").arg(i));
        lblSlider[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void StudyPages::Texts_Load()
{
    for (const auto& [widget, number] : captions_) {
        const QString text = LangText(number);
        if (auto* g = qobject_cast<QGroupBox*>(widget))
            g->setTitle(text);
        else if (auto* b = qobject_cast<QAbstractButton*>(widget))
            b->setText(text);
        else if (auto* l = qobject_cast<QLabel*>(widget))
            l->setText(text);
        // Lists, selectors and sliders are named after their group or option, and so are
        // the inner parts of a list or selector (viewport, scroll bars, drop-down list).
        widget->setAccessibleName(Caption_Plain(text));
        if (qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QComboBox*>(widget))
            for (QWidget* part : widget->findChildren<QWidget*>())
                part->setAccessibleName(Caption_Plain(text));
    }
    HelpLines_Place();
    // A caption that its fixed place cannot hold in this pack and font is set smaller.
    for (const auto& entry : captions_)
        Caption_Fit(entry.first);
    Settings_ShowSelectedUnit();
}

void StudyPages::HelpLines_Place()
{
    // A line takes the height its text needs at the frame's width, so long texts wrap.
    for (const auto& lines : lblHelp) {
        const int width = tw(HelpWidth - 2 * RowLeft);
        int top = tw(FirstRow);
        for (QLabel* l : lines) {
            const int height = l->heightForWidth(width);
            l->setGeometry(tw(RowLeft), top, width, height);
            top += height + tw(HelpLineGap);
        }
    }
}

bool StudyPages::currentKind(SheetKind& kind) const
{
    if (main_->CurrentMode == FRMMain::ModeTest)
        kind = SheetKind::Test;
    else if (main_->CurrentMode == FRMMain::ModeLearn)
        kind = SheetKind::Learn;
    else
        return false;
    return true;
}

void StudyPages::Page_Show(SheetKind kind)
{
    const FlagScope showing(showing_);
    const OptionSheet& v = values(kind);
    if (kind == SheetKind::Test) {
        OPTOption[v.Direction == 0 ? 0 : 1]->setChecked(true);
        OPTOption[v.MeaningDisplay == 0 ? 2 : v.MeaningDisplay == 1 ? 3 : 4]->setChecked(true);
        OPTOption[v.WordOrder == 0 ? 7 : 6]->setChecked(true);
        OPTOption[v.Requirement == 0 ? 8 : v.Requirement == 1 ? 5 : 9]->setChecked(true);
        chkCheck[0]->setChecked(v.SubItemsFollow);
        chkCheck[1]->setChecked(v.AcousticSignal);
        chkCheck[2]->setChecked(v.TimeLimitActive);
        chkCheck[3]->setChecked(v.RepeatUnknown);
        chkCheck[4]->setChecked(v.ToOptional);
        chkCheck[5]->setChecked(v.BracketsOptional);
        chkCheck[6]->setChecked(v.HintsAtStart);
        chkCheck[7]->setChecked(v.ShowTimeBar);
        Slider[0]->setValue(v.Tolerance);
        Slider[1]->setValue(v.TimeLimit);
    } else {
        OPTOption2[v.Direction == 0 ? 0 : 1]->setChecked(true);
        OPTOption2[v.MeaningDisplay == 0 ? 2 : v.MeaningDisplay == 1 ? 3 : 4]->setChecked(true);
        OPTOption2[v.WordOrder == 0 ? 5 : 6]->setChecked(true);
        OPTOption2[v.Advance == 0 ? 8 : 7]->setChecked(true);
        chkCheck2[1]->setChecked(v.SubItemsFollow);
        chkCheck2[4]->setChecked(v.HintsAtStart);
        chkCheck2[5]->setChecked(v.ShowTimeBar);
        Slider[2]->setValue(v.Pace);
    }
    for (int i = 0; i < 3; ++i)
        lblSlider[i]->setText(StudyPage_SliderText(i, Slider[i]->value()));
    Enabling_Refresh(kind);
}

OptionSheet StudyPages::Page_Read(SheetKind kind) const
{
    OptionSheet v = values(kind);
    if (kind == SheetKind::Test) {
        v.Direction = OPTOption[0]->isChecked() ? 0 : 1;
        v.MeaningDisplay = OPTOption[2]->isChecked() ? 0 : OPTOption[3]->isChecked() ? 1 : 2;
        v.WordOrder = OPTOption[7]->isChecked() ? 0 : 1;
        v.Requirement = OPTOption[8]->isChecked() ? 0 : OPTOption[5]->isChecked() ? 1 : 2;
        v.SubItemsFollow = chkCheck[0]->isChecked();
        v.AcousticSignal = chkCheck[1]->isChecked();
        v.TimeLimitActive = chkCheck[2]->isChecked();
        v.RepeatUnknown = chkCheck[3]->isChecked();
        v.ToOptional = chkCheck[4]->isChecked();
        v.BracketsOptional = chkCheck[5]->isChecked();
        v.HintsAtStart = chkCheck[6]->isChecked();
        v.ShowTimeBar = chkCheck[7]->isChecked();
        v.Tolerance = Slider[0]->value();
        v.TimeLimit = Slider[1]->value();
    } else {
        v.Direction = OPTOption2[0]->isChecked() ? 0 : 1;
        v.MeaningDisplay = OPTOption2[2]->isChecked() ? 0 : OPTOption2[3]->isChecked() ? 1 : 2;
        v.WordOrder = OPTOption2[5]->isChecked() ? 0 : 1;
        v.Advance = OPTOption2[8]->isChecked() ? 0 : 1;
        v.SubItemsFollow = chkCheck2[1]->isChecked();
        v.HintsAtStart = chkCheck2[4]->isChecked();
        v.ShowTimeBar = chkCheck2[5]->isChecked();
        v.Pace = Slider[2]->value();
    }
    return v;
}

void StudyPages::Enabling_Refresh(SheetKind kind)
{
    if (kind == SheetKind::Test) {
        const bool units = !studyState().TestUnitList.isEmpty();
        const StudyPageEnabling e = StudyPage_Enabling(values(kind), units, testLineSelected_);
        Slider[0]->setEnabled(e.tolerance);
        lblSlider[0]->setEnabled(e.tolerance);
        chkCheck[0]->setEnabled(e.subItemsFollow);
        Slider[1]->setEnabled(e.timeSlider);
        lblSlider[1]->setEnabled(e.timeSlider);
        chkCheck[7]->setEnabled(e.timeBar);
        cmdStart[TestIndex]->setEnabled(e.start);
        cmdTestRemove->setEnabled(e.remove);
        cmdTestAdd->setEnabled(true);
    } else {
        const StudyPageEnabling e =
            StudyPage_Enabling(values(kind), !studyState().LearnUnit.Path.isEmpty(), false);
        chkCheck2[1]->setEnabled(e.subItemsFollow);
        Slider[2]->setEnabled(e.timeSlider);
        lblSlider[2]->setEnabled(e.timeSlider);
        chkCheck2[5]->setEnabled(e.timeBar);
        cmdStart[LearnIndex]->setEnabled(e.start);
    }
}

void StudyPages::OptionControl_Change(SheetKind kind)
{
    OptionSheet v = Page_Read(kind);
    if (v.WordOrder != values(kind).WordOrder)
        StudyPage_ChooseWordOrder(v, v.WordOrder);
    values_[indexOf(kind)] = v;
    Page_Show(kind);
    if (OptionSheets_GetRightListItem())
        cmbOptionSheets_Select(kind, OptionSheetUserDefinedIndex);
}

void StudyPages::Page_SetValues(const OptionSheet& v)
{
    const OptionSheetsApplyScope applying;
    values_[indexOf(v.kind)] = v;
    Page_Show(v.kind);
}

void StudyPages::Settings_ShowSelectedUnit()
{
    {
        const QSignalBlocker blocker(lstTestUnits);
        lstTestUnits->clear();
        if (studyState().TestUnitList.isEmpty()) {
            auto* none = new QListWidgetItem(LangText(103), lstTestUnits);
            // The placeholder is no unit: it cannot be picked for Remove.
            none->setFlags(Qt::ItemIsEnabled);
        } else {
            for (const StudyUnitEntry& unit : studyState().TestUnitList.entries)
                lstTestUnits->addItem(Settings_UnitText(unit));
        }
    }
    testLineSelected_ = false;
    lblLearnUnit->setText(studyState().LearnUnit.Path.isEmpty()
                              ? LangText(153)
                              : Settings_UnitText(studyState().LearnUnit));
    Enabling_Refresh(SheetKind::Test);
    Enabling_Refresh(SheetKind::Learn);
}

void StudyPages::lstTestUnits_Click()
{
    testLineSelected_ =
        !studyState().TestUnitList.isEmpty() && !lstTestUnits->selectedItems().isEmpty();
    Enabling_Refresh(SheetKind::Test);
}

void StudyPages::cmdTestRemove_Click()
{
    const QList<QListWidgetItem*> picked = lstTestUnits->selectedItems();
    if (!testLineSelected_ || picked.isEmpty())
        return;
    TestUnitList_Remove(studyState().TestUnitList, lstTestUnits->row(picked.first()));
    testLineSelected_ = false;
    Settings_ShowSelectedUnit();
}

void StudyPages::Library_Open(LibraryPurpose purpose)
{
    if (UnitLibraryAccess* library = Study_Library())
        library->openLibrary(purpose, main_);
    Settings_ShowSelectedUnit();
}

void StudyPages::cmdTestAdd_Click() { Library_Open(LibraryPurpose::Test); }

void StudyPages::cmdLearnLoad_Click() { Library_Open(LibraryPurpose::Learn); }

void StudyPages::cmdTasks_Click() { emit tasksRequested(); }

void StudyPages::General_OptionSheetsLoadList(const QString& SelectItemTXT)
{
    SheetKind kind;
    if (currentKind(kind))
        General_OptionSheetsLoadList(kind, SelectItemTXT);
}

void StudyPages::General_OptionSheetsLoadList(SheetKind kind, const QString& SelectItemTXT)
{
    const int i = indexOf(kind);
    const SheetList list = ::General_OptionSheetsLoadList(kind, SelectItemTXT);
    {
        const QSignalBlocker blocker(cmbOptionSheets[i]);
        cmbOptionSheets[i]->clear();
        cmbOptionSheets[i]->addItems(list.entries);
    }
    cmdSheetSave[i]->setEnabled(false);
    cmbOptionSheets_Select(kind, list.selected);
}

void StudyPages::cmbOptionSheets_Select(SheetKind kind, int index)
{
    QComboBox* selector = cmbOptionSheets[indexOf(kind)];
    {
        const QSignalBlocker blocker(selector);
        selector->setCurrentIndex(index);
    }
    cmbOptionSheets_Click(kind);
}

void StudyPages::cmbOptionSheets_Click(SheetKind kind)
{
    const int i = indexOf(kind);
    cmdSheetSave[i]->setEnabled(OptionSheets_SaveEnabled(cmbOptionSheets[i]->currentText()));
    General_OptionSheetsLoad(kind);
}

void StudyPages::General_OptionSheetsLoad(SheetKind kind)
{
    QComboBox* selector = cmbOptionSheets[indexOf(kind)];
    const SheetSelection s = ::General_OptionSheetsLoad(kind, selector->currentIndex(),
                                                        selector->currentText(), values(kind));
    if (s.apply)
        Page_SetValues(s.values);
    if (s.userDefined)
        cmbOptionSheets_Select(kind, OptionSheetUserDefinedIndex);
}

void StudyPages::cmdSheetSave_Click(SheetKind kind)
{
    if (const std::optional<QString> saved = OptionHandler_LoadSave(values(kind), main_))
        General_OptionSheetsLoadList(kind, *saved);
}

void StudyPages::cmdSheetManage_Click(SheetKind kind)
{
    const QString shown = cmbOptionSheets[indexOf(kind)]->currentText();
    OptionHandler_LoadManager(kind, main_);
    General_OptionSheetsLoadList(kind, shown);
}

void StudyPages::HelpFrame_Show(int mode, bool visible)
{
    if (mode == FRMMain::ModeTest)
        fraHelp[TestIndex]->setVisible(visible);
    else if (mode == FRMMain::ModeLearn)
        fraHelp[LearnIndex]->setVisible(visible);
}

void StudyPages::TasksButtons_Show(bool testTasks, bool learnTasks)
{
    cmdTasks[TestIndex]->setVisible(testTasks);
    cmdTasks[LearnIndex]->setVisible(learnTasks);
}

void StudyPages::Study_GetSettings()
{
    SheetKind kind;
    if (currentKind(kind))
        ::Study_GetSettings(values(kind), studyState().studySettings);
}

void StudyPages::Study_ProcessBegin()
{
    SheetKind kind;
    if (!currentKind(kind))
        return;
    const bool test = kind == SheetKind::Test;
    if (test ? studyState().TestUnitList.isEmpty() : studyState().LearnUnit.Path.isEmpty())
        return;
    const RunScope run(main_);
    if (test) {
        if (UnitLibraryAccess* library = Study_Library())
            library->hideOpenLibrary();
        // A unit that cannot be read is not run; the reader has told the user why.
        if (!Study_LoadFirstTestUnit())
            return;
    }
    Study_GetSettings();
    StudyWindow_Show(test, main_);
}
