#include "lang/pack_loader.h"

#include "frame/addresses.h"
#include "frame/error_report.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "lang/frm_load_proc.h"
#include "lang/lang_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
QString trimTrailing(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace())
        --n;
    return s.left(n).toString();
}

bool hasPrefix(const QString& line, QLatin1String prefix)
{
    return line.size() >= prefix.size() && line.startsWith(prefix);
}
} // namespace

PackLoadResult LanguagePack_Read(const QString& path, LangTable& table, PackLoadObserver* observer)
{
    PackLoadResult result;
    const TextFile::ReadResult file = TextFile::readLines(path);
    if (!file.ok) {
        result.error = file.error;
        return result;
    }
    table.clear();
    int counter = 0;
    bool swapped = false;
    const QLatin1String comment("//"), id("ID="), compat("COMPATIBILITY="), copyright("COPYRIGHT="),
        region("REGION=");
    for (const QString& line : file.lines) {
        if (observer)
            observer->processEvents();
        if (hasPrefix(line, comment))
            continue;
        if (hasPrefix(line, id)) {
            table.ID = trimTrailing(QStringView(line).mid(id.size()));
            if (observer)
                observer->opened(table.ID);
            continue;
        }
        if (hasPrefix(line, compat)) {
            table.Compatibility = trimTrailing(QStringView(line).mid(compat.size()));
            continue;
        }
        if (hasPrefix(line, copyright)) {
            table.Copyright = trimTrailing(QStringView(line).mid(copyright.size()));
            continue;
        }
        if (hasPrefix(line, region))
            continue;
        // NUL filler after the last line end counts as blank, like a line of blanks.
        if (QString(line).remove(QChar(0)).trimmed().isEmpty())
            continue;
        ++counter;
        if (counter > 100) {
            counter = 0;
            swapped = !swapped;
        }
        if (observer)
            observer->progress(counter, swapped);
        bool ok = false;
        const int number = QStringView(line).left(4).trimmed().toInt(&ok);
        if (!ok || number < 0) {
            result.error = QStringLiteral("Type mismatch in line: ") + line.left(40);
            if (observer)
                observer->finished();
            return result;
        }
        table.resizeToEndAt(number);
        QString text = trimTrailing(QStringView(line).mid(5));
        text.replace(QLatin1String("$br;"), QLatin1String("\n"));
        table.set(number, text);
    }
    if (observer)
        observer->finished();
    result.ok = true;
    return result;
}

void LanguagePack_Load()
{
    Program& p = prog();
    frmLoadProc window;
    const PackLoadResult r = LanguagePack_Read(p.LangPackPath, p.lang(), &window);
    if (!r.ok) {
        // With no pack loaded, the error dialog falls back to its built-in captions.
        p.lang().clear();
        ErrorReport(QStringLiteral("An error occurred while loading a language pack. Please "
                                   "consult the author (%1)!")
                        .arg(Address_SupportMail()),
                    QStringLiteral("Module1_LanguagePack_Load()"),
                    QStringLiteral("LangPack: ") + p.LangPackPath, true);
    }
    LangPack_UseQtTexts(p);
}

int LangPack_Language(const QString& path, const QString& id)
{
    const QString stem = QFileInfo(path).completeBaseName();
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l) {
        const auto language = static_cast<QLocale::Language>(l);
        if (stem.compare(QLocale::languageToString(language), Qt::CaseInsensitive) == 0)
            return language;
    }
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l) {
        const auto language = static_cast<QLocale::Language>(l);
        const QLocale locale(language);
        if (locale.language() == language && !id.isEmpty() &&
            id.compare(locale.nativeLanguageName(), Qt::CaseInsensitive) == 0)
            return language;
    }
    return QLocale::AnyLanguage;
}

void LangPack_UseQtTexts(Program& p)
{
    p.qtTexts.reset();
    const auto language =
        static_cast<QLocale::Language>(LangPack_Language(p.LangPackPath, p.lang().ID));
    if (language == QLocale::AnyLanguage || language == QLocale::English ||
        !QCoreApplication::instance())
        return;
    auto translator = std::make_unique<QTranslator>();
    // qtbase holds the texts of the standard buttons and dialogs; a language Qt has not
    // been translated into keeps them English.
    if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    p.qtTexts = std::move(translator);
}

bool LangPack_IsGermanChosen(const Program& p)
{
    const QString chosen = QDir::fromNativeSeparators(p.LangPackPath).toLower();
    return chosen == (p.ProgramDir() + QStringLiteral("/german.lng")).toLower();
}
