#include "exchange/xml_scan.h"

#include <cstring>

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

QByteArrayView localPart(QByteArrayView qualified)
{
    for (qsizetype i = qualified.size() - 1; i >= 0; --i)
        if (qualified[i] == ':')
            return qualified.sliced(i + 1);
    return qualified;
}

// The offset of `what` at or after `from`, -1 when there is none.
qsizetype find(QByteArrayView d, qsizetype from, QByteArrayView what)
{
    if (from >= d.size())
        return -1;
    const qsizetype i = d.sliced(from).indexOf(what);
    return i < 0 ? -1 : from + i;
}

void appendUtf8(QString& out, QByteArrayView bytes, bool normaliseBreaks)
{
    // XML reads every CR LF and lone CR as a line feed.
    if (normaliseBreaks && bytes.contains('\r')) {
        QString part = QString::fromUtf8(bytes);
        part.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        part.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        out += part;
        return;
    }
    out += QString::fromUtf8(bytes);
}
} // namespace

XmlScan::Token XmlScan::next()
{
    if (state_ == Token::Bad || state_ == Token::Done)
        return state_;
    if (pendingEnd_) {
        pendingEnd_ = false;
        open_.removeLast();
        state_ = Token::End;
        return state_;
    }
    for (;;) {
        if (pos_ >= d_.size()) {
            state_ = open_.isEmpty() ? Token::Done : Token::Bad;
            return state_;
        }
        if (d_[pos_] != '<') {
            const void* lt = std::memchr(d_.data() + pos_, '<', size_t(d_.size() - pos_));
            const qsizetype end = lt ? static_cast<const char*>(lt) - d_.data() : d_.size();
            text_ = d_.sliced(pos_, end - pos_);
            cdata_ = false;
            pos_ = end;
            state_ = Token::Text;
            return state_;
        }
        const char second = pos_ + 1 < d_.size() ? d_[pos_ + 1] : '\0';
        if (second == '!') {
            const QByteArrayView rest = d_.sliced(pos_);
            if (rest.startsWith("<!--")) {
                const qsizetype end = find(d_, pos_ + 4, "-->");
                if (end < 0)
                    return bad();
                pos_ = end + 3;
                continue;
            }
            if (rest.startsWith("<![CDATA[")) {
                const qsizetype end = find(d_, pos_ + 9, "]]>");
                if (end < 0 || open_.isEmpty())
                    return bad();
                text_ = d_.sliced(pos_ + 9, end - pos_ - 9);
                cdata_ = true;
                pos_ = end + 3;
                state_ = Token::Text;
                return state_;
            }
            // A document type may declare entities; these parts never have one.
            return bad();
        }
        if (second == '?') {
            const qsizetype end = find(d_, pos_ + 2, "?>");
            if (end < 0)
                return bad();
            pos_ = end + 2;
            continue;
        }
        if (second == '/') {
            const void* gt = std::memchr(d_.data() + pos_, '>', size_t(d_.size() - pos_));
            if (!gt)
                return bad();
            const qsizetype end = static_cast<const char*>(gt) - d_.data();
            const QByteArrayView qualified = d_.sliced(pos_ + 2, end - pos_ - 2).trimmed();
            if (open_.isEmpty() || open_.last() != qualified)
                return bad();
            open_.removeLast();
            qualified_ = qualified;
            name_ = localPart(qualified);
            pos_ = end + 1;
            state_ = Token::End;
            return state_;
        }
        // A start tag: its name, then attributes up to a '>' outside quotes.
        qsizetype i = pos_ + 1;
        while (i < d_.size() && !isSpace(d_[i]) && d_[i] != '>' && d_[i] != '/')
            ++i;
        if (i == pos_ + 1)
            return bad();
        qualified_ = d_.sliced(pos_ + 1, i - pos_ - 1);
        const qsizetype attrsStart = i;
        char quote = 0;
        while (i < d_.size()) {
            const char c = d_[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>' || c == '<') {
                break;
            }
            ++i;
        }
        if (i >= d_.size() || d_[i] != '>')
            return bad();
        const bool empty = d_[i - 1] == '/' && i - 1 >= attrsStart;
        attrs_ = d_.sliced(attrsStart, i - attrsStart - (empty ? 1 : 0));
        name_ = localPart(qualified_);
        open_.append(qualified_);
        pendingEnd_ = empty;
        pos_ = i + 1;
        state_ = Token::Start;
        return state_;
    }
}

QByteArrayView XmlScan::attribute(QByteArrayView localName) const
{
    qsizetype i = 0;
    const qsizetype n = attrs_.size();
    while (i < n) {
        while (i < n && isSpace(attrs_[i]))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && attrs_[i] != '=' && !isSpace(attrs_[i]))
            ++i;
        const QByteArrayView name = attrs_.sliced(nameStart, i - nameStart);
        while (i < n && isSpace(attrs_[i]))
            ++i;
        if (i >= n || attrs_[i] != '=')
            return {};
        ++i;
        while (i < n && isSpace(attrs_[i]))
            ++i;
        if (i >= n || (attrs_[i] != '"' && attrs_[i] != '\''))
            return {};
        const char quote = attrs_[i++];
        const qsizetype valueStart = i;
        while (i < n && attrs_[i] != quote)
            ++i;
        if (i >= n)
            return {};
        if (localPart(name) == localName)
            return attrs_.sliced(valueStart, i - valueStart);
        ++i;
    }
    return {};
}

bool XmlScan::appendText(QString& out) const
{
    if (cdata_ || !text_.contains('&')) {
        appendUtf8(out, text_, true);
        return true;
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype amp = text_.sliced(from).indexOf('&');
        if (amp < 0) {
            appendUtf8(out, text_.sliced(from), true);
            return true;
        }
        appendUtf8(out, text_.sliced(from, amp), true);
        const qsizetype start = from + amp + 1;
        const qsizetype semi = text_.sliced(start).indexOf(';');
        if (semi < 1 || semi > 10)
            return false;
        const QByteArrayView ref = text_.sliced(start, semi);
        if (ref == "lt")
            out += QLatin1Char('<');
        else if (ref == "gt")
            out += QLatin1Char('>');
        else if (ref == "amp")
            out += QLatin1Char('&');
        else if (ref == "quot")
            out += QLatin1Char('"');
        else if (ref == "apos")
            out += QLatin1Char('\'');
        else if (ref.startsWith('#')) {
            bool ok = false;
            const uint code = ref.size() > 1 && (ref[1] == 'x' || ref[1] == 'X')
                                  ? ref.sliced(2).toByteArray().toUInt(&ok, 16)
                                  : ref.sliced(1).toByteArray().toUInt(&ok, 10);
            if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return false;
            const char32_t c = code;
            out += QString::fromUcs4(&c, 1);
        } else {
            return false;
        }
        from = start + semi + 1;
    }
}
