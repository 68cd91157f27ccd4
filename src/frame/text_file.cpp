#include "frame/text_file.h"

#include "frame/user_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace TextFile {

namespace {
// Windows-1252 bytes 0x80..0x9F; 0 marks the five undefined ones.
constexpr char16_t k1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

struct HighChar {
    char16_t c;
    unsigned char byte;
};
// The characters of the bytes 0x80..0x9F beyond Latin-1, sorted, for a binary search.
constexpr std::array<HighChar, 27> k1252Reverse = [] {
    std::array<HighChar, 27> out{};
    std::size_t n = 0;
    for (int i = 0; i < 32; ++i)
        if (k1252High[i] > 0xFF)
            out[n++] = {k1252High[i], static_cast<unsigned char>(0x80 + i)};
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = i; j > 0 && out[j].c < out[j - 1].c; --j)
            std::swap(out[j], out[j - 1]);
    return out;
}();

// True when every character is ASCII or Latin-1 above the C1 controls: Windows-1252
// writes those as their own byte. Blocks without a branch per character, so that the
// compiler can take many at once.
bool sameAsLatin1(QStringView text)
{
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    constexpr qsizetype block = 64;
    qsizetype i = 0;
    for (; i + block <= n; i += block) {
        unsigned other = 0;
        for (qsizetype k = 0; k < block; ++k) {
            const char16_t c = p[i + k];
            other |= unsigned(c > 0xFF) | unsigned(char16_t(c - 0x80) < 0x20);
        }
        if (other != 0)
            return false;
    }
    for (; i < n; ++i)
        if (p[i] > 0xFF || char16_t(p[i] - 0x80) < 0x20)
            return false;
    return true;
}

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

// The program's own temporary files: the target's name, ".lexmera-", the writing
// process's number, "-", six random characters and ".tmp".
const QString kTemporaryMark = QStringLiteral(".lexmera-");
const QString kTemporaryEnd = QStringLiteral(".tmp");

std::filesystem::path fsPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// A file of another account's reach: new files of others keep what the umask allows.
QFileDevice::Permissions defaultPermissions()
{
    QFileDevice::Permissions perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                     QFileDevice::ReadUser | QFileDevice::WriteUser;
#ifdef Q_OS_UNIX
    static const mode_t mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    if (!(mask & S_IRGRP))
        perms |= QFileDevice::ReadGroup;
    if (!(mask & S_IWGRP))
        perms |= QFileDevice::WriteGroup;
    if (!(mask & S_IROTH))
        perms |= QFileDevice::ReadOther;
    if (!(mask & S_IWOTH))
        perms |= QFileDevice::WriteOther;
#endif
    return perms;
}

// A user's files are the owner's alone; other files keep the access the old one had.
QFileDevice::Permissions permissionsFor(const QString& path, bool ownerOnly)
{
    if (ownerOnly || UserFile_IsBelowUsersDir(path))
        return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
               QFileDevice::WriteUser;
    const QFileInfo old(path);
    if (old.exists())
        return old.permissions();
    return defaultPermissions();
}

bool syncToDisk(QFile& file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return file.flush();
#endif
}

// Whether the process that wrote a temporary file has gone.
bool writerGone(qint64 pid, const QFileInfo& file)
{
#ifdef Q_OS_UNIX
    Q_UNUSED(file);
    if (pid == qint64(::getpid()))
        return false;
    return pid > 0 && pid <= qint64(std::numeric_limits<pid_t>::max()) &&
           ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
#else
    Q_UNUSED(pid);
    // Without a cheap question about another process: an hour untouched is long gone.
    return file.lastModified().secsTo(QDateTime::currentDateTime()) > 3600;
#endif
}
} // namespace

int encodeChar1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    if (c >= 0x80 && c <= 0x9F)
        return k1252High[c - 0x80] == 0 ? c : -1; // undefined bytes round-trip as C1
    const auto* hit = std::lower_bound(k1252Reverse.begin(), k1252Reverse.end(), c,
                                       [](const HighChar& h, char16_t v) { return h.c < v; });
    return hit != k1252Reverse.end() && hit->c == c ? hit->byte : -1;
}

QString decode1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b <= 0x9F && k1252High[b - 0x80] != 0)
            d[i] = QChar(k1252High[b - 0x80]);
        else
            d[i] = QChar(char16_t(b));
    }
    return out;
}

bool canEncode1252(const QString& text)
{
    if (sameAsLatin1(text))
        return true;
    for (QChar c : text)
        if (encodeChar1252(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray encode1252(const QString& text)
{
    if (sameAsLatin1(text))
        return text.toLatin1();
    QByteArray out(text.size(), Qt::Uninitialized);
    char* d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = encodeChar1252(text[i].unicode());
        d[i] = char(b < 0 ? '?' : b);
    }
    return out;
}

QString decode(const QByteArray& bytes, bool* wasUtf8)
{
    const bool utf8 = bytes.startsWith(kUtf8Bom);
    if (wasUtf8)
        *wasUtf8 = utf8;
    if (utf8)
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return decode1252(bytes);
}

QByteArray encode(const QString& text)
{
    if (canEncode1252(text))
        return encode1252(text);
    return kUtf8Bom + text.toUtf8();
}

bool LineCursor::next(QStringView& line)
{
    if (pos_ >= text_.size())
        return false;
    qsizetype nl = text_.indexOf(u'\n', pos_);
    if (nl < 0)
        nl = text_.size();
    line = text_.sliced(pos_, nl - pos_);
    pos_ = nl + 1;
    if (line.endsWith(u'\r'))
        line.chop(1);
    return true;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    LineCursor cursor(text);
    QStringView line;
    while (cursor.next(line))
        lines.append(line.toString());
    return lines;
}

ReadResult readLines(const QString& path)
{
    ReadResult r;
    if (const auto refused = UserFile_Check(path)) {
        r.error = refused->description;
        return r;
    }
    QFile f(path);
    if (!f.exists()) {
        r.notFound = true;
        r.error = QStringLiteral("File not found");
        return r;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = f.errorString();
        return r;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        r.error = f.errorString();
        return r;
    }
    r.lines = splitLines(decode(bytes, &r.utf8));
    r.ok = true;
    return r;
}

QString temporaryPattern(const QString& path)
{
    const QFileInfo target(path);
    return target.absolutePath() + QLatin1Char('/') + target.fileName() + kTemporaryMark +
           QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX") +
           kTemporaryEnd;
}

namespace {
const QRegularExpression& temporaryName()
{
    static const QRegularExpression pattern(
        QStringLiteral("^.+\\.lexmera-(\\d+)-[A-Za-z0-9]{6}\\.tmp$"));
    return pattern;
}
} // namespace

bool isTemporaryName(const QString& fileName) { return temporaryName().match(fileName).hasMatch(); }

int removeStaleTemporaries(const QString& folder)
{
    if (UserFile_Check(folder))
        return 0;
    int removed = 0;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QLatin1Char('*') + kTemporaryMark + QLatin1Char('*') + kTemporaryEnd},
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& file : files) {
        const QRegularExpressionMatch m = temporaryName().match(file.fileName());
        if (!m.hasMatch() || !writerGone(m.captured(1).toLongLong(), file))
            continue;
        if (QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

bool renameOver(const QString& from, const QString& to, QString* error)
{
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (ec && error)
        *error = QString::fromStdString(ec.message());
    return !ec;
}

WriteResult writeBytes(const QString& path, const QByteArray& bytes, bool ownerOnly)
{
    WriteResult r;
    if (const auto refused = UserFile_Check(path)) {
        r.error = refused->description;
        return r;
    }
    // The new content goes to a temporary file beside the target, which one rename then
    // puts in its place: whenever the writing stops, the file is the old one or the new.
    QTemporaryFile f(temporaryPattern(path));
    if (!f.open()) {
        r.error = f.errorString();
        return r;
    }
    // The access of the finished file is set before a byte of the content is in it.
    if (!f.setPermissions(permissionsFor(path, ownerOnly)) || f.write(bytes) != bytes.size() ||
        !f.flush() || !syncToDisk(f)) {
        r.error = f.errorString();
        return r;
    }
    f.close();
    if (!renameOver(f.fileName(), path, &r.error))
        return r;
    f.setAutoRemove(false);
    r.ok = true;
    return r;
}

WriteResult writeLines(const QString& path, const QStringList& lines, bool ownerOnly)
{
    qsizetype total = 0;
    for (const QString& l : lines)
        total += l.size() + 2;
    QString text;
    text.reserve(total);
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return writeBytes(path, encode(text), ownerOnly);
}

WriteResult appendText(const QString& path, const QString& text)
{
    WriteResult r;
    if (const auto refused = UserFile_Check(path)) {
        r.error = refused->description;
        return r;
    }
    QFile f(path);
    QByteArray head;
    if (f.open(QIODevice::ReadOnly)) {
        head = f.read(3);
        f.close();
    }
    const bool fileIsUtf8 = head.startsWith(kUtf8Bom);
    if (!fileIsUtf8 && !canEncode1252(text)) {
        // The log so far is Windows-1252; to keep one encoding it becomes UTF-8 whole.
        QString old;
        if (!head.isEmpty()) {
            QFile raw(path);
            if (!raw.open(QIODevice::ReadOnly)) {
                r.error = raw.errorString();
                return r;
            }
            old = decode(raw.readAll());
        }
        return writeBytes(path, kUtf8Bom + (old + text).toUtf8());
    }
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        r.error = f.errorString();
        return r;
    }
    QByteArray bytes = fileIsUtf8 ? text.toUtf8() : encode1252(text);
    if (f.write(bytes) != bytes.size()) {
        r.error = f.errorString();
        return r;
    }
    r.ok = true;
    return r;
}

QString unquoteRecord(const QString& line)
{
    if (line.size() >= 2 && line.front() == QLatin1Char('"'))
        return line.mid(1, line.size() - 2);
    return line;
}

} // namespace TextFile
