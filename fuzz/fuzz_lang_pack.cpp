// A language pack of any bytes: a pack that reads is written out again from its table
// and reads back to the same table.
#include "frame/text_file.h"
#include "fuzz_support.h"
#include "lang/lang_text.h"
#include "lang/pack_loader.h"

namespace {

QStringList describe(const LangTable& t)
{
    QStringList out{t.ID, t.Compatibility, t.Copyright};
    for (int n = 0; n < t.size(); ++n)
        out << t.text(n);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Program();
    static const QString path = Fuzz_Path(QStringLiteral("fuzz.lng"));
    static const QString copy = Fuzz_Path(QStringLiteral("copy.lng"));
    Fuzz_WriteFile(path, Fuzz_Bytes(data, size));
    LangTable table;
    if (!LanguagePack_Read(path, table, nullptr).ok)
        return 0;
    Fuzz_Check(table.size() <= 10000, "a text number has at most four digits");

    QStringList lines{QStringLiteral("ID=") + table.ID,
                      QStringLiteral("COMPATIBILITY=") + table.Compatibility,
                      QStringLiteral("COPYRIGHT=") + table.Copyright};
    for (int n = 0; n < table.size(); ++n) {
        QString text = table.text(n);
        text.replace(QLatin1Char('\n'), QLatin1String("$br;"));
        lines << QStringLiteral("%1=").arg(n, 4, 10, QLatin1Char('0')) + text;
    }
    Fuzz_Check(TextFile::writeLines(copy, lines).ok, "the pack can be written");
    LangTable back;
    Fuzz_Check(LanguagePack_Read(copy, back, nullptr).ok, "the pack written reads");
    Fuzz_Check(describe(back) == describe(table), "what was written reads back equal");
    return 0;
}
