// Loading a large word list against reading its lines raw, saving an entry into a long
// list with the list box's entry numbers taken afresh, and refusing a huge clipboard text.
#include "assistant/assistant_state.h"
#include "assistant/word_list.h"
#include "bench_timing.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "support/scripted_interaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Program program(dir.path(), dir.filePath("settings.ini"),
                    std::make_unique<ScriptedInteraction>());
    AssistantState_Install(program);

    WordList big;
    big.entries.clear();
    for (int k = 0; k < 100'000; ++k) {
        const QString n = QString::number(k);
        big.entries.append({QStringLiteral("foreign word ") + n,
                            QStringLiteral("Bedeutung, Übersetzung ") + n,
                            QStringLiteral("FOR-in ") + n, QStringLiteral("a comment")});
    }
    const QString path = dir.filePath("big.lxa");
    if (!WordList_Write(path, big).ok)
        return 1;
    const double raw = BestOf(5, [&] { (void)TextFile::readLines(path); });
    const double load = BestOf(5, [&] {
        WordList list;
        (void)WordList_Read(path, list, QStringLiteral("[No Name]"));
    });
    std::printf("wordlist_load_ratio: %.2f\n", load / raw);

    WordList tenThousand;
    tenThousand.entries = big.entries.mid(0, 10'000);
    int next = 0;
    const double save = BestOf(20, [&] {
        tenThousand.currentEntry = -1;
        (void)tenThousand.Entry_Save(
            {QStringLiteral("new ") + QString::number(next++), QStringLiteral("neu"), {}, {}},
            true);
        (void)tenThousand.listedEntries();
    });
    std::printf("wordlist_save_entry_ms: %.3f\n", save / 1e6);

    const QString huge(50 * 1024 * 1024, u'x');
    AutoInsertRules rules;
    ClipboardCapture capture;
    const double reject = BestOf(20, [&] { (void)capture.take(huge, rules); });
    std::printf("autoinsert_reject_us: %.3f\n", reject / 1e3);
    return 0;
}
