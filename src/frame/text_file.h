#pragma once
// The one helper through which every file format is read and written.
// Files are Windows-1252 with CR LF line ends. Reading also accepts LF-only lines, a
// UTF-8 byte-order mark (then the file is UTF-8) and NUL filler bytes, which stay in
// the text of the last line for the caller to judge. A text that Windows-1252 cannot
// hold is written as UTF-8 with a byte-order mark, never as "?".

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TextFile {

// Windows-1252 <-> text. Bytes that the code page leaves undefined map to the C1
// controls of the same value, so any byte string survives a round trip.
QString decode1252(const QByteArray& bytes);
bool canEncode1252(const QString& text);
QByteArray encode1252(const QString& text); // only for texts where canEncode1252 holds
// The byte of one character, or -1 when the code page has none for it.
int encodeChar1252(char16_t c);

// Decodes a whole file's bytes: UTF-8 after a byte-order mark, else Windows-1252.
QString decode(const QByteArray& bytes, bool* wasUtf8 = nullptr);
// Encodes: Windows-1252 when it can hold the text, else UTF-8 with a byte-order mark.
QByteArray encode(const QString& text);

// Walks the lines of a text without copying them: LF ends a line and a CR before it is
// dropped. A trailing line end gives no extra empty line.
class LineCursor {
public:
    explicit LineCursor(QStringView text) : text_(text) {}
    bool next(QStringView& line);

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

// Splits at CR LF or LF, as LineCursor walks them.
QStringList splitLines(const QString& text);

struct ReadResult {
    bool ok = false;
    bool notFound = false;
    QString error; // the system's description when !ok
    QStringList lines;
    bool utf8 = false;
};
ReadResult readLines(const QString& path);

struct WriteResult {
    bool ok = false;
    QString error;
};
// Replaces the file through a temporary file beside it and one rename over it: however
// the writing ends, the file holds the old bytes or the new ones. A user's file is
// written for its owner alone; another keeps the access the old one had. Every line is
// ended by CR LF. Reads and writes of a user's file are refused (ok false, the reason in
// error) unless UserFile_Check passes. With ownerOnly any file is written for its owner
// alone (a file that carries a credential).
WriteResult writeLines(const QString& path, const QStringList& lines, bool ownerOnly = false);
WriteResult writeBytes(const QString& path, const QByteArray& bytes, bool ownerOnly = false);
// Appends lines (each ended by CR LF) to the end of a log file, creating it if needed.
WriteResult appendText(const QString& path, const QString& text);

// The temporary files of the writer: "<name>.lexmera-<process>-XXXXXX.tmp" beside the
// file they replace.
QString temporaryPattern(const QString& path);
bool isTemporaryName(const QString& fileName);
// Removes the temporary files in the folder whose writing process has gone (a write that
// was killed); returns how many. A folder that fails UserFile_Check is left alone.
int removeStaleTemporaries(const QString& folder);
// Renames `from` to `to` in one step, replacing a file at `to`; false with the system's
// reason when it could not.
bool renameOver(const QString& from, const QString& to, QString* error = nullptr);

// A quoted record: a double quote, the content, a double quote. Nothing is escaped.
inline QString quoteRecord(const QString& content)
{
    return QLatin1Char('"') + content + QLatin1Char('"');
}
// The content of a quoted record: without its first and last character when the line
// is at least two characters long and starts with a quote; else the line unchanged.
QString unquoteRecord(const QString& line);

} // namespace TextFile
