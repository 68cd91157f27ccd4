// A KVTML file of any bytes through the reader; what it gives, turned into a unit for
// every language and lesson, is written as KVTML and must read back as the same unit.
#include "exchange/format_import.h"
#include "exchange/kvtml.h"
#include "fuzz_support.h"

#include <QStringList>

namespace {

QStringList describe(const Unit& unit)
{
    QStringList out{unit.props.Description, unit.props.Hints};
    for (const MainVoc& m : unit.entries.items) {
        out << QStringLiteral("M") << m.Foreign << m.Native << m.Pronunciation << m.Comments;
        for (const SubItem& s : m.SubItems)
            if (!s.isFree())
                out << QStringLiteral("S") << s.Foreign << s.Native << s.Pronunciation
                    << s.Comments;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Program();
    const KvtmlReadResult read = Kvtml_Parse(Fuzz_Bytes(data, size));
    if (read.status != KvtmlStatus::Read)
        return 0;
    const int languages = int(Import_KvtmlLanguages(read.doc).size());
    const int lessons = int(read.doc.lessons.size());
    // Each language as the foreign one, for the whole file and each of the first lessons.
    for (int language = 0; language < std::min(languages, 4); ++language) {
        for (int lesson = -1; lesson < std::min(lessons, 4); ++lesson) {
            const KvtmlImport first =
                Kvtml_ToUnit(read.doc, Import_KvtmlChoice(read.doc, language, lesson));
            Fuzz_Check(first.unit.entries.items.size() >= 2, "a unit keeps two main slots");
            const KvtmlReadResult again = Kvtml_Parse(Kvtml_Write(
                first.unit, QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("L")));
            Fuzz_Check(again.status == KvtmlStatus::Read, "a unit written as KVTML reads back");
            const KvtmlImport second = Kvtml_ToUnit(again.doc, KvtmlChoice());
            Fuzz_Check(second.changedFields == 0, "what an import gives a unit can hold");
            Fuzz_Check(describe(second.unit) == describe(first.unit),
                       "a unit written as KVTML reads back equal");
        }
    }
    return 0;
}
