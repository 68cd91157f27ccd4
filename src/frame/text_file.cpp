#include "frame/text_file.h"

#include <QFile>
#include <QSaveFile>

namespace TextFile {

namespace {
// Windows-1252 bytes 0x80..0x9F; 0 marks the five undefined ones.
constexpr char16_t k1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

int encodeChar1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    if (c >= 0x80 && c <= 0x9F)
        return k1252High[c - 0x80] == 0 ? c : -1; // undefined bytes round-trip as C1
    for (int i = 0; i < 32; ++i)
        if (k1252High[i] == c)
            return 0x80 + i;
    return -1;
}

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);
} // namespace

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
    for (QChar c : text)
        if (encodeChar1252(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray encode1252(const QString& text)
{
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

WriteResult writeBytes(const QString& path, const QByteArray& bytes)
{
    WriteResult r;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        r.error = f.errorString();
        return r;
    }
    // A small write only fails when the buffer is flushed; commit() alone would not tell.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        r.error = f.errorString();
        f.cancelWriting();
        return r;
    }
    if (!f.commit()) {
        r.error = f.errorString();
        return r;
    }
    r.ok = true;
    return r;
}

WriteResult writeLines(const QString& path, const QStringList& lines)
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
    return writeBytes(path, encode(text));
}

WriteResult appendText(const QString& path, const QString& text)
{
    WriteResult r;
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
