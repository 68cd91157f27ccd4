// The editor with a large unit: opening it into the Editor page against reading it alone,
// importing it from a file against opening it,
// a typed key, entering another main row, and a search whose only hit is the last text.
#include "bench_timing.h"
#include "editor/editor_search.h"
#include "editor/editor_unit.h"
#include "editor/frm_editor_page.h"
#include "exchange/exchange_dialogs.h"
#include "exchange/frm_file_exchange.h"
#include "main/main_state.h"
#include "mainwin/frm_main.h"
#include "study/study_state.h"
#include "support/test_support.h"
#include "units/unit_file.h"

#include <QApplication>
#include <QKeyEvent>
#include <cstdio>

namespace {

// A unit of `mains` main entries with `subs` sub entries each, written to `path`.
bool writeUnit(const QString& path, int mains, int subs)
{
    Unit unit;
    unit.entries.items.resize(mains);
    for (int k = 0; k < mains; ++k) {
        MainVoc& m = unit.entries.items[k];
        const QString n = QString::number(k);
        m.Foreign = QStringLiteral("foreign word ") + n;
        m.Native = QStringLiteral("Bedeutung, Übersetzung ") + n;
        m.Pronunciation = QStringLiteral("FOR-in ") + n;
        m.Comments = QStringLiteral("a comment#second part");
        m.SubItems.clear();
        for (int s = 0; s < subs; ++s)
            m.SubItems.append({QStringLiteral("sub word ") + n, QStringLiteral("Unterwort"),
                               QStringLiteral("soob"), QStringLiteral("note")});
    }
    if (mains > 0)
        unit.entries.items.last().SubItems.last().Comments = QStringLiteral("the needle");
    return Unit_Write(path, unit).ok;
}

// One key typed into the active list (and taken back), in microseconds per key.
double keyMicros(EditorPage& page)
{
    QWidget* list = page.FGList[0];
    constexpr int keys = 2000;
    const double ns = BestOf(3, [&] {
        for (int i = 0; i < keys / 2; ++i) {
            QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(list, &a);
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier,
                           QStringLiteral("\b"));
            QApplication::sendEvent(list, &back);
        }
    });
    return ns / keys / 1e3;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestProgram t;
    t.logIn();
    FRMMain m;
    MainWindow_BuildPages(m);
    MainWindow_LogIn(m);
    m.Mode_Switch(FRMMain::ModeEditor);
    auto& page = *static_cast<EditorPage*>(m.page(FRMMain::PageEditor));

    const QString big = t.dir() + QStringLiteral("/big.lxu");
    const QString small = t.dir() + QStringLiteral("/small.lxu");
    const QString tens = t.dir() + QStringLiteral("/tens.lxu");
    if (!writeUnit(big, 100'000, 2) || !writeUnit(small, 1'000, 2) || !writeUnit(tens, 2'000, 10))
        return 1;

    constexpr int rounds = 5;
    // The last unit read stays until the next replaces it, as in the editor.
    Unit kept;
    const double read = BestOf(rounds, [&] {
        Unit unit;
        Unit_Load(big, unit);
        kept = std::move(unit);
    });
    const auto openIntoPage = [&](const QString& path) {
        Files_LoadUnitIntoEditor(path);
        page.Editor_Opened();
        page.FGList[0]->repaint();
        QCoreApplication::processEvents();
    };
    // The same unit imported from a file, a new unit without a path, in turns with opening.
    const auto importFile = Exchange_Formats(ExchangeMode::Import).first().importFile;
    const auto importIntoPage = [&] {
        Exchange_ShowImported(&m, importFile(big));
        page.FGList[0]->repaint();
        QCoreApplication::processEvents();
    };
    // Every measured open and import replaces a loaded unit, as the read above replaces
    // the kept one: the very first open into an empty editor frees nothing and would set
    // a floor that neither reaches again.
    openIntoPage(big);
    // Each is taken first once and second once, so neither finds the heap as the other
    // left it more often.
    const auto openFirst = BestOfInTurns(
        rounds, [&] { openIntoPage(big); }, importIntoPage);
    const auto importFirst = BestOfInTurns(rounds, importIntoPage, [&] { openIntoPage(big); });
    const double open = std::min(openFirst.first, importFirst.second);
    const double imported = std::min(openFirst.second, importFirst.first);
    openIntoPage(big);
    const bool opened = editorList().rowCount() >= 100'000;
    const double keyBig = keyMicros(page);

    // A search whose one hit is the comment of the last sub entry.
    const EditorListModel& mainList = editorList();
    const EntryList& entries = studyState().entries;
    const auto searchLast = [&](bool matchCase) {
        return BestOf(rounds, [&] {
            SearchPosition pos;
            const SearchHit hit = Search_Start(pos, {QStringLiteral("needle"), false, matchCase, 0},
                                               mainList, entries);
            if (hit.kind != SearchHit::Kind::Sub)
                std::printf("search_missed: 1\n");
        });
    };
    // Every text of the unit, row by row: the main row's four, then its sub entries'.
    const auto plainLoop = [&](Qt::CaseSensitivity cs) {
        return BestOf(rounds, [&] {
            int found = 0;
            const QString needle = QStringLiteral("needle");
            const int rows = mainList.rowCount();
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < 4; ++c)
                    found += mainList.cell(r, c).contains(needle, cs) ? 1 : 0;
                for (const SubItem& s : entries.items[r].SubItems)
                    for (const QString* text :
                         {&s.Foreign, &s.Native, &s.Pronunciation, &s.Comments})
                        found += text->contains(needle, cs) ? 1 : 0;
            }
            if (found != 1)
                std::printf("loop_found: %d\n", found);
        });
    };
    const double search = searchLast(true);
    const double loop = plainLoop(Qt::CaseSensitive);
    const double searchNoCase = searchLast(false);
    const double loopNoCase = plainLoop(Qt::CaseInsensitive);

    openIntoPage(small);
    const double keySmall = keyMicros(page);

    // Entering another main row from the sub list: written back, the next row's loaded.
    openIntoPage(tens);
    constexpr int switches = 1000;
    const double rowSwitch = BestOf(3, [&] {
        for (int r = 0; r < switches; ++r) {
            page.List_CellEntered(1, 0, 0);
            page.List_CellEntered(0, r + 1, 0);
        }
    });

    std::printf("editor_open_100k_ms: %.1f\n", open / 1e6);
    std::printf("editor_read_100k_ms: %.1f\n", read / 1e6);
    std::printf("editor_open_ratio: %.2f\n", open / read);
    std::printf("import_unit_100k_ms: %.1f\n", imported / 1e6);
    std::printf("import_unit_ratio: %.2f\n", imported / open);
    std::printf("editor_key_us_1k: %.1f\n", keySmall);
    std::printf("editor_key_us_100k: %.1f\n", keyBig);
    std::printf("editor_row_switch_us: %.1f\n", rowSwitch / switches / 1e3);
    std::printf("search_last_ms: %.1f\n", search / 1e6);
    std::printf("search_loop_ms: %.1f\n", loop / 1e6);
    std::printf("search_last_ratio: %.2f\n", search / loop);
    std::printf("search_last_ratio_ignoring_case: %.2f\n", searchNoCase / loopNoCase);
    return opened ? 0 : 1;
}
