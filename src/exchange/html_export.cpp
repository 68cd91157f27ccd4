#include "exchange/html_export.h"

#include "frame/text_file.h"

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

void appendRow(QString& out, const QString& a, const QString& b, const QString& c, const QString& d)
{
    static const QLatin1String open[] = {
        QLatin1String("<tr>\r\n<td class=\"textcol1\">"), QLatin1String("<td class=\"textcol2\">"),
        QLatin1String("<td class=\"textcol3\">"), QLatin1String("<td class=\"textcol4\">")};
    const QString* cells[] = {&a, &b, &c, &d};
    for (int k = 0; k < 4; ++k) {
        out += open[k];
        appendEscaped(out, *cells[k]);
        out += QLatin1String("</td>");
    }
    out += QLatin1String("</tr>\r\n");
}

} // namespace

QString HtmlExport_Rows(const EntryList& entries)
{
    QString out;
    for (const MainVoc& voc : entries.items) {
        if (voc.Foreign.isEmpty() && voc.Native.isEmpty() && voc.Pronunciation.isEmpty() &&
            voc.Comments.isEmpty())
            continue;
        appendRow(out, voc.Foreign, voc.Native, voc.Pronunciation, voc.Comments);
        for (const SubItem& sub : voc.SubItems)
            if (!sub.isFree())
                appendRow(out, sub.Foreign, sub.Native, sub.Pronunciation, sub.Comments);
    }
    return out;
}

QString HtmlExport_Page(const QStringList& templateLines, const HtmlPageInput& input,
                        const QString& rows, const QString& charset)
{
    QString page;
    for (const QString& line : templateLines)
        page += QStringLiteral("\r\n") + line;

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
    keys.append({QStringLiteral("%HTML_Listing"), rows});
    return Placeholders_Replace(page, keys);
}

QByteArray HtmlExport_Bytes(const QStringList& templateLines, const HtmlPageInput& input,
                            const EntryList& entries)
{
    const QString rows = HtmlExport_Rows(entries);
    const QString page =
        HtmlExport_Page(templateLines, input, rows, QStringLiteral("windows-1252")) +
        QStringLiteral("\r\n");
    if (TextFile::canEncode1252(page))
        return TextFile::encode1252(page);
    return (HtmlExport_Page(templateLines, input, rows, QStringLiteral("utf-8")) +
            QStringLiteral("\r\n"))
        .toUtf8();
}
