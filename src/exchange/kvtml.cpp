#include "exchange/kvtml.h"

#include "editor/editor_lists.h"
#include "frame/text_file.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr int DescriptionLimit = 100;
constexpr int HintsLimit = 1000;
const QString kSubAttribute = QStringLiteral("lexmera-sub");

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : xml_(bytes) {}
    explicit Reader(const QString& text) : xml_(text) {}

    KvtmlReadResult run()
    {
        KvtmlReadResult out;
        if (!findRoot(out))
            return out;
        if (version1_)
            readVersion1();
        else
            readRoot();
        if (xml_.hasError()) {
            out.status = KvtmlStatus::Damaged;
            out.error = QStringLiteral("Line %1, column %2: %3")
                            .arg(xml_.lineNumber())
                            .arg(xml_.columnNumber())
                            .arg(xml_.errorString());
            return out;
        }
        resolveLessons();
        out.status = KvtmlStatus::Read;
        out.doc = std::move(doc_);
        return out;
    }

private:
    // Up to the root element: a document type without entity declarations, then <kvtml>
    // of version 2.
    bool findRoot(KvtmlReadResult& out)
    {
        while (!xml_.atEnd()) {
            switch (xml_.readNext()) {
            case QXmlStreamReader::DTD:
                // Entities could grow a small file without bound or name outside files.
                if (!xml_.entityDeclarations().isEmpty()) {
                    out.status = KvtmlStatus::Damaged;
                    out.error = QStringLiteral("The file declares entities.");
                    return false;
                }
                break;
            case QXmlStreamReader::StartElement: {
                if (xml_.name() != u"kvtml") {
                    out.status = KvtmlStatus::NotKvtml;
                    return false;
                }
                // The first version named none; its files still come with KDE's trainers.
                version1_ = !xml_.attributes().value(QLatin1String("version")).startsWith(u'2');
                return true;
            }
            default:
                break;
            }
        }
        out.status = KvtmlStatus::NotKvtml;
        return false;
    }

    void readRoot()
    {
        while (xml_.readNextStartElement()) {
            const QStringView name = xml_.name();
            if (name == u"information")
                readInformation();
            else if (name == u"identifiers")
                readIdentifiers();
            else if (name == u"entries")
                readEntries();
            else if (name == u"lessons")
                readLessons(0);
            else
                xml_.skipCurrentElement();
        }
    }

    QString text() { return xml_.readElementText(QXmlStreamReader::SkipChildElements); }

    // The first version: <e> entries of an original <o> and translations <t>.
    void readVersion1()
    {
        while (xml_.readNextStartElement()) {
            if (xml_.name() != u"e") {
                xml_.skipCurrentElement();
                continue;
            }
            KvtmlEntry entry;
            while (xml_.readNextStartElement()) {
                const QStringView name = xml_.name();
                if (name == u"o" || name == u"t") {
                    const int index =
                        name == u"o" ? 0 : std::max(1, int(entry.translations.size()));
                    identifier(QString::number(index));
                    if (entry.translations.size() <= index)
                        entry.translations.resize(index + 1);
                    entry.translations[index].text = text();
                } else {
                    xml_.skipCurrentElement();
                }
            }
            doc_.entries.append(std::move(entry));
        }
    }

    void readInformation()
    {
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"title")
                doc_.title = text();
            else if (xml_.name() == u"comment")
                doc_.comment = text();
            else
                xml_.skipCurrentElement();
        }
    }

    // The place of an identifier by its id; an id the list lacks gets a nameless one.
    int identifier(QStringView id)
    {
        // A file names a handful of languages: a look along the list beats any table.
        for (qsizetype i = 0; i < doc_.identifiers.size(); ++i)
            if (doc_.identifiers[i].id == id)
                return int(i);
        doc_.identifiers.append({id.toString(), {}, {}});
        return int(doc_.identifiers.size() - 1);
    }

    // An entry id as a number: the id itself when it is one (as every writer makes them),
    // else a negative number of its own.
    int entryKey(QStringView id)
    {
        bool ok = false;
        const int number = id.toInt(&ok);
        if (ok && number >= 0)
            return number;
        const QString text = id.toString();
        const auto it = otherIds_.constFind(text);
        if (it != otherIds_.cend())
            return *it;
        const int key = -1 - int(otherIds_.size());
        otherIds_.insert(text, key);
        return key;
    }

    void readIdentifiers()
    {
        while (xml_.readNextStartElement()) {
            if (xml_.name() != u"identifier") {
                xml_.skipCurrentElement();
                continue;
            }
            const int index = identifier(xml_.attributes().value(QLatin1String("id")));
            while (xml_.readNextStartElement()) {
                if (xml_.name() == u"name")
                    doc_.identifiers[index].name = text();
                else if (xml_.name() == u"locale")
                    doc_.identifiers[index].locale = text();
                else
                    xml_.skipCurrentElement();
            }
        }
    }

    void readEntries()
    {
        while (xml_.readNextStartElement()) {
            if (xml_.name() != u"entry") {
                xml_.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes attributes = xml_.attributes();
            const int id = entryKey(attributes.value(QLatin1String("id")));
            KvtmlEntry entry;
            entry.sub = attributes.value(kSubAttribute) == u"true";
            while (xml_.readNextStartElement()) {
                if (xml_.name() == u"translation")
                    readTranslation(entry);
                else
                    xml_.skipCurrentElement();
            }
            // A repeated id names the entry read last, as KDE's trainers read it.
            const auto it = entryIndex_.constFind(id);
            if (it != entryIndex_.cend()) {
                doc_.entries[*it] = std::move(entry);
                continue;
            }
            entryIndex_.insert(id, int(doc_.entries.size()));
            doc_.entries.append(std::move(entry));
        }
    }

    void readTranslation(KvtmlEntry& entry)
    {
        const int index = identifier(xml_.attributes().value(QLatin1String("id")));
        if (entry.translations.size() <= index)
            entry.translations.resize(index + 1);
        KvtmlText& t = entry.translations[index];
        while (xml_.readNextStartElement()) {
            const QStringView name = xml_.name();
            if (name == u"text")
                t.text = text();
            else if (name == u"pronunciation")
                t.pronunciation = text();
            else if (name == u"comment")
                t.comment = text();
            else
                xml_.skipCurrentElement();
        }
    }

    void readLessons(int depth)
    {
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"container")
                readLesson(depth);
            else
                xml_.skipCurrentElement();
        }
    }

    // The <container> just started, at `depth`; its own lessons follow it.
    void readLesson(int depth)
    {
        const qsizetype place = doc_.lessons.size();
        doc_.lessons.append(KvtmlLesson{{}, depth, {}});
        refs_.append(QList<int>());
        while (xml_.readNextStartElement()) {
            const QStringView name = xml_.name();
            if (name == u"name") {
                doc_.lessons[place].name = text();
            } else if (name == u"entry") {
                refs_[place].append(entryKey(xml_.attributes().value(QLatin1String("id"))));
                xml_.skipCurrentElement();
            } else if (name == u"container") {
                readLesson(depth + 1);
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    // Lessons may come before the entries they name; ids the file lacks are dropped.
    void resolveLessons()
    {
        std::vector<bool> seen(doc_.entries.size());
        for (qsizetype i = 0; i < doc_.lessons.size(); ++i) {
            QList<int>& entries = doc_.lessons[i].entries;
            entries.reserve(refs_[i].size());
            for (int id : refs_[i]) {
                const auto it = entryIndex_.constFind(id);
                if (it != entryIndex_.cend() && !seen[*it]) {
                    seen[*it] = true;
                    entries.append(*it);
                }
            }
            for (int e : entries)
                seen[e] = false;
        }
    }

    QXmlStreamReader xml_;
    bool version1_ = false;
    KvtmlDocument doc_;
    QHash<int, int> entryIndex_; // entry key -> place in doc_.entries
    QHash<QString, int> otherIds_;
    QList<QList<int>> refs_; // entry keys of each lesson
};

// The entries of a lesson and of the lessons below it, each once, in the tree's order.
QList<int> lessonEntries(const KvtmlDocument& doc, int lesson)
{
    QList<int> out;
    std::vector<bool> seen(doc.entries.size());
    const int depth = doc.lessons[lesson].depth;
    for (qsizetype i = lesson; i < doc.lessons.size(); ++i) {
        if (i > lesson && doc.lessons[i].depth <= depth)
            break;
        for (int e : doc.lessons[i].entries)
            if (!seen[e]) {
                seen[e] = true;
                out.append(e);
            }
    }
    return out;
}

class Cleaner {
public:
    QString field(const QString& text)
    {
        if (!Input_PasteChanges(text))
            return text;
        ++changed;
        return Input_PasteText(text);
    }
    int changed = 0;
};

// At most `limit` characters, never half of a surrogate pair.
QString cut(QString text, int limit)
{
    if (text.size() > limit) {
        text.truncate(limit);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

QString hintsOf(const QString& comment)
{
    QStringList lines;
    for (const QString& line : comment.split(u'\n'))
        lines.append(Input_PasteText(line));
    return cut(lines.join(u'\n'), HintsLimit);
}

// XML 1.0 carries no control characters but tab and line breaks, and no lone surrogate.
QString xmlSafe(const QString& text)
{
    QString out = text;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = out[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(out[i + 1].unicode())) {
            ++i;
            continue;
        }
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || QChar::isSurrogate(c) ||
            c == 0xfffe || c == 0xffff)
            out[i] = u' ';
    }
    return out;
}

} // namespace

KvtmlReadResult Kvtml_Parse(const QByteArray& bytes)
{
    KvtmlReadResult read = Reader(bytes).run();
    if (read.status == KvtmlStatus::Read)
        return read;
    // Some files declare UTF-8 but are written in a Western code page: read them as such.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(bytes);
    if (!utf8.hasError())
        return read;
    KvtmlReadResult again = Reader(TextFile::decode1252(bytes)).run();
    return again.status == KvtmlStatus::Read ? again : read;
}

KvtmlReadResult Kvtml_ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        KvtmlReadResult out;
        out.error = file.errorString();
        return out;
    }
    return Kvtml_Parse(file.readAll());
}

KvtmlImport Kvtml_ToUnit(const KvtmlDocument& doc, const KvtmlChoice& choice)
{
    KvtmlImport out;
    Cleaner clean;
    QList<int> picked;
    if (choice.lesson >= 0 && choice.lesson < doc.lessons.size()) {
        picked = lessonEntries(doc, choice.lesson);
    } else {
        picked.reserve(doc.entries.size());
        for (int i = 0; i < int(doc.entries.size()); ++i)
            picked.append(i);
    }
    QList<MainVoc> items;
    items.reserve(picked.size());
    int subsOfLast = 0;
    bool lastKept = false;
    for (int index : picked) {
        const KvtmlEntry& e = doc.entries[index];
        const KvtmlText* f = e.translation(choice.foreign);
        const KvtmlText* n = e.translation(choice.native);
        SubItem s;
        if (f) {
            s.Foreign = clean.field(f->text);
            s.Pronunciation = clean.field(f->pronunciation);
            s.Comments = clean.field(f->comment);
        }
        if (n) {
            s.Native = clean.field(n->text);
            // A comment kept with the meaning serves where the word has none.
            if (s.Comments.isEmpty())
                s.Comments = clean.field(n->comment);
        }
        if (e.sub && lastKept) {
            if (s.isFree())
                continue;
            QList<SubItem>& subs = items.last().SubItems;
            if (subsOfLast < subs.size())
                subs[subsOfLast] = std::move(s);
            else
                subs.append(std::move(s));
            ++subsOfLast;
            continue;
        }
        lastKept = !(s.isFree() && s.Pronunciation.isEmpty() && s.Comments.isEmpty());
        if (!lastKept)
            continue;
        MainVoc m;
        m.Foreign = std::move(s.Foreign);
        m.Native = std::move(s.Native);
        m.Pronunciation = std::move(s.Pronunciation);
        m.Comments = std::move(s.Comments);
        items.append(std::move(m));
        subsOfLast = 0;
    }
    while (items.size() < 2)
        items.append(MainVoc());
    out.unit.entries.items = std::move(items);
    out.unit.props.Description = cut(Input_PasteText(doc.title), DescriptionLimit);
    out.unit.props.Hints = hintsOf(doc.comment);
    out.changedFields = clean.changed;
    return out;
}

QByteArray Kvtml_Write(const Unit& unit, const QString& foreignName, const QString& nativeName,
                       const QString& lesson)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeDTD(QStringLiteral("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
                              "\"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
    w.writeStartElement(QStringLiteral("kvtml"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    w.writeStartElement(QStringLiteral("information"));
    w.writeTextElement(QStringLiteral("generator"), QStringLiteral("Lexmera"));
    w.writeTextElement(QStringLiteral("title"), xmlSafe(unit.props.Description));
    if (!unit.props.Hints.isEmpty())
        w.writeTextElement(QStringLiteral("comment"), xmlSafe(unit.props.Hints));
    w.writeEndElement();

    w.writeStartElement(QStringLiteral("identifiers"));
    const QString names[] = {foreignName, nativeName};
    for (int i = 0; i < 2; ++i) {
        w.writeStartElement(QStringLiteral("identifier"));
        w.writeAttribute(QStringLiteral("id"), QString::number(i));
        w.writeTextElement(QStringLiteral("name"), xmlSafe(names[i]));
        w.writeTextElement(QStringLiteral("locale"), QString());
        w.writeEndElement();
    }
    w.writeEndElement();

    int count = 0;
    const auto translation = [&w](int id, const QString& text, const QString& pronunciation,
                                  const QString& comment) {
        w.writeStartElement(QStringLiteral("translation"));
        w.writeAttribute(QStringLiteral("id"), QString::number(id));
        w.writeTextElement(QStringLiteral("text"), xmlSafe(text));
        if (!comment.isEmpty())
            w.writeTextElement(QStringLiteral("comment"), xmlSafe(comment));
        if (!pronunciation.isEmpty())
            w.writeTextElement(QStringLiteral("pronunciation"), xmlSafe(pronunciation));
        w.writeEndElement();
    };
    const auto entry = [&](const auto& e, bool sub) {
        w.writeStartElement(QStringLiteral("entry"));
        w.writeAttribute(QStringLiteral("id"), QString::number(count++));
        if (sub)
            w.writeAttribute(kSubAttribute, QStringLiteral("true"));
        translation(0, e.Foreign, e.Pronunciation, e.Comments);
        translation(1, e.Native, {}, {});
        w.writeEndElement();
    };
    w.writeStartElement(QStringLiteral("entries"));
    for (const MainVoc& m : unit.entries.items) {
        if (m.Foreign.isEmpty() && m.Native.isEmpty() && m.Pronunciation.isEmpty() &&
            m.Comments.isEmpty())
            continue;
        entry(m, false);
        for (const SubItem& s : m.SubItems)
            if (!s.isFree())
                entry(s, true);
    }
    w.writeEndElement();

    w.writeStartElement(QStringLiteral("lessons"));
    w.writeStartElement(QStringLiteral("container"));
    w.writeTextElement(QStringLiteral("name"), xmlSafe(lesson));
    w.writeTextElement(QStringLiteral("inpractice"), QStringLiteral("true"));
    for (int i = 0; i < count; ++i) {
        w.writeEmptyElement(QStringLiteral("entry"));
        w.writeAttribute(QStringLiteral("id"), QString::number(i));
    }
    w.writeEndElement();
    w.writeEndElement();

    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}
