// Loading a large word list against reading its lines raw, saving an entry into a long
// list in the window with its list box refilled, and refusing a huge clipboard text.
#include "assistant/assistant_state.h"
#include "assistant/frm_main.h"
#include "assistant/frm_word_capture.h"
#include "assistant/word_list.h"
#include "bench_timing.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "support/scripted_interaction.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[])
{
    // The list box is measured as it is drawn nowhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    // Taken in turns, so that a busy moment of the machine weighs on both alike; what was
    // read is freed outside the timing, which measures the reading alone.
    double raw = 1e300;
    double load = 1e300;
    for (int round = 0; round < 7; ++round) {
        TextFile::ReadResult lines;
        raw = std::min(raw, BestOf(1, [&] { lines = TextFile::readLines(path); }));
        WordList list;
        load = std::min(
            load, BestOf(1, [&] { (void)WordList_Read(path, list, QStringLiteral("[No Name]")); }));
    }
    std::printf("wordlist_load_ratio: %.2f\n", load / raw);

    // Saving an entry in the window: the entry stored, the fields emptied and the list
    // box refilled from a list of 10,000 entries.
    assistant::frmMain window;
    window.show();
    window.Mode_Change(assistant::frmMain::ModeWords);
    window.words().list.entries = big.entries.mid(0, 10'000);
    window.Entries_LoadToList();
    int next = 0;
    const double save = BestOf(20, [&] {
        window.txtInput[0]->setText(QStringLiteral("new ") + QString::number(next++));
        window.txtInput[1]->setText(QStringLiteral("neu"));
        window.Entry_Save();
    });
    if (window.capturePanel().cmbVocs->count() != 10'000 + 20 + 1)
        return 1;
    std::printf("wordlist_save_entry_ms: %.3f\n", save / 1e6);

    const QString huge(qsizetype(50) * 1024 * 1024, u'x');
    AutoInsertRules rules;
    ClipboardCapture capture;
    const double reject = BestOf(20, [&] { (void)capture.take(huge, rules); });
    std::printf("autoinsert_reject_us: %.3f\n", reject / 1e3);
    return 0;
}
