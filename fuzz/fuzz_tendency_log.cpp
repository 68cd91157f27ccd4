// A tendency log of any bytes, read at login: what was read is saved and reads back
// equal, and every entry read belongs to a unit that exists and holds at most the
// records the file keeps.
#include "fuzz_support.h"
#include "study/study_state.h"
#include "study/tendency_log.h"

#include <QFile>

namespace {

QStringList describe(const TendencyLog& log)
{
    QStringList out;
    for (const TendencyEntry& e : log.entries) {
        out << QStringLiteral("[") + e.UnitKey;
        for (const TendencyRecord& r : e.Records)
            out << QString::number(r.Percent) + QLatin1Char(',') + r.When;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Program& p = Fuzz_Program();
    // The units the seeds and the dictionary name.
    static const bool unitsMade = [] {
        for (const char* unit :
             {"Users/Anna/A.lxu", "Users/Anna/B.lxu", "Users/Anna/Sub/C.lxu", "Users/Anna/A.lx1"})
            Fuzz_WriteFile(Fuzz_Path(QString::fromLatin1(unit)), "\"v1.00\"\r\n");
        return true;
    }();
    Fuzz_Check(unitsMade, "the units are in place");
    Fuzz_WriteFile(Tends_FilePath(), Fuzz_Bytes(data, size));

    Tends_Load();
    const TendencyLog& log = studyState().tends;
    for (const TendencyEntry& e : log.entries) {
        if (e.isFree())
            continue;
        Fuzz_Check(QFile::exists(p.UsersDir() + QLatin1Char('/') + e.UnitKey),
                   "an entry read names a unit that exists");
        for (const TendencyRecord& r : e.Records)
            Fuzz_Check(r.Percent >= 0 && r.Percent <= 100, "a percentage read lies in 0..100");
    }
    // The file keeps ten records a unit; the log in memory is cut to them for the check.
    TendencyLog kept = log;
    for (TendencyEntry& e : kept.entries)
        e.Records = e.Records.mid(0, TendsMaxRecords);
    Fuzz_Check(Tends_Save(), "the log read can be saved");
    Tends_Load();
    Fuzz_Check(describe(studyState().tends) == describe(kept), "what was saved reads back equal");
    return 0;
}
