#include "study/study_pages.h"

#include "frame/file_utils.h"
#include "frame/program.h"
#include "study/study_state.h"
#include "units/unit_file.h"

#include <QDir>

namespace {
constexpr int ShownPathLimit = 40;
constexpr int ShownPathTail = 37;
constexpr int ExtensionLength = 4; // ".lxu" or ".lx1"
} // namespace

StudyPageEnabling StudyPage_Enabling(const OptionSheet& values, bool unitsChosen, bool lineSelected)
{
    StudyPageEnabling e;
    e.subItemsFollow = values.WordOrder == 0;
    e.start = unitsChosen;
    if (values.kind == SheetKind::Test) {
        e.tolerance = values.Requirement == 2;
        e.timeSlider = values.TimeLimitActive;
        e.remove = unitsChosen && lineSelected;
    } else {
        e.timeSlider = values.Advance == 1;
    }
    e.timeBar = e.timeSlider;
    return e;
}

void StudyPage_ChooseWordOrder(OptionSheet& values, int order)
{
    values.WordOrder = order;
    if (order == 1)
        values.SubItemsFollow = true;
}

QString StudyPage_SliderText(int slider, int value)
{
    return slider == 0 ? QStringLiteral("%1 %").arg(value) : QString::number(value);
}

QString Settings_UnitText(const StudyUnitEntry& unit)
{
    const QString full = QDir::toNativeSeparators(unit.Path);
    // A path outside the users' folder (it should not happen) is shown whole.
    const QString relative = Path_GetUserRelative(unit.Path);
    QString text = relative.isEmpty() ? full : QDir::toNativeSeparators(relative);
    if (text.size() > ShownPathLimit)
        text = QStringLiteral("...") + full.right(ShownPathTail);
    text.chop(ExtensionLength);
    if (unit.OnlyUnknown)
        text += QLatin1Char('*');
    return text;
}

void TestUnitList_Remove(TestUnitListType& list, int index)
{
    if (list.isEmpty() || index < 0 || index >= list.entries.size())
        return;
    if (list.entries.size() == 1)
        list.clear();
    else
        list.entries.removeAt(index);
}

void Study_GetSettings(const OptionSheet& page, StudySettings& s)
{
    s.Direction = page.Direction == 0 ? 0 : 1;
    s.MeaningDisplay = page.MeaningDisplay == 0 ? 0 : page.MeaningDisplay == 1 ? 1 : 2;
    s.WordOrder = page.WordOrder == 0 ? 0 : 1;
    s.SubItemsFollow = page.SubItemsFollow;
    s.ShowTimeBar = page.ShowTimeBar;
    s.ShowHintsAtStart = page.HintsAtStart;
    if (page.kind == SheetKind::Test) {
        s.Requirement = page.Requirement == 0 ? 0 : page.Requirement == 1 ? 1 : page.Tolerance;
        s.TimeLimit = page.TimeLimitActive ? page.TimeLimit : 0;
        s.RepeatUnknown = page.RepeatUnknown;
        s.ToOptional = page.ToOptional;
        s.BracketsOptional = page.BracketsOptional;
        s.AcousticSignal = page.AcousticSignal;
    } else {
        s.Requirement = 1;
        s.TimeLimit = page.Advance == 0 ? 0 : page.Pace;
        s.RepeatUnknown = false;
        s.ToOptional = false;
        s.BracketsOptional = false;
    }
}

UnitLoadResult Study_LoadUnit(const QString& path)
{
    StudyState& st = studyState();
    Unit unit;
    const UnitLoadResult result = Unit_Load(path, unit);
    st.entries = std::move(unit.entries);
    if (result == UnitLoadResult::Loaded) {
        st.studySettings.UnitPath = Files_GetRelativeDir(path);
        st.studySettings.UnitProps = unit.props;
    }
    return result;
}

bool Study_LoadFirstTestUnit()
{
    StudyState& st = studyState();
    if (st.TestUnitList.isEmpty())
        return false;
    const QString first = st.TestUnitList.entries.first().Path;
    st.studySettings.UnitIndex = 0;
    st.studySettings.UnitPath = Files_GetRelativeDir(first);
    return Study_LoadUnit(first) == UnitLoadResult::Loaded;
}

UnitLoadResult Files_LoadUnitForLearning(const QString& selectedFolder, const QString& fileName,
                                         bool onlyUnknown)
{
    const QString path = Files_LibraryStudyPath(selectedFolder, fileName, onlyUnknown);
    studyState().LearnUnit = {path, onlyUnknown};
    return Study_LoadUnit(path);
}
