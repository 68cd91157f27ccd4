// KDE's own vocabulary library as the judge of KVTML files: prints what it reads from a
// file, and writes a file from a plain description so that tests get files made by KDE.
//
//   kvtml_peer dump FILE         what the library reads, one item a line
//   kvtml_peer write FILE        reads the description from stdin, saves FILE as KVTML 2
//
// Output and description: tab-separated fields; a tab, a line break and a backslash in a
// text are written as \t, \n and \\.
//   title <text>          comment <text>
//   identifier <name> <locale>
//   lesson <depth> <name>               (dump: followed by its entry count)
//   entry <text0> <pron0> <comment0> <text1> <pron1> <comment1> ...
// In a description an entry belongs to the last lesson named before it.
#include <KEduVocDocument>
#include <KEduVocExpression>
#include <KEduVocIdentifier>
#include <KEduVocLesson>
#include <KEduVocTranslation>

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QUrl>

#include <cstdio>

namespace {

QString escaped(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else
            out += c;
    }
    return out;
}

QString unescaped(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\\') || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        out += next == QLatin1Char('t')   ? QChar(u'\t')
               : next == QLatin1Char('n') ? QChar(u'\n')
                                          : next;
    }
    return out;
}

void printLine(QTextStream& out, const QStringList& fields)
{
    QStringList parts;
    for (const QString& f : fields)
        parts << escaped(f);
    out << parts.join(QLatin1Char('\t')) << '\n';
}

void dumpLessons(QTextStream& out, KEduVocContainer* container, int depth)
{
    for (KEduVocContainer* child : container->childContainers()) {
        printLine(out, {QStringLiteral("lesson"), QString::number(depth), child->name(),
                        QString::number(child->entryCount(KEduVocContainer::Recursive))});
        dumpLessons(out, child, depth + 1);
    }
}

int dump(const QString& path)
{
    KEduVocDocument doc;
    const auto error = doc.open(QUrl::fromLocalFile(path), KEduVocDocument::FileOpenReadOnly);
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    if (error != KEduVocDocument::NoError) {
        printLine(out, {QStringLiteral("error"), QString::number(int(error))});
        return 2;
    }
    printLine(out, {QStringLiteral("title"), doc.title()});
    printLine(out, {QStringLiteral("comment"), doc.documentComment()});
    for (int i = 0; i < doc.identifierCount(); ++i)
        printLine(out, {QStringLiteral("identifier"), doc.identifier(i).name(),
                        doc.identifier(i).locale()});
    dumpLessons(out, doc.lesson(), 0);
    const QList<KEduVocExpression*> entries = doc.lesson()->entries(KEduVocContainer::Recursive);
    for (KEduVocExpression* e : entries) {
        QStringList fields{QStringLiteral("entry")};
        for (int i = 0; i < doc.identifierCount(); ++i) {
            const KEduVocTranslation* t = e->translation(i);
            fields << (t ? t->text() : QString()) << (t ? t->pronunciation() : QString())
                   << (t ? t->comment() : QString());
        }
        printLine(out, fields);
    }
    return 0;
}

int write(const QString& path)
{
    KEduVocDocument doc;
    doc.setGenerator(QStringLiteral("kvtml_peer"));
    QTextStream in(stdin);
    in.setCodec("UTF-8");
    KEduVocLesson* lesson = nullptr;
    while (!in.atEnd()) {
        const QStringList raw = in.readLine().split(QLatin1Char('\t'));
        QStringList f;
        for (const QString& r : raw)
            f << unescaped(r);
        const QString kind = f.value(0);
        if (kind == QLatin1String("title")) {
            doc.setTitle(f.value(1));
        } else if (kind == QLatin1String("comment")) {
            doc.setDocumentComment(f.value(1));
        } else if (kind == QLatin1String("identifier")) {
            KEduVocIdentifier id;
            id.setName(f.value(1));
            id.setLocale(f.value(2));
            doc.appendIdentifier(id);
        } else if (kind == QLatin1String("lesson")) {
            lesson = new KEduVocLesson(f.value(2), doc.lesson());
            doc.lesson()->appendChildContainer(lesson);
        } else if (kind == QLatin1String("entry")) {
            if (!lesson) {
                lesson = new KEduVocLesson(QStringLiteral("Lesson"), doc.lesson());
                doc.lesson()->appendChildContainer(lesson);
            }
            auto* e = new KEduVocExpression;
            for (int i = 0; 1 + 3 * i < f.size(); ++i) {
                e->setTranslation(i, f.value(1 + 3 * i));
                e->translation(i)->setPronunciation(f.value(2 + 3 * i));
                e->translation(i)->setComment(f.value(3 + 3 * i));
            }
            lesson->appendEntry(e);
        }
    }
    const auto error = doc.saveAs(QUrl::fromLocalFile(path), KEduVocDocument::Kvtml,
                                  KEduVocDocument::FileIgnoreLock);
    return error == KEduVocDocument::NoError ? 0 : 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("dump"))
        return dump(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("write"))
        return write(args[2]);
    std::fprintf(stderr, "usage: kvtml_peer dump FILE | kvtml_peer write FILE < description\n");
    return 1;
}
