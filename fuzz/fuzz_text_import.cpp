// A text file of any bytes through the text import; the unit it gives, written as
// tab-separated text, must import as the same unit with nothing changed.
#include "exchange/text_exchange.h"
#include "fuzz_support.h"

#include <QStringList>

namespace {

QStringList describe(const EntryList& entries)
{
    QStringList out;
    for (const MainVoc& m : entries.items)
        out << m.Foreign << m.Native << m.Pronunciation << m.Comments;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Program();
    const TextImport first = TextImport_Parse(Fuzz_Bytes(data, size));
    Fuzz_Check(first.unit.entries.items.size() >= 2, "a unit keeps two main slots");
    const TextImport second = TextImport_Parse(TextExport_Tsv(first.unit.entries));
    Fuzz_Check(second.changedFields == 0, "what an import gives a unit can hold");
    Fuzz_Check(second.records == first.records, "every entry comes back");
    Fuzz_Check(describe(second.unit.entries) == describe(first.unit.entries),
               "a unit written as text imports equal");
    return 0;
}
