#include "exchange/format_import.h"

#include "editor/editor_unit.h"
#include "exchange/text_exchange.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "lang/lang_text.h"

#include <QDir>
#include <QFile>

namespace {

// The unit into the editor, then the count of changed texts when there were any.
bool intoEditor(Unit unit, int changedFields)
{
    if (unit.entries.countMain() == 0 &&
        std::all_of(unit.entries.items.cbegin(), unit.entries.items.cend(), [](const MainVoc& m) {
            return m.Pronunciation.isEmpty() && m.Comments.isEmpty();
        })) {
        prog().ui().message(LangText(52), MsgIcon::Information, MsgButtons::Ok);
        return false;
    }
    // The editor page shows the unit and its name once the dialog reports it loaded.
    Editor_ImportData(std::move(unit));
    if (changedFields > 0)
        prog().ui().message(LangText(49) + QLatin1Char(' ') + QString::number(changedFields),
                            MsgIcon::Information, MsgButtons::Ok);
    return true;
}

} // namespace

KvtmlReadResult Import_ReadKVTML(const QString& path)
{
    KvtmlReadResult read = Kvtml_ReadFile(path);
    switch (read.status) {
    case KvtmlStatus::Read:
        break;
    case KvtmlStatus::NotKvtml:
        prog().ui().message(LangText(44), MsgIcon::Warning, MsgButtons::Ok);
        break;
    case KvtmlStatus::Damaged:
        prog().ui().message(LangText(45) + QStringLiteral("\r\n") + read.error, MsgIcon::Warning,
                            MsgButtons::Ok);
        break;
    }
    return read;
}

bool Import_BeginProcessKVTML(const KvtmlDocument& doc, const KvtmlChoice& choice)
{
    KvtmlImport imported = Kvtml_ToUnit(doc, choice);
    return intoEditor(std::move(imported.unit), imported.changedFields);
}

bool Import_BeginProcessText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ErrorReport(QStringLiteral("An error occurred while importing a file!"),
                    QStringLiteral("frmFileExchange.Import_BeginProcessText()"),
                    fileSystemError(file).details() + QStringLiteral("\r\nFile: ") +
                        QDir::toNativeSeparators(path),
                    false);
        return false;
    }
    TextImport imported = TextImport_Parse(file.readAll());
    return intoEditor(std::move(imported.unit), imported.changedFields);
}

QStringList Import_KvtmlLanguages(const KvtmlDocument& doc)
{
    QStringList names;
    for (const KvtmlIdentifier& id : doc.identifiers)
        names << (!id.name.isEmpty()     ? id.name
                  : !id.locale.isEmpty() ? id.locale
                                         : QString::number(names.size() + 1));
    if (doc.identifiers.size() == 1)
        names << LangText(50);
    return names;
}

KvtmlChoice Import_KvtmlChoice(const KvtmlDocument& doc, int language, int lesson)
{
    KvtmlChoice choice;
    choice.lesson = lesson >= 0 && lesson < doc.lessons.size() ? lesson : -1;
    const int count = int(doc.identifiers.size());
    if (language >= count) {
        // None of them is foreign: the one language is the native one.
        choice.foreign = -1;
        choice.native = 0;
        return choice;
    }
    choice.foreign = std::max(0, language);
    choice.native = -1;
    for (int i = 0; i < count; ++i)
        if (i != choice.foreign) {
            choice.native = i;
            break;
        }
    return choice;
}

QStringList Import_KvtmlLessons(const KvtmlDocument& doc)
{
    QStringList names{LangText(47)};
    for (const KvtmlLesson& lesson : doc.lessons)
        names << QString(lesson.depth * 4 + 2, u' ') + lesson.name;
    return names;
}
