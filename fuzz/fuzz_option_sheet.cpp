// An option sheet of any bytes, read for both pages: a sheet that reads is written and
// reads back equal, and its values stay inside what the pages can show.
#include "fuzz_support.h"
#include "study/option_sheets.h"
#include "units/option_sheet_file.h"

namespace {

bool insideRanges(const OptionSheet& s)
{
    return s.Direction >= 0 && s.Direction <= 1 && s.MeaningDisplay >= 0 && s.MeaningDisplay <= 2 &&
           s.WordOrder >= 0 && s.WordOrder <= 1 && s.Requirement >= 0 && s.Requirement <= 2 &&
           s.Advance >= 0 && s.Advance <= 1 && ToleranceRange.contains(s.Tolerance) &&
           TimeLimitRange.contains(s.TimeLimit) && PaceRange.contains(s.Pace);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Program();
    const QByteArray bytes = Fuzz_Bytes(data, size);
    for (const SheetKind kind : {SheetKind::Test, SheetKind::Learn}) {
        const QString path = *OptionSheet_Path(kind, QStringLiteral("fuzz"));
        Fuzz_WriteFile(path, bytes);
        const OptionSheet start = OptionSheet::defaults(kind);
        const SheetParse read = OptionSheet_Load(kind, QStringLiteral("fuzz"), start);
        Fuzz_Check(insideRanges(read.values), "a sheet read keeps every value in its range");
        if (!read.ok)
            continue;
        const QString copy = *OptionSheet_Path(kind, QStringLiteral("copy"));
        Fuzz_Check(!OptionSheet_Write(copy, read.values), "a sheet read can be written");
        const SheetParse back = OptionSheet_Load(kind, QStringLiteral("copy"), start);
        Fuzz_Check(back.ok && back.values == read.values, "what was written reads back equal");
    }
    return 0;
}
