#include "frame/addresses.h"

#include "frame/program.h"
#include "frame/settings_store.h"

namespace {
QString read(const char* key, const char* fallback)
{
    const QString v = prog().settings().GetSetting(
        QStringLiteral("System"), QString::fromLatin1(key), QString::fromLatin1(fallback));
    return v.isEmpty() ? QString::fromLatin1(fallback) : v;
}
} // namespace

QString Address_SupportMail() { return read("SupportMail", "support@lexmera.org"); }
QString Address_HomePage() { return read("HomePage", "https://www.lexmera.org"); }
QString Address_LangPackPage() { return read("LangPackPage", "https://www.lexmera.org/languages"); }
QString Address_VocArchive()
{
    return read("VocArchivePage", "https://www.lexmera.org/vocabulary");
}
QString Address_VocArchiveGerman()
{
    return read("VocArchivePageGerman", "https://www.lexmera.org/de/vocabulary");
}
