#include "exchange/text_exchange.h"

#include "editor/editor_lists.h"

#include <QStringList>

#include <array>
#include <cstring>

namespace {

constexpr int Columns = 4;

// Anki names a delimiter by word or by the character itself.
QChar namedSeparator(QStringView value)
{
    const QString v = value.trimmed().toString().toLower();
    if (v == u"tab" || v == u"\t")
        return u'\t';
    if (v == u"comma" || v == u",")
        return u',';
    if (v == u"semicolon" || v == u";")
        return u';';
    if (v == u"space" || v == u" ")
        return u' ';
    if (v == u"pipe" || v == u"|")
        return u'|';
    if (v == u"colon" || v == u":")
        return u':';
    if (value.size() == 1)
        return value.front();
    return {};
}

struct Header {
    qsizetype end = 0; // where the records start
    QChar separator;   // null: found from the content
    bool html = false;
    QList<int> skipped; // zero-based columns that hold no word
};

Header readHeader(QStringView text)
{
    Header h;
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u'#') {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = text.mid(pos + 1, end - pos - 1);
        const qsizetype colon = line.indexOf(u':');
        // A "#" line without a key is the first word, not a header.
        if (colon <= 0)
            break;
        const QString key = line.left(colon).trimmed().toString().toLower();
        const QStringView value = line.mid(colon + 1);
        if (key == u"separator") {
            h.separator = namedSeparator(value);
        } else if (key == u"html") {
            h.html = value.trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
        } else if (key.endsWith(u" column")) {
            bool ok = false;
            const int column = value.trimmed().toInt(&ok);
            if (ok && column >= 1)
                h.skipped.append(column - 1);
        }
        pos = end;
        if (pos < text.size() && text[pos] == u'\r')
            ++pos;
        if (pos < text.size() && text[pos] == u'\n')
            ++pos;
    }
    h.end = pos;
    std::sort(h.skipped.begin(), h.skipped.end());
    return h;
}

// An HTML field as plain text: line breaks from <br> and block ends, tags dropped, the
// usual entities decoded.
QString fromHtml(QStringView html)
{
    QString out;
    out.reserve(html.size());
    const qsizetype n = html.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = html[i];
        if (c == u'<') {
            const qsizetype close = html.indexOf(u'>', i);
            if (close < 0) {
                out += html.mid(i);
                break;
            }
            const QString tag = html.mid(i + 1, close - i - 1).trimmed().toString().toLower();
            if (tag.startsWith(u"br") || tag == u"/div" || tag == u"/p")
                out += u'\n';
            i = close;
        } else if (c == u'&') {
            const qsizetype semi = html.indexOf(u';', i);
            const QStringView name =
                semi > i && semi - i <= 10 ? html.mid(i + 1, semi - i - 1) : QStringView();
            QString decoded;
            if (name == u"lt")
                decoded = QStringLiteral("<");
            else if (name == u"gt")
                decoded = QStringLiteral(">");
            else if (name == u"amp")
                decoded = QStringLiteral("&");
            else if (name == u"quot")
                decoded = QStringLiteral("\"");
            else if (name == u"apos")
                decoded = QStringLiteral("'");
            else if (name == u"nbsp")
                decoded = QStringLiteral(" ");
            else if (name.startsWith(u'#')) {
                bool ok = false;
                const uint code = name.startsWith(u"#x", Qt::CaseInsensitive)
                                      ? name.mid(2).toUInt(&ok, 16)
                                      : name.mid(1).toUInt(&ok, 10);
                if (ok && code > 0 && code <= 0x10ffff && !QChar::isSurrogate(code))
                    decoded = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            }
            if (decoded.isEmpty()) {
                out += c;
                continue;
            }
            out += decoded;
            i = semi;
        } else {
            out += c;
        }
    }
    return out;
}

// The number of LF bytes; memchr jumps from one to the next many times faster than
// QByteArray::count walks the bytes.
qsizetype lineFeeds(const QByteArray& bytes)
{
    qsizetype count = 0;
    const char* end = bytes.constData() + bytes.size();
    for (const char* p = bytes.constData();
         (p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)))); ++p)
        ++count;
    return count;
}

} // namespace

TextImport TextImport_Parse(const QByteArray& bytes)
{
    TextImport out;
    const QString text = DelimitedText_Decode(bytes, &out.charset);
    const Header header = readHeader(text);
    const QStringView records = QStringView(text).mid(header.end);
    out.delimiter = header.separator.isNull() ? DelimitedText_Delimiter(records) : header.separator;

    // Room for a record a line, so that a long list is never moved while it grows; the
    // bytes have the same line ends as the text and are counted faster.
    QList<MainVoc> items;
    items.reserve(lineFeeds(bytes) + 1);
    // Where each field of a record goes: a word column, or nowhere for a skipped column and
    // for fields after the fourth word column.
    QList<int> columnOf;
    for (int index = 0, column = 0; column < Columns; ++index) {
        if (header.skipped.contains(index)) {
            columnOf.append(-1);
        } else {
            columnOf.append(column);
            ++column;
        }
    }
    DelimitedTextReader reader(records, out.delimiter);
    MainVoc m;
    const std::array<QString*, Columns> texts{&m.Foreign, &m.Native, &m.Pronunciation, &m.Comments};
    bool any = false;
    const auto field = [&](int index, QStringView value) {
        const int column = index < columnOf.size() ? columnOf[index] : -1;
        if (column < 0)
            return;
        QString& target = *texts[column];
        const QString html = header.html ? fromHtml(value) : QString();
        const QStringView plain = header.html ? QStringView(html) : value;
        // Each text is copied once, changed or not.
        if (Input_PasteChanges(plain)) {
            target = Input_PasteText(plain);
            ++out.changedFields;
        } else {
            target = plain.toString();
        }
        any = any || !target.isEmpty();
    };
    while (reader.next(field)) {
        if (any) {
            items.append(std::move(m));
            m = MainVoc();
        }
        any = false;
    }
    out.records = int(items.size());
    while (items.size() < 2)
        items.append(MainVoc());
    out.unit.entries.items = std::move(items);
    return out;
}

QByteArray TextExport_Tsv(const EntryList& entries)
{
    QString text = QStringLiteral("#separator:Tab\n#html:false\n");
    const auto line = [&text](const auto& e) {
        const QString record =
            DelimitedText_Record({e.Foreign, e.Native, e.Pronunciation, e.Comments}, u'\t');
        // A line starting with "#" would be taken for a header line: the word is quoted.
        if (record.startsWith(u'#'))
            text += u'"' + e.Foreign + u'"' + record.mid(e.Foreign.size());
        else
            text += record;
        text += u'\n';
    };
    for (const MainVoc& m : entries.items) {
        if (m.Foreign.isEmpty() && m.Native.isEmpty() && m.Pronunciation.isEmpty() &&
            m.Comments.isEmpty())
            continue;
        line(m);
        for (const SubItem& s : m.SubItems)
            if (!s.isFree())
                line(s);
    }
    return text.toUtf8();
}
