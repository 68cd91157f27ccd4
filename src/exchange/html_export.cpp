#include "exchange/html_export.h"

#include "frame/text_file.h"

#include <array>
#include <cstring>

QString Placeholders_Replace(const QString& text, const QList<QPair<QString, QString>>& keys)
{
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    qsizetype copied = 0;
    const QChar percent = QLatin1Char('%');
    // Every key of the page starts with "%", so only those places are tried; with one key
    // of another kind every place is.
    bool allPercent = true;
    for (const auto& key : keys)
        allPercent = allPercent && key.first.startsWith(percent);
    while (pos < text.size()) {
        if (allPercent) {
            pos = text.indexOf(percent, pos);
            if (pos < 0)
                break;
        }
        const QPair<QString, QString>* hit = nullptr;
        for (const auto& key : keys)
            if (!key.first.isEmpty() && QStringView(text).mid(pos).startsWith(key.first)) {
                hit = &key;
                break;
            }
        if (hit == nullptr) {
            ++pos;
            continue;
        }
        out += QStringView(text).mid(copied, pos - copied);
        out += hit->second;
        pos += hit->first.size();
        copied = pos;
    }
    out += QStringView(text).mid(copied);
    return out;
}

QString Placeholder_Replace(const QString& text, const QString& key, const QString& value)
{
    return Placeholders_Replace(text, {{key, value}});
}

namespace {

// Appends the text with its special characters as entities, copying runs of plain ones.
void appendEscaped(QString& out, QStringView text)
{
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char* entity = c == u'&'   ? "&amp;"
                             : c == u'<' ? "&lt;"
                             : c == u'>' ? "&gt;"
                             : c == u'"' ? "&quot;"
                                         : nullptr;
        if (entity == nullptr)
            continue;
        out += text.mid(copied, i - copied);
        out += QLatin1String(entity);
        copied = i + 1;
    }
    out += text.mid(copied);
}

} // namespace

QString Html_Escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

QString HtmlFont_Face(const QString& face)
{
    QString clean;
    for (const QChar c : face)
        if (!QStringLiteral(";{}<>\"'\\").contains(c) && c.unicode() >= 0x20)
            clean += c;
    clean = clean.trimmed();
    if (clean.isEmpty())
        clean = QStringLiteral("Arial");
    return clean.contains(QLatin1Char(' ')) ? QLatin1Char('\'') + clean + QLatin1Char('\'') : clean;
}

QString HtmlFont_Size(const QString& text)
{
    QString digits = text.trimmed();
    if (digits.endsWith(QStringLiteral("pt")))
        digits.chop(2);
    bool ok = false;
    const int size = digits.toInt(&ok);
    return QString::number(ok && size >= 1 && size <= 200 ? size : 10) + QStringLiteral("pt");
}

QString HtmlFont_Colour(const QString& text)
{
    const QString colour = text.left(7);
    bool hex = colour.size() == 7 && colour.startsWith(QLatin1Char('#'));
    for (qsizetype i = 1; hex && i < colour.size(); ++i)
        hex = isxdigit(colour.at(i).unicode()) != 0 && colour.at(i).unicode() < 128;
    return hex ? colour : QStringLiteral("#000000");
}

namespace {

// Calls `row` with the four texts of each row the page lists: every main entry with a
// text, followed by those of its sub entries whose foreign or native text is filled.
template <typename Row> void forEachRow(const EntryList& entries, Row row)
{
    for (const MainVoc& voc : entries.items) {
        if (voc.Foreign.isEmpty() && voc.Native.isEmpty() && voc.Pronunciation.isEmpty() &&
            voc.Comments.isEmpty())
            continue;
        row(voc.Foreign, voc.Native, voc.Pronunciation, voc.Comments);
        for (const SubItem& sub : voc.SubItems)
            if (!sub.isFree())
                row(sub.Foreign, sub.Native, sub.Pronunciation, sub.Comments);
    }
}

constexpr std::array<QLatin1String, 4> kCellOpen{
    QLatin1String("<tr>\r\n<td class=\"textcol1\">"), QLatin1String("<td class=\"textcol2\">"),
    QLatin1String("<td class=\"textcol3\">"), QLatin1String("<td class=\"textcol4\">")};
constexpr QLatin1String kCellClose("</td>");
constexpr QLatin1String kRowClose("</tr>\r\n");

// The tags and texts of one row; room for them without the entities.
qsizetype rowRoom(const QString& a, const QString& b, const QString& c, const QString& d)
{
    constexpr qsizetype tags = 120;
    return a.size() + b.size() + c.size() + d.size() + tags;
}

void appendRow(QString& out, const QString& a, const QString& b, const QString& c, const QString& d)
{
    const std::array<const QString*, 4> cells{&a, &b, &c, &d};
    for (std::size_t k = 0; k < cells.size(); ++k) {
        out += kCellOpen[k];
        appendEscaped(out, *cells[k]);
        out += kCellClose;
    }
    out += kRowClose;
}

char* putLatin1(char* d, QLatin1String text)
{
    std::memcpy(d, text.data(), std::size_t(text.size()));
    return d + text.size();
}

// The text escaped and in Windows-1252, which must hold it.
char* putEscaped1252(char* d, QStringView text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        switch (c) {
        case u'&':
            d = putLatin1(d, QLatin1String("&amp;"));
            break;
        case u'<':
            d = putLatin1(d, QLatin1String("&lt;"));
            break;
        case u'>':
            d = putLatin1(d, QLatin1String("&gt;"));
            break;
        case u'"':
            d = putLatin1(d, QLatin1String("&quot;"));
            break;
        default:
            *d++ = char(c < 0x80 ? c : TextFile::encodeChar1252(c));
        }
    }
    return d;
}

void appendRow1252(QByteArray& out, const QString& a, const QString& b, const QString& c,
                   const QString& d)
{
    // Room for the longest form, every character an entity; cut back to what was written.
    constexpr qsizetype longestEntity = 6;
    const std::array<const QString*, 4> cells{&a, &b, &c, &d};
    const qsizetype start = out.size();
    out.resize(start + rowRoom(a, b, c, d) * longestEntity);
    char* put = out.data() + start;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        put = putLatin1(put, kCellOpen[k]);
        put = putEscaped1252(put, *cells[k]);
        put = putLatin1(put, kCellClose);
    }
    put = putLatin1(put, kRowClose);
    out.truncate(put - out.constData());
}

const QString kListing = QStringLiteral("%HTML_Listing");

// Every placeholder of the page but the listing, with its value.
QList<QPair<QString, QString>> pageKeys(const HtmlPageInput& input, const QString& charset)
{
    QList<QPair<QString, QString>> keys{
        {QStringLiteral("%Titel"), Html_Escape(input.title)},
        {QStringLiteral("%Datum"), Html_Escape(input.date)},
        {QStringLiteral("%Benutzer"), Html_Escape(input.userName)},
        {QStringLiteral("%Beschreibung"), Html_Escape(input.title)},
        {QStringLiteral("%Hinweise"), Html_Escape(input.comments)},
        {QStringLiteral("%Charset"), charset},
        {QStringLiteral("%ProductPage"), Html_Escape(input.productPage)},
    };
    // "%Caption10;" is tried before "%Caption1;": the semicolon keeps them apart anyway.
    for (int i = 10; i >= 0; --i)
        keys.append({QStringLiteral("%Caption") + QString::number(i) + QLatin1Char(';'),
                     Html_Escape(input.captions.value(i))});
    for (int k = 0; k < 4; ++k) {
        const QString n = QString::number(k + 1);
        keys.append({QStringLiteral("%Size") + n, HtmlFont_Size(input.fonts[k].size)});
        keys.append({QStringLiteral("%Color") + n, HtmlFont_Colour(input.fonts[k].colour)});
        keys.append({QStringLiteral("%Font") + n, input.fonts[k].family});
    }
    return keys;
}

QString joinedTemplate(const QStringList& templateLines)
{
    QString page;
    for (const QString& line : templateLines)
        page += QStringLiteral("\r\n") + line;
    return page;
}

} // namespace

QString HtmlExport_Rows(const EntryList& entries)
{
    // Room for the texts and the tags of every row at once: one allocation, not many.
    qsizetype room = 0;
    forEachRow(entries, [&room](const QString& a, const QString& b, const QString& c,
                                const QString& d) { room += rowRoom(a, b, c, d); });
    QString out;
    out.reserve(room + room / 16);
    forEachRow(entries, [&out](const QString& a, const QString& b, const QString& c,
                               const QString& d) { appendRow(out, a, b, c, d); });
    return out;
}

QString HtmlExport_Page(const QStringList& templateLines, const HtmlPageInput& input,
                        const QString& rows, const QString& charset)
{
    QList<QPair<QString, QString>> keys = pageKeys(input, charset);
    keys.append({kListing, rows});
    return Placeholders_Replace(joinedTemplate(templateLines), keys);
}

QByteArray HtmlExport_Bytes(const QStringList& templateLines, const HtmlPageInput& input,
                            const EntryList& entries)
{
    // The listing is most of the page: in Windows-1252 its rows go straight into bytes.
    // Splitting the template at the listing's key changes nothing, since the replacement
    // never scans an inserted value and no key reaches across another.
    const QStringList parts = joinedTemplate(templateLines).split(kListing);
    const QList<QPair<QString, QString>> keys = pageKeys(input, QStringLiteral("windows-1252"));
    QStringList filled;
    bool fits = true;
    for (const QString& part : parts) {
        filled << Placeholders_Replace(part, keys);
        fits = fits && TextFile::canEncode1252(filled.last());
    }
    qsizetype room = 0;
    forEachRow(entries,
               [&](const QString& a, const QString& b, const QString& c, const QString& d) {
                   room += rowRoom(a, b, c, d);
                   for (const QString* text : {&a, &b, &c, &d})
                       fits = fits && TextFile::canEncode1252(*text);
               });
    if (!fits)
        return (HtmlExport_Page(templateLines, input, HtmlExport_Rows(entries),
                                QStringLiteral("utf-8")) +
                QStringLiteral("\r\n"))
            .toUtf8();

    QByteArray out;
    out.reserve((room + room / 16) * (parts.size() - 1) + 16384);
    for (qsizetype i = 0; i < filled.size(); ++i) {
        if (i > 0)
            forEachRow(entries, [&out](const QString& a, const QString& b, const QString& c,
                                       const QString& d) { appendRow1252(out, a, b, c, d); });
        out += TextFile::encode1252(filled.at(i));
    }
    out.append("\r\n", 2);
    return out;
}
