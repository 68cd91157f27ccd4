#include "exchange/sheet_file.h"

#include "exchange/delimited_text.h"
#include "exchange/xml_scan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <zip.h>

namespace {

constexpr QLatin1String TableNs("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
constexpr QLatin1String TextNs("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
constexpr QLatin1String
    RelNs("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

SheetFileResult failed(SheetFileError error, const QString& detail)
{
    SheetFileResult r;
    r.error = error;
    r.detail = detail;
    return r;
}

// A ZIP opened read-only; every part is read whole, but never past the member limit.
class ZipArchive {
public:
    explicit ZipArchive(const QString& path)
    {
        int code = 0;
        zip_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
        if (!zip_) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            detail_ = QString::fromLocal8Bit(zip_error_strerror(&error));
            zip_error_fini(&error);
            error_ = (code == ZIP_ER_OPEN || code == ZIP_ER_READ) && !QFileInfo(path).isReadable()
                         ? SheetFileError::Unreadable
                         : SheetFileError::Damaged;
        }
    }
    ~ZipArchive()
    {
        if (zip_)
            zip_discard(zip_);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool isOpen() const { return zip_ != nullptr; }
    SheetFileError error() const { return error_; }
    const QString& detail() const { return detail_; }

    bool has(const char* name) const { return zip_name_locate(zip_, name, 0) >= 0; }

    // False with error() and detail() set; a missing part is a damaged file.
    bool read(const QString& name, QByteArray& out)
    {
        const QByteArray encoded = name.toUtf8();
        const zip_int64_t index = zip_name_locate(zip_, encoded.constData(), 0);
        if (index < 0)
            return setError(SheetFileError::Damaged, name + QStringLiteral(" is missing"));
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip_, zip_uint64_t(index), 0, &st) != 0)
            return setError(SheetFileError::Damaged, QString::fromLocal8Bit(zip_strerror(zip_)));
        if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(SheetFile_MemberLimit))
            return setError(SheetFileError::TooLarge, name);
        zip_file_t* file = zip_fopen_index(zip_, zip_uint64_t(index), 0);
        if (!file)
            return setError(SheetFileError::Damaged, QString::fromLocal8Bit(zip_strerror(zip_)));
        out.clear();
        if (st.valid & ZIP_STAT_SIZE)
            out.reserve(qsizetype(st.size));
        char buffer[1 << 16];
        bool ok = true;
        for (;;) {
            const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
            if (n < 0) {
                ok = setError(SheetFileError::Damaged,
                              QString::fromLocal8Bit(zip_error_strerror(zip_file_get_error(file))));
                break;
            }
            if (n == 0)
                break;
            // The size in the directory may lie; what comes out is counted as well.
            if (out.size() + n > SheetFile_MemberLimit) {
                ok = setError(SheetFileError::TooLarge, name);
                break;
            }
            out.append(buffer, qsizetype(n));
        }
        zip_fclose(file);
        return ok;
    }

private:
    bool setError(SheetFileError error, const QString& detail)
    {
        error_ = error;
        detail_ = detail;
        return false;
    }
    zip_t* zip_ = nullptr;
    SheetFileError error_ = SheetFileError::None;
    QString detail_;
};

SheetFileResult damagedXml(const QXmlStreamReader& x, const QString& part)
{
    return failed(SheetFileError::Damaged, part + QStringLiteral(": ") + x.errorString());
}

// Stores a cell, growing the row as needed.
void putCell(SheetTable& t, int row, int column, const QString& text)
{
    if (t.rows.size() < row)
        t.rows.resize(row);
    QStringList& cells = t.rows[row - 1];
    if (cells.isEmpty())
        cells.reserve(qMax(column, 4));
    if (cells.size() < column)
        cells.resize(column);
    cells[column - 1] = text;
}

// ---- OpenDocument ----

bool isText(const QXmlStreamReader& x, QStringView name)
{
    return x.name() == name && x.namespaceUri() == TextNs;
}
bool isTable(const QXmlStreamReader& x, QStringView name)
{
    return x.name() == name && x.namespaceUri() == TableNs;
}

int repeatCount(const QXmlStreamReader& x, QLatin1String attribute)
{
    bool ok = false;
    const int n = x.attributes().value(TableNs, attribute).toInt(&ok);
    return ok && n > 0 ? n : 1;
}

// The text of a paragraph or of a span inside it, up to the end of that element.
void odsInline(QXmlStreamReader& x, QString& text)
{
    while (!x.atEnd()) {
        x.readNext();
        if (x.isCharacters()) {
            text += x.text();
        } else if (x.isStartElement()) {
            if (isText(x, u"s")) {
                bool ok = false;
                const int n = x.attributes().value(TextNs, QLatin1String("c")).toInt(&ok);
                text += QString(ok && n > 0 ? qMin(n, 1000) : 1, QLatin1Char(' '));
                x.skipCurrentElement();
            } else if (isText(x, u"tab")) {
                text += QLatin1Char('\t');
                x.skipCurrentElement();
            } else if (isText(x, u"line-break")) {
                text += QLatin1Char('\n');
                x.skipCurrentElement();
            } else if (isText(x, u"note") || x.name() == u"annotation") {
                x.skipCurrentElement();
            } else {
                odsInline(x, text);
            }
        } else if (x.isEndElement()) {
            return;
        }
    }
}

// A cell's shown text: its paragraphs one per line; comments are not part of it.
QString odsCell(QXmlStreamReader& x)
{
    QString text;
    bool first = true;
    while (x.readNextStartElement()) {
        if (isText(x, u"p") || isText(x, u"h")) {
            if (!first)
                text += QLatin1Char('\n');
            first = false;
            odsInline(x, text);
        } else {
            x.skipCurrentElement();
        }
    }
    return text;
}

// Reads the rows of the table the reader stands in, to its end or past maxRow.
void odsTable(QXmlStreamReader& x, int maxRow, int maxColumn, SheetTable& t)
{
    int row = 0;
    int depth = 1;
    while (depth > 0 && !x.atEnd()) {
        x.readNext();
        if (x.isEndElement()) {
            --depth;
            continue;
        }
        if (!x.isStartElement())
            continue;
        if (!isTable(x, u"table-row")) {
            // Row groups and header rows hold rows; anything else is skipped whole.
            if (isTable(x, u"table-header-rows") || isTable(x, u"table-row-group") ||
                isTable(x, u"table-rows"))
                ++depth;
            else
                x.skipCurrentElement();
            continue;
        }
        const int rows = repeatCount(x, QLatin1String("number-rows-repeated"));
        QStringList cells;
        bool content = false;
        int column = 0;
        while (x.readNextStartElement()) {
            if (!isTable(x, u"table-cell") && !isTable(x, u"covered-table-cell")) {
                x.skipCurrentElement();
                continue;
            }
            const int repeat = repeatCount(x, QLatin1String("number-columns-repeated"));
            if (column >= maxColumn) {
                x.skipCurrentElement();
                continue;
            }
            const QString text = odsCell(x);
            if (!text.isEmpty()) {
                content = true;
                for (int k = 0; k < repeat && column + k < maxColumn; ++k) {
                    if (cells.size() < column + k + 1)
                        cells.resize(column + k + 1);
                    cells[column + k] = text;
                }
            }
            column += qMin(repeat, maxColumn);
        }
        if (content) {
            if (row >= maxRow) {
                t.lastRow = maxRow;
                return;
            }
            for (int k = 0; k < rows && row + k < maxRow; ++k) {
                if (t.rows.size() < row + k + 1)
                    t.rows.resize(row + k + 1);
                t.rows[row + k] = cells;
            }
            t.lastRow = qMin(row + rows, maxRow);
        }
        row = int(qMin<qint64>(qint64(row) + rows, qint64(maxRow) + 1));
    }
}

// ---- Office Open XML ----

// A decimal number of digits only; -1 when it is not one.
qint64 digitsValue(QByteArrayView digits)
{
    if (digits.isEmpty() || digits.size() > 12)
        return -1;
    qint64 n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// "BC12" -> 55; 0 without letters.
int columnOfReference(QByteArrayView ref)
{
    int column = 0;
    for (char c : ref) {
        if (c >= 'A' && c <= 'Z')
            column = column * 26 + (c - 'A' + 1);
        else if (c >= 'a' && c <= 'z')
            column = column * 26 + (c - 'a' + 1);
        else
            break;
        if (column > 1 << 20)
            return 0;
    }
    return column;
}

// The text of the <t> elements up to the end of the element just started (phonetic runs
// left out); false when the part is malformed.
bool xlsxRunText(XmlScan& x, QString& text)
{
    int depth = 1;
    int phonetic = 0;
    bool inT = false;
    while (depth > 0) {
        switch (x.next()) {
        case XmlScan::Token::Start:
            ++depth;
            if (phonetic > 0 || x.name() == "rPh")
                ++phonetic;
            else if (x.name() == "t")
                inT = true;
            break;
        case XmlScan::Token::End:
            --depth;
            if (phonetic > 0)
                --phonetic;
            else if (x.name() == "t")
                inT = false;
            break;
        case XmlScan::Token::Text:
            if (inT && phonetic == 0 && !x.appendText(text))
                return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

bool xlsxSharedStringsPart(QByteArrayView bytes, QStringList& shared)
{
    XmlScan x(bytes);
    for (;;) {
        switch (x.next()) {
        case XmlScan::Token::Start:
            if (x.name() == "si") {
                QString text;
                if (!xlsxRunText(x, text))
                    return false;
                shared.append(text);
            }
            break;
        case XmlScan::Token::Done:
            return true;
        case XmlScan::Token::Bad:
            return false;
        default:
            break;
        }
    }
}

QString xlsxNumber(const QString& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Written with up to 17 digits; shown as the 15 a spreadsheet shows.
    return ok ? QString::number(d, 'g', 15) : v;
}

// The cells of a worksheet part into the table; false when the part is malformed.
bool xlsxSheetPart(QByteArrayView bytes, const QStringList& shared, int maxRow, int maxColumn,
                   SheetTable& t)
{
    XmlScan x(bytes);
    int row = 0;
    int column = 0;
    // The cell being read: its column and type, and its value as it came.
    bool inCell = false;
    bool inValue = false;
    bool inlineText = false;
    QByteArray type;
    QString value;
    QByteArrayView raw;
    for (;;) {
        switch (x.next()) {
        case XmlScan::Token::Start: {
            const QByteArrayView name = x.name();
            if (name == "row") {
                const qint64 r = digitsValue(x.attribute("r"));
                row = r > row && r <= (1 << 24) ? int(r) : row + 1;
                column = 0;
            } else if (name == "c") {
                const int c = columnOfReference(x.attribute("r"));
                column = c > 0 ? c : column + 1;
                type = x.attribute("t").toByteArray();
                value.clear();
                raw = {};
                inCell = true;
                inlineText = false;
            } else if (inCell && name == "v") {
                inValue = true;
            } else if (inCell && name == "is") {
                inlineText = true;
                if (!xlsxRunText(x, value))
                    return false;
            }
            break;
        }
        case XmlScan::Token::Text:
            // Numbers and shared-string indexes are plain digits: no text is made of them.
            if (!inValue)
                break;
            if (raw.isEmpty() && value.isEmpty() &&
                (type.isEmpty() || type == "s" || type == "n") && !x.rawText().contains('&')) {
                raw = x.rawText();
                break;
            }
            // A value in pieces (around a comment) is put together as text.
            if (!raw.isEmpty()) {
                value = QString::fromLatin1(raw);
                raw = {};
            }
            if (!x.appendText(value))
                return false;
            break;
        case XmlScan::Token::End: {
            const QByteArrayView name = x.name();
            if (name == "v") {
                inValue = false;
                break;
            }
            if (name != "c" || !inCell)
                break;
            inCell = false;
            // A cell outside any row has no place in the sheet.
            if ((value.isEmpty() && raw.isEmpty()) || column > maxColumn || row < 1)
                break;
            if (row > maxRow) {
                t.lastRow = maxRow;
                return true;
            }
            QString text;
            if (inlineText || type == "str" || type == "inlineStr" || type == "e") {
                text = value;
            } else if (type == "s") {
                const qint64 index = digitsValue(raw.isEmpty() ? value.toLatin1() : raw);
                if (index < 0 || index >= shared.size())
                    return false;
                text = shared[qsizetype(index)];
            } else if (type == "b") {
                text = value == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else {
                text = xlsxNumber(raw.isEmpty() ? value : QString::fromLatin1(raw));
            }
            if (text.isEmpty())
                break;
            putCell(t, row, column, text);
            t.lastRow = row;
            break;
        }
        case XmlScan::Token::Done:
            return true;
        case XmlScan::Token::Bad:
            return false;
        }
    }
}

} // namespace

SheetFileKind SheetFile_Kind(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"ods")
        return SheetFileKind::Ods;
    if (suffix == u"xlsx")
        return SheetFileKind::Xlsx;
    if (suffix == u"csv" || suffix == u"tsv" || suffix == u"txt")
        return SheetFileKind::Delimited;
    return SheetFileKind::Unknown;
}

SheetFileResult SheetFile_ReadOds(const QString& path, const QString& sheetName, int maxRow,
                                  int maxColumn)
{
    ZipArchive zip(path);
    if (!zip.isOpen())
        return failed(zip.error(), zip.detail());
    QByteArray bytes;
    if (zip.has("mimetype")) {
        if (!zip.read(QStringLiteral("mimetype"), bytes))
            return failed(zip.error(), zip.detail());
        if (!bytes.trimmed().startsWith("application/vnd.oasis.opendocument.spreadsheet"))
            return failed(SheetFileError::Damaged, QString::fromLatin1(bytes.left(80)));
    }
    if (!zip.read(QStringLiteral("content.xml"), bytes))
        return failed(zip.error(), zip.detail());
    return SheetFile_OdsContent(bytes, sheetName, maxRow, maxColumn);
}

SheetFileResult SheetFile_OdsContent(const QByteArray& content, const QString& sheetName,
                                     int maxRow, int maxColumn)
{
    SheetFileResult result;
    QXmlStreamReader x(content);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && isTable(x, u"table") &&
            x.attributes().value(TableNs, QLatin1String("name")) == sheetName) {
            odsTable(x, maxRow, maxColumn, result.table);
            if (x.hasError())
                return damagedXml(x, QStringLiteral("content.xml"));
            return result;
        }
    }
    if (x.hasError())
        return damagedXml(x, QStringLiteral("content.xml"));
    return failed(SheetFileError::NoSheet, sheetName);
}

bool SheetFile_XlsxSharedStrings(QByteArrayView part, QStringList& shared)
{
    return xlsxSharedStringsPart(part, shared);
}

bool SheetFile_XlsxSheet(QByteArrayView part, const QStringList& shared, int maxRow, int maxColumn,
                         SheetTable& table)
{
    return xlsxSheetPart(part, shared, maxRow, maxColumn, table);
}

SheetFileResult SheetFile_ReadXlsx(const QString& path, const QString& sheetName, int maxRow,
                                   int maxColumn)
{
    ZipArchive zip(path);
    if (!zip.isOpen())
        return failed(zip.error(), zip.detail());
    QByteArray bytes;
    if (!zip.read(QStringLiteral("xl/workbook.xml"), bytes))
        return failed(zip.error(), zip.detail());
    // The workbook names the sheets; their parts are found through its relations.
    QString relation;
    {
        QString caseless;
        QXmlStreamReader x(bytes);
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement() || x.name() != u"sheet")
                continue;
            const QString name = x.attributes().value(QLatin1String("name")).toString();
            const QString id = x.attributes().value(RelNs, QLatin1String("id")).toString();
            if (name == sheetName) {
                relation = id;
                break;
            }
            if (caseless.isEmpty() && name.compare(sheetName, Qt::CaseInsensitive) == 0)
                caseless = id;
        }
        if (x.hasError())
            return damagedXml(x, QStringLiteral("xl/workbook.xml"));
        if (relation.isEmpty())
            relation = caseless;
    }
    if (relation.isEmpty())
        return failed(SheetFileError::NoSheet, sheetName);
    if (!zip.read(QStringLiteral("xl/_rels/workbook.xml.rels"), bytes))
        return failed(zip.error(), zip.detail());
    QString part;
    {
        QXmlStreamReader x(bytes);
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"Relationship" &&
                x.attributes().value(QLatin1String("Id")) == relation) {
                const QString target = x.attributes().value(QLatin1String("Target")).toString();
                part = target.startsWith(QLatin1Char('/'))
                           ? target.mid(1)
                           : QDir::cleanPath(QStringLiteral("xl/") + target);
                break;
            }
        }
        if (x.hasError())
            return damagedXml(x, QStringLiteral("xl/_rels/workbook.xml.rels"));
    }
    if (part.isEmpty() || part.startsWith(QLatin1String("..")))
        return failed(SheetFileError::Damaged, relation);

    QStringList shared;
    if (zip.has("xl/sharedStrings.xml")) {
        if (!zip.read(QStringLiteral("xl/sharedStrings.xml"), bytes))
            return failed(zip.error(), zip.detail());
        if (!SheetFile_XlsxSharedStrings(bytes, shared))
            return failed(SheetFileError::Damaged, QStringLiteral("xl/sharedStrings.xml"));
    }
    if (!zip.read(part, bytes))
        return failed(zip.error(), zip.detail());
    SheetFileResult result;
    if (!SheetFile_XlsxSheet(bytes, shared, maxRow, maxColumn, result.table))
        return failed(SheetFileError::Damaged, part);
    return result;
}

SheetFileResult SheetFile_ReadDelimited(const QString& path, int maxRow, int maxColumn)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(SheetFileError::Unreadable, file.errorString());
    // A word list as text is small; one that is not stays out of memory.
    if (file.size() > SheetFile_MemberLimit)
        return failed(SheetFileError::TooLarge, path);
    const QByteArray bytes = file.readAll();
    // Text has no NUL bytes: such a file is something else under a text file's name.
    if (bytes.contains('\0'))
        return failed(SheetFileError::Damaged, path);
    const QString text = DelimitedText_Decode(bytes);
    DelimitedTextReader reader(text, DelimitedText_Delimiter(text));
    SheetFileResult result;
    SheetTable& t = result.table;
    QStringList fields;
    int row = 0;
    while (reader.next(fields)) {
        ++row;
        bool content = false;
        for (const QString& field : fields)
            content = content || !field.isEmpty();
        if (!content)
            continue;
        if (row > maxRow) {
            t.lastRow = maxRow;
            break;
        }
        if (fields.size() > maxColumn)
            fields.resize(maxColumn);
        if (t.rows.size() < row)
            t.rows.resize(row);
        t.rows[row - 1] = fields;
        t.lastRow = row;
    }
    return result;
}

SheetFileResult SheetFile_Read(const QString& path, const QString& sheetName, int maxRow,
                               int maxColumn)
{
    if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable())
        return failed(SheetFileError::Unreadable, path);
    switch (SheetFile_Kind(path)) {
    case SheetFileKind::Ods:
        return SheetFile_ReadOds(path, sheetName, maxRow, maxColumn);
    case SheetFileKind::Xlsx:
        return SheetFile_ReadXlsx(path, sheetName, maxRow, maxColumn);
    case SheetFileKind::Delimited:
        return SheetFile_ReadDelimited(path, maxRow, maxColumn);
    case SheetFileKind::Unknown:
        break;
    }
    return failed(SheetFileError::Damaged, path);
}

FileSheetLink::FileSheetLink(const QString& path, int maxRow, int maxColumn)
    : path_(path), maxRow_(maxRow), maxColumn_(maxColumn)
{
}

bool FileSheetLink::open(const QString& sheetName)
{
    clearFailure();
    SheetFileResult r = SheetFile_Read(path_, sheetName, maxRow_, maxColumn_);
    error_ = r.error;
    table_ = std::move(r.table);
    if (r.error == SheetFileError::NoSheet)
        return fail(SheetLinkError::NoSheet, 0, r.detail);
    if (r.error != SheetFileError::None)
        return fail(SheetLinkError::Other, int(r.error), r.detail);
    return true;
}

bool FileSheetLink::readRow(int row, const QList<int>& columns, QStringList& texts)
{
    texts.clear();
    texts.reserve(columns.size());
    for (int c : columns)
        texts.append(table_.cell(row, c));
    return true;
}
