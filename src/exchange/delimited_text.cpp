#include "exchange/delimited_text.h"

#include "frame/text_file.h"

#include <QStringDecoder>

#include <array>

QString DelimitedText_Decode(const QByteArray& bytes, TextCharset* charset)
{
    auto report = [charset](TextCharset c) {
        if (charset)
            *charset = c;
    };
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        report(TextCharset::Utf8Bom);
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        report(TextCharset::Utf8);
        return text;
    }
    report(TextCharset::Windows1252);
    return TextFile::decode1252(bytes);
}

QChar DelimitedText_Delimiter(QStringView text)
{
    // Tab, semicolon, comma: the order in which a tie is decided.
    static constexpr std::array<char16_t, 3> candidates{u'\t', u';', u','};
    std::array<qsizetype, 3> counts{};
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'"') {
            quoted = !quoted; // a doubled quote toggles twice and changes nothing
            continue;
        }
        if (quoted)
            continue;
        if (c == u'\n' || c == u'\r')
            break;
        for (std::size_t k = 0; k < candidates.size(); ++k)
            if (c == candidates[k])
                ++counts[k];
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < candidates.size(); ++k)
        if (counts[k] > counts[best])
            best = k;
    return QChar(candidates[best]);
}

DelimitedTextReader::DelimitedTextReader(QStringView text, QChar delimiter)
    : text_(text), delimiter_(delimiter.unicode())
{
}

QStringView DelimitedTextReader::quotedField()
{
    // pos_ stands after the opening quote. Runs without "" or CR are taken as slices.
    quoted_.truncate(0); // keeps its room for the next quoted field
    const qsizetype n = text_.size();
    qsizetype runStart = pos_;
    while (pos_ < n) {
        const char16_t c = text_[pos_].unicode();
        if (c == u'"') {
            quoted_ += text_.mid(runStart, pos_ - runStart);
            if (pos_ + 1 < n && text_[pos_ + 1] == u'"') {
                quoted_ += QLatin1Char('"');
                pos_ += 2;
                runStart = pos_;
                continue;
            }
            ++pos_;
            // Text between the closing quote and the delimiter is kept, as spreadsheets do.
            quoted_ += unquoted();
            return quoted_;
        }
        if (c == u'\r') {
            quoted_ += text_.mid(runStart, pos_ - runStart);
            quoted_ += QLatin1Char('\n');
            pos_ += (pos_ + 1 < n && text_[pos_ + 1] == u'\n') ? 2 : 1;
            runStart = pos_;
            continue;
        }
        ++pos_;
    }
    quoted_ += text_.mid(runStart, pos_ - runStart);
    return quoted_;
}

QStringView DelimitedTextReader::field()
{
    if (pos_ < text_.size() && text_[pos_] == u'"') {
        ++pos_;
        return quotedField();
    }
    return unquoted();
}

QStringView DelimitedTextReader::unquoted()
{
    const qsizetype n = text_.size();
    const qsizetype start = pos_;
    while (pos_ < n) {
        const char16_t c = text_[pos_].unicode();
        if (c == delimiter_ || c == u'\n' || c == u'\r')
            break;
        ++pos_;
    }
    return text_.mid(start, pos_ - start);
}

bool DelimitedTextReader::endOfField()
{
    const qsizetype n = text_.size();
    if (pos_ >= n)
        return false;
    const char16_t c = text_[pos_].unicode();
    ++pos_;
    if (c == delimiter_)
        return true;
    if (c == u'\r' && pos_ < n && text_[pos_] == u'\n')
        ++pos_;
    return false;
}

bool DelimitedTextReader::next(QStringList& fields)
{
    fields.clear();
    return next([&fields](int, QStringView text) { fields.append(text.toString()); });
}

QList<QStringList> DelimitedText_Parse(QStringView text, QChar delimiter)
{
    QList<QStringList> records;
    DelimitedTextReader reader(text, delimiter);
    QStringList fields;
    while (reader.next(fields))
        records.append(fields);
    return records;
}

QString DelimitedText_Record(const QStringList& fields, QChar delimiter)
{
    QString record;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += delimiter;
        const QString& field = fields[i];
        const bool quote = field.contains(delimiter) || field.contains(QLatin1Char('"')) ||
                           field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
        if (!quote) {
            record += field;
            continue;
        }
        record += QLatin1Char('"');
        for (const QChar c : field) {
            if (c == QLatin1Char('"'))
                record += QLatin1Char('"');
            record += c;
        }
        record += QLatin1Char('"');
    }
    return record;
}
