#include "study/tendency_log.h"

#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "frame/user_files.h"
#include "study/study_state.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kUnitHeader = QStringLiteral("[Unit:");

TendencyLog& tends() { return studyState().tends; }

QString keyOf(const QString& text) { return Path_FromStoredKey(text); }

// The key of a unit's list of unknown words; empty when the key is not a unit's.
QString twinKey(const QString& unitKey)
{
    if (!unitKey.endsWith(QLatin1String(".lxu"), Qt::CaseInsensitive))
        return {};
    return unitKey.left(unitKey.size() - 3) + QStringLiteral("lx1");
}

// The key of an absolute path below UsersDir, without a trailing separator.
QString userKey(const QString& path)
{
    QString key = keyOf(Path_GetUserRelative(path));
    while (key.endsWith(QLatin1Char('/')))
        key.chop(1);
    return key;
}

void freeEntry(TendencyEntry& entry) { entry = TendencyEntry(); }

void renameKey(const QString& oldKey, const QString& newKey)
{
    for (TendencyEntry& e : tends().entries)
        if (!e.isFree() && e.UnitKey == oldKey)
            e.UnitKey = newKey;
}

void copyKey(const QString& oldKey, const QString& newKey)
{
    const int i = Tends_FindUnit(oldKey);
    if (i < 0)
        return;
    TendencyEntry copy = tends().entries[i];
    copy.UnitKey = newKey;
    tends().entries.append(copy);
}

// A record line's percentage; false for anything but a whole number 0..100.
bool parsePercent(const QString& text, qint16* percent)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > 100)
        return false;
    *percent = qint16(value);
    return true;
}

// "v" and a version number, such as "v1.00".
bool isVersionLine(const QString& line)
{
    static const QRegularExpression pattern(QStringLiteral("^[vV][0-9]+\\.[0-9]+$"));
    return pattern.match(line).hasMatch();
}

} // namespace

QString Tends_FilePath()
{
    Program& p = prog();
    if (p.CurrentUser < 1 || p.CurrentUser > p.userCount())
        return {};
    return p.UsersDir() + QLatin1Char('/') + p.user(p.CurrentUser).Name +
           QStringLiteral("/options/DataTends.dat");
}

void Tends_Load()
{
    Program& p = prog();
    TendencyLog& log = studyState().tends;
    log.clear();
    const QString path = Tends_FilePath();
    if (const auto refused = UserFile_Check(path)) {
        ErrorReport(QStringLiteral("An error occurred while reading the success records."),
                    QStringLiteral("Tends_Load()"), refused->details(), false);
        return;
    }
    if (!File_Exists(path))
        return;
    const TextFile::ReadResult file = TextFile::readLines(path);
    if (!file.ok) {
        ErrorReport(QStringLiteral("An error occurred while reading the success records."),
                    QStringLiteral("Tends_Load()"),
                    SystemError{file.notFound ? 53 : 75, file.error}.details(), false);
        return;
    }

    const QString version = QLatin1Char('v') + p.TendencyFormatVersion();
    QList<TendencyEntry> read;
    // The key of the unit whose records follow; empty when they are to be skipped.
    QString currentKey;
    bool entryStarted = false;
    for (const QString& line : file.lines) {
        if (line.isEmpty())
            continue;
        const QChar first = line.front();
        if (first == QLatin1Char('v') || first == QLatin1Char('V')) {
            // Only a version line stops the reading; anything else starting with "v" (the
            // rest of a key cut by a line end) is a line that cannot be read, and skipped.
            if (!isVersionLine(line))
                continue;
            if (line.toLower() != version) {
                p.ui().message(QStringLiteral("Das Format der Tendenz-Datei ist ungültig! Die "
                                              "Lernprotokollierung kann nicht angezeigt werden.\n"
                                              "Weitere Fehler sind nicht ausgeschlossen!"),
                               MsgIcon::Warning, MsgButtons::Ok);
                break;
            }
        } else if (first == QLatin1Char('[')) {
            // A header without its closing bracket names no unit: its records are skipped.
            QString key =
                line.endsWith(QLatin1Char(']')) ? keyOf(line.mid(kUnitHeader.size())) : QString();
            key.chop(1);
            entryStarted = false;
            // A stored key names a file only inside the user's own folder.
            const QString unit = p.UsersDir() + QLatin1Char('/') + key;
            currentKey =
                !key.isEmpty() && !UserFile_Check(unit) && File_Exists(unit) ? key : QString();
        } else if (first == QLatin1Char('#') && !currentKey.isEmpty()) {
            const auto [percentText, when] = Text_SplitAtComma(line);
            TendencyRecord record;
            if (!parsePercent(percentText, &record.Percent))
                continue;
            record.When = when;
            // A header without records gives no entry.
            if (!entryStarted) {
                read.append(TendencyEntry{currentKey, {}});
                entryStarted = true;
            }
            read.last().Records.append(record);
        }
    }
    if (!read.isEmpty())
        log.entries = read;
}

bool Tends_Save()
{
    const QString path = Tends_FilePath();
    if (path.isEmpty())
        return false;
    if (const auto refused = UserFile_Check(path)) {
        ErrorReport(QStringLiteral("An error occurred while saving the success records."),
                    QStringLiteral("Tends_Save()"), refused->details(), false);
        return false;
    }
    if (File_Exists(path) && !File_DeactivateReadOnly(path)) {
        prog().ui().message(
            QStringLiteral("Konnte Lernfortschrittsprotokoll nicht schreiben, da Datei "
                           "schreibgeschützt!"),
            MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
    QStringList lines{QLatin1Char('v') + prog().TendencyFormatVersion()};
    for (const TendencyEntry& e : tends().entries) {
        if (e.isFree())
            continue;
        lines.append(kUnitHeader + Path_ToStoredKey(e.UnitKey) + QLatin1Char(']'));
        for (const TendencyRecord& r : e.Records.mid(0, TendsMaxRecords))
            lines.append(QLatin1Char('#') + QString::number(r.Percent) + QLatin1Char(',') + r.When);
    }
    // A new file replaces the old one only when complete, so a failure keeps the old log.
    const TextFile::WriteResult written = TextFile::writeLines(path, lines);
    if (!written.ok) {
        ErrorReport(QStringLiteral("An error occurred while saving the success records."),
                    QStringLiteral("Tends_Save()"), SystemError{75, written.error}.details(),
                    false);
        return false;
    }
    return true;
}

int Tends_FindUnit(const QString& unitKey)
{
    const QString key = keyOf(unitKey);
    if (key.isEmpty())
        return -1;
    const QList<TendencyEntry>& entries = tends().entries;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].UnitKey == key)
            return i;
    return -1;
}

void Tends_AddRecord(const QString& unitKey, int percent, const QString& when)
{
    const QString key = keyOf(unitKey);
    if (key.isEmpty())
        return;
    TendencyLog& log = tends();
    int i = Tends_FindUnit(key);
    if (i < 0) {
        if (log.isEmpty()) {
            i = 0;
        } else {
            log.entries.append(TendencyEntry());
            i = int(log.entries.size()) - 1;
        }
        log.entries[i].UnitKey = key;
    }
    QList<TendencyRecord>& records = log.entries[i].Records;
    records.prepend(TendencyRecord{qint16(qBound(0, percent, 100)), when});
    if (records.size() > TendsMaxRecords)
        records.resize(TendsMaxRecords);
}

void Tends_DeleteUnit(const QString& unitKey)
{
    const QString key = keyOf(unitKey);
    const QString twin = twinKey(key);
    for (TendencyEntry& e : tends().entries)
        if (!e.isFree() && (e.UnitKey == key || (!twin.isEmpty() && e.UnitKey == twin)))
            freeEntry(e);
    Tends_Save();
}

void Tends_RenameUnit(const QString& oldPath, const QString& newPath)
{
    const QString oldKey = userKey(oldPath);
    const QString newKey = userKey(newPath);
    if (oldKey.isEmpty() || newKey.isEmpty())
        return;
    renameKey(oldKey, newKey);
    const QString oldTwin = twinKey(oldKey);
    const QString newTwin = twinKey(newKey);
    if (!oldTwin.isEmpty() && !newTwin.isEmpty())
        renameKey(oldTwin, newTwin);
    Tends_Save();
}

void Tends_RenameFolder(const QString& oldPath, const QString& newPath)
{
    const QString oldKey = userKey(oldPath);
    const QString newKey = userKey(newPath);
    if (oldKey.isEmpty() || newKey.isEmpty())
        return;
    // The separator belongs to the prefix, so that "Eng" leaves "English" alone.
    const QString prefix = oldKey + QLatin1Char('/');
    for (TendencyEntry& e : tends().entries)
        if (e.UnitKey.startsWith(prefix, Qt::CaseInsensitive))
            e.UnitKey = newKey + QLatin1Char('/') + e.UnitKey.mid(prefix.size());
    Tends_Save();
}

void Tends_CopyUnit(const QString& oldPath, const QString& newPath)
{
    const QString oldKey = userKey(oldPath);
    const QString newKey = userKey(newPath);
    if (oldKey.isEmpty() || newKey.isEmpty())
        return;
    copyKey(oldKey, newKey);
    const QString oldTwin = twinKey(oldKey);
    const QString newTwin = twinKey(newKey);
    if (!oldTwin.isEmpty() && !newTwin.isEmpty())
        copyKey(oldTwin, newTwin);
    Tends_Save();
}

void Tends_DeleteDir(const QString& folderPath)
{
    const QString key = userKey(folderPath);
    if (key.isEmpty())
        return;
    const QString prefix = Path_AddBackslash(key);
    for (TendencyEntry& e : tends().entries)
        if (e.UnitKey.startsWith(prefix, Qt::CaseInsensitive))
            freeEntry(e);
    Tends_Save();
}
