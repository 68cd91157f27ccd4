#include "lang/lang_selection.h"

#include "frame/addresses.h"
#include "frame/file_utils.h"
#include "frame/program.h"
#include "frame/settings_store.h"
#include "frame/text_file.h"

#include <QCoreApplication>
#include <QDir>

namespace {
bool headerPrefix(const QString& line, QLatin1String prefix, QString* rest)
{
    if (!line.startsWith(prefix))
        return false;
    QString r = line.mid(prefix.size());
    while (!r.isEmpty() && r.back().isSpace())
        r.chop(1);
    *rest = r;
    return true;
}
} // namespace

PackRecord LanguagePack_Add(const QString& path)
{
    PackRecord rec;
    rec.path = path;
    const TextFile::ReadResult file = TextFile::readLines(path);
    for (const QString& line : file.lines) {
        QString rest;
        if (line.startsWith(QLatin1String("//")))
            continue;
        if (headerPrefix(line, QLatin1String("ID="), &rest))
            rec.ID = rest;
        else if (headerPrefix(line, QLatin1String("COPYRIGHT="), &rest))
            rec.Copyright = rest;
        else if (headerPrefix(line, QLatin1String("COMPATIBILITY="), &rest))
            rec.Compatibility = rest;
        else if (headerPrefix(line, QLatin1String("REGION="), &rest))
            rec.Region = rest.isEmpty() ? 0 : std::max(0, rest.back().digitValue());
        else
            break;
    }
    return rec;
}

QStringList LanguagePacks_Find(const QString& folder)
{
    QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList paths;
    for (const QString& n : names)
        paths.append(dir.filePath(n));
    return paths;
}

QList<PackRecord> LanguagePacks_LoadList(int* storedTimeFormat)
{
    Program& p = prog();
    for (int pass = 0; pass < 2; ++pass) {
        *storedTimeFormat = p.settings().GetSettingInt(QStringLiteral("Settings"),
                                                       QStringLiteral("TimeFormatID"), -1);
        QList<PackRecord> packs;
        for (const QString& path : LanguagePacks_Find(p.ProgramDir())) {
            packs.append(LanguagePack_Add(path));
            QCoreApplication::processEvents();
        }
        if (!packs.isEmpty() || pass == 1)
            return packs;
        System_CopyFileFromRes(QStringLiteral("LP_ENGLISH"),
                               p.ProgramDir() + QStringLiteral("/english.lng"));
        System_CopyFileFromRes(QStringLiteral("LP_GERMAN"),
                               p.ProgramDir() + QStringLiteral("/german.lng"));
    }
    return {};
}

QString TimeFormat_ShowPreview(int arrayId)
{
    switch (arrayId) {
    case 0:
        return QStringLiteral(
            "Zeit: HH:MM:SS (Beispiel: 15:48:32)\nDatum: TT.MM.JJJJ (Beispiel: 16.05.2001)");
    case 1:
        return QStringLiteral(
            "Time: HH:MM:SS (Example: 15:48:32)\nDate: DD/MM/YYYY (Example: 16/05/2001)");
    case 2:
        return QStringLiteral(
            "Time: H:MM:SS xx (Example: 3:48:32 PM)\nDate: M/D/YYYY (Example: 05/16/2001)");
    default:
        return {};
    }
}

QString LangSelection_CopyrightText(const PackRecord& pack)
{
    return QStringLiteral("Version: ") + pack.Compatibility + QLatin1Char('\n') + pack.Copyright;
}

QString LangSelection_NoPacksMessage()
{
    const QString page = Address_LangPackPage();
    const QString mail = Address_SupportMail();
    return QStringLiteral("There are no language packs available! Please download at least one "
                          "language pack (%1) or consult the author for more help (%2)!\n\n"
                          "Es sind keine Sprachpakete verfügbar! Bitte laden Sie sich mind. ein "
                          "Sprachpaket herunter (%1) oder konsultieren Sie den Autor dieser "
                          "Software für Hilfestellung (%2)!")
        .arg(page, mail);
}

QString LangSelection_NoLanguageMessage()
{
    return QStringLiteral("Please choose a language from the list!\n"
                          "Bitte wählen Sie eine Sprache aus der Liste!");
}

QString LangSelection_IncompatibleMessage(const QString& packCompatibility)
{
    const QString version = prog().ProgramVersion();
    const QString mail = Address_SupportMail();
    return QStringLiteral("The selected language pack is compatible to Lexmera version %1.\n"
                          "You are using Lexmera %2. Please update your language packs via "
                          "internet! For further help, consult the author (%3)!\n\n"
                          "Das von Ihnen gewählte Sprachpaket ist kompatibel zur Lexmera-Version "
                          "%1.\nSie verwenden allerdings die Lexmera Version %2. Bitte "
                          "aktualisieren Sie Ihre Sprachpakete über das Internet! Unterstützung "
                          "erhalten Sie vom Autor (%3).")
        .arg(packCompatibility, version, mail);
}

QString LangSelection_RestartMessage()
{
    return QStringLiteral("For the language changes to take effect, please restart Lexmera!\n\n"
                          "Damit die geänderten Spracheinstellungen wirksam werden, starten Sie "
                          "Lexmera bitte neu!");
}

int LangSelection_DefaultIndex(const QList<PackRecord>& packs, const QString& current)
{
    for (int i = 0; i < packs.size(); ++i)
        if (packs[i].path == current)
            return i;
    return 0;
}
