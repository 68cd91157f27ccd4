#include "units/unit_file.h"

#include "frame/date_format.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "frame/user_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QStringView kSeparator = u"<;>";

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

// The characters [from, to) of a line, clamped to it, so no header line, however
// short, is read beyond its ends.
QStringView span(QStringView line, qsizetype from, qsizetype to)
{
    from = std::clamp<qsizetype>(from, 0, line.size());
    to = std::clamp<qsizetype>(to, from, line.size());
    return line.sliced(from, to - from);
}

// Where a record's content ends: before its closing quote when it has one.
qsizetype contentEnd(QStringView line)
{
    return line.size() >= 2 && line.back() == u'"' ? line.size() - 1 : line.size();
}

// A header line's text after its four leading characters ('"', kind, selector, ';').
QStringView headerText(QStringView line) { return span(line, 4, contentEnd(line)); }

// The numeric value of a version text: the leading digits with at most one decimal
// point; anything else ends the number.
double versionValue(QStringView text)
{
    qsizetype n = 0;
    bool point = false;
    while (n < text.size()) {
        const QChar c = text[n];
        if (c == u'.' && !point)
            point = true;
        else if (!c.isDigit() || c.unicode() > 0x7F)
            break;
        ++n;
    }
    return text.first(n).toString().toDouble();
}

// Splits a data line into views of its fields; the fields not found stay empty.
void splitFields(QStringView line, std::array<QStringView, 6>& out)
{
    out.fill(QStringView());
    if (line.size() >= 2 && line.front() == u'"' && line.back() == u'"')
        line = line.sliced(1, line.size() - 2);
    qsizetype field = 0;
    qsizetype sep = Record_FindSeparator(line);
    if (sep < 0)
        return;
    while (sep >= 0 && field < 6) {
        out[field++] = line.first(sep);
        line = line.sliced(sep + kSeparator.size());
        sep = Record_FindSeparator(line);
    }
    if (field < 6 && !line.isEmpty())
        out[field] = line;
}

void setTexts(SubItem& s, const std::array<QStringView, 6>& f)
{
    s.Foreign = f[2].toString();
    s.Native = f[3].toString();
    s.Pronunciation = f[4].toString();
    s.Comments = f[5].toString();
}

void setTexts(MainVoc& m, const std::array<QStringView, 6>& f)
{
    m.Foreign = f[2].toString();
    m.Native = f[3].toString();
    m.Pronunciation = f[4].toString();
    m.Comments = f[5].toString();
}

void reportLoadFailure(const SystemError& error, const QString& fileName)
{
    Status_OutPut(QString());
    ErrorReport(QStringLiteral("An error occurred while loading a file into an array!"),
                QStringLiteral("frmFileHandler.Files_LoadUnitToArray()"),
                error.details() + QStringLiteral("\nFile: ") + shownPath(fileName), false);
}

// The error number of a write that was refused, as the error log names it.
int saveErrorNumber(const QString& path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return 76;
    if (!target.isDir() && !folder.isWritable())
        return 70;
    return 75;
}

// A main entry is written unless all four of its texts are empty.
bool writtenMain(const MainVoc& m)
{
    return !(m.Foreign.isEmpty() && m.Native.isEmpty() && m.Pronunciation.isEmpty() &&
             m.Comments.isEmpty());
}

void appendRecord(QString& out, QStringView index, QStringView kind, const QString& foreign,
                  const QString& native, const QString& pronunciation, const QString& comments)
{
    out += u'"';
    out += index;
    out += kSeparator;
    out += kind;
    out += kSeparator;
    out += foreign;
    out += kSeparator;
    out += native;
    out += kSeparator;
    out += pronunciation;
    out += kSeparator;
    out += comments;
    out += u"\"\r\n";
}

void appendHeader(QString& out, const QString& content)
{
    out += u'"';
    out += content;
    out += u"\"\r\n";
}

} // namespace

qsizetype Record_FindSeparator(QStringView line)
{
    // A search for its first character is much faster than for all three.
    for (qsizetype from = 0;;) {
        const qsizetype lt = line.indexOf(u'<', from);
        if (lt < 0 || lt + 2 >= line.size())
            return -1;
        if (line[lt + 1] == u';' && line[lt + 2] == u'>')
            return lt;
        from = lt + 1;
    }
}

UnitHeadLines FileLXU_ReadHeadLines(const QString& path, int count)
{
    UnitHeadLines h;
    if (const auto refused = UserFile_Check(path)) {
        h.error = *refused;
        return h;
    }
    QFile f(path);
    if (!QFileInfo::exists(path)) {
        h.error = notFoundError();
        return h;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        h.error = fileSystemError(f);
        return h;
    }
    bool utf8 = false;
    for (int k = 0; k < count; ++k) {
        if (f.atEnd()) {
            h.error = {62, QStringLiteral("Input past end of file")};
            return h;
        }
        QByteArray bytes = f.readLine();
        if (f.error() != QFileDevice::NoError) {
            h.error = fileSystemError(f);
            return h;
        }
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (k == 0)
            h.lines.append(TextFile::decode(bytes, &utf8));
        else
            h.lines.append(utf8 ? QString::fromUtf8(bytes) : TextFile::decode1252(bytes));
    }
    h.ok = true;
    return h;
}

UnitLineFields Files_ParseLineContent(const QString& LineContent)
{
    std::array<QStringView, 6> views;
    splitFields(LineContent, views);
    UnitLineFields fields;
    for (int k = 0; k < 6; ++k)
        fields[k] = views[k].toString();
    return fields;
}

UnitHeaderLine Files_ParseHeaderLine(const QString& line)
{
    const qsizetype end = contentEnd(line);
    return {span(line, 4, 14).toString(), span(line, 15, end - 11).toString(),
            span(line, std::max<qsizetype>(4, end - 10), end).toString()};
}

UnitReadResult Unit_Read(const QString& path)
{
    UnitReadResult r;
    if (const auto refused = UserFile_Check(path)) {
        r.result = UnitLoadResult::Failed;
        r.error = *refused;
        return r;
    }
    if (!QFileInfo::exists(path)) {
        r.result = UnitLoadResult::NotFound;
        r.error = notFoundError();
        return r;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.result = UnitLoadResult::Failed;
        r.error = fileSystemError(file);
        return r;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        r.result = UnitLoadResult::Failed;
        r.error = fileSystemError(file);
        return r;
    }
    file.close();

    const QString text = TextFile::decode(bytes);
    const double formatValue = versionValue(Program::UnitFormatVersion());
    EntryList& list = r.unit.entries;
    UnitProperties& props = r.unit.props;
    props = UnitProperties{QString(), QString(), QString(), QString()};
    std::array<QStringView, 6> fields;
    qsizetype i = -1;
    qsizetype j = -1;

    TextFile::LineCursor cursor(text);
    QStringView line;
    while (cursor.next(line)) {
        while (line.endsWith(QChar(0))) // filler after the last line of some files
            line.chop(1);
        if (line.isEmpty())
            continue;

        if (line.startsWith(u"\"v")) {
            if (versionValue(span(line, 2, 6)) > formatValue) {
                r.result = UnitLoadResult::TooNew;
                r.unit = Unit();
                return r;
            }
            continue;
        }
        if (line.startsWith(u"\"i")) {
            const QChar selector = line.size() > 2 ? line[2] : QChar();
            if (selector == u'0') {
                const UnitHeaderLine h = Files_ParseHeaderLine(line.toString());
                props.Created = h.Created;
                props.LastTest = h.LastTest;
            } else if (selector == u'1') {
                props.Description = headerText(line).toString();
            } else if (selector == u'2') {
                props.Hints = Text_DecodeBreaks(headerText(line).toString());
            }
            continue;
        }

        splitFields(line, fields);
        if (fields[1] == u"M") {
            ++i;
            if (i >= list.items.size())
                list.items.append(MainVoc());
            setTexts(list.items[i], fields);
            j = -1;
        } else if (fields[1] == u"S") {
            if (i < 0) {
                r.result = UnitLoadResult::Failed;
                r.error = {9, QStringLiteral("Subscript out of range")};
                return r;
            }
            QList<SubItem>& subs = list.items[i].SubItems;
            ++j;
            if (j >= subs.size())
                subs.append(SubItem());
            setTexts(subs[j], fields);
        }
    }
    r.result = UnitLoadResult::Loaded;
    return r;
}

UnitLoadResult Unit_Load(const QString& path, Unit& unit)
{
    Status_OutPut(LangText(564));
    UnitReadResult r = Unit_Read(path);
    Status_OutPut(QString());
    switch (r.result) {
    case UnitLoadResult::Loaded:
        break;
    case UnitLoadResult::NotFound:
        prog().ui().message(QStringLiteral("The following file could not be found:\n") +
                                shownPath(path),
                            MsgIcon::Warning, MsgButtons::Ok);
        break;
    case UnitLoadResult::TooNew:
        prog().ui().message(LangText(565), MsgIcon::Information, MsgButtons::Ok);
        break;
    case UnitLoadResult::Failed:
        reportLoadFailure(r.error, path);
        break;
    }
    // Whatever the outcome, the caller's entries are those read so far (a fresh list when
    // nothing was read).
    unit.entries = std::move(r.unit.entries);
    if (r.result == UnitLoadResult::Loaded)
        unit.props = r.unit.props;
    return r.result;
}

int Unit_CountRecords(const EntryList& entries)
{
    int count = 0;
    for (const MainVoc& m : entries.items) {
        if (!writtenMain(m))
            continue;
        ++count;
        for (const SubItem& s : m.SubItems)
            if (!s.isFree())
                ++count;
    }
    return count;
}

UnitWriteResult Unit_Write(const QString& path, const Unit& unit)
{
    if (const auto refused = UserFile_Check(path))
        return {false, *refused};
    const UnitProperties& props = unit.props;
    const QList<MainVoc>& items = unit.entries.items;
    QString text;
    text.reserve(qsizetype(items.size()) * 96);
    appendHeader(text, QLatin1Char('v') + Program::UnitFormatVersion());
    // The header is read by position, so a date of another length (none, from a file
    // without header) is written as no date: otherwise it would not read back.
    const auto date = [](const QString& d) {
        return d.size() == 10 ? d : QStringLiteral("00.00.0000");
    };
    appendHeader(text, QStringLiteral("i0;") + date(props.Created) + QLatin1Char(';') +
                           QString::number(Unit_CountRecords(unit.entries)) + QLatin1Char(';') +
                           date(props.LastTest));
    appendHeader(text, QStringLiteral("i1;") + props.Description);
    appendHeader(text, QStringLiteral("i2;") + Text_EncodeBreaks(props.Hints));

    QString index;
    for (qsizetype r = 0; r < items.size(); ++r) {
        const MainVoc& m = items[r];
        if (!writtenMain(m))
            continue;
        const QString number = QString::number(r + 1);
        appendRecord(text, number, u"M", m.Foreign, m.Native, m.Pronunciation, m.Comments);
        const QList<SubItem>& subs = m.SubItems;
        for (qsizetype s = 0; s < subs.size(); ++s) {
            const SubItem& sub = subs[s];
            if (sub.isFree())
                continue;
            index = number;
            index += u'.';
            index += QString::number(s);
            appendRecord(text, index, u"S", sub.Foreign, sub.Native, sub.Pronunciation,
                         sub.Comments);
        }
    }

    // Written to a new file that replaces the old one only when complete, so a failed
    // write leaves the old unit whole.
    const TextFile::WriteResult written = TextFile::writeBytes(path, TextFile::encode(text));
    if (!written.ok)
        return {false, SystemError{saveErrorNumber(path), written.error}};
    return {true, {}};
}

QString FileLXU_GetFormatVersion(const QString& Path)
{
    const UnitHeadLines head = FileLXU_ReadHeadLines(Path, 1);
    if (!head.ok) {
        ErrorReport(QStringLiteral("An error occurred while trying to receive file format "
                                   "information."),
                    QStringLiteral("Module1_FileLXU_GetFormatVersion(") + shownPath(Path) +
                        QLatin1Char(')'),
                    QStringLiteral("The file \"") + shownPath(Path) +
                        QStringLiteral("\" is defect or contains an unsupported file "
                                       "format.\n") +
                        head.error.details() + QLatin1Char('.'),
                    false);
        return {};
    }
    return FileLXU_VersionOfFirstLine(head.lines.first());
}

QString FileLXU_VersionOfFirstLine(const QString& line)
{
    if (line.size() > 1 && line[1] == u'v')
        return span(line, 2, 6).toString();
    return QStringLiteral("0.00");
}

namespace {
// The description (line 3) or the hints (line 4) of a unit of the current format.
QString propertyLine(const QString& path, int lineCount, const QString& message,
                     const QString& procedure)
{
    const QString version = FileLXU_GetFormatVersion(path);
    if (version.isEmpty() || version == u"0.00" ||
        versionValue(version) > versionValue(Program::UnitFormatVersion()))
        return {};
    const UnitHeadLines head = FileLXU_ReadHeadLines(path, lineCount);
    if (!head.ok) {
        ErrorReport(message, procedure + QLatin1Char('(') + shownPath(path) + QLatin1Char(')'),
                    head.error.details(), false);
        return {};
    }
    return headerText(head.lines.last()).toString();
}
} // namespace

QString FileLXU_GetPropDescription(const QString& Path)
{
    return propertyLine(
        Path, 3,
        QStringLiteral("An error occurred while trying to receive file description information."),
        QStringLiteral("Module1_FileLXU_GetPropDescription"));
}

QString FileLXU_GetPropIntro(const QString& Path)
{
    return propertyLine(Path, 4,
                        QStringLiteral("An error occurred while reading file information."),
                        QStringLiteral("Module1_FileLXU_GetPropIntro"));
}

QString Files_GetRelativeDir(const QString& Path)
{
    Program& p = prog();
    QString path = Path_FromStoredKey(Path);
    if (p.CurrentUser >= 1 && p.CurrentUser <= p.userCount()) {
        const QString& name = p.user(p.CurrentUser).Name;
        if (!name.isEmpty() && path.startsWith(name + QLatin1Char('/')))
            return path;
    }
    return Path_GetUserRelative(path);
}

QString Files_LibraryUnitPath(const QString& selectedFolder, const QString& fileName)
{
    QString name = fileName;
    if (name.endsWith(QLatin1String(".lxu")))
        name.chop(4);
    QString folder = Path_FromStoredKey(selectedFolder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return prog().UsersDir() + QLatin1Char('/') + folder + name + QStringLiteral(".lxu");
}

QString Files_LibraryStudyPath(const QString& selectedFolder, const QString& fileName,
                               bool onlyUnknown)
{
    QString path = Files_LibraryUnitPath(selectedFolder, fileName);
    if (onlyUnknown) {
        path.chop(4);
        path += QStringLiteral(".lx1");
    }
    return path;
}
