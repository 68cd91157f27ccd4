// The HTML export of a large unit against writing the same number of bytes with the
// text-file helper alone.
#include "bench_program.h"
#include "bench_timing.h"
#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "exchange/html_export.h"
#include "frame/file_utils.h"
#include "frame/text_file.h"
#include "study/study_state.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    BenchProgram b;
    constexpr int mains = 100000;
    EntryList entries;
    entries.items.resize(mains);
    for (int k = 0; k < mains; ++k) {
        MainVoc& m = entries.items[k];
        const QString n = QString::number(k);
        m.Foreign = QStringLiteral("foreign word ") + n;
        m.Native = QStringLiteral("Bedeutung & Übersetzung ") + n;
        m.Pronunciation = QStringLiteral("FOR-in ") + n;
        m.Comments = QStringLiteral("a comment");
        m.SubItems = {SubItem{QStringLiteral("sub word ") + n, QStringLiteral("Unterwort"),
                              QStringLiteral("soob"), QStringLiteral("note")},
                      SubItem{QStringLiteral("other ") + n, QStringLiteral("anderes"), {}, {}}};
    }
    studyState().entries = entries;
    editorList().fillFromEntries(entries);

    const QStringList lines =
        TextFile::splitLines(TextFile::decode(Resource_Bytes(QStringLiteral("HTML_EXPORT"))));
    HtmlPageInput input;
    input.title = QStringLiteral("Big unit");
    for (auto& font : input.fonts)
        font = {QStringLiteral("Arial"), QStringLiteral("10pt"), QStringLiteral("#000000")};
    const QString page = b.dir.filePath(QStringLiteral("page.htm"));
    qsizetype size = 0;
    bool ok = true;
    const double exportNs = BestOf(3, [&] {
        const QByteArray bytes = HtmlExport_Bytes(lines, input, Editor_UnitData().entries);
        size = bytes.size();
        ok = TextFile::writeBytes(page, bytes).ok && ok;
    });
    const QByteArray same(size, 'x');
    const QString plain = b.dir.filePath(QStringLiteral("plain.htm"));
    const double writeNs = BestOf(3, [&] { ok = TextFile::writeBytes(plain, same).ok && ok; });

    EntryList copy;
    const double dataNs = BestOf(3, [&] { copy = Editor_UnitData().entries; });
    QString rows;
    const double rowsNs = BestOf(3, [&] { rows = HtmlExport_Rows(copy); });
    const double encodeNs = BestOf(3, [&] {
        ok = TextFile::canEncode1252(rows) && ok;
        TextFile::encode1252(rows);
    });
    std::printf("export_html_unit_data_ms: %.1f\n", dataNs / 1e6);
    std::printf("export_html_rows_ms: %.1f\n", rowsNs / 1e6);
    std::printf("export_html_encode_ms: %.1f\n", encodeNs / 1e6);
    std::printf("export_html_100k_ms: %.1f\n", exportNs / 1e6);
    std::printf("export_html_write_ms: %.1f\n", writeNs / 1e6);
    std::printf("export_html_ratio: %.2f\n", exportNs / writeNs);
    return ok ? 0 : 1;
}
