#include "assistant/word_list.h"

#include "assistant/assist_settings.h"
#include "assistant/assistant_state.h"
#include "frame/date_format.h"
#include "frame/error_report.h"
#include "frame/text_file.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString& separator()
{
    static const QString s = QStringLiteral("<;>");
    return s;
}

QString bracketsOnly(QString text)
{
    text.replace(QLatin1Char('<'), QLatin1Char('('));
    text.replace(QLatin1Char('>'), QLatin1Char(')'));
    return text;
}

QString withoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    return text;
}

QString apostrophes(QString text)
{
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    return text;
}

bool endsWithExtension(const QString& path, QLatin1String extension)
{
    return path.size() >= 4 && path.endsWith(extension, Qt::CaseInsensitive);
}

SystemError readError(const TextFile::ReadResult& r)
{
    return SystemError{r.notFound ? 53 : 75, r.error};
}

// No word worth taking comes with this much around it; trimming a huge clipboard text
// would already cost more than the whole test.
constexpr qsizetype longestClipboardText = 4096;

} // namespace

bool WordList::isEmpty() const { return entries.size() == 1 && entries.first().Foreign.isEmpty(); }

void WordList::reset(const QString& noName)
{
    entries = {WordListEntry()};
    currentEntry = -1;
    name = noName;
    changed = false;
    description.clear();
    hints.clear();
}

bool WordList::Entry_Valid(const WordListEntry& entry)
{
    return !entry.Foreign.trimmed().isEmpty() && !entry.Native.trimmed().isEmpty();
}

bool WordList::NewEntry_Existing(const QString& foreign) const
{
    for (const WordListEntry& e : entries)
        if (e.Foreign == foreign)
            return true;
    return false;
}

WordList::SaveResult WordList::Entry_Save(const WordListEntry& fields, bool warnOverFifty)
{
    if (!Entry_Valid(fields))
        return SaveResult::Invalid;
    const WordListEntry stored{bracketsOnly(fields.Foreign), bracketsOnly(fields.Native),
                               bracketsOnly(fields.Pronunciation), bracketsOnly(fields.Comments)};
    if (currentEntry >= 0 && currentEntry < entries.size()) {
        entries[currentEntry] = stored;
    } else if (isEmpty()) {
        entries[0] = stored;
    } else {
        if (NewEntry_Existing(fields.Foreign))
            return SaveResult::Duplicate;
        entries.append(stored);
    }
    currentEntry = -1;
    changed = true;
    return warnOverFifty && entries.size() > 50 ? SaveResult::SavedOverFifty : SaveResult::Saved;
}

bool WordList::Entry_Delete()
{
    if (currentEntry < 0 || currentEntry >= entries.size())
        return false;
    entries.removeAt(currentEntry);
    if (entries.isEmpty())
        entries.append(WordListEntry());
    currentEntry = -1;
    return true;
}

QList<int> WordList::listedEntries() const
{
    QList<int> shown;
    shown.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (!entries[i].Foreign.isEmpty())
            shown.append(int(i));
    return shown;
}

int WordList::shownCount() const { return isEmpty() ? 0 : int(entries.size()); }

QString WordList_PathWithExtension(const QString& path)
{
    return endsWithExtension(path, QLatin1String(".lxa")) ? path : path + QStringLiteral(".lxa");
}

QStringList WordList_FileLines(const WordList& list)
{
    QStringList lines;
    lines.reserve(list.entries.size() + 1);
    lines.append(TextFile::quoteRecord(QLatin1Char('v') + AssistantState::FormatVersion()));
    for (const WordListEntry& e : list.entries)
        lines.append(TextFile::quoteRecord(e.Foreign + separator() + e.Native + separator() +
                                           e.Pronunciation + separator() + e.Comments));
    return lines;
}

WordListFileResult WordList_Write(const QString& path, WordList& list)
{
    const TextFile::WriteResult written = TextFile::writeLines(path, WordList_FileLines(list));
    if (!written.ok)
        return {false, SystemError{75, written.error}};
    list.name = path;
    list.changed = false;
    return {true, {}};
}

WordListFileResult WordList_Read(const QString& path, WordList& list, const QString& noName)
{
    list.reset(noName);
    const TextFile::ReadResult read = TextFile::readLines(path);
    if (!read.ok)
        return {false, readError(read)};
    QList<WordListEntry> entries;
    entries.reserve(read.lines.size());
    for (qsizetype n = 0; n < read.lines.size(); ++n) {
        QStringView content(read.lines[n]);
        // The quotes are taken off independently, so a line cut short still reads.
        if (content.startsWith(u'"'))
            content = content.sliced(1);
        if (content.endsWith(u'"'))
            content.chop(1);
        if (n == 0 && content.startsWith(u'v'))
            continue;
        WordListEntry& e = entries.emplace_back();
        QString* const fields[] = {&e.Foreign, &e.Native, &e.Pronunciation, &e.Comments};
        for (QString* field : fields) {
            const qsizetype at = Record_FindSeparator(content);
            *field = (at < 0 ? content : content.first(at)).toString();
            if (at < 0)
                break;
            content = content.sliced(at + separator().size());
        }
    }
    if (entries.isEmpty())
        entries.append(WordListEntry());
    list.entries = entries;
    list.name = path;
    return {true, {}};
}

WordListFile::WordListFile() { list.name = ListName_NoName(); }

void WordListFile::shareState()
{
    AssistantState& a = assistState();
    a.ListName = list.name;
    a.ListChanged = list.changed;
}

void WordListFile::File_New(bool keepLast)
{
    list.reset(ListName_NoName());
    shareState();
    AssistUserSettings* s = assistState().currentSettings();
    if (!keepLast && s)
        s->LastLXAFile = ListName_NoName();
}

bool WordListFile::File_SaveLXA(const QString& path)
{
    const QString target = WordList_PathWithExtension(path);
    const WordListFileResult r = WordList_Write(target, list);
    if (!r.ok) {
        ErrorReport(QStringLiteral("An error occurred. File could not be saved!"),
                    QStringLiteral("frmFileHandler.File_SaveLXA()"), r.error.details(), false);
        return false;
    }
    shareState();
    if (AssistUserSettings* s = assistState().currentSettings())
        s->LastLXAFile = target;
    return true;
}

bool WordListFile::File_LoadLXA(const QString& path)
{
    File_New(false);
    const WordListFileResult r = WordList_Read(path, list, ListName_NoName());
    if (!r.ok) {
        list.reset(ListName_NoName());
        ErrorReport(QStringLiteral("File \"") + path + QStringLiteral("\"could not be opened!"),
                    QStringLiteral("frmFileHandler.File_LoadLXA()"), r.error.details(), false);
        return false;
    }
    shareState();
    if (AssistUserSettings* s = assistState().currentSettings())
        s->LastLXAFile = path;
    return true;
}

QString WordList_ExportPath(const QString& folder, const QString& typedName)
{
    const QString path = folder + QLatin1Char('/') + typedName;
    return endsWithExtension(typedName, QLatin1String(".lxu")) ? path
                                                               : path + QStringLiteral(".lxu");
}

ExportTarget WordList_ExportTarget(const QString& path, const QString& userFolder)
{
    if (!QFileInfo::exists(path))
        return ExportTarget::Free;
    QString folder = userFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return path.startsWith(folder, Qt::CaseInsensitive) ? ExportTarget::InUserFolder
                                                        : ExportTarget::AskOverwrite;
}

Unit WordList_ToUnit(const WordList& list, const QString& description, const QString& hints,
                     const QDate& today)
{
    Unit unit;
    unit.props.Description = apostrophes(description);
    QString breaks = hints;
    breaks.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    breaks.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    unit.props.Hints = apostrophes(breaks);
    unit.props.Created = Date_Stored(today);
    QList<MainVoc> items;
    items.reserve(list.entries.size());
    for (const WordListEntry& e : list.entries) {
        MainVoc m;
        // Left as a free slot, so that the later entries keep their numbers.
        if (!e.Foreign.isEmpty()) {
            m.Foreign = e.Foreign;
            m.Native = e.Native;
            m.Pronunciation = e.Pronunciation;
            m.Comments = e.Comments;
        }
        items.append(m);
    }
    while (items.size() < 2)
        items.append(MainVoc());
    unit.entries.items = items;
    return unit;
}

UnitWriteResult WordList_Export(const QString& path, WordList& list, const QString& description,
                                const QString& hints, const QDate& today)
{
    const Unit unit = WordList_ToUnit(list, description, hints, today);
    list.description = unit.props.Description;
    list.hints = unit.props.Hints;
    return Unit_Write(path, unit);
}

AutoInsertRules AutoInsertRules::of(const AssistUserSettings& settings)
{
    return {settings.AutoInsertType,
            settings.AutoInsertMaxWordLength,
            settings.AutoInsertMaxWordCount,
            settings.AutoInsertIgnoreNewLines == 1,
            settings.AutoInserSetWordLength == 1,
            settings.AutoInsertSetWordCount == 1};
}

bool AutoInsert_TextAcceptable(const QString& text, const AutoInsertRules& rules)
{
    if (text.size() > 350)
        return false;
    const bool binary = std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\n' && u != u'\r') || u == 0x7F ||
               u == QChar::ReplacementCharacter || c.isNonCharacter();
    });
    if (binary)
        return false;
    const bool lineBreak = text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (rules.type != 0) {
        if (rules.limitCount && text.count(QLatin1Char(' ')) > rules.maxWordCount - 1)
            return false;
        return !(rules.ignoreNewLines && lineBreak);
    }
    return !lineBreak && (!rules.limitLength || text.size() <= rules.maxWordLength) &&
           !text.contains(QLatin1Char(' '));
}

QString ClipboardCapture::take(const QString& clipboardText, const AutoInsertRules& rules)
{
    if (clipboardText.size() > longestClipboardText)
        return {};
    const QString text = clipboardText.trimmed();
    if (text.isEmpty() || text == last_)
        return {};
    last_ = text;
    if (!AutoInsert_TextAcceptable(text, rules))
        return {};
    return String_RemoveNewLines(text);
}

void ClipboardCapture::disableFor(const QString& clipboardText)
{
    if (clipboardText.size() <= longestClipboardText)
        last_ = clipboardText.trimmed();
}

QString String_RemoveNewLines(const QString& text)
{
    return apostrophes(bracketsOnly(withoutLineBreaks(text)));
}

QString Text_PasteForm(const QString& text) { return apostrophes(withoutLineBreaks(text)); }

QChar Input_TypedChar(QChar typed)
{
    switch (typed.unicode()) {
    case '"':
        return QLatin1Char('\'');
    case '<':
        return QLatin1Char('(');
    case '>':
        return QLatin1Char(')');
    default:
        return typed;
    }
}
