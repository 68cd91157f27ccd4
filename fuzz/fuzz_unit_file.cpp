// A unit file of any bytes through the header readers and the reader; what was read is
// written and read back, and a second write and read gives the same unit again.
#include "fuzz_support.h"
#include "units/unit_file.h"

#include <QStringList>

namespace {

QStringList describe(const Unit& unit)
{
    QStringList out{unit.props.Description, unit.props.Hints, unit.props.Created,
                    unit.props.LastTest};
    for (const MainVoc& m : unit.entries.items) {
        out << QStringLiteral("M") << m.Foreign << m.Native << m.Pronunciation << m.Comments;
        for (const SubItem& s : m.SubItems)
            out << QStringLiteral("S") << s.Foreign << s.Native << s.Pronunciation << s.Comments;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Program();
    static const QString path = Fuzz_Path(QStringLiteral("Users/Anna/fuzz.lxu"));
    static const QString copy = Fuzz_Path(QStringLiteral("Users/Anna/copy.lxu"));
    Fuzz_WriteFile(path, Fuzz_Bytes(data, size));

    FileLXU_GetFormatVersion(path);
    const UnitHeadLines head = FileLXU_ReadHeadLines(path, 4);
    if (head.ok) {
        Fuzz_Check(head.lines.size() == 4, "the head reader gives the lines asked for");
        FileLXU_VersionOfFirstLine(head.lines.first());
        Files_ParseHeaderLine(head.lines.at(1));
    }
    FileLXU_GetPropDescription(path);
    FileLXU_GetPropIntro(path);

    const UnitReadResult first = Unit_Read(path);
    if (first.result != UnitLoadResult::Loaded)
        return 0;
    Fuzz_Check(Unit_Write(copy, first.unit).ok, "a unit read can be written");
    const UnitReadResult second = Unit_Read(copy);
    Fuzz_Check(second.result == UnitLoadResult::Loaded, "a unit written reads back");
    Fuzz_Check(FileLXU_GetFormatVersion(copy) == Program::UnitFormatVersion(),
               "a unit written has the current version");
    Fuzz_Check(FileLXU_GetPropDescription(copy) == second.unit.props.Description,
               "the header reader and the reader agree on the description");
    Fuzz_Check(Unit_Write(copy, second.unit).ok, "a unit read back can be written again");
    const UnitReadResult third = Unit_Read(copy);
    Fuzz_Check(third.result == UnitLoadResult::Loaded &&
                   describe(third.unit) == describe(second.unit),
               "what was written reads back equal");
    return 0;
}
