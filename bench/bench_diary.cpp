// The diary of 10,000 appointments: one due check (microseconds, at most 2000 wanted), and
// loading its file against reading the file's lines alone (at most 3 wanted).
#include "assistant/diary.h"
#include "bench_timing.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "support/scripted_interaction.h"

#include <QTemporaryDir>
#include <cstdio>
#include <memory>

int main()
{
    QTemporaryDir dir;
    Program p{dir.path(), dir.filePath(QStringLiteral("settings.ini")),
              std::make_unique<ScriptedInteraction>()};
    Diary diary;
    for (int i = 0; i < 10'000; ++i) {
        Appoint a;
        a.Active = 1;
        a.Desc = QStringLiteral("Appointment %1").arg(i);
        a.Option = i % 3 == 0 ? 1 : 0;
        a.DayCode = i % 38;
        a.RegularTime = QStringLiteral("06:00");
        a.Date = QStringLiteral("%1.01.2030").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        a.Time = QStringLiteral("18:30");
        a.Units = {{QStringLiteral("/p/Users/Anna/English/unit %1.lxu").arg(i),
                    QStringLiteral("<default>"), QStringLiteral("1")}};
        diary.append(a);
    }
    // Nothing falls due, so the check goes through every appointment.
    const QDateTime now(QDate(2026, 12, 24), QTime(12, 0, 30));
    const double check = BestOf(20, [&] {
        if (Appointments_FindDue(diary, now))
            std::puts("due");
    });
    std::printf("diary_check_us: %.0f\n", check / 1000.0);

    const QString path = dir.filePath(QStringLiteral("diary.lxp"));
    if (!TextFile::writeLines(path, Diary_ToLines(diary)).ok)
        return 1;
    const double load = BestOf(5, [&] {
        if (AppointmentsFile_Load(path).size() != diary.size())
            std::puts("lost appointments");
    });
    const double read = BestOf(5, [&] {
        if (TextFile::readLines(path).lines.isEmpty())
            std::puts("no lines");
    });
    std::printf("diary_load_ratio: %.2f\n", load / read);
    return 0;
}
