#include "units/option_sheet_file.h"

#include "frame/file_utils.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "frame/user_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

enum class FieldType { Option, Check, Slider, Reserved };

// One of the 20 fields of a sheet line: an option button stands for one choice of its
// group, a check box for a flag, a slider for a number.
struct Field {
    FieldType type = FieldType::Reserved;
    int OptionSheet::*number = nullptr; // Option: its group; Slider: its value
    int choice = 0;                     // Option: the choice it stands for
    bool OptionSheet::*flag = nullptr;  // Check
    SliderRange range{0, 0, 0};         // Slider
};

constexpr Field opt(int OptionSheet::*group, int choice)
{
    return {FieldType::Option, group, choice, nullptr, {0, 0, 0}};
}
constexpr Field chk(bool OptionSheet::*flag)
{
    return {FieldType::Check, nullptr, 0, flag, {0, 0, 0}};
}
constexpr Field sld(int OptionSheet::*value, SliderRange range)
{
    return {FieldType::Slider, value, 0, nullptr, range};
}
constexpr Field reserved() { return {}; }

using S = OptionSheet;
constexpr int FieldCount = 20;

constexpr std::array<Field, FieldCount> TestFields{
    opt(&S::Direction, 0),
    opt(&S::Direction, 1),
    opt(&S::MeaningDisplay, 0),
    opt(&S::MeaningDisplay, 1),
    opt(&S::MeaningDisplay, 2),
    opt(&S::Requirement, 1),
    opt(&S::WordOrder, 1),
    opt(&S::WordOrder, 0),
    opt(&S::Requirement, 0),
    opt(&S::Requirement, 2),
    chk(&S::SubItemsFollow),
    chk(&S::TimeLimitActive),
    chk(&S::RepeatUnknown),
    chk(&S::ToOptional),
    chk(&S::BracketsOptional),
    sld(&S::Tolerance, ToleranceRange),
    sld(&S::TimeLimit, TimeLimitRange),
    chk(&S::HintsAtStart),
    chk(&S::AcousticSignal),
    chk(&S::ShowTimeBar),
};

constexpr std::array<Field, FieldCount> LearnFields{
    opt(&S::Direction, 0),
    opt(&S::Direction, 1),
    opt(&S::MeaningDisplay, 0),
    opt(&S::MeaningDisplay, 1),
    opt(&S::MeaningDisplay, 2),
    opt(&S::WordOrder, 0),
    opt(&S::WordOrder, 1),
    opt(&S::Advance, 1),
    opt(&S::Advance, 0),
    chk(&S::SubItemsFollow),
    sld(&S::Pace, PaceRange),
    reserved(),
    reserved(),
    reserved(),
    reserved(),
    reserved(),
    reserved(),
    chk(&S::HintsAtStart),
    reserved(),
    chk(&S::ShowTimeBar),
};

const std::array<Field, FieldCount>& fieldsOf(SheetKind kind)
{
    return kind == SheetKind::Test ? TestFields : LearnFields;
}

// The value a field takes when the line ends before it; the same by position for both kinds.
constexpr std::array<const char*, FieldCount> ReadDefaults{
    "#TRUE#", "#FALSE#", "#TRUE#",  "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#",
    "#TRUE#", "#TRUE#",  "#FALSE#", "0",       "0",       "1",       "1",
    "1",      "80",      "20",      "1",       "1",       "0"};

const QString TrueText = QStringLiteral("#TRUE#");
const QString FalseText = QStringLiteral("#FALSE#");
const QString ReservedText = QStringLiteral("\"#Empty#\"");

// Option buttons are written as truth values and check boxes as 0/1; either spelling is
// read for both, since the defaults on reading give a truth value to a learn check box.
std::optional<bool> readFlag(const QString& value)
{
    const QString v = value.trimmed();
    if (v == QLatin1String("1") || v.compare(TrueText, Qt::CaseInsensitive) == 0)
        return true;
    if (v == QLatin1String("0") || v.compare(FalseText, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

bool endsWithExtension(const QString& name, SheetKind kind)
{
    const QString ending = QLatin1Char('.') + OptionSheet_Extension(kind);
    return name.size() >= ending.size() &&
           name.right(ending.size()).compare(ending, Qt::CaseInsensitive) == 0;
}

} // namespace

OptionSheet OptionSheet::defaults(SheetKind kind)
{
    OptionSheet s;
    s.kind = kind;
    if (kind == SheetKind::Learn)
        s.Direction = 1;
    return s;
}

QString OptionSheet_Extension(SheetKind kind)
{
    return kind == SheetKind::Test ? QStringLiteral("lxo1") : QStringLiteral("lxo2");
}

QString OptionSheets_Dir()
{
    Program& p = prog();
    if (p.CurrentUser < 1 || p.CurrentUser > p.userCount())
        return {};
    const QString user = p.user(p.CurrentUser).Name;
    if (user.isEmpty() || !Name_IsValidForPath(user))
        return {};
    return p.UsersDir() + QLatin1Char('/') + user + QStringLiteral("/options");
}

std::optional<QString> OptionSheet_Path(SheetKind kind, const QString& name)
{
    const QString dir = OptionSheets_Dir();
    if (dir.isEmpty() || name.isEmpty() || !Name_IsValidForPath(name))
        return std::nullopt;
    return dir + QLatin1Char('/') + name + QLatin1Char('.') + OptionSheet_Extension(kind);
}

QString OptionSheet_Line(const OptionSheet& sheet)
{
    QStringList values;
    for (const Field& f : fieldsOf(sheet.kind)) {
        switch (f.type) {
        case FieldType::Option:
            values.append(sheet.*f.number == f.choice ? TrueText : FalseText);
            break;
        case FieldType::Check:
            values.append(sheet.*f.flag ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case FieldType::Slider:
            values.append(QString::number(sheet.*f.number));
            break;
        case FieldType::Reserved:
            values.append(ReservedText);
            break;
        }
    }
    return values.join(QLatin1Char(','));
}

SheetParse OptionSheet_Parse(SheetKind kind, const QString& line, const OptionSheet& current)
{
    SheetParse r;
    r.values = current;
    r.values.kind = kind;
    const auto& fields = fieldsOf(kind);

    QString rest = line;
    while (rest.endsWith(QChar(0)))
        rest.chop(1);
    rest = rest.trimmed();

    for (int pos = 0; pos < FieldCount && r.ok; ++pos) {
        QString value;
        if (rest.isEmpty()) {
            value = QString::fromLatin1(ReadDefaults[pos]);
        } else {
            const qsizetype comma = rest.indexOf(QLatin1Char(','));
            if (comma < 0) {
                value = rest;
                rest.clear();
            } else {
                value = rest.left(comma);
                rest.remove(0, comma + 1);
            }
        }

        const Field& f = fields[pos];
        switch (f.type) {
        case FieldType::Reserved:
            break;
        case FieldType::Option:
        case FieldType::Check: {
            const std::optional<bool> on = readFlag(value);
            if (!on) {
                r.ok = false;
                r.error = {13, QStringLiteral("Type mismatch")};
            } else if (f.type == FieldType::Check) {
                r.values.*f.flag = *on;
            } else if (*on) {
                r.values.*f.number = f.choice;
            } else if (r.values.*f.number == f.choice) {
                r.values.*f.number = -1; // the group's chosen button was switched off
            }
            break;
        }
        case FieldType::Slider: {
            bool isNumber = false;
            const int n = value.trimmed().toInt(&isNumber, 10);
            if (!isNumber) {
                r.ok = false;
                r.error = {13, QStringLiteral("Type mismatch")};
            } else if (!f.range.contains(n)) {
                r.ok = false;
                r.error = {380, QStringLiteral("Invalid property value")};
            } else {
                r.values.*f.number = n;
            }
            break;
        }
        }
    }

    // A group left without a chosen button takes the page's default choice.
    const OptionSheet defaults = OptionSheet::defaults(kind);
    for (const Field& f : fields)
        if (f.type == FieldType::Option && r.values.*f.number == -1)
            r.values.*f.number = defaults.*f.number;
    return r;
}

std::optional<QString> OptionSheet_Write(const QString& path, const OptionSheet& sheet)
{
    const TextFile::WriteResult w = TextFile::writeLines(path, {OptionSheet_Line(sheet)});
    if (!w.ok)
        return w.error;
    return std::nullopt;
}

QStringList OptionSheets_Names(SheetKind kind)
{
    const QString dir = OptionSheets_Dir();
    if (dir.isEmpty())
        return {};
    // A linked options folder would list another account's sheets.
    if (UserFile_Check(dir))
        return {};
    TextFile::removeStaleTemporaries(dir);
    QStringList names;
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files);
    for (const QFileInfo& fi : files) {
        const QString file = fi.fileName();
        if (!endsWithExtension(file, kind))
            continue;
        const QString name = file.chopped(5);
        // Only names that can be loaded again are offered.
        if (!name.isEmpty() && Name_IsValidForPath(name))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QString OptionSheet_NameWithoutExtension(const QString& name, SheetKind kind)
{
    return endsWithExtension(name, kind) ? name.chopped(5) : name;
}
