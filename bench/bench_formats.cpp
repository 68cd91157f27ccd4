// Importing word lists of other programs into the editor against reading the same file
// with the plain tools alone: a KVTML file against QXmlStreamReader walking it, and a
// tab-separated file against the text-file helper reading its lines.
#include "bench_program.h"
#include "bench_timing.h"
#include "editor/editor_unit.h"
#include "exchange/kvtml.h"
#include "exchange/text_exchange.h"
#include "frame/text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The best of five rounds of each, taken in turns so that both meet the same state of
// memory; the editor is emptied before each import, as giving up the unit read before is
// not part of it.
std::pair<double, double> bestInTurns(const std::function<void()>& import,
                                      const std::function<void()>& plain)
{
    double fastestImport = 1e300;
    double fastestPlain = 1e300;
    for (int i = 0; i < 5; ++i) {
        Editor_ImportData(Unit());
        fastestImport = std::min(fastestImport, BestOf(1, import));
        Editor_ImportData(Unit());
        fastestPlain = std::min(fastestPlain, BestOf(1, plain));
    }
    return {fastestImport, fastestPlain};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    BenchProgram b;
    constexpr int entries = 100000;
    Unit unit;
    unit.entries.items.resize(entries);
    for (int k = 0; k < entries; ++k) {
        MainVoc& m = unit.entries.items[k];
        const QString n = QString::number(k);
        m.Foreign = QStringLiteral("foreign word ") + n;
        m.Native = QStringLiteral("Bedeutung & Übersetzung ") + n;
        m.Pronunciation = QStringLiteral("FOR-in ") + n;
        m.Comments = QStringLiteral("a comment");
    }
    unit.props.Description = QStringLiteral("Big unit");

    const QString kvtml = b.dir.filePath(QStringLiteral("big.kvtml"));
    const QString tsv = b.dir.filePath(QStringLiteral("big.tsv"));
    bool ok =
        TextFile::writeBytes(kvtml, Kvtml_Write(unit, QStringLiteral("English"),
                                                QStringLiteral("German"), QStringLiteral("Lesson")))
            .ok;
    ok = TextFile::writeBytes(tsv, TextExport_Tsv(unit.entries)).ok && ok;

    int imported = 0;
    const auto [kvtmlNs, xmlNs] = bestInTurns(
        [&] {
            const KvtmlReadResult read = Kvtml_Parse(readAll(kvtml));
            KvtmlImport result = Kvtml_ToUnit(read.doc, KvtmlChoice());
            imported = result.unit.entries.countMain();
            Editor_ImportData(std::move(result.unit));
        },
        [&] {
            QXmlStreamReader xml(readAll(kvtml));
            while (!xml.atEnd())
                xml.readNext();
            ok = ok && !xml.hasError();
        });
    ok = ok && imported == entries;

    qsizetype lines = 0;
    const auto [tsvNs, linesNs] = bestInTurns(
        [&] {
            TextImport result = TextImport_Parse(readAll(tsv));
            imported = result.records;
            Editor_ImportData(std::move(result.unit));
        },
        [&] { lines = TextFile::readLines(tsv).lines.size(); });
    ok = ok && imported == entries && lines > entries;

    std::printf("kvtml_import_100k_ms: %.1f\n", kvtmlNs / 1e6);
    std::printf("kvtml_xml_reader_ms: %.1f\n", xmlNs / 1e6);
    std::printf("kvtml_import_ratio: %.2f\n", kvtmlNs / xmlNs);
    std::printf("tsv_import_100k_ms: %.1f\n", tsvNs / 1e6);
    std::printf("tsv_read_lines_ms: %.1f\n", linesNs / 1e6);
    std::printf("tsv_import_ratio: %.2f\n", tsvNs / linesNs);
    return ok ? 0 : 1;
}
